// The operations of TVApi, in the order of the class. A trace that names another operation is so in the deployed logs.
#include <TVApi.h>

#include <cstdio>
#include <functional>

#include "common/trace.h"
#include "guarded.h"
#include "interfaces/records.h"

using namespace android;
using namespace qxapi;

constexpr const char* kNoTrace = nullptr;

[[gnu::noinline]] sp<ITVApi> TVApi::connection(const char* trace) {
    if (trace) TRACE_INFO("%s", trace);
    return copyUnder(mLock, mTVApi);
}

// Not inlined: all operations of one signature share the code.
template <typename Operation, typename... Arguments>
[[gnu::noinline]] int TVApi::forward(const char* trace, Operation operation, Arguments... arguments) {
    const sp<ITVApi> api = connection(trace);
    return api.get() ? (api.get()->*operation)(arguments...) : TVAPI_FAIL;
}

int TVApi::GetServiceVersion(int* version) {
    return forward("GetServiceVersion()\n", &ITVApi::GetServiceVersion, version);
}

int TVApi::SetDebugLevel(int level) {
    setDebugLevel(level);
    return forward("SetDebugLevel()\n", &ITVApi::SetDebugLevel, level);
}

int TVApi::GetAudioDevice(int* device) { return forward("GetAudioDevice()\n", &ITVApi::GetAudioDevice, device); }
int TVApi::SetAudioDevice(int device) { return forward("SetAudioDevice()\n", &ITVApi::SetAudioDevice, device); }
int TVApi::GetAudioVolume(int* vol) { return forward("GetAudioVolume()\n", &ITVApi::GetAudioVolume, vol); }
int TVApi::SetAudioVolume(int vol) { return forward("SetAudioVolume()\n", &ITVApi::SetAudioVolume, vol); }

int TVApi::SetInternalStorage(Internal_Storage_t* record) {
    std::puts("\r\n~~ (client)][Implement]->[TVApi::SetInternalStorage] >>\r");
    const sp<ITVApi> api = connection("SetInternalStorage()\n");
    if (!api.get()) return TVAPI_FAIL;
    const int result = api->SetInternalStorage(record);
    printInternalStorage("(client)][Implement]->[TVApi::SetInternalStorage]", record);
    return result;
}

int TVApi::InternalStoragePost(Internal_Storage_t* record) {
    printInternalStorage("(client)][Implement]->[TVApi::InternalStoragePost]", record);
    return forward("InternalStoragePost()\n", &ITVApi::InternalStoragePost, record);
}

