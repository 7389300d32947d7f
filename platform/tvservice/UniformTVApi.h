#pragma once

#include <ITVApi.h>

#include <span>
#include <string_view>

#include "Argument.h"

/** A service that sees every operation as a name and a list of arguments. For the stand-in and the tests. */
class UniformTVApi : public BnTVApi {
protected:
    virtual int serve(std::string_view operation, std::span<const Argument> arguments) = 0;

private:
    /** A reference is passed as its address. */
    template <typename... Values>
    int pass(std::string_view operation, Values... values) {
        const std::initializer_list<Argument> arguments{Argument::of(values)...};
        return serve(operation, arguments);
    }

public:
    void disconnect() override { pass(__func__); }
    int GetServiceVersion(int* version) override { return pass(__func__, version); }
    int SetDebugLevel(int level) override { return pass(__func__, level); }
    int GetAudioDevice(int* device) override { return pass(__func__, device); }
    int SetAudioDevice(int device) override { return pass(__func__, device); }
    int GetAudioSource(int* source) override { return pass(__func__, source); }
    int SetAudioSource(int source) override { return pass(__func__, source); }
    int GetAudioMute(unsigned char* mute) override { return pass(__func__, mute); }
    int SetAudioMute(unsigned char mute) override { return pass(__func__, mute); }
    int SetAudioMuteDuringLimitedTime(int duration) override { return pass(__func__, duration); }
    int GetAudioVolume(int* vol) override { return pass(__func__, vol); }
    int SetAudioVolume(int vol) override { return pass(__func__, vol); }
    int SetInternalStorage(Internal_Storage_t* record) override { return pass(__func__, record); }
    int InternalStoragePost(Internal_Storage_t* record) override { return pass(__func__, record); }
    int GetPubilcFeature(Feature_Desc_t* feature) override { return pass(__func__, feature); }
    int GetPubilcSupport(unsigned char* status, char* first, unsigned char firstLength, unsigned char value,
                         char* second, unsigned char secondLength) override {
        return pass(__func__, status, first, firstLength, value, second, secondLength);
    }
    int GetActiveStandbyStatus(unsigned char* status) override { return pass(__func__, status); }
    int GetDtvApp(unsigned char* resultByte, unsigned char* value) override {
        return pass(__func__, resultByte, value);
    }
    int SetPower(unsigned char power) override { return pass(__func__, power); }
    int GetExternal_Input(unsigned char* cleared, unsigned char* value) override {
        return pass(__func__, cleared, value);
    }
    int SetExternal_Input(unsigned char* status, unsigned char first, unsigned char second) override {
        return pass(__func__, status, first, second);
    }
    int GetChannelListTablet(unsigned char* status, unsigned short index, CHANNEL_LIST_t* list) override {
        return pass(__func__, status, index, list);
    }
    int GetChannelTablet(unsigned char* status, char* code, unsigned char length) override {
        return pass(__func__, status, code, length);
    }
    int SetChannelTablet(unsigned char* status, char* code, unsigned char length, unsigned char value) override {
        return pass(__func__, status, code, length, value);
    }
    int GetChannelChangedStatus(unsigned char* status) override { return pass(__func__, status); }
    int GetWifiAPSecurityStatusTablet(unsigned char* status) override { return pass(__func__, status); }
    int GetChannelNumber(unsigned char* status, unsigned long* number) override {
        return pass(__func__, status, number);
    }
    int GetChannelListInfomation(unsigned char* status, unsigned long index, Channel_List_Tablet_t* info) override {
        return pass(__func__, status, index, info);
    }
    int GetChannelListInfomationByChannelCode(unsigned char* status, char* code, unsigned char length,
                                              Channel_Info_t* info) override {
        return pass(__func__, status, code, length, info);
    }
    int GetLocaleSetting(unsigned char* status, Local_Info_t* info) override { return pass(__func__, status, info); }
    int SetRequestConnection(char* first, unsigned char firstSize, char* second, unsigned char secondSize, char* text,
                             unsigned char textLength) override {
        return pass(__func__, first, firstSize, second, secondSize, text, textLength);
    }
    int ConfirmConnection(unsigned char* status) override { return pass(__func__, status); }
    int CancelConnection(unsigned char* status, char* userId, unsigned char length) override {
        return pass(__func__, status, userId, length);
    }
    int GetSoundMode(int* mode) override { return pass(__func__, mode); }
    int SetSoundMode(int mode) override { return pass(__func__, mode); }
    int SetSoundOutputMode(int mode) override { return pass(__func__, mode); }
    int GetBass(int* bass) override { return pass(__func__, bass); }
    int SetBass(int bass) override { return pass(__func__, bass); }
    int GetTreble(int* treble) override { return pass(__func__, treble); }
    int SetTreble(int treble) override { return pass(__func__, treble); }
    int GetBalance(int* balance) override { return pass(__func__, balance); }
    int SetBalance(int balance) override { return pass(__func__, balance); }
    int GetSoundEffectOnoff(unsigned char* on) override { return pass(__func__, on); }
    int SetSoundEffectOnoff(unsigned char on) override { return pass(__func__, on); }
    int GetSoundEffectType(int* type) override { return pass(__func__, type); }
    int SetSoundEffectType(int type) override { return pass(__func__, type); }
    int GetSoundEffectOption(int option, int* value) override { return pass(__func__, option, value); }
    int SetSoundEffectOption(int option, int value) override { return pass(__func__, option, value); }
    int SetSoundAutoOnOff(unsigned char on) override { return pass(__func__, on); }
    int SetDynamicContrastEnhancementOnOff(unsigned char on) override { return pass(__func__, on); }
    int GetSoundAutoOnOff(unsigned char* on) override { return pass(__func__, on); }
    int GetDynamicContrastEnhancementOnOff(unsigned char* on) override { return pass(__func__, on); }
    int SetPEQ(int first, int second, int third, int fourth, int fifth) override {
        return pass(__func__, first, second, third, fourth, fifth);
    }
    int SetAudioCaptureSource(int first, int second) override { return pass(__func__, first, second); }
    int GetKTVInfo(int key, int* value) override { return pass(__func__, key, value); }
    int SetKTVInfo(int first, int second, int third) override { return pass(__func__, first, second, third); }
    int DMAControl(int first, int second, int third) override { return pass(__func__, first, second, third); }
    int PcmControl(int command, intptr_t first, intptr_t second, intptr_t third) override {
        return pass(__func__, command, first, second, third);
    }
    int SetMpeginfo(int first, int second, int third) override { return pass(__func__, first, second, third); }
    int MMAGetAudioInfo(int first, int second, int* info) override { return pass(__func__, first, second, info); }
    int MMA_Init() override { return pass(__func__); }
    int MMA_Exit() override { return pass(__func__); }
    int MMA_ForceAudioDecoder(int first, int second) override { return pass(__func__, first, second); }
    int MMA_AllocAudioDecoder(int value, int* decoder) override { return pass(__func__, value, decoder); }
    int MMA_FreeAudioDecoder(int value) override { return pass(__func__, value); }
    int MMA_AudioControl(int first, int second) override { return pass(__func__, first, second); }
    int MMA_checkAudioDataRequest(int value, unsigned long* first, unsigned long* second) override {
        return pass(__func__, value, first, second);
    }
    int MMA_informAudioDataReady(int first, unsigned long second) override { return pass(__func__, first, second); }
    int MMA_checkAudioPlayDone(int value) override { return pass(__func__, value); }
    int MMA_setAudioParam(int first, int second, unsigned long third) override {
        return pass(__func__, first, second, third);
    }
    int GetPicMode(int* mode) override { return pass(__func__, mode); }
    int SetPicMode(int mode) override { return pass(__func__, mode); }
    int GetBrightness(int* brightness) override { return pass(__func__, brightness); }
    int SetBrightness(int brightness) override { return pass(__func__, brightness); }
    int GetContrast(int* contrast) override { return pass(__func__, contrast); }
    int SetContrast(int contrast) override { return pass(__func__, contrast); }
    int GetColor(int* color) override { return pass(__func__, color); }
    int SetColor(int color) override { return pass(__func__, color); }
    int GetTine(int* value) override { return pass(__func__, value); }
    int SetTine(int value) override { return pass(__func__, value); }
    int GetSharpness(int* sharpness) override { return pass(__func__, sharpness); }
    int SetSharpness(int sharpness) override { return pass(__func__, sharpness); }
    int GetColorTemperature(int* temperature) override { return pass(__func__, temperature); }
    int SetColorTemperature(int temperature) override { return pass(__func__, temperature); }
    int GetUserTemperature(int* first, int* second, int* third) override {
        return pass(__func__, first, second, third);
    }
    int SetUserTemperature(int first, int second, int third) override { return pass(__func__, first, second, third); }
    int GetNoiseReduction(int* value) override { return pass(__func__, value); }
    int SetNoiseReduction(int value) override { return pass(__func__, value); }
    int GetAspectRatio(int* ratio) override { return pass(__func__, ratio); }
    int SetAspectRatio(int ratio) override { return pass(__func__, ratio); }
    int AdjustWindow(kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& crop,
                     kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& display) override {
        return pass(__func__, &crop, &display);
    }
    int ApplyVudu3D(int first, int second) override { return pass(__func__, first, second); }
    int SetNextAspectRatio() override { return pass(__func__); }
    int SetDefaultUserSetting(int setting) override { return pass(__func__, setting); }
    int GetBacklightOnoff(unsigned char* on) override { return pass(__func__, on); }
    int SetBacklightOnoff(unsigned char on) override { return pass(__func__, on); }
    int GetBacklightPWM(int* value) override { return pass(__func__, value); }
    int SetBacklightPWM(int value) override { return pass(__func__, value); }
    int GetEnvironmentSensor(int* value) override { return pass(__func__, value); }
    int GetVideoMute(unsigned char* mute) override { return pass(__func__, mute); }
    int SetVideoMute(unsigned char mute) override { return pass(__func__, mute); }
    int SetPowerOff() override { return pass(__func__); }
    int GetCurrentSource(int* source) override { return pass(__func__, source); }
    int GetSignalState(unsigned char* state) override { return pass(__func__, state); }
    int RegSignalChangeCB(SignalChangeCB_t callback) override { return pass(__func__, callback); }
    int GetSleepTime(int* time) override { return pass(__func__, time); }
    int SetSleepTime(int time) override { return pass(__func__, time); }
    int RegLastMinTimeCB(LastMinTimeCB_t callback) override { return pass(__func__, callback); }
    int GetV3DDisp3DFormat(int* value) override { return pass(__func__, value); }
    int SetV3DDisp3DFormat(int value) override { return pass(__func__, value); }
    int GetV3DDisp2DFormat(int* value) override { return pass(__func__, value); }
    int SetV3DDisp2DFormat(int value) override { return pass(__func__, value); }
    int GetV3DDispMode(int* mode) override { return pass(__func__, mode); }
    int SetV3DDispMode(int mode) override { return pass(__func__, mode); }
    int GetV3DAspectRatio(int* ratio) override { return pass(__func__, ratio); }
    int SetV3DAspectRatio(int ratio) override { return pass(__func__, ratio); }
    int GetV3DLRSwap(unsigned char* value) override { return pass(__func__, value); }
    int SetV3DLRSwap(unsigned char value) override { return pass(__func__, value); }
    int GetV3DDepth(int* value) override { return pass(__func__, value); }
    int SetV3DDepth(int value) override { return pass(__func__, value); }
    int GetHW2DTo3DParameters(int length, unsigned char* buffer) override { return pass(__func__, length, buffer); }
    int SetHW2DTo3DParameters(int length, const unsigned char* data) override { return pass(__func__, length, data); }
    int SetV3DInTiming(int first, int second, int third) override { return pass(__func__, first, second, third); }
    int GetV3DAutoStartSetting(int* setting) override { return pass(__func__, setting); }
    int SetV3DAutoStartSetting(int setting) override { return pass(__func__, setting); }
    int GetV3DAutoDetect3DFormat(int* value) override { return pass(__func__, value); }
    int SetV3DMMStopHandler() override { return pass(__func__); }
    int SetV3DPlaybackMode(int mode) override { return pass(__func__, mode); }
    int GetMFCMode(int* value) override { return pass(__func__, value); }
    int SetMFCMode(int value) override { return pass(__func__, value); }
    int GetMFCLevel(int* value) override { return pass(__func__, value); }
    int SetMFCLevel(int value) override { return pass(__func__, value); }
    int GetDLCMode(int* value) override { return pass(__func__, value); }
    int SetDLCMode(int value) override { return pass(__func__, value); }
    int GetDLCLumArray(int count, unsigned char* entries) override { return pass(__func__, count, entries); }
    int GetPQOption(int option, int* value) override { return pass(__func__, option, value); }
    int SetPQOption(int option, int value) override { return pass(__func__, option, value); }
    int GetFactoryOption(int option, int* value) override { return pass(__func__, option, value); }
    int SetFactoryOption(int option, int value) override { return pass(__func__, option, value); }
    int GetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                        unsigned char* buffer) override {
        return pass(__func__, firstKey, secondKey, length, buffer);
    }
    int SetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                        const unsigned char* data) override {
        return pass(__func__, firstKey, secondKey, length, data);
    }
    int GetSPIFlashInfo(int length, unsigned char* buffer) override { return pass(__func__, length, buffer); }
    int ReadSPIFlash(int offset, int length, unsigned char* buffer) override {
        return pass(__func__, offset, length, buffer);
    }
    int WriteSPIFlash(int offset, int length, const unsigned char* data) override {
        return pass(__func__, offset, length, data);
    }
    int ReadEeprom(int offset, int length, unsigned char* buffer) override {
        return pass(__func__, offset, length, buffer);
    }
    int WriteEeprom(int offset, int length, const unsigned char* data) override {
        return pass(__func__, offset, length, data);
    }
    int PVR_Init() override { return pass(__func__); }
    int PVR_DeInit() override { return pass(__func__); }
    int PVR_IsKelvoPVRFile(bool* isPvrFile, const char* fileName) override {
        return pass(__func__, isPvrFile, fileName);
    }
    int PVR_GetMetadata(const char* fileName, unsigned char* buffer, int length) override {
        return pass(__func__, fileName, buffer, length);
    }
    int IsRecording() override { return pass(__func__); }
    int IsPlaybacking(int* playing) override { return pass(__func__, playing); }
    int GetIsRoviLaunched(int* launched) override { return pass(__func__, launched); }
    int GetEPGStatus(int* value) override { return pass(__func__, value); }
    int IsTimeshiftRecording() override { return pass(__func__); }
    int IsAlwaysTimeshiftRecording() override { return pass(__func__); }
    int GetCurPlaybackTimeInSec(int* seconds) override { return pass(__func__, seconds); }
    int SetCurPlaybackTimeInSec(int seconds) override { return pass(__func__, seconds); }
    int GetUSBDeviceNumber(unsigned long* count) override { return pass(__func__, count); }
    int GetUSBPartitionNumberByDevice(unsigned long device, unsigned long* count) override {
        return pass(__func__, device, count);
    }
    int GetCurRecordingDeviceIndex(int* index) override { return pass(__func__, index); }
    int SetCurRecordingDeviceIndex(int index) override { return pass(__func__, index); }
    int GetCurPlayingProgramStatus(const char* fileName, int* first, int* second, int* third, int* fourth,
                                   int* fifth) override {
        return pass(__func__, fileName, first, second, third, fourth, fifth);
    }
    int GetCurPlaybackingFileName(char* buffer, int length) override { return pass(__func__, buffer, length); }
    int GetMuxInfoByProgramNumber(int first, int second, int* firstInfo, int* secondInfo) override {
        return pass(__func__, first, second, firstInfo, secondInfo);
    }
    int GetProgramInfoByNumber(int first, int second, int* info) override {
        return pass(__func__, first, second, info);
    }
    int GetEPGTimerRecordStatus(int* status) override { return pass(__func__, status); }
    int GetEPGTimerEventCount(int* count) override { return pass(__func__, count); }
    int GetEPGTimerEventByIndex(int index, int* first, int* second, int* third, int* fourth, int* fifth, int* sixth,
                                int* seventh) override {
        return pass(__func__, index, first, second, third, fourth, fifth, sixth, seventh);
    }
    int DelEPGEvent(int event) override { return pass(__func__, event); }
    int AddEPGEvent(const char* serviceName, int first, int second, int third, int fourth, int fifth, int sixth,
                    int* outcome) override {
        return pass(__func__, serviceName, first, second, third, fourth, fifth, sixth, outcome);
    }
    int GetDtvRoute(int* route) override { return pass(__func__, route); }
    int GetParentalControl(int* value) override { return pass(__func__, value); }
    int GetSystemLock(bool* locked) override { return pass(__func__, locked); }
    int GetPassword(int* password) override { return pass(__func__, password); }
    int GetProgramInfoByTripleID(int firstId, int secondId, int thirdId, int length, int* firstInfo, int* secondInfo,
                                 char* buffer) override {
        return pass(__func__, firstId, secondId, thirdId, length, firstInfo, secondInfo, buffer);
    }
    int GetFileServiceName(const char* fileName, char* buffer, int length) override {
        return pass(__func__, fileName, buffer, length);
    }
    int GetFileEventName(const char* fileName, char* buffer, int length) override {
        return pass(__func__, fileName, buffer, length);
    }
    int IsScanning() override { return pass(__func__); }
    int IsOADRunning() override { return pass(__func__); }
    int SetNetwork_Mac(const unsigned char* text, const unsigned char* mac) override {
        return pass(__func__, text, mac);
    }
    int GetNetwork_Mac(const unsigned char* text, int length, unsigned char* mac) override {
        return pass(__func__, text, length, mac);
    }
    int SetNetwork_OnOff(const unsigned char* text, unsigned char on) override { return pass(__func__, text, on); }
    int GetNetwork_Connect(const unsigned char* text, unsigned char* state) override {
        return pass(__func__, text, state);
    }
    int SetNetwork_IpConfig(const unsigned char* text, int length, const unsigned char* data) override {
        return pass(__func__, text, length, data);
    }
    int GetNetwork_IpInfo(const unsigned char* text, int length, unsigned char* buffer) override {
        return pass(__func__, text, length, buffer);
    }
    int SetNetwork_PPPoE_Connect(const unsigned char* first, const unsigned char* second,
                                 const unsigned char* third) override {
        return pass(__func__, first, second, third);
    }
    int GetNetwork_PPPoE_State(const unsigned char* text, int length, unsigned char* buffer) override {
        return pass(__func__, text, length, buffer);
    }
    int SetNetwork_Wlan_QueryNeighborAps() override { return pass(__func__); }
    int GetNetwork_Wlan_ApsList(int length, unsigned char* buffer) override { return pass(__func__, length, buffer); }
    int SetNetwork_Wlan_ConnectAp(const unsigned char* first, const unsigned char* second) override {
        return pass(__func__, first, second);
    }
    int GetNetwork_Wlan_ConnectState(int length, unsigned char* buffer) override {
        return pass(__func__, length, buffer);
    }
    int SetNetwork_ProxyConfig(int length, const unsigned char* data) override { return pass(__func__, length, data); }
    int GetNetwork_ProxyInfo(int length, unsigned char* buffer) override { return pass(__func__, length, buffer); }
    int SetNetwork_ProxyEnableFlag(unsigned char flag) override { return pass(__func__, flag); }
    int GetNetwork_ProxyEnableFlag(unsigned char* flag) override { return pass(__func__, flag); }
    int SetNetwork_ScanAvailableIp(unsigned char value) override { return pass(__func__, value); }
    int SetNetwork_ListShareFile(const unsigned char* first, const unsigned char* second,
                                 const unsigned char* third) override {
        return pass(__func__, first, second, third);
    }
    int SetNetwork_MountSmbFolder(const unsigned char* first, const unsigned char* second) override {
        return pass(__func__, first, second);
    }
    int GetNetwork_SmbState(unsigned char* state) override { return pass(__func__, state); }
    int GetEthMacAddress(unsigned char* mac, int length) override { return pass(__func__, mac, length); }
    int LockDispWindowSize(unsigned char value, const unsigned char* data, int length) override {
        return pass(__func__, value, data, length);
    }
    int ChannelChange(unsigned char value) override { return pass(__func__, value); }
    int ChannelSelectByDigit(int digit) override { return pass(__func__, digit); }
    int ChannelSelectByParameters(int length, const unsigned char* data) override {
        return pass(__func__, length, data);
    }
    int GetCurrentChannelStatus(int length, unsigned char* buffer) override { return pass(__func__, length, buffer); }
    int SourceSwitch(unsigned char value) override { return pass(__func__, value); }
    int SourceSelect(int source) override { return pass(__func__, source); }
    int MiddlewareModuleSelect(int value, int length, unsigned char* data) override {
        return pass(__func__, value, length, data);
    }
    int GetCurrentModuleStatus(int* status) override { return pass(__func__, status); }
    int TransferRemoteKey(int length, unsigned char* data) override { return pass(__func__, length, data); }
    int SetModuleMenuOnOff(unsigned char on) override { return pass(__func__, on); }
    int SetAntennaPower(unsigned char power) override { return pass(__func__, power); }
    int GetAntennaPower(unsigned char* power) override { return pass(__func__, power); }
    int SetAntennaType(int type) override { return pass(__func__, type); }
    int GetAntennaType(int* type) override { return pass(__func__, type); }
    int SetOADOnOff(unsigned char on) override { return pass(__func__, on); }
    int GetOADOnOff(unsigned char* on) override { return pass(__func__, on); }
    int IsOADScanStatus(unsigned char* status) override { return pass(__func__, status); }
    int IsOADDownloading(unsigned char* downloading) override { return pass(__func__, downloading); }
    int SetMPEG_NR(int value) override { return pass(__func__, value); }
    int GetMPEG_NR(int* value) override { return pass(__func__, value); }
    int SetFilmModeOnOff(unsigned char on) override { return pass(__func__, on); }
    int GetFilmModeOnOff(unsigned char* on) override { return pass(__func__, on); }
    int SetZestrelOnOff(unsigned char on) override { return pass(__func__, on); }
    int GetZestrelOnOff(unsigned char* on) override { return pass(__func__, on); }
    int SetSPDIFMode(int value) override { return pass(__func__, value); }
    int GetSPDIFMode(int* value) override { return pass(__func__, value); }
    int SetSpeakerDelay(int delay) override { return pass(__func__, delay); }
    int GetSpeakerDelay(int* delay) override { return pass(__func__, delay); }
    int SetSPDIFDelay(int value) override { return pass(__func__, value); }
    int GetSPDIFDelay(int* value) override { return pass(__func__, value); }
    int SetTimeZone(int zone) override { return pass(__func__, zone); }
    int GetTimeZone(int* zone) override { return pass(__func__, zone); }
    int GetTimeOffsetFromCurrentTimeZone(long* offset) override { return pass(__func__, offset); }
    int SetSyncTimeOnOff(unsigned char on) override { return pass(__func__, on); }
    int GetSyncTimeOnOff(unsigned char* on) override { return pass(__func__, on); }
    int SetOSDLanguage(int value) override { return pass(__func__, value); }
    int GetOSDLanguage(int* value) override { return pass(__func__, value); }
    int SetAudioLanguage(int language) override { return pass(__func__, language); }
    int GetAudioLanguage(int* language) override { return pass(__func__, language); }
    int SetSubtitleLanguage(int language) override { return pass(__func__, language); }
    int GetSubtitleLanguage(int* language) override { return pass(__func__, language); }
    int SetSubtitleOnOff(unsigned char on) override { return pass(__func__, on); }
    int GetSubtitleOnOff(unsigned char* on) override { return pass(__func__, on); }
    int SetHearingImpairedOnOff(unsigned char on) override { return pass(__func__, on); }
    int GetHearingImpairedOnOff(unsigned char* on) override { return pass(__func__, on); }
    int SetHDMIMode(unsigned char value) override { return pass(__func__, value); }
    int GetHDMIMode(unsigned char* value) override { return pass(__func__, value); }
    int SetHorizontalPosition(int position) override { return pass(__func__, position); }
    int GetHorizontalPosition(int* position) override { return pass(__func__, position); }
    int SetVerticalPosition(int position) override { return pass(__func__, position); }
    int GetVerticalPosition(int* position) override { return pass(__func__, position); }
    int SetHorizontalSize(int size) override { return pass(__func__, size); }
    int GetHorizontalSize(int* size) override { return pass(__func__, size); }
    int SetVerticalSize(int size) override { return pass(__func__, size); }
    int GetVerticalSize(int* size) override { return pass(__func__, size); }
    int SetScreenPhase(int phase) override { return pass(__func__, phase); }
    int GetScreenPhase(int* phase) override { return pass(__func__, phase); }
    int SetAutoAdjust(unsigned char value) override { return pass(__func__, value); }
    int GetPanelSize(int* first, int* second) override { return pass(__func__, first, second); }
    int ScanChannel(int value, int length, unsigned char* data) override { return pass(__func__, value, length, data); }
    int GetVideoInfo(int length, unsigned char* buffer) override { return pass(__func__, length, buffer); }
    int SetColorSystem(int key, int value) override { return pass(__func__, key, value); }
    int GetColorSystem(int key, int* value) override { return pass(__func__, key, value); }
    int SetCountry(int country) override { return pass(__func__, country); }
    int GetCountry(int* country) override { return pass(__func__, country); }
    int SetCableOperator(int value) override { return pass(__func__, value); }
    int GetCableOperator(int* value) override { return pass(__func__, value); }
    int DtvDmodOpen(EN_DTV_DEVICE_DEMOD_TYPE type) override { return pass(__func__, type); }
    int DtvDmodStartScan(EN_DTV_DEVICE_DEMOD_TYPE type, int first, int second, EN_DTV_CAB_CONSTEL_TYPE constellation,
                         RF_CHANNEL_BANDWIDTH_E bandwidth) override {
        return pass(__func__, type, first, second, constellation, bandwidth);
    }
    int DtvDmodGetbert(int* errorRate) override { return pass(__func__, errorRate); }
    int DtvDmodGetsignalquality(int* quality) override { return pass(__func__, quality); }
    int DtvDmodGetsignalstrength(int* strength) override { return pass(__func__, strength); }
    int DtvDmodGetconnetstatus(int* status) override { return pass(__func__, status); }
    int DtvDmodClose() override { return pass(__func__); }
    int DtvAvOpen() override { return pass(__func__); }
    int DtvAvStart(const dtv_av_settings_t& settings) override { return pass(__func__, &settings); }
    int DtvAvStop() override { return pass(__func__); }
    int DtvAvTerm() override { return pass(__func__); }
    int DtvSetVideoWindowSize(int first, int second, int third, int fourth) override {
        return pass(__func__, first, second, third, fourth);
    }
    int DtvGetVideoWindowSize(int* first, int* second, int* third, int* fourth) override {
        return pass(__func__, first, second, third, fourth);
    }
    int DtvSetArcType(DTV_VIDEO_ARC_TYPE_E type) override { return pass(__func__, type); }
    int DtvGetArcType(int* type) override { return pass(__func__, type); }
    int SetAbsoluteVolume(int first, int second, int third) override { return pass(__func__, first, second, third); }
    int GetAtvCurrentFrequency(unsigned long* frequency) override { return pass(__func__, frequency); }
    int GetDtvVHFFlag(int value, unsigned char* firstFlag, unsigned char* secondFlag) override {
        return pass(__func__, value, firstFlag, secondFlag);
    }
    int GetDtvRFNumber(int value, int* number) override { return pass(__func__, value, number); }
    int GetProgramInfoByTime(const ST_QXAPI_QUERY_PROG_INFO* query, ST_QXAPI_RTN_PROG_INFO* info) override {
        return pass(__func__, query, info);
    }
    int GetVastelKey(unsigned char* input, unsigned char* first, unsigned char* second, unsigned char* third) override {
        return pass(__func__, input, first, second, third);
    }
    int GetCspInfo(ST_QXAPI_CSP_INFO* info) override { return pass(__func__, info); }
    int EnterTSBPlace(const ST_QXAPI_TSB_PLACE* place, unsigned long* outcome) override {
        return pass(__func__, place, outcome);
    }
    int GetCommonMsgByRemote(char* message, unsigned long* length) override { return pass(__func__, message, length); }
    int SetCommonMsgByInternal(const char* message, unsigned long length, unsigned long* outcome) override {
        return pass(__func__, message, length, outcome);
    }
    int GetCommonMsgByInternal(char* message, unsigned long* length) override {
        return pass(__func__, message, length);
    }
    int SetCommonMsgByRemote(const char* message, unsigned long length, unsigned long* outcome) override {
        return pass(__func__, message, length, outcome);
    }
    int GetFocusAppName(char* name) override { return pass(__func__, name); }
    int SetNavrixMouseMode(int mode) override { return pass(__func__, mode); }
    int IncreaseRemoteWaitCnt() override { return pass(__func__); }
    int GetModelName(char* name) override { return pass(__func__, name); }
    int GetDlnaSlideShowTime(unsigned char* time) override { return pass(__func__, time); }
    int SetDlnaSlideShowTime(unsigned char time) override { return pass(__func__, time); }
    int GetDlnaPhotoRepeatMode(unsigned char* mode) override { return pass(__func__, mode); }
    int GetDlnaMovieRepeatMode(unsigned char* mode) override { return pass(__func__, mode); }
    int GetDlnaMusicRepeatMode(unsigned char* mode) override { return pass(__func__, mode); }
    int SetGopForceWrite(bool on) override { return pass(__func__, on); }
    int SkypeSetBypassMode(bool on) override { return pass(__func__, on); }
    int Skype_VDEC_CheckDispInfoRdy(int* outcome) override { return pass(__func__, outcome); }
    int Skype_VDEC_GetDispInfo(int* outcome, VDEC_DispInfo* info) override { return pass(__func__, outcome, info); }
    int Skype_VDEC_SetBlueScreen(int value, int* outcome) override { return pass(__func__, value, outcome); }
    int Skype_VDEC_Init(VDEC_InitParam* parameters, int* outcome) override {
        return pass(__func__, parameters, outcome);
    }
    int Skype_VDEC_AVSyncOn(int first, int second, int third, int* outcome) override {
        return pass(__func__, first, second, third, outcome);
    }
    int Skype_VDEC_Play(int* outcome) override { return pass(__func__, outcome); }
    int Skype_VDEC_Pause(int* outcome) override { return pass(__func__, outcome); }
    int Skype_VDEC_Resume(int* outcome) override { return pass(__func__, outcome); }
    int Skype_VDEC_Exit(int* outcome) override { return pass(__func__, outcome); }
    int Skype_VDEC_GetDecQVacancy(int* vacancy) override { return pass(__func__, vacancy); }
    int Skype_VDEC_PushDecQ(VDEC_DecCmd* command, int* outcome) override { return pass(__func__, command, outcome); }
    int Skype_VDEC_FireDecCmd(int* outcome) override { return pass(__func__, outcome); }
    int SkypeFinalSource() override { return pass(__func__); }
    int SkypeInitialSourceType(int* type) override { return pass(__func__, type); }
    int SkypeSetFullScreen(int first, int second, int third, int fourth) override {
        return pass(__func__, first, second, third, fourth);
    }
    int SkypeSetVideoMute(unsigned char mute) override { return pass(__func__, mute); }
    int SkypeChangeResolution(int first, int second, int third, int fourth, VideoInfo* info) override {
        return pass(__func__, first, second, third, fourth, info);
    }
    int Get_mmap(int id, int& b_is_miu0, int& u32Addr, int& u32Size) override {
        return pass(__func__, id, &b_is_miu0, &u32Addr, &u32Size);
    }
    int Get_MiuBoundary(int* boundary) override { return pass(__func__, boundary); }
    int Skype_PushPayLoad(int first, int second, void* payload, int length) override {
        return pass(__func__, first, second, payload, length);
    }
    int SkypeDmodInit() override { return pass(__func__); }
    int SkypeDmodFinalize() override { return pass(__func__); }
    int SkypeStreamingInit(int first, int second) override { return pass(__func__, first, second); }
    int SkypeStreamingFeed(int length, void* data) override { return pass(__func__, length, data); }
    int SkypeGetOsdLanguage(int& language) override { return pass(__func__, &language); }
    int SetAudioDeviceVolume(int device, int volume) override { return pass(__func__, device, volume); }
    int EnterSkypeSoundSetting() override { return pass(__func__); }
    int ExitSkypeSoundSetting() override { return pass(__func__); }
    int GetSkypeSoundSetting(int key, int* value) override { return pass(__func__, key, value); }
    int GetIsNavrixLaunched(int* launched) override { return pass(__func__, launched); }
};
