#include "capi/frame.h"

using namespace qxapi;

int TVApi_SetTimeZone(int zone) { return callClient(&TVApi::SetTimeZone, zone); }
int TVApi_GetTimeZone(int* zone) { return callClient(&TVApi::GetTimeZone, required(zone)); }
int TVApi_GetTimeOffsetFromCurrentTimeZone(long* offset) {
    return callClient(&TVApi::GetTimeOffsetFromCurrentTimeZone, required(offset));
}
int TVApi_SetSyncTimeOnOff(unsigned char on) { return callClient(&TVApi::SetSyncTimeOnOff, on); }
int TVApi_GetSyncTimeOnOff(unsigned char* on) { return callClient(&TVApi::GetSyncTimeOnOff, required(on)); }
int TVApi_SetOSDLanguage(int value) { return callClient(&TVApi::SetOSDLanguage, value); }
int TVApi_GetOSDLanguage(int* value) { return callClient(&TVApi::GetOSDLanguage, required(value)); }
int TVApi_SetAudioLanguage(int language) { return callClient(&TVApi::SetAudioLanguage, language); }
int TVApi_GetAudioLanguage(int* language) { return callClient(&TVApi::GetAudioLanguage, required(language)); }
int TVApi_SetSubtitleLanguage(int language) { return callClient(&TVApi::SetSubtitleLanguage, language); }
int TVApi_GetSubtitleLanguage(int* language) { return callClient(&TVApi::GetSubtitleLanguage, required(language)); }
int TVApi_SetSubtitleOnOff(unsigned char on) { return callClient(&TVApi::SetSubtitleOnOff, on); }
int TVApi_GetSubtitleOnOff(unsigned char* on) { return callClient(&TVApi::GetSubtitleOnOff, required(on)); }
int TVApi_SetHearingImpairedOnOff(unsigned char on) { return callClient(&TVApi::SetHearingImpairedOnOff, on); }
int TVApi_GetHearingImpairedOnOff(unsigned char* on) {
    return callClient(&TVApi::GetHearingImpairedOnOff, required(on));
}
int TVApi_SetHDMIMode(unsigned char value) { return callClient(&TVApi::SetHDMIMode, value); }
int TVApi_GetHDMIMode(unsigned char* value) { return callClient(&TVApi::GetHDMIMode, required(value)); }