int TVApi::GetPubilcFeature(Feature_Desc_t* feature) {
    return forward("GetPublicFeature()\n", &ITVApi::GetPubilcFeature, feature);
}
int TVApi::GetPubilcSupport(unsigned char* status, char* first, unsigned char firstLength, unsigned char value,
                            char* second, unsigned char secondLength) {
    return forward("GetPublicFeature()\n", &ITVApi::GetPubilcSupport, status, first, firstLength, value, second,
                   secondLength);
}
int TVApi::GetActiveStandbyStatus(unsigned char* status) {
    return forward("GetActiveStandbyStatus()\n", &ITVApi::GetActiveStandbyStatus, status);
}
int TVApi::GetDtvApp(unsigned char* resultByte, unsigned char* value) {
    return forward("GetDtvApp()\n", &ITVApi::GetDtvApp, resultByte, value);
}
int TVApi::SetPower(unsigned char power) { return forward("SetPower()\n", &ITVApi::SetPower, power); }
int TVApi::GetExternal_Input(unsigned char* cleared, unsigned char* value) {
    return forward("GetExternal_Input()\n", &ITVApi::GetExternal_Input, cleared, value);
}
int TVApi::SetExternal_Input(unsigned char* status, unsigned char first, unsigned char second) {
    return forward("SetExternal_Input()\n", &ITVApi::SetExternal_Input, status, first, second);
}
int TVApi::GetChannelListTablet(unsigned char* status, unsigned short index, CHANNEL_LIST_t* list) {
    return forward("GetChannelListTablet()\n", &ITVApi::GetChannelListTablet, status, index, list);
}
int TVApi::GetChannelTablet(unsigned char* status, char* code, unsigned char length) {
    return forward("GetChannelTablet()\n", &ITVApi::GetChannelTablet, status, code, length);
}
int TVApi::SetChannelTablet(unsigned char* status, char* code, unsigned char length, unsigned char value) {
    return forward("SetChannelTablet()\n", &ITVApi::SetChannelTablet, status, code, length, value);
}
int TVApi::GetChannelChangedStatus(unsigned char* status) {
    return forward("GetChannelChangedStatus()\n", &ITVApi::GetChannelChangedStatus, status);
}
int TVApi::GetWifiAPSecurityStatusTablet(unsigned char* status) {
    return forward("GetWifiAPSecurityStatusTablet()\n", &ITVApi::GetWifiAPSecurityStatusTablet, status);
}
int TVApi::GetChannelNumber(unsigned char* status, unsigned long* number) {
    return forward("GetChannelNumber()\n", &ITVApi::GetChannelNumber, status, number);
}
int TVApi::GetChannelListInfomation(unsigned char* status, unsigned long index, Channel_List_Tablet_t* info) {
    return forward("GetChannelListInfomation()\n", &ITVApi::GetChannelListInfomation, status, index, info);
}
int TVApi::GetChannelListInfomationByChannelCode(unsigned char* status, char* code, unsigned char length,
                                                 Channel_Info_t* info) {
    return forward("GetChannelListInfomationByChannelCode()\n", &ITVApi::GetChannelListInfomationByChannelCode, status,
                   code, length, info);
}
int TVApi::GetLocaleSetting(unsigned char* status, Local_Info_t* info) {
    return forward("GetLocaleSetting()\n", &ITVApi::GetLocaleSetting, status, info);
}
int TVApi::SetRequestConnection(char* first, unsigned char firstSize, char* second, unsigned char secondSize,
                                char* text, unsigned char textLength) {
    return forward("SetRequestConnection()\n", &ITVApi::SetRequestConnection, first, firstSize, second, secondSize,
                   text, textLength);
}
int TVApi::ConfirmConnection(unsigned char* status) {
    return forward("ConfirmConnection()\n", &ITVApi::ConfirmConnection, status);
}
int TVApi::CancelConnection(unsigned char* status, char* userId, unsigned char length) {
    return forward("ConfirmConnection()\n", &ITVApi::CancelConnection, status, userId, length);
}
int TVApi::GetAudioMute(unsigned char* mute) { return forward("GetAudioMute()\n", &ITVApi::GetAudioMute, mute); }
int TVApi::SetAudioMute(unsigned char mute) { return forward("SetAudioMute()\n", &ITVApi::SetAudioMute, mute); }
int TVApi::SetAudioMuteDuringLimitedTime(int duration) {
    return forward("SetAudioMuteDuringLimitedTime()\n", &ITVApi::SetAudioMuteDuringLimitedTime, duration);
}
int TVApi::GetAudioSource(int* source) { return forward("GetAudioSource()\n", &ITVApi::GetAudioSource, source); }
int TVApi::SetAudioSource(int source) { return forward("SetAudioSource()\n", &ITVApi::SetAudioSource, source); }
int TVApi::GetSoundMode(int* mode) { return forward("GetSoundMode()\n", &ITVApi::GetSoundMode, mode); }
int TVApi::SetSoundMode(int mode) { return forward("SetSoundMode()\n", &ITVApi::SetSoundMode, mode); }
int TVApi::SetSoundOutputMode(int mode) { return forward("SetSoundOutputMode()\n", &ITVApi::SetSoundOutputMode, mode); }
int TVApi::GetBass(int* bass) { return forward("GetBass()\n", &ITVApi::GetBass, bass); }
int TVApi::SetBass(int bass) { return forward("SetBass()\n", &ITVApi::SetBass, bass); }
int TVApi::GetTreble(int* treble) { return forward("GetTreble()\n", &ITVApi::GetTreble, treble); }
int TVApi::SetTreble(int treble) { return forward("SetTreble()\n", &ITVApi::SetTreble, treble); }
int TVApi::GetBalance(int* balance) { return forward("GetBalance()\n", &ITVApi::GetBalance, balance); }
int TVApi::SetBalance(int balance) { return forward("SetBalance()\n", &ITVApi::SetBalance, balance); }
int TVApi::GetSoundEffectType(int* type) {
    return forward("GetSoundEffectType()\n", &ITVApi::GetSoundEffectType, type);
}
int TVApi::SetSoundEffectType(int type) { return forward("SetSoundEffectType()\n", &ITVApi::SetSoundEffectType, type); }
int TVApi::GetSoundEffectOnoff(unsigned char* on) {
    return forward("GetSoundEffectOnoff()\n", &ITVApi::GetSoundEffectOnoff, on);
}
int TVApi::SetSoundEffectOnoff(unsigned char on) {
    return forward("SetSoundEffectOnoff()\n", &ITVApi::SetSoundEffectOnoff, on);
}
int TVApi::GetSoundEffectOption(int option, int* value) {
    return forward("GetSoundEffectOption()\n", &ITVApi::GetSoundEffectOption, option, value);
}
int TVApi::SetSoundEffectOption(int option, int value) {
    return forward("SetSoundEffectOption()\n", &ITVApi::SetSoundEffectOption, option, value);
}
int TVApi::SetSoundAutoOnOff(unsigned char on) {
    return forward("SetSoundAutoOnOff()\n", &ITVApi::SetSoundAutoOnOff, on);
}
int TVApi::GetSoundAutoOnOff(unsigned char* on) {
    return forward("getSoundAutoOnOff()\n", &ITVApi::GetSoundAutoOnOff, on);
}
int TVApi::SetDynamicContrastEnhancementOnOff(unsigned char on) {
    return forward("SetDynamicContrastEnhancementOnOff()\n", &ITVApi::SetDynamicContrastEnhancementOnOff, on);
}
int TVApi::GetDynamicContrastEnhancementOnOff(unsigned char* on) {
    return forward("GetDynamicContrastEnhancementOnOff()\n", &ITVApi::GetDynamicContrastEnhancementOnOff, on);
}
int TVApi::SetPEQ(int first, int second, int third, int fourth, int fifth) {
    return forward("SetBasicSoundEffect()\n", &ITVApi::SetPEQ, first, second, third, fourth, fifth);
}
int TVApi::SetAudioCaptureSource(int first, int second) {
    return forward("SetAudioCaptureSource()\n", &ITVApi::SetAudioCaptureSource, first, second);
}
int TVApi::GetKTVInfo(int key, int* value) { return forward("GetKTVInfo()\n", &ITVApi::GetKTVInfo, key, value); }
int TVApi::SetKTVInfo(int first, int second, int third) {
    return forward("SetKTVInfo()\n", &ITVApi::SetKTVInfo, first, second, third);
}
int TVApi::DMAControl(int first, int second, int third) {
    return forward("DMAControl()\n", &ITVApi::DMAControl, first, second, third);
}
int TVApi::PcmControl(int command, intptr_t first, intptr_t second, intptr_t third) {
    return forward("PcmControl()\n", &ITVApi::PcmControl, command, first, second, third);
}
int TVApi::SetMpeginfo(int first, int second, int third) {
    return forward("SetMpeginfo()\n", &ITVApi::SetMpeginfo, first, second, third);
}
int TVApi::MMAGetAudioInfo(int first, int second, int* info) {
    return forward("MMAGetAudioInfo()\n", &ITVApi::MMAGetAudioInfo, first, second, info);
}
int TVApi::MMA_Init() { return forward("MMA_Init()\n", &ITVApi::MMA_Init); }
int TVApi::MMA_Exit() { return forward("MMA_Exit()\n", &ITVApi::MMA_Exit); }
int TVApi::MMA_ForceAudioDecoder(int first, int second) {
    return forward("MMA_ForceAudioDecoder()\n", &ITVApi::MMA_ForceAudioDecoder, first, second);
}
int TVApi::MMA_AllocAudioDecoder(int value, int* decoder) {
    return forward("MMA_AllocAudioDecoder()\n", &ITVApi::MMA_AllocAudioDecoder, value, decoder);
}
int TVApi::MMA_FreeAudioDecoder(int value) {
    return forward("MMA_FreeAudioDecoder()\n", &ITVApi::MMA_FreeAudioDecoder, value);
}
int TVApi::MMA_AudioControl(int first, int second) {
    return forward("MMA_AudioControl()\n", &ITVApi::MMA_AudioControl, first, second);
}
int TVApi::MMA_checkAudioDataRequest(int value, unsigned long* first, unsigned long* second) {
    return forward("MMA_checkAudioDataRequest()\n", &ITVApi::MMA_checkAudioDataRequest, value, first, second);
}
int TVApi::MMA_informAudioDataReady(int first, unsigned long second) {
    return forward("MMA_informAudioDataReady()\n", &ITVApi::MMA_informAudioDataReady, first, second);
}
int TVApi::MMA_checkAudioPlayDone(int value) {
    return forward("MMA_checkAudioPlayDone()\n", &ITVApi::MMA_checkAudioPlayDone, value);
}
int TVApi::MMA_setAudioParam(int first, int second, unsigned long third) {
    return forward("MMA_setAudioParam()\n", &ITVApi::MMA_setAudioParam, first, second, third);
}
int TVApi::GetPicMode(int* mode) { return forward("GetPicMode()\n", &ITVApi::GetPicMode, mode); }
int TVApi::SetPicMode(int mode) { return forward("SetPicMode()\n", &ITVApi::SetPicMode, mode); }
int TVApi::GetBrightness(int* brightness) { return forward("GetBrightness()\n", &ITVApi::GetBrightness, brightness); }
int TVApi::SetBrightness(int brightness) { return forward("SetBrightness()\n", &ITVApi::SetBrightness, brightness); }
int TVApi::GetContrast(int* contrast) { return forward("GetContrast()\n", &ITVApi::GetContrast, contrast); }
int TVApi::SetContrast(int contrast) { return forward("SetContrast()\n", &ITVApi::SetContrast, contrast); }
int TVApi::GetColor(int* color) { return forward("GetColor()\n", &ITVApi::GetColor, color); }
int TVApi::SetColor(int color) { return forward("SetColor()\n", &ITVApi::SetColor, color); }
int TVApi::GetTine(int* value) { return forward("GetTine()\n", &ITVApi::GetTine, value); }
int TVApi::SetTine(int value) { return forward("SetTine()\n", &ITVApi::SetTine, value); }
int TVApi::GetSharpness(int* sharpness) { return forward("GetSharpness()\n", &ITVApi::GetSharpness, sharpness); }
int TVApi::SetSharpness(int sharpness) { return forward("SetSharpness()\n", &ITVApi::SetSharpness, sharpness); }
int TVApi::GetColorTemperature(int* temperature) {
    return forward("GetColorTemperature()\n", &ITVApi::GetColorTemperature, temperature);
}
int TVApi::SetColorTemperature(int temperature) {
    return forward("SetColorTemperature()\n", &ITVApi::SetColorTemperature, temperature);
}
int TVApi::GetUserTemperature(int* first, int* second, int* third) {
    return forward("GetUserTemperature()\n", &ITVApi::GetUserTemperature, first, second, third);
}
int TVApi::SetUserTemperature(int first, int second, int third) {
    return forward("SetUserTemperature()\n", &ITVApi::SetUserTemperature, first, second, third);
}
int TVApi::GetNoiseReduction(int* value) { return forward("GetNoiseReduction()\n", &ITVApi::GetNoiseReduction, value); }
int TVApi::SetNoiseReduction(int value) { return forward("SetNoiseReduction()\n", &ITVApi::SetNoiseReduction, value); }
int TVApi::GetAspectRatio(int* ratio) { return forward("GetAspectRatio()\n", &ITVApi::GetAspectRatio, ratio); }
int TVApi::SetAspectRatio(int ratio) { return forward("SetAspectRatio()\n", &ITVApi::SetAspectRatio, ratio); }
int TVApi::SetNextAspectRatio() { return forward("SetNextAspectRatio()\n", &ITVApi::SetNextAspectRatio); }
int TVApi::AdjustWindow(kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& crop, kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& display) {
    return forward("AdjustWindow()\n", &ITVApi::AdjustWindow, std::ref(crop), std::ref(display));
}
int TVApi::ApplyVudu3D(int first, int second) { return forward("ApplyVudu3D\n", &ITVApi::ApplyVudu3D, first, second); }
int TVApi::SetDefaultUserSetting(int setting) {
    return forward("SetDefaultUserSetting()\n", &ITVApi::SetDefaultUserSetting, setting);
}
int TVApi::GetBacklightOnoff(unsigned char* on) {
    return forward("GetBacklightOnoff()\n", &ITVApi::GetBacklightOnoff, on);
}
int TVApi::SetBacklightOnoff(unsigned char on) {
    return forward("SetBacklightOnoff()\n", &ITVApi::SetBacklightOnoff, on);
}
int TVApi::GetBacklightPWM(int* value) { return forward("GetBacklightPWM()\n", &ITVApi::GetBacklightPWM, value); }
int TVApi::SetBacklightPWM(int value) { return forward("SetBacklightPWM()\n", &ITVApi::SetBacklightPWM, value); }
int TVApi::GetEnvironmentSensor(int* value) {
    return forward("GetEnvironmentSensor()\n", &ITVApi::GetEnvironmentSensor, value);
}
int TVApi::GetVideoMute(unsigned char* mute) { return forward("GetVideoMute()\n", &ITVApi::GetVideoMute, mute); }
int TVApi::SetVideoMute(unsigned char mute) { return forward("SetVideoMute()\n", &ITVApi::SetVideoMute, mute); }
int TVApi::SetPowerOff() { return forward("SetPowerOff()\n", &ITVApi::SetPowerOff); }
int TVApi::GetCurrentSource(int* source) { return forward("GetCurrentSource()\n", &ITVApi::GetCurrentSource, source); }
int TVApi::GetSignalState(unsigned char* state) {
    return forward("GetSignalState()\n", &ITVApi::GetSignalState, state);
}
int TVApi::RegSignalChangeCB(SignalChangeCB_t callback) {
    return forward("RegSignalChangeCB()\n", &ITVApi::RegSignalChangeCB, callback);
}
int TVApi::GetSleepTime(int* time) { return forward("GetSleepTime()\n", &ITVApi::GetSleepTime, time); }
int TVApi::SetSleepTime(int time) { return forward("SetSleepTime()\n", &ITVApi::SetSleepTime, time); }
int TVApi::RegLastMinTimeCB(LastMinTimeCB_t callback) {
    return forward("RegLastMinTimeCB()\n", &ITVApi::RegLastMinTimeCB, callback);
}
int TVApi::GetV3DDisp3DFormat(int* value) {
    return forward("GetV3DDisp3DFormat()\n", &ITVApi::GetV3DDisp3DFormat, value);
}
int TVApi::SetV3DDisp3DFormat(int value) {
    return forward("SetV3DDisp3DFormat()\n", &ITVApi::SetV3DDisp3DFormat, value);
}
int TVApi::GetV3DDisp2DFormat(int* value) {
    return forward("GetV3DDisp2DFormat()\n", &ITVApi::GetV3DDisp2DFormat, value);
}
int TVApi::SetV3DDisp2DFormat(int value) {
    return forward("SetV3DDisp2DFormat()\n", &ITVApi::SetV3DDisp2DFormat, value);
}
int TVApi::GetV3DDispMode(int* mode) { return forward("GetV3DDispMode()\n", &ITVApi::GetV3DDispMode, mode); }
int TVApi::SetV3DDispMode(int mode) { return forward("SetV3DDispMode()\n", &ITVApi::SetV3DDispMode, mode); }
int TVApi::GetV3DAspectRatio(int* ratio) { return forward("GetV3DAspectRatio()\n", &ITVApi::GetV3DAspectRatio, ratio); }
int TVApi::SetV3DAspectRatio(int ratio) { return forward("SetV3DAspectRatio()\n", &ITVApi::SetV3DAspectRatio, ratio); }
int TVApi::GetV3DLRSwap(unsigned char* value) { return forward("GetV3DLRSwap()\n", &ITVApi::GetV3DLRSwap, value); }
int TVApi::SetV3DLRSwap(unsigned char value) { return forward("SetV3DLRSwap()\n", &ITVApi::SetV3DLRSwap, value); }
int TVApi::GetV3DDepth(int* value) { return forward("GetV3DDepth()\n", &ITVApi::GetV3DDepth, value); }
int TVApi::SetV3DDepth(int value) { return forward("SetV3DDepth()\n", &ITVApi::SetV3DDepth, value); }
int TVApi::GetHW2DTo3DParameters(int length, unsigned char* buffer) {
    return forward("GetHW2DTo3DParameters()\n", &ITVApi::GetHW2DTo3DParameters, length, buffer);
}
int TVApi::SetHW2DTo3DParameters(int length, const unsigned char* data) {
    return forward("SetHW2DTo3DParameters()\n", &ITVApi::SetHW2DTo3DParameters, length, data);
}
int TVApi::SetV3DInTiming(int first, int second, int third) {
    return forward("SetV3DInTiming()\n", &ITVApi::SetV3DInTiming, first, second, third);
}
int TVApi::GetV3DAutoStartSetting(int* setting) {
    return forward("GetV3DAutoStartSetting()\n", &ITVApi::GetV3DAutoStartSetting, setting);
}
int TVApi::SetV3DAutoStartSetting(int setting) {
    return forward("SetV3DAutoStartSetting()\n", &ITVApi::SetV3DAutoStartSetting, setting);
}
int TVApi::GetV3DAutoDetect3DFormat(int* value) {
    return forward("GetV3DAutoDetect3DFormat()\n", &ITVApi::GetV3DAutoDetect3DFormat, value);
}
int TVApi::SetV3DMMStopHandler() { return forward("SetV3DMMStopHandler\n", &ITVApi::SetV3DMMStopHandler); }
int TVApi::SetV3DPlaybackMode(int mode) { return forward("SetV3DPlaybackMode\n", &ITVApi::SetV3DPlaybackMode, mode); }
int TVApi::GetMFCMode(int* value) { return forward("GetMFCMode()\n", &ITVApi::GetMFCMode, value); }
int TVApi::SetMFCMode(int value) { return forward("SetMFCMode()\n", &ITVApi::SetMFCMode, value); }
int TVApi::GetMFCLevel(int* value) { return forward("GetMFCLevel()\n", &ITVApi::GetMFCLevel, value); }
int TVApi::SetMFCLevel(int value) { return forward("SetMFCLevel()\n", &ITVApi::SetMFCLevel, value); }
int TVApi::GetDLCMode(int* value) { return forward("GetDLCMode()\n", &ITVApi::GetDLCMode, value); }
int TVApi::SetDLCMode(int value) { return forward("SetDLCMode()\n", &ITVApi::SetDLCMode, value); }
int TVApi::GetDLCLumArray(int count, unsigned char* entries) {
    return forward("GetDLCLumArray()\n", &ITVApi::GetDLCLumArray, count, entries);
}
int TVApi::GetPQOption(int option, int* value) {
    return forward("GetPQOption()\n", &ITVApi::GetPQOption, option, value);
}
int TVApi::SetPQOption(int option, int value) {
    return forward("SetPQOption()\n", &ITVApi::SetPQOption, option, value);
}
int TVApi::GetFactoryOption(int option, int* value) {
    return forward("GetFactoryOption()\n", &ITVApi::GetFactoryOption, option, value);
}
int TVApi::SetFactoryOption(int option, int value) {
    return forward("SetFactoryOption()\n", &ITVApi::SetFactoryOption, option, value);
}
int TVApi::GetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                           unsigned char* buffer) {
    return forward("GetCustomerData()\n", &ITVApi::GetCustomerData, firstKey, secondKey, length, buffer);
}
int TVApi::SetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                           const unsigned char* data) {
    return forward("SetCustomerData()\n", &ITVApi::SetCustomerData, firstKey, secondKey, length, data);
}
int TVApi::GetSPIFlashInfo(int length, unsigned char* buffer) {
    return forward("GetSPIFlashInfo()\n", &ITVApi::GetSPIFlashInfo, length, buffer);
}
int TVApi::ReadSPIFlash(int offset, int length, unsigned char* buffer) {
    return forward("ReadSPIFlash()\n", &ITVApi::ReadSPIFlash, offset, length, buffer);
}
int TVApi::WriteSPIFlash(int offset, int length, const unsigned char* data) {
    return forward("WriteSPIFlash()\n", &ITVApi::WriteSPIFlash, offset, length, data);
}
int TVApi::ReadEeprom(int offset, int length, unsigned char* buffer) {
    return forward("ReadEeprom()\n", &ITVApi::ReadEeprom, offset, length, buffer);
}
int TVApi::WriteEeprom(int offset, int length, const unsigned char* data) {
    return forward("WriteEeprom()\n", &ITVApi::WriteEeprom, offset, length, data);
}
int TVApi::PVR_Init() { return forward("PVR_Init()\n", &ITVApi::PVR_Init); }
int TVApi::PVR_DeInit() { return forward("PVR_DeInit()\n", &ITVApi::PVR_DeInit); }
int TVApi::PVR_IsKelvoPVRFile(bool* isPvrFile, const char* fileName) {
    return forward("PVR_IsKelvoPVRFile()\n", &ITVApi::PVR_IsKelvoPVRFile, isPvrFile, fileName);
}
int TVApi::PVR_GetMetadata(const char* fileName, unsigned char* buffer, int length) {
    return forward("PVR_GetMetadata()\n", &ITVApi::PVR_GetMetadata, fileName, buffer, length);
}
int TVApi::IsRecording() { return forward(kNoTrace, &ITVApi::IsRecording); }
int TVApi::IsPlaybacking(int* playing) { return forward("IsPlaybacking()\n", &ITVApi::IsPlaybacking, playing); }
int TVApi::GetIsRoviLaunched(int* launched) {
    return forward("GetIsRoviLaunched()\n", &ITVApi::GetIsRoviLaunched, launched);
}
int TVApi::GetEPGStatus(int* value) { return forward("GetIsRoviLaunched()\n", &ITVApi::GetEPGStatus, value); }
int TVApi::IsTimeshiftRecording() { return forward(kNoTrace, &ITVApi::IsTimeshiftRecording); }
int TVApi::IsAlwaysTimeshiftRecording() { return forward(kNoTrace, &ITVApi::IsAlwaysTimeshiftRecording); }
int TVApi::GetCurPlaybackTimeInSec(int* seconds) {
    return forward("GetCurPlaybackTimeInSec()\n", &ITVApi::GetCurPlaybackTimeInSec, seconds);
}
int TVApi::SetCurPlaybackTimeInSec(int seconds) {
    return forward("SetCurPlaybackTimeInSec()\n", &ITVApi::SetCurPlaybackTimeInSec, seconds);
}
int TVApi::GetUSBDeviceNumber(unsigned long* count) {
    return forward("GetUSBDeviceNumber()\n", &ITVApi::GetUSBDeviceNumber, count);
}
int TVApi::GetUSBPartitionNumberByDevice(unsigned long device, unsigned long* count) {
    return forward("GetUSBPartitionNumberByDevice()\n", &ITVApi::GetUSBPartitionNumberByDevice, device, count);
}
int TVApi::GetCurRecordingDeviceIndex(int* index) {
    return forward("GetCurRecordingDeviceIndex()\n", &ITVApi::GetCurRecordingDeviceIndex, index);
}
int TVApi::SetCurRecordingDeviceIndex(int index) {
    return forward("SetCurRecordingDeviceIndex()\n", &ITVApi::SetCurRecordingDeviceIndex, index);
}
int TVApi::GetCurPlayingProgramStatus(const char* fileName, int* first, int* second, int* third, int* fourth,
                                      int* fifth) {
    return forward("GetCurPlayingProgramStatus()\n", &ITVApi::GetCurPlayingProgramStatus, fileName, first, second,
                   third, fourth, fifth);
}
int TVApi::GetCurPlaybackingFileName(char* buffer, int length) {
    return forward("GetCurPlaybackingFileName()\n", &ITVApi::GetCurPlaybackingFileName, buffer, length);
}
int TVApi::GetMuxInfoByProgramNumber(int first, int second, int* firstInfo, int* secondInfo) {
    return forward("GetMuxInfoByProgramNumber()\n", &ITVApi::GetMuxInfoByProgramNumber, first, second, firstInfo,
                   secondInfo);
}
int TVApi::GetProgramInfoByNumber(int first, int second, int* info) {
    return forward("GetProgramInfoByNumber()\n", &ITVApi::GetProgramInfoByNumber, first, second, info);
}
int TVApi::GetEPGTimerRecordStatus(int* status) {
    return forward("GetEPGTimerRecordStatus()\n", &ITVApi::GetEPGTimerRecordStatus, status);
}
int TVApi::GetEPGTimerEventCount(int* count) {
    return forward("GetEPGTimerEventCount()\n", &ITVApi::GetEPGTimerEventCount, count);
}
int TVApi::GetEPGTimerEventByIndex(int index, int* first, int* second, int* third, int* fourth, int* fifth, int* sixth,
                                   int* seventh) {
    return forward("GetEPGTimerEventByIndex()\n", &ITVApi::GetEPGTimerEventByIndex, index, first, second, third, fourth,
                   fifth, sixth, seventh);
}
int TVApi::GetDtvRoute(int* route) { return forward("GetDtvRoute()\n", &ITVApi::GetDtvRoute, route); }
int TVApi::DelEPGEvent(int event) { return forward("SetCurRecordingDeviceIndex()\n", &ITVApi::DelEPGEvent, event); }
int TVApi::AddEPGEvent(const char* serviceName, int first, int second, int third, int fourth, int fifth, int sixth,
                       int* outcome) {
    return forward("AddEPGEvent()\n", &ITVApi::AddEPGEvent, serviceName, first, second, third, fourth, fifth, sixth,
                   outcome);
}
int TVApi::GetParentalControl(int* value) {
    return forward("GetParentalControl()\n", &ITVApi::GetParentalControl, value);
}
int TVApi::GetSystemLock(bool* locked) { return forward("GetSystemLock()\n", &ITVApi::GetSystemLock, locked); }
int TVApi::GetPassword(int* password) { return forward("GetPassword()\n", &ITVApi::GetPassword, password); }
int TVApi::GetProgramInfoByTripleID(int firstId, int secondId, int thirdId, int length, int* firstInfo, int* secondInfo,
                                    char* buffer) {
    return forward("GetProgramInfoByTripleID()\n", &ITVApi::GetProgramInfoByTripleID, firstId, secondId, thirdId,
                   length, firstInfo, secondInfo, buffer);
}
int TVApi::GetFileServiceName(const char* fileName, char* buffer, int length) {
    return forward("GetFileServiceName()\n", &ITVApi::GetFileServiceName, fileName, buffer, length);
}
int TVApi::GetFileEventName(const char* fileName, char* buffer, int length) {
    return forward("GetFileEventName()\n", &ITVApi::GetFileEventName, fileName, buffer, length);
}
int TVApi::GetIsNavrixLaunched(int* launched) {
    return forward("GetIsRoviLaunched()\n", &ITVApi::GetIsNavrixLaunched, launched);
}
int TVApi::IsScanning() { return forward(kNoTrace, &ITVApi::IsScanning); }
int TVApi::IsOADRunning() { return forward(kNoTrace, &ITVApi::IsOADRunning); }
int TVApi::SetNetwork_Mac(const unsigned char* text, const unsigned char* mac) {
    return forward("SetNetwork_Mac()\n", &ITVApi::SetNetwork_Mac, text, mac);
}
int TVApi::GetNetwork_Mac(const unsigned char* text, int length, unsigned char* mac) {
    return forward("GetNetwork_Mac()\n", &ITVApi::GetNetwork_Mac, text, length, mac);
}
int TVApi::SetNetwork_OnOff(const unsigned char* text, unsigned char on) {
    return forward("SetNetwork_OnOff()\n", &ITVApi::SetNetwork_OnOff, text, on);
}
int TVApi::GetNetwork_Connect(const unsigned char* text, unsigned char* state) {
    return forward("GetNetwork_Connect()\n", &ITVApi::GetNetwork_Connect, text, state);
}
int TVApi::SetNetwork_IpConfig(const unsigned char* text, int length, const unsigned char* data) {
    return forward("SetNetwork_IpConfig()\n", &ITVApi::SetNetwork_IpConfig, text, length, data);
}
int TVApi::GetNetwork_IpInfo(const unsigned char* text, int length, unsigned char* buffer) {
    return forward("GetNetwork_IpInfo()\n", &ITVApi::GetNetwork_IpInfo, text, length, buffer);
}
int TVApi::SetNetwork_PPPoE_Connect(const unsigned char* first, const unsigned char* second,
                                    const unsigned char* third) {
    return forward("SetNetwork_PPPoE_Connect()\n", &ITVApi::SetNetwork_PPPoE_Connect, first, second, third);
}
int TVApi::GetNetwork_PPPoE_State(const unsigned char* text, int length, unsigned char* buffer) {
    return forward("GetNetwork_PPPoE_State()\n", &ITVApi::GetNetwork_PPPoE_State, text, length, buffer);
}
int TVApi::SetNetwork_Wlan_QueryNeighborAps() {
    return forward("SetNetwork_Wlan_QueryNeighborAps()\n", &ITVApi::SetNetwork_Wlan_QueryNeighborAps);
}
int TVApi::GetNetwork_Wlan_ApsList(int length, unsigned char* buffer) {
    return forward("GetNetwork_Wlan_ApsList()\n", &ITVApi::GetNetwork_Wlan_ApsList, length, buffer);
}
int TVApi::SetNetwork_Wlan_ConnectAp(const unsigned char* first, const unsigned char* second) {
    return forward("SetNetwork_Wlan_ConnectAp()\n", &ITVApi::SetNetwork_Wlan_ConnectAp, first, second);
}
int TVApi::GetNetwork_Wlan_ConnectState(int length, unsigned char* buffer) {
    return forward("GetNetwork_Wlan_ConnectState()\n", &ITVApi::GetNetwork_Wlan_ConnectState, length, buffer);
}
int TVApi::SetNetwork_ProxyConfig(int length, const unsigned char* data) {
    return forward("SetNetwork_ProxyConfig()\n", &ITVApi::SetNetwork_ProxyConfig, length, data);
}
int TVApi::GetNetwork_ProxyInfo(int length, unsigned char* buffer) {
    return forward("GetNetwork_ProxyInfo()\n", &ITVApi::GetNetwork_ProxyInfo, length, buffer);
}
int TVApi::SetNetwork_ProxyEnableFlag(unsigned char flag) {
    return forward("SetNetwork_ProxyEnableFlag()\n", &ITVApi::SetNetwork_ProxyEnableFlag, flag);
}
int TVApi::GetNetwork_ProxyEnableFlag(unsigned char* flag) {
    return forward("GetNetwork_ProxyEnableFlag()\n", &ITVApi::GetNetwork_ProxyEnableFlag, flag);
}
int TVApi::SetNetwork_ScanAvailableIp(unsigned char value) {
    return forward("SetNetwork_ScanAvailableIp()\n", &ITVApi::SetNetwork_ScanAvailableIp, value);
}
int TVApi::SetNetwork_ListShareFile(const unsigned char* first, const unsigned char* second,
                                    const unsigned char* third) {
    return forward("SetNetwork_ListShareFile()\n", &ITVApi::SetNetwork_ListShareFile, first, second, third);
}
int TVApi::SetNetwork_MountSmbFolder(const unsigned char* first, const unsigned char* second) {
    return forward("SetNetwork_MountSmbFolder()\n", &ITVApi::SetNetwork_MountSmbFolder, first, second);
}
int TVApi::GetNetwork_SmbState(unsigned char* state) {
    return forward("GetNetwork_SmbState()\n", &ITVApi::GetNetwork_SmbState, state);
}
int TVApi::GetEthMacAddress(unsigned char* mac, int length) {
    return forward("GetEthMacAddress()\n", &ITVApi::GetEthMacAddress, mac, length);
}
int TVApi::LockDispWindowSize(unsigned char value, const unsigned char* data, int length) {
    return forward("LockDispWindowSize1()\n", &ITVApi::LockDispWindowSize, value, data, length);
}
int TVApi::ChannelChange(unsigned char value) { return forward("ChannelChange()\n", &ITVApi::ChannelChange, value); }
int TVApi::ChannelSelectByDigit(int digit) {
    return forward("ChannelSelectByDigit()\n", &ITVApi::ChannelSelectByDigit, digit);
}
int TVApi::ChannelSelectByParameters(int length, const unsigned char* data) {
    return forward("ChannelSelectByParameters()\n", &ITVApi::ChannelSelectByParameters, length, data);
}
int TVApi::GetCurrentChannelStatus(int length, unsigned char* buffer) {
    return forward("GetCurrentChannelStatus()\n", &ITVApi::GetCurrentChannelStatus, length, buffer);
}
int TVApi::SourceSwitch(unsigned char value) { return forward("SourceSwitch()\n", &ITVApi::SourceSwitch, value); }
int TVApi::SourceSelect(int source) { return forward("SourceSelect()\n", &ITVApi::SourceSelect, source); }
int TVApi::MiddlewareModuleSelect(int value, int length, unsigned char* data) {
    return forward("MiddlewareModuleSelect()\n", &ITVApi::MiddlewareModuleSelect, value, length, data);
}
int TVApi::GetCurrentModuleStatus(int* status) {
    return forward("GetCurrentModuleStatus()\n", &ITVApi::GetCurrentModuleStatus, status);
}
int TVApi::TransferRemoteKey(int length, unsigned char* data) {
    return forward("TransferRemoteKey()\n", &ITVApi::TransferRemoteKey, length, data);
}
int TVApi::SetModuleMenuOnOff(unsigned char on) {
    return forward("SetModuleMenuOnOff()\n", &ITVApi::SetModuleMenuOnOff, on);
}
int TVApi::SetAntennaPower(unsigned char power) {
    return forward("SetAntennaPower()\n", &ITVApi::SetAntennaPower, power);
}
int TVApi::GetAntennaPower(unsigned char* power) {
    return forward("GetAntennaPower()\n", &ITVApi::GetAntennaPower, power);
}
int TVApi::SetAntennaType(int type) { return forward("SetAntennaType()\n", &ITVApi::SetAntennaType, type); }
int TVApi::GetAntennaType(int* type) { return forward("GetAntennaType()\n", &ITVApi::GetAntennaType, type); }
int TVApi::SetOADOnOff(unsigned char on) { return forward("SetOADOnOff()\n", &ITVApi::SetOADOnOff, on); }
int TVApi::GetOADOnOff(unsigned char* on) { return forward("GetOADOnOff()\n", &ITVApi::GetOADOnOff, on); }
int TVApi::IsOADScanStatus(unsigned char* status) {
    return forward("IsOADScanStatus()\n", &ITVApi::IsOADScanStatus, status);
}
int TVApi::IsOADDownloading(unsigned char* downloading) {
    return forward("IsOADDownloading()\n", &ITVApi::IsOADDownloading, downloading);
}
int TVApi::SetMPEG_NR(int value) { return forward("SetMPEG_NR()\n", &ITVApi::SetMPEG_NR, value); }
int TVApi::GetMPEG_NR(int* value) { return forward("GetMPEG_NR()\n", &ITVApi::GetMPEG_NR, value); }
int TVApi::SetFilmModeOnOff(unsigned char on) { return forward("SetFilmModeOnOff()\n", &ITVApi::SetFilmModeOnOff, on); }
int TVApi::GetFilmModeOnOff(unsigned char* on) {
    return forward("GetFilmModeOnOff()\n", &ITVApi::GetFilmModeOnOff, on);
}
int TVApi::SetZestrelOnOff(unsigned char on) { return forward("SetZestrelOnOff()\n", &ITVApi::SetZestrelOnOff, on); }
int TVApi::GetZestrelOnOff(unsigned char* on) { return forward("GetZestrelOnOff()\n", &ITVApi::GetZestrelOnOff, on); }
int TVApi::SetSPDIFMode(int value) { return forward("SetSPDIFMode()\n", &ITVApi::SetSPDIFMode, value); }
int TVApi::GetSPDIFMode(int* value) { return forward("GetSPDIFMode()\n", &ITVApi::GetSPDIFMode, value); }
int TVApi::SetSpeakerDelay(int delay) { return forward("SetSpeakerDelay()\n", &ITVApi::SetSpeakerDelay, delay); }
int TVApi::GetSpeakerDelay(int* delay) { return forward("GetSpeakerDelay()\n", &ITVApi::GetSpeakerDelay, delay); }
int TVApi::SetSPDIFDelay(int value) { return forward("SetSPDIFDelay()\n", &ITVApi::SetSPDIFDelay, value); }
int TVApi::GetSPDIFDelay(int* value) { return forward("GetSPDIFDelay()\n", &ITVApi::GetSPDIFDelay, value); }
int TVApi::SetTimeZone(int zone) { return forward("SetTimeZone()\n", &ITVApi::SetTimeZone, zone); }
int TVApi::GetTimeZone(int* zone) { return forward("GetTimeZone()\n", &ITVApi::GetTimeZone, zone); }
int TVApi::GetTimeOffsetFromCurrentTimeZone(long* offset) {
    return forward("GetTimeOffsetFromCurrentTimeZone()\n", &ITVApi::GetTimeOffsetFromCurrentTimeZone, offset);
}
int TVApi::SetSyncTimeOnOff(unsigned char on) { return forward("SetSyncTimeOnOff()\n", &ITVApi::SetSyncTimeOnOff, on); }
int TVApi::GetSyncTimeOnOff(unsigned char* on) {
    return forward("GetSyncTimeOnOff()\n", &ITVApi::GetSyncTimeOnOff, on);
}
int TVApi::SetOSDLanguage(int value) { return forward("SetOSDLanguage()\n", &ITVApi::SetOSDLanguage, value); }
int TVApi::GetOSDLanguage(int* value) { return forward("GetOSDLanguage()\n", &ITVApi::GetOSDLanguage, value); }
int TVApi::SetAudioLanguage(int language) {
    return forward("SetAudioLanguage()\n", &ITVApi::SetAudioLanguage, language);
}
int TVApi::GetAudioLanguage(int* language) {
    return forward("GetAudioLanguage()\n", &ITVApi::GetAudioLanguage, language);
}
int TVApi::SetSubtitleLanguage(int language) {
    return forward("SetSubtitleLanguage()\n", &ITVApi::SetSubtitleLanguage, language);
}
int TVApi::GetSubtitleLanguage(int* language) {
    return forward("GetSubtitleLanguage()\n", &ITVApi::GetSubtitleLanguage, language);
}
int TVApi::SetSubtitleOnOff(unsigned char on) { return forward("SetSubtitleOnOff()\n", &ITVApi::SetSubtitleOnOff, on); }
int TVApi::GetSubtitleOnOff(unsigned char* on) {
    return forward("GetSubtitleOnOff()\n", &ITVApi::GetSubtitleOnOff, on);
}
int TVApi::SetHearingImpairedOnOff(unsigned char on) {
    return forward("SetHearingImpairedOnOff()\n", &ITVApi::SetHearingImpairedOnOff, on);
}
int TVApi::GetHearingImpairedOnOff(unsigned char* on) {
    return forward("GetHearingImpairedOnOff()\n", &ITVApi::GetHearingImpairedOnOff, on);
}
int TVApi::SetHDMIMode(unsigned char value) { return forward("SetHDMIMode()\n", &ITVApi::SetHDMIMode, value); }
int TVApi::GetHDMIMode(unsigned char* value) { return forward("GetHDMIMode()\n", &ITVApi::GetHDMIMode, value); }
int TVApi::SetHorizontalPosition(int position) {
    return forward("SetHorizontalPosition()\n", &ITVApi::SetHorizontalPosition, position);
}
int TVApi::GetHorizontalPosition(int* position) {
    return forward("GetHorizontalPosition()\n", &ITVApi::GetHorizontalPosition, position);
}
int TVApi::SetVerticalPosition(int position) {
    return forward("SetVerticalPosition()\n", &ITVApi::SetVerticalPosition, position);
}
int TVApi::GetVerticalPosition(int* position) {
    return forward("GetVerticalPosition()\n", &ITVApi::GetVerticalPosition, position);
}
int TVApi::SetHorizontalSize(int size) { return forward("SetHorizontalSize()\n", &ITVApi::SetHorizontalSize, size); }
int TVApi::GetHorizontalSize(int* size) { return forward("GetHorizontalSize()\n", &ITVApi::GetHorizontalSize, size); }
int TVApi::SetVerticalSize(int size) { return forward("SetVerticalSize()\n", &ITVApi::SetVerticalSize, size); }
int TVApi::GetVerticalSize(int* size) { return forward("GetVerticalSize()\n", &ITVApi::GetVerticalSize, size); }
int TVApi::SetScreenPhase(int phase) { return forward("SetScreenPhase()\n", &ITVApi::SetScreenPhase, phase); }
int TVApi::GetScreenPhase(int* phase) { return forward("GetScreenPhase()\n", &ITVApi::GetScreenPhase, phase); }
int TVApi::SetAutoAdjust(unsigned char value) { return forward("SetAutoAdjust()\n", &ITVApi::SetAutoAdjust, value); }
int TVApi::GetPanelSize(int* first, int* second) {
    return forward("GetPanelSize()\n", &ITVApi::GetPanelSize, first, second);
}
int TVApi::ScanChannel(int value, int length, unsigned char* data) {
    return forward("ScanChannel()\n", &ITVApi::ScanChannel, value, length, data);
}
int TVApi::GetVideoInfo(int length, unsigned char* buffer) {
    return forward("GetVideoInfo()\n", &ITVApi::GetVideoInfo, length, buffer);
}
int TVApi::SetColorSystem(int key, int value) {
    return forward("SetColorSystem()\n", &ITVApi::SetColorSystem, key, value);
}
int TVApi::GetColorSystem(int key, int* value) {
    return forward("GetColorSystem()\n", &ITVApi::GetColorSystem, key, value);
}
int TVApi::SetCountry(int country) { return forward("SetCountry()\n", &ITVApi::SetCountry, country); }
int TVApi::GetCountry(int* country) { return forward("GetCountry()\n", &ITVApi::GetCountry, country); }
int TVApi::SetCableOperator(int value) { return forward("SetCableOperator()\n", &ITVApi::SetCableOperator, value); }
int TVApi::GetCableOperator(int* value) { return forward("GetCableOperator()\n", &ITVApi::GetCableOperator, value); }
int TVApi::DtvDmodOpen(EN_DTV_DEVICE_DEMOD_TYPE type) { return forward("DtvDmodOpen()\n", &ITVApi::DtvDmodOpen, type); }
int TVApi::DtvDmodStartScan(EN_DTV_DEVICE_DEMOD_TYPE type, int first, int second, EN_DTV_CAB_CONSTEL_TYPE constellation,
                            RF_CHANNEL_BANDWIDTH_E bandwidth) {
    return forward("DtvDmodStartScan()\n", &ITVApi::DtvDmodStartScan, type, first, second, constellation, bandwidth);
}
int TVApi::DtvDmodGetbert(int* errorRate) { return forward("DtvDmodGetbert()\n", &ITVApi::DtvDmodGetbert, errorRate); }
int TVApi::DtvDmodGetsignalquality(int* quality) {
    return forward("DtvDmodGetsignalstrength()\n", &ITVApi::DtvDmodGetsignalquality, quality);
}
int TVApi::DtvDmodGetsignalstrength(int* strength) {
    return forward("DtvDmodGetsignalstrength()\n", &ITVApi::DtvDmodGetsignalstrength, strength);
}
int TVApi::DtvDmodGetconnetstatus(int* status) {
    return forward("DtvDmodGetconnetstatus()\n", &ITVApi::DtvDmodGetconnetstatus, status);
}
int TVApi::DtvDmodClose() { return forward("DtvDmodClose()\n", &ITVApi::DtvDmodClose); }
int TVApi::DtvAvOpen() { return forward("DtvAvOpen()\n", &ITVApi::DtvAvOpen); }
int TVApi::DtvAvStart(const dtv_av_settings_t& settings) {
    return forward("DtvAvStart()\n", &ITVApi::DtvAvStart, std::ref(settings));
}
int TVApi::DtvAvStop() { return forward("DtvAvStop()\n", &ITVApi::DtvAvStop); }
int TVApi::DtvAvTerm() { return forward("DtvAvTerm()\n", &ITVApi::DtvAvTerm); }
int TVApi::DtvSetVideoWindowSize(int first, int second, int third, int fourth) {
    return forward("DtvSetVideoWindowSize()\n", &ITVApi::DtvSetVideoWindowSize, first, second, third, fourth);
}
int TVApi::DtvGetVideoWindowSize(int* first, int* second, int* third, int* fourth) {
    return forward("DtvGetVideoWindowSize()\n", &ITVApi::DtvGetVideoWindowSize, first, second, third, fourth);
}
int TVApi::DtvSetArcType(DTV_VIDEO_ARC_TYPE_E type) {
    return forward("DtvSetArcType()\n", &ITVApi::DtvSetArcType, type);
}
int TVApi::DtvGetArcType(int* type) { return forward("DtvGetArcType()\n", &ITVApi::DtvGetArcType, type); }
int TVApi::SetAbsoluteVolume(int first, int second, int third) {
    return forward("SetAbsoluteVolume()\n", &ITVApi::SetAbsoluteVolume, first, second, third);
}
int TVApi::GetAtvCurrentFrequency(unsigned long* frequency) {
    return forward("GetAtvCurrentFrequency()\n", &ITVApi::GetAtvCurrentFrequency, frequency);
}
int TVApi::GetDtvVHFFlag(int value, unsigned char* firstFlag, unsigned char* secondFlag) {
    return forward("GetDtvVHFFlag()\n", &ITVApi::GetDtvVHFFlag, value, firstFlag, secondFlag);
}
int TVApi::GetDtvRFNumber(int value, int* number) {
    return forward("GetDtvRFNumber()\n", &ITVApi::GetDtvRFNumber, value, number);
}
int TVApi::GetProgramInfoByTime(const ST_QXAPI_QUERY_PROG_INFO* query, ST_QXAPI_RTN_PROG_INFO* info) {
    return forward("GetProgramInfoByTime()\n", &ITVApi::GetProgramInfoByTime, query, info);
}
int TVApi::GetVastelKey(unsigned char* input, unsigned char* first, unsigned char* second, unsigned char* third) {
    return forward("GetVastelKey()\n", &ITVApi::GetVastelKey, input, first, second, third);
}
int TVApi::GetCspInfo(ST_QXAPI_CSP_INFO* info) { return forward("GetCspInfo()\n", &ITVApi::GetCspInfo, info); }
int TVApi::EnterTSBPlace(const ST_QXAPI_TSB_PLACE* place, unsigned long* outcome) {
    return forward("EnterTSBPlace()\n", &ITVApi::EnterTSBPlace, place, outcome);
}
int TVApi::GetCommonMsgByRemote(char* message, unsigned long* length) {
    return forward("GetCommonMsgByRemote()\n", &ITVApi::GetCommonMsgByRemote, message, length);
}
int TVApi::SetCommonMsgByInternal(const char* message, unsigned long length, unsigned long* outcome) {
    return forward("SetCommonMsgByInternal()\n", &ITVApi::SetCommonMsgByInternal, message, length, outcome);
}
int TVApi::GetCommonMsgByInternal(char* message, unsigned long* length) {
    return forward("GetCommonMsgByInternal()\n", &ITVApi::GetCommonMsgByInternal, message, length);
}
int TVApi::SetCommonMsgByRemote(const char* message, unsigned long length, unsigned long* outcome) {
    return forward("SetCommonMsgByRemote()\n", &ITVApi::SetCommonMsgByRemote, message, length, outcome);
}
int TVApi::GetFocusAppName(char* name) { return forward("GetFocusAppName()\n", &ITVApi::GetFocusAppName, name); }
int TVApi::SetNavrixMouseMode(int mode) { return forward("SetNavrixMouseMode()\n", &ITVApi::SetNavrixMouseMode, mode); }
int TVApi::IncreaseRemoteWaitCnt() { return forward("IncreaseRemoteWaitCnt()\n", &ITVApi::IncreaseRemoteWaitCnt); }
int TVApi::GetModelName(char* name) { return forward("GetModelName()\n", &ITVApi::GetModelName, name); }
int TVApi::GetDlnaSlideShowTime(unsigned char* time) {
    return forward("GetDlnaSlideShowTime()\n", &ITVApi::GetDlnaSlideShowTime, time);
}
int TVApi::SetDlnaSlideShowTime(unsigned char time) {
    return forward("SetDlnaSlideShowTime()\n", &ITVApi::SetDlnaSlideShowTime, time);
}
int TVApi::GetDlnaPhotoRepeatMode(unsigned char* mode) {
    return forward("GetDlnaPhotoRepeatMode()\n", &ITVApi::GetDlnaPhotoRepeatMode, mode);
}
int TVApi::GetDlnaMovieRepeatMode(unsigned char* mode) {
    return forward("GetDlnaMovieRepeatMode()\n", &ITVApi::GetDlnaMovieRepeatMode, mode);
}
int TVApi::GetDlnaMusicRepeatMode(unsigned char* mode) {
    return forward("GetDlnaMusicRepeatMode()\n", &ITVApi::GetDlnaMusicRepeatMode, mode);
}
int TVApi::SetGopForceWrite(bool on) { return forward("SetGopForceWrite()\n", &ITVApi::SetGopForceWrite, on); }
int TVApi::SkypeSetBypassMode(bool on) { return forward("SkypeSetBypassMode()\n", &ITVApi::SkypeSetBypassMode, on); }
int TVApi::Skype_VDEC_CheckDispInfoRdy(int* outcome) {
    return forward("Skype_VDEC_CheckDispInfoRdy()\n", &ITVApi::Skype_VDEC_CheckDispInfoRdy, outcome);
}
int TVApi::Skype_VDEC_GetDispInfo(int* outcome, VDEC_DispInfo* info) {
    return forward("Skype_VDEC_GetDispInfo()\n", &ITVApi::Skype_VDEC_GetDispInfo, outcome, info);
}
int TVApi::Skype_VDEC_SetBlueScreen(int value, int* outcome) {
    return forward("Skype_VDEC_SetBlueScreen()\n", &ITVApi::Skype_VDEC_SetBlueScreen, value, outcome);
}
int TVApi::Skype_VDEC_Init(VDEC_InitParam* parameters, int* outcome) {
    return forward("Skype_VDEC_Init()\n", &ITVApi::Skype_VDEC_Init, parameters, outcome);
}
int TVApi::Skype_VDEC_AVSyncOn(int first, int second, int third, int* outcome) {
    return forward("Skype_VDEC_AVSyncOn()\n", &ITVApi::Skype_VDEC_AVSyncOn, first, second, third, outcome);
}
int TVApi::Skype_VDEC_Play(int* outcome) { return forward("Skype_VDEC_Play()\n", &ITVApi::Skype_VDEC_Play, outcome); }
int TVApi::Skype_VDEC_Pause(int* outcome) {
    return forward("Skype_VDEC_Pause()\n", &ITVApi::Skype_VDEC_Pause, outcome);
}
int TVApi::Skype_VDEC_Resume(int* outcome) {
    return forward("Skype_VDEC_Resume()\n", &ITVApi::Skype_VDEC_Resume, outcome);
}
int TVApi::Skype_VDEC_Exit(int* outcome) { return forward("()\n", &ITVApi::Skype_VDEC_Exit, outcome); }
int TVApi::Skype_VDEC_GetDecQVacancy(int* vacancy) {
    return forward("Skype_VDEC_GetDecQVacancy()\n", &ITVApi::Skype_VDEC_GetDecQVacancy, vacancy);
}
int TVApi::Skype_VDEC_PushDecQ(VDEC_DecCmd* command, int* outcome) {
    return forward("Skype_VDEC_PushDecQ()\n", &ITVApi::Skype_VDEC_PushDecQ, command, outcome);
}
int TVApi::Skype_VDEC_FireDecCmd(int* outcome) {
    return forward("Skype_VDEC_FireDecCmd()\n", &ITVApi::Skype_VDEC_FireDecCmd, outcome);
}
int TVApi::SkypeFinalSource() { return forward(kNoTrace, &ITVApi::SkypeFinalSource); }
int TVApi::SkypeInitialSourceType(int* type) { return forward(kNoTrace, &ITVApi::SkypeInitialSourceType, type); }
int TVApi::SkypeSetFullScreen(int first, int second, int third, int fourth) {
    return forward(kNoTrace, &ITVApi::SkypeSetFullScreen, first, second, third, fourth);
}
int TVApi::SkypeSetVideoMute(unsigned char mute) { return forward(kNoTrace, &ITVApi::SkypeSetVideoMute, mute); }
int TVApi::SkypeChangeResolution(int first, int second, int third, int fourth, VideoInfo* info) {
    return forward(kNoTrace, &ITVApi::SkypeChangeResolution, first, second, third, fourth, info);
}
int TVApi::Get_mmap(int id, int& b_is_miu0, int& u32Addr, int& u32Size) {
    return forward(kNoTrace, &ITVApi::Get_mmap, id, std::ref(b_is_miu0), std::ref(u32Addr), std::ref(u32Size));
}
int TVApi::Get_MiuBoundary(int* boundary) { return forward(kNoTrace, &ITVApi::Get_MiuBoundary, boundary); }
int TVApi::Skype_PushPayLoad(int first, int second, void* payload, int length) {
    return forward(kNoTrace, &ITVApi::Skype_PushPayLoad, first, second, payload, length);
}
int TVApi::SkypeDmodInit() { return forward("SkypeDmodInit()\n", &ITVApi::SkypeDmodInit); }
int TVApi::SkypeDmodFinalize() { return forward("SkypeDmodFinalize()\n", &ITVApi::SkypeDmodFinalize); }
int TVApi::SkypeStreamingInit(int first, int second) {
    return forward("SkypeStreamingInit()\n", &ITVApi::SkypeStreamingInit, first, second);
}
int TVApi::SkypeStreamingFeed(int length, void* data) {
    return forward("SkypeStreamingFeed()\n", &ITVApi::SkypeStreamingFeed, length, data);
}
int TVApi::SkypeGetOsdLanguage(int& language) {
    return forward("SkypeGetOsdLanguage()\n", &ITVApi::SkypeGetOsdLanguage, std::ref(language));
}
int TVApi::SetAudioDeviceVolume(int device, int volume) {
    return forward("SetAudioDeviceVolume()\n", &ITVApi::SetAudioDeviceVolume, device, volume);
}
int TVApi::EnterSkypeSoundSetting() { return forward("EnterSkypeSoundSetting()\n", &ITVApi::EnterSkypeSoundSetting); }
int TVApi::ExitSkypeSoundSetting() { return forward("ExitSkypeSoundSetting()\n", &ITVApi::ExitSkypeSoundSetting); }
int TVApi::GetSkypeSoundSetting(int key, int* value) {
    return forward("GetSkypeSoundSetting()\n", &ITVApi::GetSkypeSoundSetting, key, value);
}
