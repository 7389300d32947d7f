/* Recording and playback. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_PVR_Init(void);
int QXApi_PVR_DeInit(void);
int QXApi_PVR_IsKelvoPVRFile(bool* isPvrFile, const char* fileName);
int QXApi_PVR_GetMetadata(const char* fileName, unsigned char* buffer, int length);
int QXApi_PVR_IsRecording(void);
int QXApi_PVR_IsPlayBacking(int* playing);
int QXApi_GetIsRoviLaunched(int* launched);
int QXApi_GetEPGStatus(int* value);
int QXApi_PVR_IsTimeshiftRecording(void);
int QXApi_PVR_IsAlwaysTimeshiftRecording(void);
int QXApi_PVR_GetCurPlaybackTimeInSec(int* seconds);
int QXApi_PVR_SetCurPlaybackTimeInSec(int seconds);
int QXApi_GetUSBDeviceNumber(unsigned long* count);
int QXApi_GetUSBPartitionNumberByDevice(unsigned long device, unsigned long* count);
int QXApi_PVR_GetCurRecordingDeviceIndex(int* index);
int QXApi_PVR_SetCurRecordingDeviceIndex(int index);
int QXApi_PVR_GetCurPlayingProgramStatus(const char* fileName, int* first, int* second, int* third, int* fourth,
                                         int* fifth);
int QXApi_GetCurPlaybackingFileName(char* buffer, int length);
int QXApi_GetFileServiceName(const char* fileName, char* buffer, int length);
int QXApi_GetFileEventName(const char* fileName, char* buffer, int length);
int QXApi_EnterTSBPlace(const ST_QXAPI_TSB_PLACE* place, unsigned long* outcome);

QXAPI_END_C
