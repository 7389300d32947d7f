#pragma once

#include <ITVApiService.h>
#include <TVApiListener.h>
#include <utils/Mutex.h>

#include <atomic>

/**
 * A connection to the TV service:
 *
 *     android::sp<TVApi> tv = new TVApi;
 *     tv->SetBrightness(50);
 *
 * - Create it with `new` and give it straight to an `sp<TVApi>`. Other kinds of reference may be made from that one.
 * - Construction always succeeds. It blocks for about a second when there is no service, and meanwhile so do the
 *   other `TVApi` objects of the process.
 * - Without a connection every operation returns `TVAPI_FAIL`. An object never reconnects: make a new one.
 * - Notifications and death notices need binder threads, which the library does not start. The host calls
 *   `android::ProcessState::self()->startThreadPool()`. A process without them does not learn that the service has
 *   died, and so does not find its successor.
 * - A service that keeps the client's binder keeps the `TVApi` alive, and so does a listener that holds it. The object
 *   disconnects when the last of them lets go, which may be on a binder thread.
 * - Every function is thread-safe. An operation blocks until the service has answered; `QXApiInterface.h` has its
 *   rules, the size of each buffer and what else the types do not tell.
 */
class QXAPI_EXPORT TVApi : public BnTVApiClient, public android::IBinder::DeathRecipient {
public:
    TVApi();
    ~TVApi() override;

    /** Null removes the listener. Callbacks under way finish on the old one. Returns 0. */
    int setListener(const android::sp<TVApiListener>& listener);

    /** For `sp<TVApi>`: the first one takes over the reference that has kept the object alive since its birth. */
    void incStrong(const void* holder) const;

