#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetCommonMsgByRemote(char* message, unsigned long* length) {
    return callClient(&TVApi::GetCommonMsgByRemote, message, length);
}
int QXApi_SetCommonMsgByInternal(const char* message, unsigned long length, unsigned long* outcome) {
    return callClient(&TVApi::SetCommonMsgByInternal, message, length, outcome);
}
int QXApi_GetCommonMsgByInternal(char* message, unsigned long* length) {
    return callClient(&TVApi::GetCommonMsgByInternal, message, length);
}
int QXApi_SetCommonMsgByRemote(const char* message, unsigned long length, unsigned long* outcome) {
    return callClient(&TVApi::SetCommonMsgByRemote, message, length, outcome);
}
int QXApi_GetFocusAppName(char* name) { return callClient(&TVApi::GetFocusAppName, name); }
int QXApi_SetNavrixMouseMode(int mode) { return callClient(&TVApi::SetNavrixMouseMode, mode); }
int QXApi_IncreaseRemoteWaitCnt() { return callClient(&TVApi::IncreaseRemoteWaitCnt); }
int TVApi_GetModelName(char* name) { return callClient(&TVApi::GetModelName, name); }
int QXApi_GetDlnaSlideShowTime(unsigned char* time) { return callClient(&TVApi::GetDlnaSlideShowTime, time); }
int QXApi_SetDlnaSlideShowTime(unsigned char time) { return callClient(&TVApi::SetDlnaSlideShowTime, time); }
int QXApi_GetDlnaPhotoRepeatMode(unsigned char* mode) { return callClient(&TVApi::GetDlnaPhotoRepeatMode, mode); }
int QXApi_GetDlnaMovieRepeatMode(unsigned char* mode) { return callClient(&TVApi::GetDlnaMovieRepeatMode, mode); }
int QXApi_GetDlnaMusicRepeatMode(unsigned char* mode) { return callClient(&TVApi::GetDlnaMusicRepeatMode, mode); }
int QXApi_GetIsNavrixLaunched(int* launched) { return callClient(&TVApi::GetIsNavrixLaunched, required(launched)); }
