#pragma once

#include <TVApiTypes.h>
#include <binder/IInterface.h>
#include <binder/Parcel.h>

/**
 * The operations of the TV. `QXApiInterface.h` tells the size of each buffer and what else the types do not.
 *
 * A proxy may be called from any thread, and blocks until the service has answered. It returns `TVAPI_FAIL`, and
 * leaves every out-value as it was, if a pointer that it needs is null, a length is impossible, or no whole reply
 * comes.
 */
class QXAPI_EXPORT ITVApi : public android::IInterface {
public:
    static const android::String16 descriptor;
    static android::sp<ITVApi> asInterface(const android::sp<android::IBinder>& binder);

    // The order of the virtual functions is the ABI, and so are their misspelt names.
    ~ITVApi() override;
    virtual const android::String16& getInterfaceDescriptor() const;

    virtual void disconnect() = 0;
    virtual int GetServiceVersion(int* version) = 0;
    virtual int SetDebugLevel(int level) = 0;
    virtual int GetAudioDevice(int* device) = 0;
    virtual int SetAudioDevice(int device) = 0;
    virtual int GetAudioSource(int* source) = 0;
    virtual int SetAudioSource(int source) = 0;
    virtual int GetAudioMute(unsigned char* mute) = 0;
    virtual int SetAudioMute(unsigned char mute) = 0;
    virtual int SetAudioMuteDuringLimitedTime(int duration) = 0;
    virtual int GetAudioVolume(int* vol) = 0;
    virtual int SetAudioVolume(int vol) = 0;
    virtual int SetInternalStorage(Internal_Storage_t* record) = 0;
    virtual int InternalStoragePost(Internal_Storage_t* record) = 0;
    virtual int GetPubilcFeature(Feature_Desc_t* feature) = 0;
    virtual int GetPubilcSupport(unsigned char* status, char* first, unsigned char firstLength, unsigned char value,
                                 char* second, unsigned char secondLength) = 0;
    virtual int GetActiveStandbyStatus(unsigned char* status) = 0;
    virtual int GetDtvApp(unsigned char* resultByte, unsigned char* value) = 0;
    virtual int SetPower(unsigned char power) = 0;
    virtual int GetExternal_Input(unsigned char* cleared, unsigned char* value) = 0;
    virtual int SetExternal_Input(unsigned char* status, unsigned char first, unsigned char second) = 0;
    virtual int GetChannelListTablet(unsigned char* status, unsigned short index, CHANNEL_LIST_t* list) = 0;
    virtual int GetChannelTablet(unsigned char* status, char* code, unsigned char length) = 0;
    virtual int SetChannelTablet(unsigned char* status, char* code, unsigned char length, unsigned char value) = 0;
    virtual int GetChannelChangedStatus(unsigned char* status) = 0;
    virtual int GetWifiAPSecurityStatusTablet(unsigned char* status) = 0;
    virtual int GetChannelNumber(unsigned char* status, unsigned long* number) = 0;
    virtual int GetChannelListInfomation(unsigned char* status, unsigned long index, Channel_List_Tablet_t* info) = 0;
    virtual int GetChannelListInfomationByChannelCode(unsigned char* status, char* code, unsigned char length,
                                                      Channel_Info_t* info) = 0;
    virtual int GetLocaleSetting(unsigned char* status, Local_Info_t* info) = 0;
    virtual int SetRequestConnection(char* first, unsigned char firstSize, char* second, unsigned char secondSize,
                                     char* text, unsigned char textLength) = 0;
    virtual int ConfirmConnection(unsigned char* status) = 0;
    virtual int CancelConnection(unsigned char* status, char* userId, unsigned char length) = 0;
    virtual int GetSoundMode(int* mode) = 0;
    virtual int SetSoundMode(int mode) = 0;
    virtual int SetSoundOutputMode(int mode) = 0;
    virtual int GetBass(int* bass) = 0;
    virtual int SetBass(int bass) = 0;
    virtual int GetTreble(int* treble) = 0;
    virtual int SetTreble(int treble) = 0;
    virtual int GetBalance(int* balance) = 0;
    virtual int SetBalance(int balance) = 0;
    virtual int GetSoundEffectOnoff(unsigned char* on) = 0;
    virtual int SetSoundEffectOnoff(unsigned char on) = 0;
    virtual int GetSoundEffectType(int* type) = 0;
    virtual int SetSoundEffectType(int type) = 0;
    virtual int GetSoundEffectOption(int option, int* value) = 0;
    virtual int SetSoundEffectOption(int option, int value) = 0;
    virtual int SetSoundAutoOnOff(unsigned char on) = 0;
    virtual int SetDynamicContrastEnhancementOnOff(unsigned char on) = 0;
    virtual int GetSoundAutoOnOff(unsigned char* on) = 0;
    virtual int GetDynamicContrastEnhancementOnOff(unsigned char* on) = 0;
    virtual int SetPEQ(int first, int second, int third, int fourth, int fifth) = 0;
    virtual int SetAudioCaptureSource(int first, int second) = 0;
    virtual int GetKTVInfo(int key, int* value) = 0;
    virtual int SetKTVInfo(int first, int second, int third) = 0;
    virtual int DMAControl(int first, int second, int third) = 0;
    virtual int PcmControl(int command, intptr_t first, intptr_t second, intptr_t third) = 0;
    virtual int SetMpeginfo(int first, int second, int third) = 0;
    virtual int MMAGetAudioInfo(int first, int second, int* info) = 0;
    virtual int MMA_Init() = 0;
    virtual int MMA_Exit() = 0;
    virtual int MMA_ForceAudioDecoder(int first, int second) = 0;
    virtual int MMA_AllocAudioDecoder(int value, int* decoder) = 0;
    virtual int MMA_FreeAudioDecoder(int value) = 0;
    virtual int MMA_AudioControl(int first, int second) = 0;
    virtual int MMA_checkAudioDataRequest(int value, unsigned long* first, unsigned long* second) = 0;
    virtual int MMA_informAudioDataReady(int first, unsigned long second) = 0;
    virtual int MMA_checkAudioPlayDone(int value) = 0;
    virtual int MMA_setAudioParam(int first, int second, unsigned long third) = 0;
    virtual int GetPicMode(int* mode) = 0;
    virtual int SetPicMode(int mode) = 0;
    virtual int GetBrightness(int* brightness) = 0;
    virtual int SetBrightness(int brightness) = 0;
    virtual int GetContrast(int* contrast) = 0;
    virtual int SetContrast(int contrast) = 0;
    virtual int GetColor(int* color) = 0;
    virtual int SetColor(int color) = 0;
    virtual int GetTine(int* value) = 0;
    virtual int SetTine(int value) = 0;
    virtual int GetSharpness(int* sharpness) = 0;
    virtual int SetSharpness(int sharpness) = 0;
    virtual int GetColorTemperature(int* temperature) = 0;
    virtual int SetColorTemperature(int temperature) = 0;
    virtual int GetUserTemperature(int* first, int* second, int* third) = 0;
    virtual int SetUserTemperature(int first, int second, int third) = 0;
    virtual int GetNoiseReduction(int* value) = 0;
    virtual int SetNoiseReduction(int value) = 0;
    virtual int GetAspectRatio(int* ratio) = 0;
    virtual int SetAspectRatio(int ratio) = 0;
    virtual int AdjustWindow(kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& crop,
                             kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& display) = 0;
    virtual int ApplyVudu3D(int first, int second) = 0;
    virtual int SetNextAspectRatio() = 0;
    virtual int SetDefaultUserSetting(int setting) = 0;
    virtual int GetBacklightOnoff(unsigned char* on) = 0;
    virtual int SetBacklightOnoff(unsigned char on) = 0;
    virtual int GetBacklightPWM(int* value) = 0;
    virtual int SetBacklightPWM(int value) = 0;
    virtual int GetEnvironmentSensor(int* value) = 0;
    virtual int GetVideoMute(unsigned char* mute) = 0;
    virtual int SetVideoMute(unsigned char mute) = 0;
    virtual int SetPowerOff() = 0;
    virtual int GetCurrentSource(int* source) = 0;
    virtual int GetSignalState(unsigned char* state) = 0;
    virtual int RegSignalChangeCB(SignalChangeCB_t callback) = 0;
    virtual int GetSleepTime(int* time) = 0;
    virtual int SetSleepTime(int time) = 0;
    virtual int RegLastMinTimeCB(LastMinTimeCB_t callback) = 0;
    virtual int GetV3DDisp3DFormat(int* value) = 0;
    virtual int SetV3DDisp3DFormat(int value) = 0;
    virtual int GetV3DDisp2DFormat(int* value) = 0;
    virtual int SetV3DDisp2DFormat(int value) = 0;
    virtual int GetV3DDispMode(int* mode) = 0;
    virtual int SetV3DDispMode(int mode) = 0;
    virtual int GetV3DAspectRatio(int* ratio) = 0;
    virtual int SetV3DAspectRatio(int ratio) = 0;
    virtual int GetV3DLRSwap(unsigned char* value) = 0;
    virtual int SetV3DLRSwap(unsigned char value) = 0;
    virtual int GetV3DDepth(int* value) = 0;
    virtual int SetV3DDepth(int value) = 0;
    virtual int GetHW2DTo3DParameters(int length, unsigned char* buffer) = 0;
    virtual int SetHW2DTo3DParameters(int length, const unsigned char* data) = 0;
    virtual int SetV3DInTiming(int first, int second, int third) = 0;
    virtual int GetV3DAutoStartSetting(int* setting) = 0;
    virtual int SetV3DAutoStartSetting(int setting) = 0;
    virtual int GetV3DAutoDetect3DFormat(int* value) = 0;
    virtual int SetV3DMMStopHandler() = 0;
    virtual int SetV3DPlaybackMode(int mode) = 0;
    virtual int GetMFCMode(int* value) = 0;
    virtual int SetMFCMode(int value) = 0;
    virtual int GetMFCLevel(int* value) = 0;
    virtual int SetMFCLevel(int value) = 0;
    virtual int GetDLCMode(int* value) = 0;
    virtual int SetDLCMode(int value) = 0;
    virtual int GetDLCLumArray(int count, unsigned char* entries) = 0;
    virtual int GetPQOption(int option, int* value) = 0;
    virtual int SetPQOption(int option, int value) = 0;
    virtual int GetFactoryOption(int option, int* value) = 0;
    virtual int SetFactoryOption(int option, int value) = 0;
    virtual int GetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                                unsigned char* buffer) = 0;
    virtual int SetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                                const unsigned char* data) = 0;
    virtual int GetSPIFlashInfo(int length, unsigned char* buffer) = 0;
    virtual int ReadSPIFlash(int offset, int length, unsigned char* buffer) = 0;
    virtual int WriteSPIFlash(int offset, int length, const unsigned char* data) = 0;
    virtual int ReadEeprom(int offset, int length, unsigned char* buffer) = 0;
    virtual int WriteEeprom(int offset, int length, const unsigned char* data) = 0;
    virtual int PVR_Init() = 0;
    virtual int PVR_DeInit() = 0;
    virtual int PVR_IsKelvoPVRFile(bool* isPvrFile, const char* fileName) = 0;
    virtual int PVR_GetMetadata(const char* fileName, unsigned char* buffer, int length) = 0;
    virtual int IsRecording() = 0;
    virtual int IsPlaybacking(int* playing) = 0;
    virtual int GetIsRoviLaunched(int* launched) = 0;
    virtual int GetEPGStatus(int* value) = 0;
    virtual int IsTimeshiftRecording() = 0;
    virtual int IsAlwaysTimeshiftRecording() = 0;
    virtual int GetCurPlaybackTimeInSec(int* seconds) = 0;
    virtual int SetCurPlaybackTimeInSec(int seconds) = 0;
    virtual int GetUSBDeviceNumber(unsigned long* count) = 0;
    virtual int GetUSBPartitionNumberByDevice(unsigned long device, unsigned long* count) = 0;
    virtual int GetCurRecordingDeviceIndex(int* index) = 0;
    virtual int SetCurRecordingDeviceIndex(int index) = 0;
    virtual int GetCurPlayingProgramStatus(const char* fileName, int* first, int* second, int* third, int* fourth,
                                           int* fifth) = 0;
    virtual int GetCurPlaybackingFileName(char* buffer, int length) = 0;
    virtual int GetMuxInfoByProgramNumber(int first, int second, int* firstInfo, int* secondInfo) = 0;
    virtual int GetProgramInfoByNumber(int first, int second, int* info) = 0;
    virtual int GetEPGTimerRecordStatus(int* status) = 0;
    virtual int GetEPGTimerEventCount(int* count) = 0;
    virtual int GetEPGTimerEventByIndex(int index, int* first, int* second, int* third, int* fourth, int* fifth,
                                        int* sixth, int* seventh) = 0;
    virtual int DelEPGEvent(int event) = 0;
    virtual int AddEPGEvent(const char* serviceName, int first, int second, int third, int fourth, int fifth, int sixth,
                            int* outcome) = 0;
    virtual int GetDtvRoute(int* route) = 0;
    virtual int GetParentalControl(int* value) = 0;
    virtual int GetSystemLock(bool* locked) = 0;
    virtual int GetPassword(int* password) = 0;
    virtual int GetProgramInfoByTripleID(int firstId, int secondId, int thirdId, int length, int* firstInfo,
                                         int* secondInfo, char* buffer) = 0;
    virtual int GetFileServiceName(const char* fileName, char* buffer, int length) = 0;
    virtual int GetFileEventName(const char* fileName, char* buffer, int length) = 0;
    virtual int IsScanning() = 0;
    virtual int IsOADRunning() = 0;
    virtual int SetNetwork_Mac(const unsigned char* text, const unsigned char* mac) = 0;
    virtual int GetNetwork_Mac(const unsigned char* text, int length, unsigned char* mac) = 0;
    virtual int SetNetwork_OnOff(const unsigned char* text, unsigned char on) = 0;
    virtual int GetNetwork_Connect(const unsigned char* text, unsigned char* state) = 0;
    virtual int SetNetwork_IpConfig(const unsigned char* text, int length, const unsigned char* data) = 0;
    virtual int GetNetwork_IpInfo(const unsigned char* text, int length, unsigned char* buffer) = 0;
    virtual int SetNetwork_PPPoE_Connect(const unsigned char* first, const unsigned char* second,
                                         const unsigned char* third) = 0;
    virtual int GetNetwork_PPPoE_State(const unsigned char* text, int length, unsigned char* buffer) = 0;
    virtual int SetNetwork_Wlan_QueryNeighborAps() = 0;
    virtual int GetNetwork_Wlan_ApsList(int length, unsigned char* buffer) = 0;
    virtual int SetNetwork_Wlan_ConnectAp(const unsigned char* first, const unsigned char* second) = 0;
    virtual int GetNetwork_Wlan_ConnectState(int length, unsigned char* buffer) = 0;
    virtual int SetNetwork_ProxyConfig(int length, const unsigned char* data) = 0;
    virtual int GetNetwork_ProxyInfo(int length, unsigned char* buffer) = 0;
    virtual int SetNetwork_ProxyEnableFlag(unsigned char flag) = 0;
    virtual int GetNetwork_ProxyEnableFlag(unsigned char* flag) = 0;
    virtual int SetNetwork_ScanAvailableIp(unsigned char value) = 0;
    virtual int SetNetwork_ListShareFile(const unsigned char* first, const unsigned char* second,
                                         const unsigned char* third) = 0;
    virtual int SetNetwork_MountSmbFolder(const unsigned char* first, const unsigned char* second) = 0;
    virtual int GetNetwork_SmbState(unsigned char* state) = 0;
    virtual int GetEthMacAddress(unsigned char* mac, int length) = 0;
    virtual int LockDispWindowSize(unsigned char value, const unsigned char* data, int length) = 0;
    virtual int ChannelChange(unsigned char value) = 0;
    virtual int ChannelSelectByDigit(int digit) = 0;
    virtual int ChannelSelectByParameters(int length, const unsigned char* data) = 0;
    virtual int GetCurrentChannelStatus(int length, unsigned char* buffer) = 0;
    virtual int SourceSwitch(unsigned char value) = 0;
    virtual int SourceSelect(int source) = 0;
    virtual int MiddlewareModuleSelect(int value, int length, unsigned char* data) = 0;
    virtual int GetCurrentModuleStatus(int* status) = 0;
    virtual int TransferRemoteKey(int length, unsigned char* data) = 0;
    virtual int SetModuleMenuOnOff(unsigned char on) = 0;
    virtual int SetAntennaPower(unsigned char power) = 0;
    virtual int GetAntennaPower(unsigned char* power) = 0;
    virtual int SetAntennaType(int type) = 0;
    virtual int GetAntennaType(int* type) = 0;
    virtual int SetOADOnOff(unsigned char on) = 0;
    virtual int GetOADOnOff(unsigned char* on) = 0;
    virtual int IsOADScanStatus(unsigned char* status) = 0;
    virtual int IsOADDownloading(unsigned char* downloading) = 0;
    virtual int SetMPEG_NR(int value) = 0;
    virtual int GetMPEG_NR(int* value) = 0;
    virtual int SetFilmModeOnOff(unsigned char on) = 0;
    virtual int GetFilmModeOnOff(unsigned char* on) = 0;
    virtual int SetZestrelOnOff(unsigned char on) = 0;
    virtual int GetZestrelOnOff(unsigned char* on) = 0;
    virtual int SetSPDIFMode(int value) = 0;
    virtual int GetSPDIFMode(int* value) = 0;
    virtual int SetSpeakerDelay(int delay) = 0;
    virtual int GetSpeakerDelay(int* delay) = 0;
    virtual int SetSPDIFDelay(int value) = 0;
    virtual int GetSPDIFDelay(int* value) = 0;
    virtual int SetTimeZone(int zone) = 0;
    virtual int GetTimeZone(int* zone) = 0;
    virtual int GetTimeOffsetFromCurrentTimeZone(long* offset) = 0;
    virtual int SetSyncTimeOnOff(unsigned char on) = 0;
    virtual int GetSyncTimeOnOff(unsigned char* on) = 0;
    virtual int SetOSDLanguage(int value) = 0;
    virtual int GetOSDLanguage(int* value) = 0;
    virtual int SetAudioLanguage(int language) = 0;
    virtual int GetAudioLanguage(int* language) = 0;
    virtual int SetSubtitleLanguage(int language) = 0;
    virtual int GetSubtitleLanguage(int* language) = 0;
    virtual int SetSubtitleOnOff(unsigned char on) = 0;
    virtual int GetSubtitleOnOff(unsigned char* on) = 0;
    virtual int SetHearingImpairedOnOff(unsigned char on) = 0;
    virtual int GetHearingImpairedOnOff(unsigned char* on) = 0;
    virtual int SetHDMIMode(unsigned char value) = 0;
    virtual int GetHDMIMode(unsigned char* value) = 0;
    virtual int SetHorizontalPosition(int position) = 0;
    virtual int GetHorizontalPosition(int* position) = 0;
    virtual int SetVerticalPosition(int position) = 0;
    virtual int GetVerticalPosition(int* position) = 0;
    virtual int SetHorizontalSize(int size) = 0;
    virtual int GetHorizontalSize(int* size) = 0;
    virtual int SetVerticalSize(int size) = 0;
    virtual int GetVerticalSize(int* size) = 0;
    virtual int SetScreenPhase(int phase) = 0;
    virtual int GetScreenPhase(int* phase) = 0;
    virtual int SetAutoAdjust(unsigned char value) = 0;
    virtual int GetPanelSize(int* first, int* second) = 0;
    virtual int ScanChannel(int value, int length, unsigned char* data) = 0;
    virtual int GetVideoInfo(int length, unsigned char* buffer) = 0;
    virtual int SetColorSystem(int key, int value) = 0;
    virtual int GetColorSystem(int key, int* value) = 0;
    virtual int SetCountry(int country) = 0;
    virtual int GetCountry(int* country) = 0;
    virtual int SetCableOperator(int value) = 0;
    virtual int GetCableOperator(int* value) = 0;
    virtual int DtvDmodOpen(EN_DTV_DEVICE_DEMOD_TYPE type) = 0;
    virtual int DtvDmodStartScan(EN_DTV_DEVICE_DEMOD_TYPE type, int first, int second,
                                 EN_DTV_CAB_CONSTEL_TYPE constellation, RF_CHANNEL_BANDWIDTH_E bandwidth) = 0;
    virtual int DtvDmodGetbert(int* errorRate) = 0;
    virtual int DtvDmodGetsignalquality(int* quality) = 0;
    virtual int DtvDmodGetsignalstrength(int* strength) = 0;
    virtual int DtvDmodGetconnetstatus(int* status) = 0;
    virtual int DtvDmodClose() = 0;
    virtual int DtvAvOpen() = 0;
    virtual int DtvAvStart(const dtv_av_settings_t& settings) = 0;
    virtual int DtvAvStop() = 0;
    virtual int DtvAvTerm() = 0;
    virtual int DtvSetVideoWindowSize(int first, int second, int third, int fourth) = 0;
    virtual int DtvGetVideoWindowSize(int* first, int* second, int* third, int* fourth) = 0;
    virtual int DtvSetArcType(DTV_VIDEO_ARC_TYPE_E type) = 0;
    virtual int DtvGetArcType(int* type) = 0;
    virtual int SetAbsoluteVolume(int first, int second, int third) = 0;
    virtual int GetAtvCurrentFrequency(unsigned long* frequency) = 0;
    virtual int GetDtvVHFFlag(int value, unsigned char* firstFlag, unsigned char* secondFlag) = 0;
    virtual int GetDtvRFNumber(int value, int* number) = 0;
    virtual int GetProgramInfoByTime(const ST_QXAPI_QUERY_PROG_INFO* query, ST_QXAPI_RTN_PROG_INFO* info) = 0;
    virtual int GetVastelKey(unsigned char* input, unsigned char* first, unsigned char* second,
                             unsigned char* third) = 0;
    virtual int GetCspInfo(ST_QXAPI_CSP_INFO* info) = 0;
    virtual int EnterTSBPlace(const ST_QXAPI_TSB_PLACE* place, unsigned long* outcome) = 0;
    virtual int GetCommonMsgByRemote(char* message, unsigned long* length) = 0;
    virtual int SetCommonMsgByInternal(const char* message, unsigned long length, unsigned long* outcome) = 0;
    virtual int GetCommonMsgByInternal(char* message, unsigned long* length) = 0;
    virtual int SetCommonMsgByRemote(const char* message, unsigned long length, unsigned long* outcome) = 0;
    virtual int GetFocusAppName(char* name) = 0;
    virtual int SetNavrixMouseMode(int mode) = 0;
    virtual int IncreaseRemoteWaitCnt() = 0;
    virtual int GetModelName(char* name) = 0;
    virtual int GetDlnaSlideShowTime(unsigned char* time) = 0;
    virtual int SetDlnaSlideShowTime(unsigned char time) = 0;
    virtual int GetDlnaPhotoRepeatMode(unsigned char* mode) = 0;
    virtual int GetDlnaMovieRepeatMode(unsigned char* mode) = 0;
    virtual int GetDlnaMusicRepeatMode(unsigned char* mode) = 0;
    virtual int SetGopForceWrite(bool on) = 0;
    virtual int SkypeSetBypassMode(bool on) = 0;
    virtual int Skype_VDEC_CheckDispInfoRdy(int* outcome) = 0;
    virtual int Skype_VDEC_GetDispInfo(int* outcome, VDEC_DispInfo* info) = 0;
    virtual int Skype_VDEC_SetBlueScreen(int value, int* outcome) = 0;
    virtual int Skype_VDEC_Init(VDEC_InitParam* parameters, int* outcome) = 0;
    virtual int Skype_VDEC_AVSyncOn(int first, int second, int third, int* outcome) = 0;
    virtual int Skype_VDEC_Play(int* outcome) = 0;
    virtual int Skype_VDEC_Pause(int* outcome) = 0;
    virtual int Skype_VDEC_Resume(int* outcome) = 0;
    virtual int Skype_VDEC_Exit(int* outcome) = 0;
    virtual int Skype_VDEC_GetDecQVacancy(int* vacancy) = 0;
    virtual int Skype_VDEC_PushDecQ(VDEC_DecCmd* command, int* outcome) = 0;
    virtual int Skype_VDEC_FireDecCmd(int* outcome) = 0;
    virtual int SkypeFinalSource() = 0;
    virtual int SkypeInitialSourceType(int* type) = 0;
    virtual int SkypeSetFullScreen(int first, int second, int third, int fourth) = 0;
    virtual int SkypeSetVideoMute(unsigned char mute) = 0;
    virtual int SkypeChangeResolution(int first, int second, int third, int fourth, VideoInfo* info) = 0;
    virtual int Get_mmap(int id, int& b_is_miu0, int& u32Addr, int& u32Size) = 0;
    virtual int Get_MiuBoundary(int* boundary) = 0;
    virtual int Skype_PushPayLoad(int first, int second, void* payload, int length) = 0;
    virtual int SkypeDmodInit() = 0;
    virtual int SkypeDmodFinalize() = 0;
    virtual int SkypeStreamingInit(int first, int second) = 0;
    virtual int SkypeStreamingFeed(int length, void* data) = 0;
    virtual int SkypeGetOsdLanguage(int& language) = 0;
    virtual int SetAudioDeviceVolume(int device, int volume) = 0;
    virtual int EnterSkypeSoundSetting() = 0;
    virtual int ExitSkypeSoundSetting() = 0;
    virtual int GetSkypeSoundSetting(int key, int* value) = 0;
    virtual int GetIsNavrixLaunched(int* launched) = 0;
};

/**
 * The base of a service's operations. They run on binder threads, possibly several at once, and only for a whole
 * request. No data pointer is null; it leads to storage that is valid until the operation returns, and is zeroed
 * wherever the request did not fill it, unless the out-value has a preset.
 */
class QXAPI_EXPORT BnTVApi : public android::BnInterface<ITVApi> {
public:
    android::status_t onTransact(uint32_t code, const android::Parcel& data, android::Parcel* reply,
                                 uint32_t flags = 0) override;
};
