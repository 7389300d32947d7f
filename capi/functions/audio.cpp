#include <cstdio>

#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetAudioDevice(int* device) { return callClient(&TVApi::GetAudioDevice, required(device)); }

int QXApi_SetAudioDevice(int device) {
    std::puts("~~ [QXApi_SetAudioDevice]");
    return callClient(&TVApi::SetAudioDevice, device);
}

int QXApi_GetAudioSource(int* source) { return callClient(&TVApi::GetAudioSource, required(source)); }
int QXApi_SetAudioSource(int source) { return callClient(&TVApi::SetAudioSource, source); }
int QXApi_GetAudioMute(unsigned char* mute) { return callClient(&TVApi::GetAudioMute, required(mute)); }

int QXApi_SetAudioMute(unsigned char mute) {
    std::printf("~~ (client)[QXApi_SetAudioMute] is:%d\n", mute);
    return callClient(&TVApi::SetAudioMute, mute);
}

int QXApi_SetAudioMuteDuringLimitedTime(int duration) {
    return callClient(&TVApi::SetAudioMuteDuringLimitedTime, duration);
}
int QXApi_GetAudioVolume(int* vol) { return callClient(&TVApi::GetAudioVolume, required(vol)); }

int QXApi_SetAudioVolume(int vol) {
    std::puts("~~ [QXApiInterface][client][QXApi_SetAudioVolume]");
    return callClient(&TVApi::SetAudioVolume, vol);
}

int QXApi_SetPEQ(int first, int second, int third, int fourth, int fifth) {
    return callClient(&TVApi::SetPEQ, first, second, third, fourth, fifth);
}
int QXApi_SetAudioCaptureSource(int first, int second) {
    return callClient(&TVApi::SetAudioCaptureSource, first, second);
}
int QXApi_GetKTVInfo(int key, int* value) { return callClient(&TVApi::GetKTVInfo, key, required(value)); }
int QXApi_SetKTVInfo(int first, int second, int third) { return callClient(&TVApi::SetKTVInfo, first, second, third); }
int QXApi_DMAControl(int first, int second, int third) { return callClient(&TVApi::DMAControl, first, second, third); }
int QXApi_PcmControl(int command, intptr_t first, intptr_t second, intptr_t third) {
    return callClient(&TVApi::PcmControl, command, first, second, third);
}
int QXApi_SetMpeginfo(int first, int second, int third) {
    return callClient(&TVApi::SetMpeginfo, first, second, third);
}
int TVApi_SetAbsoluteVolume(int first, int second, int third) {
    return callClient(&TVApi::SetAbsoluteVolume, first, second, third);
}
int QXApi_SetAudioDeviceVolume(int device, int volume) {
    return callClient(&TVApi::SetAudioDeviceVolume, device, volume);
}
