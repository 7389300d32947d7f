#include "capi/frame.h"

using namespace qxapi;

int QXApi_PVR_Init() { return callClient(&TVApi::PVR_Init); }
int QXApi_PVR_DeInit() { return callClient(&TVApi::PVR_DeInit); }
int QXApi_PVR_IsKelvoPVRFile(bool* isPvrFile, const char* fileName) {
    return callClient(&TVApi::PVR_IsKelvoPVRFile, required(isPvrFile), required(fileName));
}
int QXApi_PVR_GetMetadata(const char* fileName, unsigned char* buffer, int length) {
    return callClient(&TVApi::PVR_GetMetadata, required(fileName), required(buffer), length);
}
int QXApi_PVR_IsRecording() { return callClient(&TVApi::IsRecording); }
int QXApi_PVR_IsPlayBacking(int* playing) { return callClient(&TVApi::IsPlaybacking, required(playing)); }
int QXApi_GetIsRoviLaunched(int* launched) { return callClient(&TVApi::GetIsRoviLaunched, required(launched)); }
int QXApi_GetEPGStatus(int* value) { return callClient(&TVApi::GetEPGStatus, required(value)); }
int QXApi_PVR_IsTimeshiftRecording() { return callClient(&TVApi::IsTimeshiftRecording); }
int QXApi_PVR_IsAlwaysTimeshiftRecording() { return callClient(&TVApi::IsAlwaysTimeshiftRecording); }
int QXApi_PVR_GetCurPlaybackTimeInSec(int* seconds) {
    return callClient(&TVApi::GetCurPlaybackTimeInSec, required(seconds));
}
int QXApi_PVR_SetCurPlaybackTimeInSec(int seconds) { return callClient(&TVApi::SetCurPlaybackTimeInSec, seconds); }
int QXApi_GetUSBDeviceNumber(unsigned long* count) { return callClient(&TVApi::GetUSBDeviceNumber, required(count)); }
int QXApi_GetUSBPartitionNumberByDevice(unsigned long device, unsigned long* count) {
    return callClient(&TVApi::GetUSBPartitionNumberByDevice, device, required(count));
}
int QXApi_PVR_GetCurRecordingDeviceIndex(int* index) {
    return callClient(&TVApi::GetCurRecordingDeviceIndex, required(index));
}
int QXApi_PVR_SetCurRecordingDeviceIndex(int index) { return callClient(&TVApi::SetCurRecordingDeviceIndex, index); }
int QXApi_PVR_GetCurPlayingProgramStatus(const char* fileName, int* first, int* second, int* third, int* fourth,
                                         int* fifth) {
    return callClient(&TVApi::GetCurPlayingProgramStatus, required(fileName), required(first), required(second),
                      required(third), required(fourth), required(fifth));
}
int QXApi_GetCurPlaybackingFileName(char* buffer, int length) {
    return callClient(&TVApi::GetCurPlaybackingFileName, required(buffer), length);
}
int QXApi_GetFileServiceName(const char* fileName, char* buffer, int length) {
    return callClient(&TVApi::GetFileServiceName, required(fileName), required(buffer), length);
}
int QXApi_GetFileEventName(const char* fileName, char* buffer, int length) {
    return callClient(&TVApi::GetFileEventName, required(fileName), required(buffer), length);
}
int QXApi_EnterTSBPlace(const ST_QXAPI_TSB_PLACE* place, unsigned long* outcome) {
    return callClient(&TVApi::EnterTSBPlace, place, outcome);
}
