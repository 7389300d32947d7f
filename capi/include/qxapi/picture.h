/* Picture settings, backlight and video mute. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetPicMode(int* mode);
int QXApi_SetPicMode(int mode);
int QXApi_GetBrightness(int* brightness);
int QXApi_SetBrightness(int brightness);
int QXApi_GetContrast(int* contrast);
int QXApi_SetContrast(int contrast);
int QXApi_GetColor(int* color);
int QXApi_SetColor(int color);
int QXApi_GetTine(int* value);
int QXApi_SetTine(int value);
int QXApi_GetSharpness(int* sharpness);
int QXApi_SetSharpness(int sharpness);
int QXApi_GetColorTemperature(int* temperature);
int QXApi_SetColorTemperature(int temperature);
int QXApi_GetUserTemperature(int* first, int* second, int* third);
int QXApi_SetUserTemperature(int first, int second, int third);
int QXApi_GetNoiseReduction(int* value);
int QXApi_SetNoiseReduction(int value);
int QXApi_GetAspectRatio(int* ratio);
int QXApi_SetAspectRatio(int ratio);

/** The same as `QXApi_SetAspectRatio(0)`. */
int QXApi_SetDefaultAspectRatio(void);

int QXApi_SetNextAspectRatio(void);
int QXApi_SetDefaultUserSetting(int setting);
int QXApi_GetBacklightOnoff(unsigned char* on);
int QXApi_SetBacklightOnoff(unsigned char on);
int QXApi_GetBacklightPWM(int* value);
int QXApi_SetBacklightPWM(int value);
int QXApi_GetEnvironmentSensor(int* value);
int QXApi_GetVideoMute(unsigned char* mute);
int QXApi_SetVideoMute(unsigned char mute);

QXAPI_END_C
