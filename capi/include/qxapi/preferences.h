/* Time, languages, subtitles and the HDMI mode. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int TVApi_SetTimeZone(int zone);
int TVApi_GetTimeZone(int* zone);
int TVApi_GetTimeOffsetFromCurrentTimeZone(long* offset);
int TVApi_SetSyncTimeOnOff(unsigned char on);
int TVApi_GetSyncTimeOnOff(unsigned char* on);
int TVApi_SetOSDLanguage(int value);
int TVApi_GetOSDLanguage(int* value);
int TVApi_SetAudioLanguage(int language);
int TVApi_GetAudioLanguage(int* language);
int TVApi_SetSubtitleLanguage(int language);
int TVApi_GetSubtitleLanguage(int* language);
int TVApi_SetSubtitleOnOff(unsigned char on);
int TVApi_GetSubtitleOnOff(unsigned char* on);
int TVApi_SetHearingImpairedOnOff(unsigned char on);
int TVApi_GetHearingImpairedOnOff(unsigned char* on);
int TVApi_SetHDMIMode(unsigned char value);
int TVApi_GetHDMIMode(unsigned char* value);

QXAPI_END_C
