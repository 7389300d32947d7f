/* 3D video. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetV3DDisp3DFormat(int* value);
int QXApi_SetV3DDisp3DFormat(int value);
int QXApi_GetV3DDisp2DFormat(int* value);
int QXApi_SetV3DDisp2DFormat(int value);
int QXApi_GetV3DDispMode(int* mode);
int QXApi_SetV3DDispMode(int mode);
int QXApi_GetV3DAspectRatio(int* ratio);
int QXApi_SetV3DAspectRatio(int ratio);
int QXApi_GetV3DLRSwap(unsigned char* value);
int QXApi_SetV3DLRSwap(unsigned char value);
int QXApi_GetV3DDepth(int* value);

/** The service gets the low 16 bits. */
int QXApi_SetV3DDepth(int value);

int QXApi_GetHW2DTo3DParameters(int length, unsigned char* buffer);
int QXApi_SetHW2DTo3DParameters(int length, const unsigned char* data);
int QXApi_SetV3DInTiming(int first, int second, int third);
int QXApi_GetV3DAutoStartSetting(int* setting);
int QXApi_SetV3DAutoStartSetting(int setting);
int QXApi_GetV3DAutoDetect3DFormat(int* value);
int QXApi_SetV3DMMStopHandler(void);
int QXApi_SetV3DPlaybackMode(int mode);
int QXApi_ApplyVudu3D(int first, int second);

QXAPI_END_C
