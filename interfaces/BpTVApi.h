#pragma once

#include "operations.h"

namespace qxapi {

class BpTVApi final : public android::BpInterface<ITVApi> {
    /** A code whose operation has these parameters. Any other does not compile. */
    template <typename... Parameters>
    struct CodeTaking {
        consteval CodeTaking(Code wanted) : code(wanted) {
            require(kDescriptions[wanted].layout.signature() == kSignature<Parameters...>,
                    "the arguments fit the code");
        }

        Code code;
    };

    /** A reference is passed as its address. */
    template <typename... Arguments>
    [[gnu::noinline]] int call(CodeTaking<std::type_identity_t<Arguments>...> checked, Arguments... arguments) {
        Call call{{toArgument(arguments)...}};
        return send(kOperations[checked.code], call, *remote());
    }

public:
    using BpInterface::BpInterface;

    void disconnect() override { call(DISCONNECT); }
    int GetServiceVersion(int* version) override { return call(GET_SERVICE_VERSION, version); }
    int SetDebugLevel(int level) override { return call(SET_DEBUG_LEVEL, level); }
    int GetAudioDevice(int* device) override { return call(GET_AUDIO_DEVICE, device); }
    int SetAudioDevice(int device) override { return call(SET_AUDIO_DEVICE, device); }
    int GetAudioSource(int* source) override { return call(GET_AUDIO_SOURCE, source); }
    int SetAudioSource(int source) override { return call(SET_AUDIO_SOURCE, source); }
    int GetAudioMute(unsigned char* mute) override { return call(GET_AUDIO_MUTE, mute); }
    int SetAudioMute(unsigned char mute) override { return call(SET_AUDIO_MUTE, mute); }
    int SetAudioMuteDuringLimitedTime(int duration) override {
        return call(SET_AUDIO_MUTE_DURING_LIMITED_TIME, duration);
    }
    int GetAudioVolume(int* vol) override { return call(GET_AUDIO_VOLUME, vol); }
    int SetAudioVolume(int vol) override { return call(SET_AUDIO_VOLUME, vol); }
    int SetInternalStorage(Internal_Storage_t* record) override { return call(SET_INTERNAL_STORAGE, record); }
    int InternalStoragePost(Internal_Storage_t* record) override { return call(INTERNAL_STORAGE_POST, record); }
    int GetPubilcFeature(Feature_Desc_t* feature) override { return call(GET_PUBILC_FEATURE, feature); }
    int GetPubilcSupport(unsigned char* status, char* first, unsigned char firstLength, unsigned char value,
                         char* second, unsigned char secondLength) override {
        return call(GET_PUBILC_SUPPORT, status, first, firstLength, value, second, secondLength);
    }
    int GetActiveStandbyStatus(unsigned char* status) override { return call(GET_ACTIVE_STANDBY_STATUS, status); }
    int GetDtvApp(unsigned char* resultByte, unsigned char* value) override {
        return call(GET_DTV_APP, resultByte, value);
    }
    int SetPower(unsigned char power) override { return call(SET_POWER, power); }
    int GetExternal_Input(unsigned char* cleared, unsigned char* value) override {
        return call(GET_EXTERNAL_INPUT, cleared, value);
    }
    int SetExternal_Input(unsigned char* status, unsigned char first, unsigned char second) override {
        return call(SET_EXTERNAL_INPUT, status, first, second);
    }
    int GetChannelListTablet(unsigned char* status, unsigned short index, CHANNEL_LIST_t* list) override {
        return call(GET_CHANNEL_LIST_TABLET, status, index, list);
    }
    int GetChannelTablet(unsigned char* status, char* code, unsigned char length) override {
        return call(GET_CHANNEL_TABLET, status, code, length);
    }
    int SetChannelTablet(unsigned char* status, char* code, unsigned char length, unsigned char value) override {
        return call(SET_CHANNEL_TABLET, status, code, length, value);
    }
    int GetChannelChangedStatus(unsigned char* status) override { return call(GET_CHANNEL_STATUS, status); }
    int GetWifiAPSecurityStatusTablet(unsigned char* status) override {
        return call(GET_WIFI_AP_SECURITY_STATUS_TABLET, status);
    }
    int GetChannelNumber(unsigned char* status, unsigned long* number) override {
        return call(GET_CHANNEL_NUMBER, status, number);
    }
    int GetChannelListInfomation(unsigned char* status, unsigned long index, Channel_List_Tablet_t* info) override {
        return call(GET_CHANNEL_LIST_INFOMATION, status, index, info);
    }
    int GetChannelListInfomationByChannelCode(unsigned char* status, char* code, unsigned char length,
                                              Channel_Info_t* info) override {
        return call(GET_CHANNEL_LIST_INFOMATION_BY_CHANNEL_CODE, status, code, length, info);
    }
    int GetLocaleSetting(unsigned char* status, Local_Info_t* info) override {
        return call(GET_LOCALE_SETTING, status, info);
    }
    int SetRequestConnection(char* first, unsigned char firstSize, char* second, unsigned char secondSize, char* text,
                             unsigned char textLength) override {
        return call(SET_REQUEST_CONNECTION, first, firstSize, second, secondSize, text, textLength);
    }
    int ConfirmConnection(unsigned char* status) override { return call(CONFIRM_CONNECTION, status); }
    int CancelConnection(unsigned char* status, char* userId, unsigned char length) override {
        return call(CANCEL_CONNECTION, status, userId, length);
    }
    int GetSoundMode(int* mode) override { return call(GET_SOUND_MODE, mode); }
    int SetSoundMode(int mode) override { return call(SET_SOUND_MODE, mode); }
    int SetSoundOutputMode(int mode) override { return call(SET_SOUND_OUTPUT_MODE, mode); }
    int GetBass(int* bass) override { return call(GET_BASS, bass); }
    int SetBass(int bass) override { return call(SET_BASS, bass); }
    int GetTreble(int* treble) override { return call(GET_TREBLE, treble); }
    int SetTreble(int treble) override { return call(SET_TREBLE, treble); }
    int GetBalance(int* balance) override { return call(GET_BALANCE, balance); }
    int SetBalance(int balance) override { return call(SET_BALANCE, balance); }
    int GetSoundEffectOnoff(unsigned char* on) override { return call(GET_SOUND_EFFECT_ONOFF, on); }
    int SetSoundEffectOnoff(unsigned char on) override { return call(SET_SOUND_EFFECT_ONOFF, on); }
    int GetSoundEffectType(int* type) override { return call(GET_SOUND_EFFECT_TYPE, type); }
    int SetSoundEffectType(int type) override { return call(SET_SOUND_EFFECT_TYPE, type); }
    int GetSoundEffectOption(int option, int* value) override { return call(GET_SOUND_EFFECT_OPTION, option, value); }
    int SetSoundEffectOption(int option, int value) override { return call(SET_SOUND_EFFECT_OPTION, option, value); }
    int SetSoundAutoOnOff(unsigned char on) override { return call(SET_SOUND_AUTO_ON_OFF, on); }
    int SetDynamicContrastEnhancementOnOff(unsigned char on) override {
        return call(SET_DYNAMIC_CONSTARCT_ENHANCEMENT_ONOFF, on);
    }
    int GetSoundAutoOnOff(unsigned char* on) override { return call(GET_SOUND_AUTO_ON_OFF, on); }
    int GetDynamicContrastEnhancementOnOff(unsigned char* on) override {
        return call(GET_DYNAMIC_CONTRAST_ENHANCEMENT_ON_OFF, on);
    }
    int SetPEQ(int first, int second, int third, int fourth, int fifth) override {
        return call(SET_PEQ, first, second, third, fourth, fifth);
    }
    int SetAudioCaptureSource(int first, int second) override { return call(SET_AUDIO_CAPTURE_SOURCE, first, second); }
    int GetKTVInfo(int key, int* value) override { return call(GET_KTV_INFO, key, value); }
    int SetKTVInfo(int first, int second, int third) override { return call(SET_KTV_INFO, first, second, third); }
    int DMAControl(int first, int second, int third) override { return call(DMA_CONTROL, first, second, third); }
    int PcmControl(int command, intptr_t first, intptr_t second, intptr_t third) override {
        return call(PCM_CONTROL, command, first, second, third);
    }
    int SetMpeginfo(int first, int second, int third) override { return call(SET_MPEGINFO, first, second, third); }
    int MMAGetAudioInfo(int first, int second, int* info) override {
        return call(MMA_GET_AUDIO_INFO, first, second, info);
    }
    int MMA_Init() override { return call(MMA_INIT); }
    int MMA_Exit() override { return call(MMA_EXIT); }
    int MMA_ForceAudioDecoder(int first, int second) override { return call(MMA_FORCE_AUDIO_DECODER, first, second); }
    int MMA_AllocAudioDecoder(int value, int* decoder) override {
        return call(MMA_ALLOCATE_AUDIO_DECODER, value, decoder);
    }
    int MMA_FreeAudioDecoder(int value) override { return call(MMA_FREE_AUDIO_DECODER, value); }
    int MMA_AudioControl(int first, int second) override { return call(MMA_AUDIO_CONTROL, first, second); }
    int MMA_checkAudioDataRequest(int value, unsigned long* first, unsigned long* second) override {
        return call(MMA_CHECK_AUDIO_DATA_REQUEST, value, first, second);
    }
    int MMA_informAudioDataReady(int first, unsigned long second) override {
        return call(MMA_INFORM_AUDIO_DATA_READY, first, second);
    }
    int MMA_checkAudioPlayDone(int value) override { return call(MMA_CHECK_AUDIO_PLAYDONE, value); }
    int MMA_setAudioParam(int first, int second, unsigned long third) override {
        return call(MMA_SETAUDIOPARAM, first, second, third);
    }
    int GetPicMode(int* mode) override { return call(GET_PIC_MODE, mode); }
    int SetPicMode(int mode) override { return call(SET_PIC_MODE, mode); }
    int GetBrightness(int* brightness) override { return call(GET_BRIGHTNESS, brightness); }
    int SetBrightness(int brightness) override { return call(SET_BRIGHTNESS, brightness); }
    int GetContrast(int* contrast) override { return call(GET_CONTRAST, contrast); }
    int SetContrast(int contrast) override { return call(SET_CONTRAST, contrast); }
    int GetColor(int* color) override { return call(GET_COLOR, color); }
    int SetColor(int color) override { return call(SET_COLOR, color); }
    int GetTine(int* value) override { return call(GET_TINE, value); }
    int SetTine(int value) override { return call(SET_TINE, value); }
    int GetSharpness(int* sharpness) override { return call(GET_SHARPNESS, sharpness); }
    int SetSharpness(int sharpness) override { return call(SET_SHARPNESS, sharpness); }
    int GetColorTemperature(int* temperature) override { return call(GET_COLOR_TEMPERATURE, temperature); }
    int SetColorTemperature(int temperature) override { return call(SET_COLOR_TEMPERATURE, temperature); }
    int GetUserTemperature(int* first, int* second, int* third) override {
        return call(GET_USER_TEMPERATURE, first, second, third);
    }
    int SetUserTemperature(int first, int second, int third) override {
        return call(SET_USER_TEMPERATURE, first, second, third);
    }
    int GetNoiseReduction(int* value) override { return call(GET_NOISE_REDUCTION, value); }
    int SetNoiseReduction(int value) override { return call(SET_NOISE_REDUCTION, value); }
    int GetAspectRatio(int* ratio) override { return call(GET_ASPECT_RATIO, ratio); }
    int SetAspectRatio(int ratio) override { return call(SET_ASPECT_RATIO, ratio); }
    int AdjustWindow(kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& crop,
                     kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& display) override {
        return call(ADJUST_WINDOW, &crop, &display);
    }
    int ApplyVudu3D(int first, int second) override { return call(APPLY_VUDU_3D, first, second); }
    int SetNextAspectRatio() override { return call(SET_NEXT_ASPECT_RATIO); }
    int SetDefaultUserSetting(int setting) override { return call(SET_DEFAULT_USER_SETTING, setting); }
    int GetBacklightOnoff(unsigned char* on) override { return call(GET_BACKLIGHT_ONOFF, on); }
    int SetBacklightOnoff(unsigned char on) override { return call(SET_BACKLIGHT_ONOFF, on); }
    int GetBacklightPWM(int* value) override { return call(GET_BACKLIGHT_PWM, value); }
    int SetBacklightPWM(int value) override { return call(SET_BACKLIGHT_PWM, value); }
    int GetEnvironmentSensor(int* value) override { return call(GET_ENVIRONMENT_SENSOR, value); }
    int GetVideoMute(unsigned char* mute) override { return call(GET_VIDEO_MUTE, mute); }
    int SetVideoMute(unsigned char mute) override { return call(SET_VIDEO_MUTE, mute); }
    int SetPowerOff() override { return call(SET_POWER_OFF); }
    int GetCurrentSource(int* source) override { return call(GET_CURRENT_SOURCE, source); }
    int GetSignalState(unsigned char* state) override { return call(GET_SIGNAL_STATE, state); }
    int RegSignalChangeCB(SignalChangeCB_t callback) override { return call(REG_SIGNAL_CHANGE_CB, callback); }
    int GetSleepTime(int* time) override { return call(GET_SLEEP_TIME, time); }
    int SetSleepTime(int time) override { return call(SET_SLEEP_TIME, time); }
    int RegLastMinTimeCB(LastMinTimeCB_t callback) override { return call(REG_LAST_MIN_TIME_CB, callback); }
    int GetV3DDisp3DFormat(int* value) override { return call(GET_V3D_DISP_3D_FORMAT, value); }
    int SetV3DDisp3DFormat(int value) override { return call(SET_V3D_DISP_3D_FORMAT, value); }
    int GetV3DDisp2DFormat(int* value) override { return call(GET_V3D_DISP_2D_FORMAT, value); }
    int SetV3DDisp2DFormat(int value) override { return call(SET_V3D_DISP_2D_FORMAT, value); }
    int GetV3DDispMode(int* mode) override { return call(GET_V3D_DISP_MODE, mode); }
    int SetV3DDispMode(int mode) override { return call(SET_V3D_DISP_MODE, mode); }
    int GetV3DAspectRatio(int* ratio) override { return call(GET_V3D_ASPECT_RATIO, ratio); }
    int SetV3DAspectRatio(int ratio) override { return call(SET_V3D_ASPECT_RATIO, ratio); }
    int GetV3DLRSwap(unsigned char* value) override { return call(GET_V3D_LR_SWAP, value); }
    int SetV3DLRSwap(unsigned char value) override { return call(SET_V3D_LR_SWAP, value); }
    int GetV3DDepth(int* value) override { return call(GET_V3D_DEPTH, value); }
    int SetV3DDepth(int value) override { return call(SET_V3D_DEPTH, value); }
    int GetHW2DTo3DParameters(int length, unsigned char* buffer) override {
        return call(GET_HW2D_TO_3D_PARAMETERS, length, buffer);
    }
    int SetHW2DTo3DParameters(int length, const unsigned char* data) override {
        return call(SET_HW2D_TO_3D_PARAMETERS, length, data);
    }
    int SetV3DInTiming(int first, int second, int third) override {
        return call(SET_V3D_IN_TIMING, first, second, third);
    }
    int GetV3DAutoStartSetting(int* setting) override { return call(GET_V3D_AUTO_START_SETTING, setting); }
    int SetV3DAutoStartSetting(int setting) override { return call(SET_V3D_AUTO_START_SETTING, setting); }
    int GetV3DAutoDetect3DFormat(int* value) override { return call(GET_V3D_AUTO_DETECT_3D_FORMAT, value); }
    int SetV3DMMStopHandler() override { return call(SET_V3D_MM_STOP_HANDLER); }
    int SetV3DPlaybackMode(int mode) override { return call(SET_V3D_PLAYBACK_MODE, mode); }
    int GetMFCMode(int* value) override { return call(GET_MFC_MODE, value); }
    int SetMFCMode(int value) override { return call(SET_MFC_MODE, value); }
    int GetMFCLevel(int* value) override { return call(GET_MFC_LEVEL, value); }
    int SetMFCLevel(int value) override { return call(SET_MFC_LEVEL, value); }
    int GetDLCMode(int* value) override { return call(GET_DLC_MODE, value); }
    int SetDLCMode(int value) override { return call(SET_DLC_MODE, value); }
    int GetDLCLumArray(int count, unsigned char* entries) override { return call(GET_DLC_LUM_ARRAY, count, entries); }
    int GetPQOption(int option, int* value) override { return call(GET_PQ_OPTION, option, value); }
    int SetPQOption(int option, int value) override { return call(SET_PQ_OPTION, option, value); }
    int GetFactoryOption(int option, int* value) override { return call(GET_FACTORY_OPTION, option, value); }
    int SetFactoryOption(int option, int value) override { return call(SET_FACTORY_OPTION, option, value); }
    int GetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                        unsigned char* buffer) override {
        return call(GET_CUSTOMER_DATA, firstKey, secondKey, length, buffer);
    }
    int SetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                        const unsigned char* data) override {
        return call(SET_CUSTOMER_DATA, firstKey, secondKey, length, data);
    }
    int GetSPIFlashInfo(int length, unsigned char* buffer) override { return call(GET_SPI_FLASH_INFO, length, buffer); }
    int ReadSPIFlash(int offset, int length, unsigned char* buffer) override {
        return call(READ_SPI_FLASH, offset, length, buffer);
    }
    int WriteSPIFlash(int offset, int length, const unsigned char* data) override {
        return call(WRITE_SPI_FLASH, offset, length, data);
    }
    int ReadEeprom(int offset, int length, unsigned char* buffer) override {
        return call(READ_EEPROM, offset, length, buffer);
    }
    int WriteEeprom(int offset, int length, const unsigned char* data) override {
        return call(WRITE_EEPROM, offset, length, data);
    }
    int PVR_Init() override { return call(PVR_INIT); }
    int PVR_DeInit() override { return call(PVR_DE_INIT); }
    int PVR_IsKelvoPVRFile(bool* isPvrFile, const char* fileName) override {
        return call(PVR_IS_KELVO_PVR_FILE, isPvrFile, fileName);
    }
    int PVR_GetMetadata(const char* fileName, unsigned char* buffer, int length) override {
        return call(PVR_GET_METADATA, fileName, buffer, length);
    }
    int IsRecording() override { return call(IS_RECORDING); }
    int IsPlaybacking(int* playing) override { return call(PVR_ISPLAYBACKING, playing); }
    int GetIsRoviLaunched(int* launched) override { return call(PVR_ISROVI_LAUNCHED, launched); }
    int GetEPGStatus(int* value) override { return call(GET_EPG_STATUS, value); }
    int IsTimeshiftRecording() override { return call(IS_TIMESHIFT_RECORDING); }
    int IsAlwaysTimeshiftRecording() override { return call(IS_ALWAYS_TIMESHIFT_RECORDING); }
    int GetCurPlaybackTimeInSec(int* seconds) override { return call(PVR_GET_PLAYBACK_TIME, seconds); }
    int SetCurPlaybackTimeInSec(int seconds) override { return call(PVR_SET_PLAYBACK_TIME, seconds); }
    int GetUSBDeviceNumber(unsigned long* count) override { return call(PVR_GET_USB_DEVICE_NUM, count); }
    int GetUSBPartitionNumberByDevice(unsigned long device, unsigned long* count) override {
        return call(PVR_GET_USB_PARTITION_NUM_BY_INDEX, device, count);
    }
    int GetCurRecordingDeviceIndex(int* index) override { return call(PVR_GET_RECORDING_INDEX, index); }
    int SetCurRecordingDeviceIndex(int index) override { return call(PVR_SET_RECORDING_INDEX, index); }
    int GetCurPlayingProgramStatus(const char* fileName, int* first, int* second, int* third, int* fourth,
                                   int* fifth) override {
        return call(GET_CUR_PLAYING_PROGRAM_STATUS, fileName, first, second, third, fourth, fifth);
    }
    int GetCurPlaybackingFileName(char* buffer, int length) override {
        return call(PVR_GET_PLAYBACK_FILE_NAME, buffer, length);
    }
    int GetMuxInfoByProgramNumber(int first, int second, int* firstInfo, int* secondInfo) override {
        return call(PVR_GET_PROGRAM_MUX_INFO, first, second, firstInfo, secondInfo);
    }
    int GetProgramInfoByNumber(int first, int second, int* info) override {
        return call(PVR_GET_PROGRAM_INFO, first, second, info);
    }
    int GetEPGTimerRecordStatus(int* status) override { return call(EPG_GET_TIMER_RECORD_STATUS, status); }
    int GetEPGTimerEventCount(int* count) override { return call(PVR_GET_TIMER_EVENT_COUNT, count); }
    int GetEPGTimerEventByIndex(int index, int* first, int* second, int* third, int* fourth, int* fifth, int* sixth,
                                int* seventh) override {
        return call(PVR_GET_EVENT_BY_INDEX, index, first, second, third, fourth, fifth, sixth, seventh);
    }
    int DelEPGEvent(int event) override { return call(PVR_DELETE_EVENT, event); }
    int AddEPGEvent(const char* serviceName, int first, int second, int third, int fourth, int fifth, int sixth,
                    int* outcome) override {
        return call(PVR_ADD_EVENT, serviceName, first, second, third, fourth, fifth, sixth, outcome);
    }
    int GetDtvRoute(int* route) override { return call(PVR_GET_DTV_ROUTE, route); }
    int GetParentalControl(int* value) override { return call(PVR_GET_PARENTAL_CONTROL, value); }
    int GetSystemLock(bool* locked) override { return call(PVR_GET_SYSTEM_LOCK, locked); }
    int GetPassword(int* password) override { return call(PVR_GET_PASSWORD, password); }
    int GetProgramInfoByTripleID(int firstId, int secondId, int thirdId, int length, int* firstInfo, int* secondInfo,
                                 char* buffer) override {
        return call(PVR_GET_PROGRAMINFO_BY_ID, firstId, secondId, thirdId, length, firstInfo, secondInfo, buffer);
    }
    int GetFileServiceName(const char* fileName, char* buffer, int length) override {
        return call(PVR_GET_SERVICE_NAME, fileName, buffer, length);
    }
    int GetFileEventName(const char* fileName, char* buffer, int length) override {
        return call(PVR_GET_EVENT_NAME, fileName, buffer, length);
    }
    int IsScanning() override { return call(IS_SCANNING); }
    int IsOADRunning() override { return call(IS_OAD_RUNNING); }
    int SetNetwork_Mac(const unsigned char* text, const unsigned char* mac) override {
        return call(SET_NETWORK_MAC, text, mac);
    }
    int GetNetwork_Mac(const unsigned char* text, int length, unsigned char* mac) override {
        return call(GET_NETWORK_MAC, text, length, mac);
    }
    int SetNetwork_OnOff(const unsigned char* text, unsigned char on) override {
        return call(SET_NETWORK_ON_OFF, text, on);
    }
    int GetNetwork_Connect(const unsigned char* text, unsigned char* state) override {
        return call(GET_NETWORK_CONNECT, text, state);
    }
    int SetNetwork_IpConfig(const unsigned char* text, int length, const unsigned char* data) override {
        return call(SET_NETWORK_IP_CONFIG, text, length, data);
    }
    int GetNetwork_IpInfo(const unsigned char* text, int length, unsigned char* buffer) override {
        return call(GET_NETWORK_IP_INFO, text, length, buffer);
    }
    int SetNetwork_PPPoE_Connect(const unsigned char* first, const unsigned char* second,
                                 const unsigned char* third) override {
        return call(SET_NETWORK_PPPOE_CONNECT, first, second, third);
    }
    int GetNetwork_PPPoE_State(const unsigned char* text, int length, unsigned char* buffer) override {
        return call(GET_NETWORK_PPPOE_STATE, text, length, buffer);
    }
    int SetNetwork_Wlan_QueryNeighborAps() override { return call(SET_NETWORK_WLAN_QUERY_NEIGHBOR_APS); }
    int GetNetwork_Wlan_ApsList(int length, unsigned char* buffer) override {
        return call(GET_NETWORK_WLAN_APS_LIST, length, buffer);
    }
    int SetNetwork_Wlan_ConnectAp(const unsigned char* first, const unsigned char* second) override {
        return call(SET_NETWORK_WLAN_CONNECT_AP, first, second);
    }
    int GetNetwork_Wlan_ConnectState(int length, unsigned char* buffer) override {
        return call(GET_NETWORK_WLAN_CONNECT_STATE, length, buffer);
    }
    int SetNetwork_ProxyConfig(int length, const unsigned char* data) override {
        return call(SET_NETWORK_PROXY_CONFIG, length, data);
    }
    int GetNetwork_ProxyInfo(int length, unsigned char* buffer) override {
        return call(GET_NETWORK_PROXY_INFO, length, buffer);
    }
    int SetNetwork_ProxyEnableFlag(unsigned char flag) override { return call(SET_NETWORK_PROXY_ENABLE_FLAG, flag); }
    int GetNetwork_ProxyEnableFlag(unsigned char* flag) override { return call(GET_NETWORK_PROXY_ENABLE_FLAG, flag); }
    int SetNetwork_ScanAvailableIp(unsigned char value) override { return call(SET_NETWORK_SCAN_AVAILABLE_IP, value); }
    int SetNetwork_ListShareFile(const unsigned char* first, const unsigned char* second,
                                 const unsigned char* third) override {
        return call(SET_NETWORK_LIST_SHARE_FILE, first, second, third);
    }
    int SetNetwork_MountSmbFolder(const unsigned char* first, const unsigned char* second) override {
        return call(SET_NETWORK_MOUNT_SMB_FOLDER, first, second);
    }
    int GetNetwork_SmbState(unsigned char* state) override { return call(GET_NETWORK_SMB_STATE, state); }
    int GetEthMacAddress(unsigned char* mac, int length) override { return call(GET_ETH_MAC_ADDRESS, mac, length); }
    int LockDispWindowSize(unsigned char value, const unsigned char* data, int length) override {
        return call(LOCK_DISP_WINDOW_SIZE, value, data, length);
    }
    int ChannelChange(unsigned char value) override { return call(CHANNEL_CHANGE, value); }
    int ChannelSelectByDigit(int digit) override { return call(CHANNEL_SELECT_BY_DIGIT, digit); }
    int ChannelSelectByParameters(int length, const unsigned char* data) override {
        return call(CHANNEL_SELECT_BY_PARAMETERS, length, data);
    }
    int GetCurrentChannelStatus(int length, unsigned char* buffer) override {
        return call(GET_CURRENT_CHANNEL_STATUS, length, buffer);
    }
    int SourceSwitch(unsigned char value) override { return call(SOURCE_SWITCH, value); }
    int SourceSelect(int source) override { return call(SOURCE_SELECT, source); }
    int MiddlewareModuleSelect(int value, int length, unsigned char* data) override {
        return call(MIDDLEWARE_MODULE_SELECT, value, length, data);
    }
    int GetCurrentModuleStatus(int* status) override { return call(GET_CURRENT_MODULE_STATUS, status); }
    int TransferRemoteKey(int length, unsigned char* data) override { return call(TRANSFER_REMOTE_KEY, length, data); }
    int SetModuleMenuOnOff(unsigned char on) override { return call(SET_MODULE_MENU_ON_OFF, on); }
    int SetAntennaPower(unsigned char power) override { return call(SET_ANTENNA_POWER, power); }
    int GetAntennaPower(unsigned char* power) override { return call(GET_ANTENNA_POWER, power); }
    int SetAntennaType(int type) override { return call(SET_ANTENNA_TYPE, type); }
    int GetAntennaType(int* type) override { return call(GET_ANTENNA_TYPE, type); }
    int SetOADOnOff(unsigned char on) override { return call(SET_OAD_ON_OFF, on); }
    int GetOADOnOff(unsigned char* on) override { return call(GET_OAD_ON_OFF, on); }
    int IsOADScanStatus(unsigned char* status) override { return call(IS_OAD_SCAN_STATUS, status); }
    int IsOADDownloading(unsigned char* downloading) override { return call(IS_OAD_DOWNLOADING, downloading); }
    int SetMPEG_NR(int value) override { return call(SET_MPEG_NR, value); }
    int GetMPEG_NR(int* value) override { return call(GET_MPEG_NR, value); }
    int SetFilmModeOnOff(unsigned char on) override { return call(SET_FILM_MODE_ON_OFF, on); }
    int GetFilmModeOnOff(unsigned char* on) override { return call(GET_FILM_MODE_ON_OFF, on); }
    int SetZestrelOnOff(unsigned char on) override { return call(SET_ZESTREL_ON_OFF, on); }
    int GetZestrelOnOff(unsigned char* on) override { return call(GET_ZESTREL_ON_OFF, on); }
    int SetSPDIFMode(int value) override { return call(SET_SPDIF_MODE, value); }
    int GetSPDIFMode(int* value) override { return call(GET_SPDIF_MODE, value); }
    int SetSpeakerDelay(int delay) override { return call(SET_SPEAKER_DELAY, delay); }
    int GetSpeakerDelay(int* delay) override { return call(GET_SPEAKER_DELAY, delay); }
    int SetSPDIFDelay(int value) override { return call(SET_SPDIF_DELAY, value); }
    int GetSPDIFDelay(int* value) override { return call(GET_SPDIF_DELAY, value); }
    int SetTimeZone(int zone) override { return call(SET_TIME_ZONE, zone); }
    int GetTimeZone(int* zone) override { return call(GET_TIME_ZONE, zone); }
    int GetTimeOffsetFromCurrentTimeZone(long* offset) override {
        return call(GET_TIME_OFFSET_FROM_CURRENT_TIME_ZONE, offset);
    }
    int SetSyncTimeOnOff(unsigned char on) override { return call(SET_SYNC_TIME_ON_OFF, on); }
    int GetSyncTimeOnOff(unsigned char* on) override { return call(GET_SYNC_TIME_ON_OFF, on); }
    int SetOSDLanguage(int value) override { return call(SET_OSD_LANGUAGE, value); }
    int GetOSDLanguage(int* value) override { return call(GET_OSD_LANGUAGE, value); }
    int SetAudioLanguage(int language) override { return call(SET_AUDIO_LANGUAGE, language); }
    int GetAudioLanguage(int* language) override { return call(GET_AUDIO_LANGUAGE, language); }
    int SetSubtitleLanguage(int language) override { return call(SET_SUBTITLE_LANGUAGE, language); }
    int GetSubtitleLanguage(int* language) override { return call(GET_SUBTITLE_LANGUAGE, language); }
    int SetSubtitleOnOff(unsigned char on) override { return call(SET_SUBTITLE_ON_OFF, on); }
    int GetSubtitleOnOff(unsigned char* on) override { return call(GET_SUBTITLE_ON_OFF, on); }
    int SetHearingImpairedOnOff(unsigned char on) override { return call(SET_HEARING_IMPAIRED_ON_OFF, on); }
    int GetHearingImpairedOnOff(unsigned char* on) override { return call(GET_HEARING_IMPAIRED_ON_OFF, on); }
    int SetHDMIMode(unsigned char value) override { return call(SET_HDMI_MODE, value); }
    int GetHDMIMode(unsigned char* value) override { return call(GET_HDMI_MODE, value); }
    int SetHorizontalPosition(int position) override { return call(SET_HORIZONTAL_POSITION, position); }
    int GetHorizontalPosition(int* position) override { return call(GET_HORIZONTAL_POSITION, position); }
    int SetVerticalPosition(int position) override { return call(SET_VERTICAL_POSITION, position); }
    int GetVerticalPosition(int* position) override { return call(GET_VERTICAL_POSITION, position); }
    int SetHorizontalSize(int size) override { return call(SET_HORIZONTAL_SIZE, size); }
    int GetHorizontalSize(int* size) override { return call(GET_HORIZONTAL_SIZE, size); }
    int SetVerticalSize(int size) override { return call(SET_VERTICAL_SIZE, size); }
    int GetVerticalSize(int* size) override { return call(GET_VERTICAL_SIZE, size); }
    int SetScreenPhase(int phase) override { return call(SET_SCREEN_PHASE, phase); }
    int GetScreenPhase(int* phase) override { return call(GET_SCREEN_PHASE, phase); }
    int SetAutoAdjust(unsigned char value) override { return call(SET_AUTO_ADJUST, value); }
    int GetPanelSize(int* first, int* second) override { return call(GET_PANEL_SIZE, first, second); }
    int ScanChannel(int value, int length, unsigned char* data) override {
        return call(SCAN_CHANNEL, value, length, data);
    }
    int GetVideoInfo(int length, unsigned char* buffer) override { return call(GET_VIDEO_INFO, length, buffer); }
    int SetColorSystem(int key, int value) override { return call(SET_COLOR_SYSTEM, key, value); }
    int GetColorSystem(int key, int* value) override { return call(GET_COLOR_SYSTEM, key, value); }
    int SetCountry(int country) override { return call(SET_COUNTRY, country); }
    int GetCountry(int* country) override { return call(GET_COUNTRY, country); }
    int SetCableOperator(int value) override { return call(SET_CABLE_OPERATOR, value); }
    int GetCableOperator(int* value) override { return call(GET_CABLE_OPERATOR, value); }
    int DtvDmodOpen(EN_DTV_DEVICE_DEMOD_TYPE type) override { return call(DTV_DMOD_OPEN, type); }
    int DtvDmodStartScan(EN_DTV_DEVICE_DEMOD_TYPE type, int first, int second, EN_DTV_CAB_CONSTEL_TYPE constellation,
                         RF_CHANNEL_BANDWIDTH_E bandwidth) override {
        return call(DTV_DMOD_START_SCAN, type, first, second, constellation, bandwidth);
    }
    int DtvDmodGetbert(int* errorRate) override { return call(DTV_DMOD_GETBERT, errorRate); }
    int DtvDmodGetsignalquality(int* quality) override { return call(DTV_DMOD_GETSIGNALQUALITY, quality); }
    int DtvDmodGetsignalstrength(int* strength) override { return call(DTV_DMOD_GETSIGNALSTRENGTH, strength); }
    int DtvDmodGetconnetstatus(int* status) override { return call(DTV_DMOD_GETCONNETSTATUS, status); }
    int DtvDmodClose() override { return call(DTV_DMOD_CLOSE); }
    int DtvAvOpen() override { return call(DTV_AV_OPEN); }
    int DtvAvStart(const dtv_av_settings_t& settings) override { return call(DTV_AV_START, &settings); }
    int DtvAvStop() override { return call(DTV_AV_STOP); }
    int DtvAvTerm() override { return call(DTV_AV_TERM); }
    int DtvSetVideoWindowSize(int first, int second, int third, int fourth) override {
        return call(DTV_SET_VIDEO_WINDOW_SIZE, first, second, third, fourth);
    }
    int DtvGetVideoWindowSize(int* first, int* second, int* third, int* fourth) override {
        return call(DTV_GET_VIDEO_WINDOW_SIZE, first, second, third, fourth);
    }
    int DtvSetArcType(DTV_VIDEO_ARC_TYPE_E type) override { return call(DTV_SET_ARC_TYPE, type); }
    int DtvGetArcType(int* type) override { return call(DTV_GET_ARC_TYPE, type); }
    int SetAbsoluteVolume(int first, int second, int third) override {
        return call(SET_ABSOLUTE_VOLUME, first, second, third);
    }
    int GetAtvCurrentFrequency(unsigned long* frequency) override { return call(GET_ATV_CURRENT_FREQUENCY, frequency); }
    int GetDtvVHFFlag(int value, unsigned char* firstFlag, unsigned char* secondFlag) override {
        return call(GET_DTV_VHF_FLAG, value, firstFlag, secondFlag);
    }
    int GetDtvRFNumber(int value, int* number) override { return call(GET_DTV_RF_NUMBER, value, number); }
    int GetProgramInfoByTime(const ST_QXAPI_QUERY_PROG_INFO* query, ST_QXAPI_RTN_PROG_INFO* info) override {
        return call(GET_PROGRAM_INFO_BY_TIME, query, info);
    }
    int GetVastelKey(unsigned char* input, unsigned char* first, unsigned char* second, unsigned char* third) override {
        return call(GET_VASTEL_KEY, input, first, second, third);
    }
    int GetCspInfo(ST_QXAPI_CSP_INFO* info) override { return call(GET_CSP_INFO, info); }
    int EnterTSBPlace(const ST_QXAPI_TSB_PLACE* place, unsigned long* outcome) override {
        return call(ENTER_TSB_PLACE, place, outcome);
    }
    int GetCommonMsgByRemote(char* message, unsigned long* length) override {
        return call(GET_COMMON_MSG_BY_REMOTE, message, length);
    }
    int SetCommonMsgByInternal(const char* message, unsigned long length, unsigned long* outcome) override {
        return call(SET_COMMON_MSG_BY_INTERNAL, message, length, outcome);
    }
    int GetCommonMsgByInternal(char* message, unsigned long* length) override {
        return call(GET_COMMON_MSG_BY_INTERNAL, message, length);
    }
    int SetCommonMsgByRemote(const char* message, unsigned long length, unsigned long* outcome) override {
        return call(SET_COMMON_MSG_BY_REMOTE, message, length, outcome);
    }
    int GetFocusAppName(char* name) override { return call(GET_FOCUS_APP_NAME, name); }
    int SetNavrixMouseMode(int mode) override { return call(SET_NAVRIX_MOUSE_MODE, mode); }
    int IncreaseRemoteWaitCnt() override { return call(INCREASE_REMOTE_WAIT_CNT); }
    int GetModelName(char* name) override { return call(GET_MODEL_NAME, name); }
    int GetDlnaSlideShowTime(unsigned char* time) override { return call(GET_DLNA_SLIDE_SHOW_TIME, time); }
    int SetDlnaSlideShowTime(unsigned char time) override { return call(SET_DLNA_SLIDE_SHOW_TIME, time); }
    int GetDlnaPhotoRepeatMode(unsigned char* mode) override { return call(GET_DLNA_PHOTO_REPEAT_MODE, mode); }
    int GetDlnaMovieRepeatMode(unsigned char* mode) override { return call(GET_DLNA_MOVIE_REPEAT_MODE, mode); }
    int GetDlnaMusicRepeatMode(unsigned char* mode) override { return call(GET_DLNA_MUSIC_REPEAT_MODE, mode); }
    int SetGopForceWrite(bool on) override { return call(SET_GOP_FORCE_WRITE, on); }
    int SkypeSetBypassMode(bool on) override { return call(SKYPE_SET_BYPASS_MODE, on); }
    int Skype_VDEC_CheckDispInfoRdy(int* outcome) override { return call(SKYPE_VDEC_CHECK_DISP_INFO_RDY, outcome); }
    int Skype_VDEC_GetDispInfo(int* outcome, VDEC_DispInfo* info) override {
        return call(SKYPE_VDEC_GET_DISP_INFO, outcome, info);
    }
    int Skype_VDEC_SetBlueScreen(int value, int* outcome) override {
        return call(SKYPE_VDEC_SET_BLUE_SCREEN, value, outcome);
    }
    int Skype_VDEC_Init(VDEC_InitParam* parameters, int* outcome) override {
        return call(SKYPE_VDEC_INIT, parameters, outcome);
    }
    int Skype_VDEC_AVSyncOn(int first, int second, int third, int* outcome) override {
        return call(SKYPE_VDEC_AV_SYNC_ON, first, second, third, outcome);
    }
    int Skype_VDEC_Play(int* outcome) override { return call(SKYPE_VDEC_PLAY, outcome); }
    int Skype_VDEC_Pause(int* outcome) override { return call(SKYPE_VDEC_PAUSE, outcome); }
    int Skype_VDEC_Resume(int* outcome) override { return call(SKYPE_VDEC_RESUME, outcome); }
    int Skype_VDEC_Exit(int* outcome) override { return call(VDEC_EXIT, outcome); }
    int Skype_VDEC_GetDecQVacancy(int* vacancy) override { return call(SKYPE_VDEC_GET_DEC_Q_VACANCY, vacancy); }
    int Skype_VDEC_PushDecQ(VDEC_DecCmd* command, int* outcome) override {
        return call(SKYPE_VDEC_PUSH_DEC_Q, command, outcome);
    }
    int Skype_VDEC_FireDecCmd(int* outcome) override { return call(SKYPE_VDEC_FIRE_DEC_CMD, outcome); }
    int SkypeFinalSource() override { return call(SKYPE_FINAL_SOURCE); }
    int SkypeInitialSourceType(int* type) override { return call(SKYPE_INITIAL_SOURCE_TYPE, type); }
    int SkypeSetFullScreen(int first, int second, int third, int fourth) override {
        return call(SKYPE_SET_FULL_SCREEN, first, second, third, fourth);
    }
    int SkypeSetVideoMute(unsigned char mute) override { return call(SKYPE_SET_VIDEO_MUTE, mute); }
    int SkypeChangeResolution(int first, int second, int third, int fourth, VideoInfo* info) override {
        return call(SKYPE_CHANGE_RESOLUTION, first, second, third, fourth, info);
    }
    int Get_mmap(int id, int& b_is_miu0, int& u32Addr, int& u32Size) override {
        return call(GET_MMAP, id, &b_is_miu0, &u32Addr, &u32Size);
    }
    int Get_MiuBoundary(int* boundary) override { return call(GET_MIU_BOUNDARY, boundary); }
    int Skype_PushPayLoad(int first, int second, void* payload, int length) override {
        return call(SKYPE_PUSH_PAY_LOAD, first, second, payload, length);
    }
    int SkypeDmodInit() override { return call(SKYPE_DMOD_INIT); }
    int SkypeDmodFinalize() override { return call(SKYPE_DMOD_FINALIZE); }
    int SkypeStreamingInit(int first, int second) override { return call(SKYPE_STREAMING_INIT, first, second); }
    int SkypeStreamingFeed(int length, void* data) override { return call(SKYPE_STREAMING_FEED, length, data); }
    int SkypeGetOsdLanguage(int& language) override { return call(SKYPE_GET_OSD_LANGUAGE, &language); }
    int SetAudioDeviceVolume(int device, int volume) override { return call(SET_AUDIO_DEVICE_VOLUME, device, volume); }
    int EnterSkypeSoundSetting() override { return call(ENTER_SKYPE_SOUND_SETTING); }
    int ExitSkypeSoundSetting() override { return call(EXIT_SKYPE_SOUND_SETTING); }
    int GetSkypeSoundSetting(int key, int* value) override { return call(GET_SKYPE_SOUND_SETTING, key, value); }
    int GetIsNavrixLaunched(int* launched) override { return call(GET_IS_NAVRIX_LAUNCHED, launched); }
};

}  // namespace qxapi
