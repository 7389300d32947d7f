/* Sound settings: modes, tone, effects and delays. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetSoundMode(int* mode);
int QXApi_SetSoundMode(int mode);
int QXApi_SetSoundOutputMode(int mode);
int QXApi_GetBass(int* bass);
int QXApi_SetBass(int bass);
int QXApi_GetTreble(int* treble);
int QXApi_SetTreble(int treble);
int QXApi_GetBalance(int* balance);
int QXApi_SetBalance(int balance);
int QXApi_GetSoundEffectType(int* type);
int QXApi_SetSoundEffectType(int type);
int QXApi_GetSoundEffectOnoff(unsigned char* on);
int QXApi_SetSoundEffectOnoff(unsigned char on);
int QXApi_GetSoundEffectOption(int option, int* value);
int QXApi_SetSoundEffectOption(int option, int value);
int QXApi_SetSoundAutoOnOff(unsigned char on);
int QXApi_GetSoundAutoOnOff(unsigned char* on);
int TVApi_SetSPDIFMode(int value);
int TVApi_GetSPDIFMode(int* value);
int TVApi_SetSpeakerDelay(int delay);
int TVApi_GetSpeakerDelay(int* delay);
int TVApi_SetSPDIFDelay(int value);
int TVApi_GetSPDIFDelay(int* value);

QXAPI_END_C
