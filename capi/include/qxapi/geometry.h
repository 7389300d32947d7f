/* Where the picture lies on the panel. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_LockDispWindowSize(unsigned char value, const unsigned char* data, int length);
int TVApi_SetHorizontalPosition(int position);
int TVApi_GetHorizontalPosition(int* position);
int TVApi_SetVerticalPosition(int position);
int TVApi_GetVerticalPosition(int* position);
int TVApi_SetHorizontalSize(int size);
int TVApi_GetHorizontalSize(int* size);
int TVApi_SetVerticalSize(int size);
int TVApi_GetVerticalSize(int* size);
int TVApi_SetScreenPhase(int phase);
int TVApi_GetScreenPhase(int* phase);
int TVApi_SetAutoAdjust(unsigned char value);
int TVApi_GetPanelSize(int* first, int* second);

/** Sends both windows and overwrites them with the service's, whatever its result. */
int QXApi_AdjustWindow(ST_KAPI_VIDEO_WINDOW_TYPE* crop, ST_KAPI_VIDEO_WINDOW_TYPE* display);

QXAPI_END_C