    void notify(int first, int second, int third) override;
    void lastMinTimeCb(int value) override;
    void powerOnOffCb() override;
    void signalChangeCb(unsigned char state) override;
    void networkStatusCb(int status) override;
    void audioMuteOffCb() override;
    void menuDisplayCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) override;
    void scanResultNotifyCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) override;

    // From here to `binderDied` the order is the ABI, and so are the misspelt names. It is not quite that of `ITVApi`.
    virtual int GetServiceVersion(int* version);
    virtual int SetDebugLevel(int level);
    virtual int GetAudioDevice(int* device);
    virtual int SetAudioDevice(int device);
    virtual int GetAudioVolume(int* vol);
    virtual int SetAudioVolume(int vol);
    virtual int SetInternalStorage(Internal_Storage_t* record);
    virtual int InternalStoragePost(Internal_Storage_t* record);
    virtual int GetPubilcFeature(Feature_Desc_t* feature);
    virtual int GetPubilcSupport(unsigned char* status, char* first, unsigned char firstLength, unsigned char value,
                                 char* second, unsigned char secondLength);
    virtual int GetActiveStandbyStatus(unsigned char* status);
    virtual int GetDtvApp(unsigned char* resultByte, unsigned char* value);
    virtual int SetPower(unsigned char power);
    virtual int GetExternal_Input(unsigned char* cleared, unsigned char* value);
    virtual int SetExternal_Input(unsigned char* status, unsigned char first, unsigned char second);
    virtual int GetChannelListTablet(unsigned char* status, unsigned short index, CHANNEL_LIST_t* list);
    virtual int GetChannelTablet(unsigned char* status, char* code, unsigned char length);
    virtual int SetChannelTablet(unsigned char* status, char* code, unsigned char length, unsigned char value);
    virtual int GetChannelChangedStatus(unsigned char* status);
    virtual int GetWifiAPSecurityStatusTablet(unsigned char* status);
    virtual int GetChannelNumber(unsigned char* status, unsigned long* number);
    virtual int GetChannelListInfomation(unsigned char* status, unsigned long index, Channel_List_Tablet_t* info);
    virtual int GetChannelListInfomationByChannelCode(unsigned char* status, char* code, unsigned char length,
                                                      Channel_Info_t* info);
    virtual int GetLocaleSetting(unsigned char* status, Local_Info_t* info);
    virtual int SetRequestConnection(char* first, unsigned char firstSize, char* second, unsigned char secondSize,
                                     char* text, unsigned char textLength);
    virtual int ConfirmConnection(unsigned char* status);
    virtual int CancelConnection(unsigned char* status, char* userId, unsigned char length);
    virtual int GetAudioMute(unsigned char* mute);
    virtual int SetAudioMute(unsigned char mute);
    virtual int SetAudioMuteDuringLimitedTime(int duration);
    virtual int GetAudioSource(int* source);
    virtual int SetAudioSource(int source);
    virtual int GetSoundMode(int* mode);
    virtual int SetSoundMode(int mode);
    virtual int SetSoundOutputMode(int mode);
    virtual int GetBass(int* bass);
    virtual int SetBass(int bass);
    virtual int GetTreble(int* treble);
    virtual int SetTreble(int treble);
    virtual int GetBalance(int* balance);
    virtual int SetBalance(int balance);
    virtual int GetSoundEffectType(int* type);
    virtual int SetSoundEffectType(int type);
    virtual int GetSoundEffectOnoff(unsigned char* on);
    virtual int SetSoundEffectOnoff(unsigned char on);
    virtual int GetSoundEffectOption(int option, int* value);
    virtual int SetSoundEffectOption(int option, int value);
    virtual int SetSoundAutoOnOff(unsigned char on);
    virtual int GetSoundAutoOnOff(unsigned char* on);
    virtual int SetDynamicContrastEnhancementOnOff(unsigned char on);
    virtual int GetDynamicContrastEnhancementOnOff(unsigned char* on);
    virtual int SetPEQ(int first, int second, int third, int fourth, int fifth);
    virtual int SetAudioCaptureSource(int first, int second);
    virtual int GetKTVInfo(int key, int* value);
    virtual int SetKTVInfo(int first, int second, int third);
    virtual int DMAControl(int first, int second, int third);
    virtual int PcmControl(int command, intptr_t first, intptr_t second, intptr_t third);
    virtual int SetMpeginfo(int first, int second, int third);
    virtual int MMAGetAudioInfo(int first, int second, int* info);
    virtual int MMA_Init();
    virtual int MMA_Exit();
    virtual int MMA_ForceAudioDecoder(int first, int second);
    virtual int MMA_AllocAudioDecoder(int value, int* decoder);
    virtual int MMA_FreeAudioDecoder(int value);
    virtual int MMA_AudioControl(int first, int second);
    virtual int MMA_checkAudioDataRequest(int value, unsigned long* first, unsigned long* second);
    virtual int MMA_informAudioDataReady(int first, unsigned long second);
    virtual int MMA_checkAudioPlayDone(int value);
    virtual int MMA_setAudioParam(int first, int second, unsigned long third);
    virtual int GetPicMode(int* mode);
    virtual int SetPicMode(int mode);
    virtual int GetBrightness(int* brightness);
    virtual int SetBrightness(int brightness);
    virtual int GetContrast(int* contrast);
    virtual int SetContrast(int contrast);
    virtual int GetColor(int* color);
    virtual int SetColor(int color);
    virtual int GetTine(int* value);
    virtual int SetTine(int value);
    virtual int GetSharpness(int* sharpness);
    virtual int SetSharpness(int sharpness);
    virtual int GetColorTemperature(int* temperature);
    virtual int SetColorTemperature(int temperature);
    virtual int GetUserTemperature(int* first, int* second, int* third);
    virtual int SetUserTemperature(int first, int second, int third);
    virtual int GetNoiseReduction(int* value);
    virtual int SetNoiseReduction(int value);
    virtual int GetAspectRatio(int* ratio);
    virtual int SetAspectRatio(int ratio);
    virtual int SetNextAspectRatio();
    virtual int AdjustWindow(kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& crop,
                             kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE& display);
    virtual int ApplyVudu3D(int first, int second);
    virtual int SetDefaultUserSetting(int setting);
    virtual int GetBacklightOnoff(unsigned char* on);
    virtual int SetBacklightOnoff(unsigned char on);
    virtual int GetBacklightPWM(int* value);
    virtual int SetBacklightPWM(int value);
    virtual int GetEnvironmentSensor(int* value);
    virtual int GetVideoMute(unsigned char* mute);
    virtual int SetVideoMute(unsigned char mute);
    virtual int SetPowerOff();
    virtual int GetCurrentSource(int* source);
    virtual int GetSignalState(unsigned char* state);
    /** The function is neither sent nor called. Notifications go to the listener. */
    virtual int RegSignalChangeCB(SignalChangeCB_t callback);
    virtual int GetSleepTime(int* time);
    virtual int SetSleepTime(int time);
    /** The function is neither sent nor called. Notifications go to the listener. */
    virtual int RegLastMinTimeCB(LastMinTimeCB_t callback);
    virtual int GetV3DDisp3DFormat(int* value);
    virtual int SetV3DDisp3DFormat(int value);
    virtual int GetV3DDisp2DFormat(int* value);
    virtual int SetV3DDisp2DFormat(int value);
    virtual int GetV3DDispMode(int* mode);
    virtual int SetV3DDispMode(int mode);
    virtual int GetV3DAspectRatio(int* ratio);
    virtual int SetV3DAspectRatio(int ratio);
    virtual int GetV3DLRSwap(unsigned char* value);
    virtual int SetV3DLRSwap(unsigned char value);
    virtual int GetV3DDepth(int* value);
    virtual int SetV3DDepth(int value);
    virtual int GetHW2DTo3DParameters(int length, unsigned char* buffer);
    virtual int SetHW2DTo3DParameters(int length, const unsigned char* data);
    virtual int SetV3DInTiming(int first, int second, int third);
    virtual int GetV3DAutoStartSetting(int* setting);
    virtual int SetV3DAutoStartSetting(int setting);
    virtual int GetV3DAutoDetect3DFormat(int* value);
    virtual int SetV3DMMStopHandler();
    virtual int SetV3DPlaybackMode(int mode);
    virtual int GetMFCMode(int* value);
    virtual int SetMFCMode(int value);
    virtual int GetMFCLevel(int* value);
    virtual int SetMFCLevel(int value);
    virtual int GetDLCMode(int* value);
    virtual int SetDLCMode(int value);
    virtual int GetDLCLumArray(int count, unsigned char* entries);
    virtual int GetPQOption(int option, int* value);
    virtual int SetPQOption(int option, int value);
    virtual int GetFactoryOption(int option, int* value);
    virtual int SetFactoryOption(int option, int value);
    virtual int GetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                                unsigned char* buffer);
    virtual int SetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                                const unsigned char* data);
    virtual int GetSPIFlashInfo(int length, unsigned char* buffer);
    virtual int ReadSPIFlash(int offset, int length, unsigned char* buffer);
    virtual int WriteSPIFlash(int offset, int length, const unsigned char* data);
    virtual int ReadEeprom(int offset, int length, unsigned char* buffer);
    virtual int WriteEeprom(int offset, int length, const unsigned char* data);
    virtual int PVR_Init();
    virtual int PVR_DeInit();
    virtual int PVR_IsKelvoPVRFile(bool* isPvrFile, const char* fileName);
    virtual int PVR_GetMetadata(const char* fileName, unsigned char* buffer, int length);
    virtual int IsRecording();
    virtual int IsPlaybacking(int* playing);
    virtual int GetIsRoviLaunched(int* launched);
    virtual int GetEPGStatus(int* value);
    virtual int IsTimeshiftRecording();
    virtual int IsAlwaysTimeshiftRecording();
    virtual int GetCurPlaybackTimeInSec(int* seconds);
    virtual int SetCurPlaybackTimeInSec(int seconds);
    virtual int GetUSBDeviceNumber(unsigned long* count);
    virtual int GetUSBPartitionNumberByDevice(unsigned long device, unsigned long* count);
    virtual int GetCurRecordingDeviceIndex(int* index);
    virtual int SetCurRecordingDeviceIndex(int index);
    virtual int GetCurPlayingProgramStatus(const char* fileName, int* first, int* second, int* third, int* fourth,
                                           int* fifth);
    virtual int GetCurPlaybackingFileName(char* buffer, int length);
    virtual int GetMuxInfoByProgramNumber(int first, int second, int* firstInfo, int* secondInfo);
    virtual int GetProgramInfoByNumber(int first, int second, int* info);
    virtual int GetEPGTimerRecordStatus(int* status);
    virtual int GetEPGTimerEventCount(int* count);
    virtual int GetEPGTimerEventByIndex(int index, int* first, int* second, int* third, int* fourth, int* fifth,
                                        int* sixth, int* seventh);
    virtual int GetDtvRoute(int* route);
    virtual int DelEPGEvent(int event);
    virtual int AddEPGEvent(const char* serviceName, int first, int second, int third, int fourth, int fifth, int sixth,
                            int* outcome);
    virtual int GetParentalControl(int* value);
    virtual int GetSystemLock(bool* locked);
    virtual int GetPassword(int* password);
    virtual int GetProgramInfoByTripleID(int firstId, int secondId, int thirdId, int length, int* firstInfo,
                                         int* secondInfo, char* buffer);
    virtual int GetFileServiceName(const char* fileName, char* buffer, int length);
    virtual int GetFileEventName(const char* fileName, char* buffer, int length);
    virtual int GetIsNavrixLaunched(int* launched);
    virtual int IsScanning();
    virtual int IsOADRunning();
    virtual int SetNetwork_Mac(const unsigned char* text, const unsigned char* mac);
    virtual int GetNetwork_Mac(const unsigned char* text, int length, unsigned char* mac);
    virtual int SetNetwork_OnOff(const unsigned char* text, unsigned char on);
    virtual int GetNetwork_Connect(const unsigned char* text, unsigned char* state);
    virtual int SetNetwork_IpConfig(const unsigned char* text, int length, const unsigned char* data);
    virtual int GetNetwork_IpInfo(const unsigned char* text, int length, unsigned char* buffer);
    virtual int SetNetwork_PPPoE_Connect(const unsigned char* first, const unsigned char* second,
                                         const unsigned char* third);
    virtual int GetNetwork_PPPoE_State(const unsigned char* text, int length, unsigned char* buffer);
    virtual int SetNetwork_Wlan_QueryNeighborAps();
    virtual int GetNetwork_Wlan_ApsList(int length, unsigned char* buffer);
    virtual int SetNetwork_Wlan_ConnectAp(const unsigned char* first, const unsigned char* second);
    virtual int GetNetwork_Wlan_ConnectState(int length, unsigned char* buffer);
    virtual int SetNetwork_ProxyConfig(int length, const unsigned char* data);
    virtual int GetNetwork_ProxyInfo(int length, unsigned char* buffer);
    virtual int SetNetwork_ProxyEnableFlag(unsigned char flag);
    virtual int GetNetwork_ProxyEnableFlag(unsigned char* flag);
    virtual int SetNetwork_ScanAvailableIp(unsigned char value);
    virtual int SetNetwork_ListShareFile(const unsigned char* first, const unsigned char* second,
                                         const unsigned char* third);
    virtual int SetNetwork_MountSmbFolder(const unsigned char* first, const unsigned char* second);
    virtual int GetNetwork_SmbState(unsigned char* state);
    virtual int GetEthMacAddress(unsigned char* mac, int length);
    virtual int LockDispWindowSize(unsigned char value, const unsigned char* data, int length);
    virtual int ChannelChange(unsigned char value);
    virtual int ChannelSelectByDigit(int digit);
    virtual int ChannelSelectByParameters(int length, const unsigned char* data);
    virtual int GetCurrentChannelStatus(int length, unsigned char* buffer);
    virtual int SourceSwitch(unsigned char value);
    virtual int SourceSelect(int source);
    virtual int MiddlewareModuleSelect(int value, int length, unsigned char* data);
    virtual int GetCurrentModuleStatus(int* status);
    virtual int TransferRemoteKey(int length, unsigned char* data);
    virtual int SetModuleMenuOnOff(unsigned char on);
    virtual int SetAntennaPower(unsigned char power);
    virtual int GetAntennaPower(unsigned char* power);
    virtual int SetAntennaType(int type);
    virtual int GetAntennaType(int* type);
    virtual int SetOADOnOff(unsigned char on);
    virtual int GetOADOnOff(unsigned char* on);
    virtual int IsOADScanStatus(unsigned char* status);
    virtual int IsOADDownloading(unsigned char* downloading);
    virtual int SetMPEG_NR(int value);
    virtual int GetMPEG_NR(int* value);
    virtual int SetFilmModeOnOff(unsigned char on);
    virtual int GetFilmModeOnOff(unsigned char* on);
    virtual int SetZestrelOnOff(unsigned char on);
    virtual int GetZestrelOnOff(unsigned char* on);
    virtual int SetSPDIFMode(int value);
    virtual int GetSPDIFMode(int* value);
    virtual int SetSpeakerDelay(int delay);
    virtual int GetSpeakerDelay(int* delay);
    virtual int SetSPDIFDelay(int value);
    virtual int GetSPDIFDelay(int* value);
    virtual int SetTimeZone(int zone);
    virtual int GetTimeZone(int* zone);
    virtual int GetTimeOffsetFromCurrentTimeZone(long* offset);
    virtual int SetSyncTimeOnOff(unsigned char on);
    virtual int GetSyncTimeOnOff(unsigned char* on);
    virtual int SetOSDLanguage(int value);
    virtual int GetOSDLanguage(int* value);
    virtual int SetAudioLanguage(int language);
    virtual int GetAudioLanguage(int* language);
    virtual int SetSubtitleLanguage(int language);
    virtual int GetSubtitleLanguage(int* language);
    virtual int SetSubtitleOnOff(unsigned char on);
    virtual int GetSubtitleOnOff(unsigned char* on);
    virtual int SetHearingImpairedOnOff(unsigned char on);
    virtual int GetHearingImpairedOnOff(unsigned char* on);
    virtual int SetHDMIMode(unsigned char value);
    virtual int GetHDMIMode(unsigned char* value);
    virtual int SetHorizontalPosition(int position);
    virtual int GetHorizontalPosition(int* position);
    virtual int SetVerticalPosition(int position);
    virtual int GetVerticalPosition(int* position);
    virtual int SetHorizontalSize(int size);
    virtual int GetHorizontalSize(int* size);
    virtual int SetVerticalSize(int size);
    virtual int GetVerticalSize(int* size);
    virtual int SetScreenPhase(int phase);
    virtual int GetScreenPhase(int* phase);
    virtual int SetAutoAdjust(unsigned char value);
    virtual int GetPanelSize(int* first, int* second);
    virtual int ScanChannel(int value, int length, unsigned char* data);
    virtual int GetVideoInfo(int length, unsigned char* buffer);
    virtual int SetColorSystem(int key, int value);
    virtual int GetColorSystem(int key, int* value);
    virtual int SetCountry(int country);
    virtual int GetCountry(int* country);
    virtual int SetCableOperator(int value);
    virtual int GetCableOperator(int* value);
    virtual int DtvDmodOpen(EN_DTV_DEVICE_DEMOD_TYPE type);
    virtual int DtvDmodStartScan(EN_DTV_DEVICE_DEMOD_TYPE type, int first, int second,
                                 EN_DTV_CAB_CONSTEL_TYPE constellation, RF_CHANNEL_BANDWIDTH_E bandwidth);
    virtual int DtvDmodGetbert(int* errorRate);
    virtual int DtvDmodGetsignalquality(int* quality);
    virtual int DtvDmodGetsignalstrength(int* strength);
    virtual int DtvDmodGetconnetstatus(int* status);
    virtual int DtvDmodClose();
    virtual int DtvAvOpen();
    virtual int DtvAvStart(const dtv_av_settings_t& settings);
    virtual int DtvAvStop();
    virtual int DtvAvTerm();
    virtual int DtvSetVideoWindowSize(int first, int second, int third, int fourth);
    virtual int DtvGetVideoWindowSize(int* first, int* second, int* third, int* fourth);
    virtual int DtvSetArcType(DTV_VIDEO_ARC_TYPE_E type);
    virtual int DtvGetArcType(int* type);
    virtual int SetAbsoluteVolume(int first, int second, int third);
    virtual int GetAtvCurrentFrequency(unsigned long* frequency);
    virtual int GetDtvVHFFlag(int value, unsigned char* firstFlag, unsigned char* secondFlag);
    virtual int GetDtvRFNumber(int value, int* number);
    virtual int GetProgramInfoByTime(const ST_QXAPI_QUERY_PROG_INFO* query, ST_QXAPI_RTN_PROG_INFO* info);
    virtual int GetVastelKey(unsigned char* input, unsigned char* first, unsigned char* second, unsigned char* third);
    virtual int GetCspInfo(ST_QXAPI_CSP_INFO* info);
    virtual int EnterTSBPlace(const ST_QXAPI_TSB_PLACE* place, unsigned long* outcome);
    virtual int GetCommonMsgByRemote(char* message, unsigned long* length);
    virtual int SetCommonMsgByInternal(const char* message, unsigned long length, unsigned long* outcome);
    virtual int GetCommonMsgByInternal(char* message, unsigned long* length);
    virtual int SetCommonMsgByRemote(const char* message, unsigned long length, unsigned long* outcome);
    virtual int GetFocusAppName(char* name);
    virtual int SetNavrixMouseMode(int mode);
    virtual int IncreaseRemoteWaitCnt();
    virtual int GetModelName(char* name);
    virtual int GetDlnaSlideShowTime(unsigned char* time);
    virtual int SetDlnaSlideShowTime(unsigned char time);
    virtual int GetDlnaPhotoRepeatMode(unsigned char* mode);
    virtual int GetDlnaMovieRepeatMode(unsigned char* mode);
    virtual int GetDlnaMusicRepeatMode(unsigned char* mode);
    virtual int SetGopForceWrite(bool on);
    virtual int SkypeSetBypassMode(bool on);
    virtual int Skype_VDEC_CheckDispInfoRdy(int* outcome);
    virtual int Skype_VDEC_GetDispInfo(int* outcome, VDEC_DispInfo* info);
    virtual int Skype_VDEC_SetBlueScreen(int value, int* outcome);
    virtual int Skype_VDEC_Init(VDEC_InitParam* parameters, int* outcome);
    virtual int Skype_VDEC_AVSyncOn(int first, int second, int third, int* outcome);
    virtual int Skype_VDEC_Play(int* outcome);
    virtual int Skype_VDEC_Pause(int* outcome);
    virtual int Skype_VDEC_Resume(int* outcome);
    virtual int Skype_VDEC_Exit(int* outcome);
    virtual int Skype_VDEC_GetDecQVacancy(int* vacancy);
    virtual int Skype_VDEC_PushDecQ(VDEC_DecCmd* command, int* outcome);
    virtual int Skype_VDEC_FireDecCmd(int* outcome);
    virtual int SkypeFinalSource();
    virtual int SkypeInitialSourceType(int* type);
    virtual int SkypeSetFullScreen(int first, int second, int third, int fourth);
    virtual int SkypeSetVideoMute(unsigned char mute);
    virtual int SkypeChangeResolution(int first, int second, int third, int fourth, VideoInfo* info);
    virtual int Get_mmap(int id, int& b_is_miu0, int& u32Addr, int& u32Size);
    virtual int Get_MiuBoundary(int* boundary);
    virtual int Skype_PushPayLoad(int first, int second, void* payload, int length);
    virtual int SkypeDmodInit();
    virtual int SkypeDmodFinalize();
    virtual int SkypeStreamingInit(int first, int second);
    virtual int SkypeStreamingFeed(int length, void* data);
    virtual int SkypeGetOsdLanguage(int& language);
    virtual int SetAudioDeviceVolume(int device, int volume);
    virtual int EnterSkypeSoundSetting();
    virtual int ExitSkypeSoundSetting();
    virtual int GetSkypeSoundSetting(int key, int* value);

    void binderDied(const android::wp<android::IBinder>& who) override;

private:
    class DeathNotifier;
    struct ProcessGuard;

    static android::sp<ITVApiService> getTVApiService();
    void connect();
    void disconnect();

    /** Prints an operation's trace, and gives a copy of `mTVApi`. */
    QXAPI_INTERNAL android::sp<ITVApi> connection(const char* trace);

    template <typename Operation, typename... Arguments>
    int forward(const char* trace, Operation operation, Arguments... arguments);

    template <typename Callback, typename... Arguments>
    void tell(Callback callback, Arguments... arguments);

    // Guards the four references below. It is held during no remote call but the lookup, and no listener call.
    static android::Mutex mLock;
    static android::sp<ITVApiService> mTVApiService;
    static android::sp<DeathNotifier> mDeathNotifier;
    QXAPI_INTERNAL static const ProcessGuard mProcessGuard;

    android::sp<ITVApi> mTVApi;
    android::sp<TVApiListener> mListener;
    mutable std::atomic<bool> mAwaitsOwner{false};
};
