/* Picture processing and enhancement. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_SetDynamicContrastEnhancementOnOff(unsigned char on);
int QXApi_GetDynamicContrastEnhancementOnOff(unsigned char* on);
int QXApi_GetMFCMode(int* value);
int QXApi_SetMFCMode(int value);
int QXApi_GetMFCLevel(int* value);
int QXApi_SetMFCLevel(int value);
int QXApi_GetDLCMode(int* value);
int QXApi_SetDLCMode(int value);

/**
 * Fills `count` 16-bit values in host byte order, at most 262143: `entries` must hold twice `count` bytes, at any
 * alignment. A count of 0 or less fills none.
 */
int QXApi_GetDLCLumArray(int count, unsigned char* entries);

int QXApi_GetPQOption(int option, int* value);
int QXApi_SetPQOption(int option, int value);
int TVApi_SetMPEG_NR(int value);
int TVApi_GetMPEG_NR(int* value);
int TVApi_SetFilmModeOnOff(unsigned char on);
int TVApi_GetFilmModeOnOff(unsigned char* on);
int TVApi_SetZestrelOnOff(unsigned char on);
int TVApi_GetZestrelOnOff(unsigned char* on);

QXAPI_END_C
