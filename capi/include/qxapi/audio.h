/* Audio routing, mute and volume, and the audio processor. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetAudioDevice(int* device);
int QXApi_SetAudioDevice(int device);
int QXApi_GetAudioSource(int* source);
int QXApi_SetAudioSource(int source);
int QXApi_GetAudioMute(unsigned char* mute);
int QXApi_SetAudioMute(unsigned char mute);
int QXApi_SetAudioMuteDuringLimitedTime(int duration);
int QXApi_GetAudioVolume(int* vol);
int QXApi_SetAudioVolume(int vol);
int QXApi_SetPEQ(int first, int second, int third, int fourth, int fifth);
int QXApi_SetAudioCaptureSource(int first, int second);
int QXApi_GetKTVInfo(int key, int* value);
int QXApi_SetKTVInfo(int first, int second, int third);
int QXApi_DMAControl(int first, int second, int third);

/**
 * With `command` 1 the other three are the addresses of `int` variables, which receive the answer. With any other they
 * are 32-bit values.
 */
int QXApi_PcmControl(int command, intptr_t first, intptr_t second, intptr_t third);

int QXApi_SetMpeginfo(int first, int second, int third);
int TVApi_SetAbsoluteVolume(int first, int second, int third);
int QXApi_SetAudioDeviceVolume(int device, int volume);

QXAPI_END_C
