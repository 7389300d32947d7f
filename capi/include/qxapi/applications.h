/* Messages between applications, the browser and the DLNA player. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

/** `message` must hold 4096 bytes (a `Common_Msg_t`); all are written. */
int QXApi_GetCommonMsgByRemote(char* message, unsigned long* length);

/** `message` must hold 4096 bytes (a `Common_Msg_t`) whatever `length` is; all are sent. */
int QXApi_SetCommonMsgByInternal(const char* message, unsigned long length, unsigned long* outcome);

/** `message` must hold 4096 bytes (a `Common_Msg_t`); all are written. */
int QXApi_GetCommonMsgByInternal(char* message, unsigned long* length);

/** `message` must hold 4096 bytes (a `Common_Msg_t`) whatever `length` is; all are sent. */
int QXApi_SetCommonMsgByRemote(const char* message, unsigned long length, unsigned long* outcome);

/** `name` must hold 100 bytes (a `Name_Text_t`); all are written. */
int QXApi_GetFocusAppName(char* name);

int QXApi_SetNavrixMouseMode(int mode);
int QXApi_IncreaseRemoteWaitCnt(void);

/** `name` must hold 100 bytes (a `Name_Text_t`); all are written. */
int TVApi_GetModelName(char* name);

int QXApi_GetDlnaSlideShowTime(unsigned char* time);
int QXApi_SetDlnaSlideShowTime(unsigned char time);
int QXApi_GetDlnaPhotoRepeatMode(unsigned char* mode);
int QXApi_GetDlnaMovieRepeatMode(unsigned char* mode);
int QXApi_GetDlnaMusicRepeatMode(unsigned char* mode);
int QXApi_GetIsNavrixLaunched(int* launched);

QXAPI_END_C
