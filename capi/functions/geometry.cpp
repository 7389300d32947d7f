#include "capi/frame.h"

using namespace qxapi;

int QXApi_LockDispWindowSize(unsigned char value, const unsigned char* data, int length) {
    return callClient(&TVApi::LockDispWindowSize, value, required(data), length);
}
int TVApi_SetHorizontalPosition(int position) { return callClient(&TVApi::SetHorizontalPosition, position); }
int TVApi_GetHorizontalPosition(int* position) { return callClient(&TVApi::GetHorizontalPosition, required(position)); }
int TVApi_SetVerticalPosition(int position) { return callClient(&TVApi::SetVerticalPosition, position); }
int TVApi_GetVerticalPosition(int* position) { return callClient(&TVApi::GetVerticalPosition, required(position)); }
int TVApi_SetHorizontalSize(int size) { return callClient(&TVApi::SetHorizontalSize, size); }
int TVApi_GetHorizontalSize(int* size) { return callClient(&TVApi::GetHorizontalSize, required(size)); }
int TVApi_SetVerticalSize(int size) { return callClient(&TVApi::SetVerticalSize, size); }
int TVApi_GetVerticalSize(int* size) { return callClient(&TVApi::GetVerticalSize, required(size)); }
int TVApi_SetScreenPhase(int phase) { return callClient(&TVApi::SetScreenPhase, phase); }
int TVApi_GetScreenPhase(int* phase) { return callClient(&TVApi::GetScreenPhase, required(phase)); }
int TVApi_SetAutoAdjust(unsigned char value) { return callClient(&TVApi::SetAutoAdjust, value); }
int TVApi_GetPanelSize(int* first, int* second) {
    return callClient(&TVApi::GetPanelSize, required(first), required(second));
}
int QXApi_AdjustWindow(ST_KAPI_VIDEO_WINDOW_TYPE* crop, ST_KAPI_VIDEO_WINDOW_TYPE* display) {
    return callClient(&TVApi::AdjustWindow, required(crop), required(display));
}
