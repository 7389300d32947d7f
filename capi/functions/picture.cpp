#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetPicMode(int* mode) { return callClient(&TVApi::GetPicMode, required(mode)); }
int QXApi_SetPicMode(int mode) { return callClient(&TVApi::SetPicMode, mode); }
int QXApi_GetBrightness(int* brightness) { return callClient(&TVApi::GetBrightness, required(brightness)); }
int QXApi_SetBrightness(int brightness) { return callClient(&TVApi::SetBrightness, brightness); }
int QXApi_GetContrast(int* contrast) { return callClient(&TVApi::GetContrast, required(contrast)); }
int QXApi_SetContrast(int contrast) { return callClient(&TVApi::SetContrast, contrast); }
int QXApi_GetColor(int* color) { return callClient(&TVApi::GetColor, required(color)); }
int QXApi_SetColor(int color) { return callClient(&TVApi::SetColor, color); }
int QXApi_GetTine(int* value) { return callClient(&TVApi::GetTine, required(value)); }
int QXApi_SetTine(int value) { return callClient(&TVApi::SetTine, value); }
int QXApi_GetSharpness(int* sharpness) { return callClient(&TVApi::GetSharpness, required(sharpness)); }
int QXApi_SetSharpness(int sharpness) { return callClient(&TVApi::SetSharpness, sharpness); }
int QXApi_GetColorTemperature(int* temperature) {
    return callClient(&TVApi::GetColorTemperature, required(temperature));
}
int QXApi_SetColorTemperature(int temperature) { return callClient(&TVApi::SetColorTemperature, temperature); }
int QXApi_GetUserTemperature(int* first, int* second, int* third) {
    return callClient(&TVApi::GetUserTemperature, required(first), required(second), required(third));
}
int QXApi_SetUserTemperature(int first, int second, int third) {
    return callClient(&TVApi::SetUserTemperature, first, second, third);
}
int QXApi_GetNoiseReduction(int* value) { return callClient(&TVApi::GetNoiseReduction, required(value)); }
int QXApi_SetNoiseReduction(int value) { return callClient(&TVApi::SetNoiseReduction, value); }
int QXApi_GetAspectRatio(int* ratio) { return callClient(&TVApi::GetAspectRatio, required(ratio)); }
int QXApi_SetAspectRatio(int ratio) { return callClient(&TVApi::SetAspectRatio, ratio); }
int QXApi_SetDefaultAspectRatio() { return callClient(&TVApi::SetAspectRatio, 0); }
int QXApi_SetNextAspectRatio() { return callClient(&TVApi::SetNextAspectRatio); }
int QXApi_SetDefaultUserSetting(int setting) { return callClient(&TVApi::SetDefaultUserSetting, setting); }
int QXApi_GetBacklightOnoff(unsigned char* on) { return callClient(&TVApi::GetBacklightOnoff, required(on)); }
int QXApi_SetBacklightOnoff(unsigned char on) { return callClient(&TVApi::SetBacklightOnoff, on); }
int QXApi_GetBacklightPWM(int* value) { return callClient(&TVApi::GetBacklightPWM, required(value)); }
int QXApi_SetBacklightPWM(int value) { return callClient(&TVApi::SetBacklightPWM, value); }
int QXApi_GetEnvironmentSensor(int* value) { return callClient(&TVApi::GetEnvironmentSensor, required(value)); }
int QXApi_GetVideoMute(unsigned char* mute) { return callClient(&TVApi::GetVideoMute, required(mute)); }
int QXApi_SetVideoMute(unsigned char mute) { return callClient(&TVApi::SetVideoMute, mute); }
