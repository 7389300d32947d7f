/* The multimedia audio decoder. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_MMAGetAudioInfo(int first, int second, int* info);
int QXApi_MMA_Init(void);
int QXApi_MMA_Exit(void);
int QXApi_MMA_ForceAudioDecoder(int first, int second);
int QXApi_MMA_FreeAudioDecoder(int value);
int QXApi_MMA_AllocAudioDecoder(int value, int* decoder);
int QXApi_MMA_AudioControl(int first, int second);
int QXApi_MMA_checkAudioDataRequest(int value, unsigned long* first, unsigned long* second);
int QXApi_MMA_informAudioDataReady(int first, unsigned long second);
int QXApi_MMA_checkAudioPlayDone(int value);
int QXApi_MMA_setAudioParam(int first, int second, unsigned long third);

QXAPI_END_C
