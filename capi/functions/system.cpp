#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetServiceVersion(int* version) { return callClient(&TVApi::GetServiceVersion, required(version)); }
int QXApi_SetDebugLevel(int level) { return callClient(&TVApi::SetDebugLevel, level); }
int QXApi_SetPowerOff() { return callClient(&TVApi::SetPowerOff); }
int QXApi_GetSleepTime(int* time) { return callClient(&TVApi::GetSleepTime, required(time)); }
int QXApi_SetSleepTime(int time) { return callClient(&TVApi::SetSleepTime, time); }
