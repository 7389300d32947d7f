#include "capi/frame.h"

using namespace qxapi;

int QXApi_SetDynamicContrastEnhancementOnOff(unsigned char on) {
    return callClient(&TVApi::SetDynamicContrastEnhancementOnOff, on);
}
int QXApi_GetDynamicContrastEnhancementOnOff(unsigned char* on) {
    return callClient(&TVApi::GetDynamicContrastEnhancementOnOff, on);
}
int QXApi_GetMFCMode(int* value) { return callClient(&TVApi::GetMFCMode, required(value)); }
int QXApi_SetMFCMode(int value) { return callClient(&TVApi::SetMFCMode, value); }
int QXApi_GetMFCLevel(int* value) { return callClient(&TVApi::GetMFCLevel, required(value)); }
int QXApi_SetMFCLevel(int value) { return callClient(&TVApi::SetMFCLevel, value); }
int QXApi_GetDLCMode(int* value) { return callClient(&TVApi::GetDLCMode, required(value)); }
int QXApi_SetDLCMode(int value) { return callClient(&TVApi::SetDLCMode, value); }
int QXApi_GetDLCLumArray(int count, unsigned char* entries) {
    return callClient(&TVApi::GetDLCLumArray, count, required(entries));
}
int QXApi_GetPQOption(int option, int* value) { return callClient(&TVApi::GetPQOption, option, required(value)); }
int QXApi_SetPQOption(int option, int value) { return callClient(&TVApi::SetPQOption, option, value); }
int TVApi_SetMPEG_NR(int value) { return callClient(&TVApi::SetMPEG_NR, value); }
int TVApi_GetMPEG_NR(int* value) { return callClient(&TVApi::GetMPEG_NR, required(value)); }
int TVApi_SetFilmModeOnOff(unsigned char on) { return callClient(&TVApi::SetFilmModeOnOff, on); }
int TVApi_GetFilmModeOnOff(unsigned char* on) { return callClient(&TVApi::GetFilmModeOnOff, required(on)); }
int TVApi_SetZestrelOnOff(unsigned char on) { return callClient(&TVApi::SetZestrelOnOff, on); }
int TVApi_GetZestrelOnOff(unsigned char* on) { return callClient(&TVApi::GetZestrelOnOff, required(on)); }
