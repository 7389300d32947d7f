#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetV3DDisp3DFormat(int* value) { return callClient(&TVApi::GetV3DDisp3DFormat, required(value)); }
int QXApi_SetV3DDisp3DFormat(int value) { return callClient(&TVApi::SetV3DDisp3DFormat, value); }
int QXApi_GetV3DDisp2DFormat(int* value) { return callClient(&TVApi::GetV3DDisp2DFormat, required(value)); }
int QXApi_SetV3DDisp2DFormat(int value) { return callClient(&TVApi::SetV3DDisp2DFormat, value); }
int QXApi_GetV3DDispMode(int* mode) { return callClient(&TVApi::GetV3DDispMode, required(mode)); }
int QXApi_SetV3DDispMode(int mode) { return callClient(&TVApi::SetV3DDispMode, mode); }
int QXApi_GetV3DAspectRatio(int* ratio) { return callClient(&TVApi::GetV3DAspectRatio, required(ratio)); }
int QXApi_SetV3DAspectRatio(int ratio) { return callClient(&TVApi::SetV3DAspectRatio, ratio); }
int QXApi_GetV3DLRSwap(unsigned char* value) { return callClient(&TVApi::GetV3DLRSwap, required(value)); }
int QXApi_SetV3DLRSwap(unsigned char value) { return callClient(&TVApi::SetV3DLRSwap, value); }
int QXApi_GetV3DDepth(int* value) { return callClient(&TVApi::GetV3DDepth, required(value)); }
int QXApi_SetV3DDepth(int value) { return callClient(&TVApi::SetV3DDepth, value); }
int QXApi_GetHW2DTo3DParameters(int length, unsigned char* buffer) {
    return callClient(&TVApi::GetHW2DTo3DParameters, length, required(buffer));
}
int QXApi_SetHW2DTo3DParameters(int length, const unsigned char* data) {
    return callClient(&TVApi::SetHW2DTo3DParameters, length, required(data));
}
int QXApi_SetV3DInTiming(int first, int second, int third) {
    return callClient(&TVApi::SetV3DInTiming, first, second, third);
}
int QXApi_GetV3DAutoStartSetting(int* setting) { return callClient(&TVApi::GetV3DAutoStartSetting, required(setting)); }
int QXApi_SetV3DAutoStartSetting(int setting) { return callClient(&TVApi::SetV3DAutoStartSetting, setting); }
int QXApi_GetV3DAutoDetect3DFormat(int* value) { return callClient(&TVApi::GetV3DAutoDetect3DFormat, required(value)); }
int QXApi_SetV3DMMStopHandler() { return callClient(&TVApi::SetV3DMMStopHandler); }
int QXApi_SetV3DPlaybackMode(int mode) { return callClient(&TVApi::SetV3DPlaybackMode, mode); }
int QXApi_ApplyVudu3D(int first, int second) { return callClient(&TVApi::ApplyVudu3D, first, second); }
