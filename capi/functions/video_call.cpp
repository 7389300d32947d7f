#include "capi/frame.h"

using namespace qxapi;

int TVApi_SetGopForceWrite(bool on) { return callClient(&TVApi::SetGopForceWrite, on); }
int TVApi_SkypeSetBypassMode(bool on) { return callClient(&TVApi::SkypeSetBypassMode, on); }
int TVApi_KApi_VDEC_CheckDispInfoRdy(int* outcome) { return callClient(&TVApi::Skype_VDEC_CheckDispInfoRdy, outcome); }
int TVApi_KApi_VDEC_SetBlueScreen(int value, int* outcome) {
    return callClient(&TVApi::Skype_VDEC_SetBlueScreen, value, outcome);
}
int TVApi_KApi_VDEC_GetDispInfo(int* outcome, VDEC_DispInfo* info) {
    return callClient(&TVApi::Skype_VDEC_GetDispInfo, outcome, info);
}
int TVApi_KApi_VDEC_Init(VDEC_InitParam* parameters, int* outcome) {
    return callClient(&TVApi::Skype_VDEC_Init, parameters, outcome);
}
int TVApi_KApi_VDEC_AVSyncOn(int first, int second, int third, int* outcome) {
    return callClient(&TVApi::Skype_VDEC_AVSyncOn, first, second, third, outcome);
}
int TVApi_KApi_VDEC_Play(int* outcome) { return callClient(&TVApi::Skype_VDEC_Play, outcome); }
int TVApi_KApi_VDEC_Pause(int* outcome) { return callClient(&TVApi::Skype_VDEC_Pause, outcome); }
int TVApi_KApi_VDEC_Resume(int* outcome) { return callClient(&TVApi::Skype_VDEC_Resume, outcome); }
int TVApi_KApi_VDEC_Exit(int* outcome) { return callClient(&TVApi::Skype_VDEC_Exit, outcome); }
int TVApi_KApi_VDEC_GetDecQVacancy(int* vacancy) { return callClient(&TVApi::Skype_VDEC_GetDecQVacancy, vacancy); }
int TVApi_KApi_VDEC_PushDecQ(VDEC_DecCmd* command, int* outcome) {
    return callClient(&TVApi::Skype_VDEC_PushDecQ, command, outcome);
}
int TVApi_KApi_VDEC_FireDecCmd(int* outcome) { return callClient(&TVApi::Skype_VDEC_FireDecCmd, outcome); }
int TVApi_SkypeFinalSource() { return callClient(&TVApi::SkypeFinalSource); }
int TVApi_SkypeInitialSourceType(int* type) { return callClient(&TVApi::SkypeInitialSourceType, type); }
int TVApi_SkypeSetFullScreen(int first, int second, int third, int fourth) {
    return callClient(&TVApi::SkypeSetFullScreen, first, second, third, fourth);
}
int TVApi_SkypeSetVideoMute(unsigned char mute) { return callClient(&TVApi::SkypeSetVideoMute, mute); }
int TVApi_SkypeChangeResolution(int first, int second, int third, int fourth, VideoInfo* info) {
    return callClient(&TVApi::SkypeChangeResolution, first, second, third, fourth, info);
}
int TVApi_Get_MiuBoundary(int* boundary) { return callClient(&TVApi::Get_MiuBoundary, boundary); }
int TVApi_Get_mmap(int id, int* b_is_miu0, int* u32Addr, int* u32Size) {
    return callClient(&TVApi::Get_mmap, id, required(b_is_miu0), required(u32Addr), required(u32Size));
}
int TVApi_Skype_PushPayLoad(int first, int second, void* payload, int length) {
    return callClient(&TVApi::Skype_PushPayLoad, first, second, payload, length);
}
int QXApi_SkypeDmodInit() { return callClient(&TVApi::SkypeDmodInit); }
int QXApi_SkypeDmodFinalize() { return callClient(&TVApi::SkypeDmodFinalize); }
int QXApi_SkypeStreamingInit(int first, int second) { return callClient(&TVApi::SkypeStreamingInit, first, second); }
int QXApi_SkypeStreamingFeed(int length, void* data) { return callClient(&TVApi::SkypeStreamingFeed, length, data); }
int QXApi_SkypeGetOsdLanguage(int* language) { return callClient(&TVApi::SkypeGetOsdLanguage, required(language)); }
int QXApi_EnterSkypeSoundSetting() { return callClient(&TVApi::EnterSkypeSoundSetting); }
int QXApi_ExitSkypeSoundSetting() { return callClient(&TVApi::ExitSkypeSoundSetting); }
int QXApi_GetSkypeSoundSetting(int key, int* value) {
    return callClient(&TVApi::GetSkypeSoundSetting, key, required(value));
}
