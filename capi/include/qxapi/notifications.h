/*
 * Notifications. Each kind has one function; registering replaces it, NULL removes it, and the result is 0.
 *
 * Registering does not connect: notifications begin with the first call that reaches the service. They arrive only if
 * the process runs binder threads, and on those, possibly several at once. The service waits for each to return. A
 * callback may call any function of this library. One that has just been removed may still be running.
 */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

typedef void (*PowerOffCB_t)(void);
typedef void (*NetworkStatusCB_t)(int status);
typedef void (*AudioMuteOffCB_t)(void);

/** `buffer` holds `u8SizeOfBuffer` bytes, which may be far more than 255, and is valid until the callback returns. */
typedef void (*MenuDisplayCB_t)(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer);
typedef void (*ScanResultNotifyCB_t)(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer);

int QXApi_RegCBLastMinTime(LastMinTimeCB_t callback);
int QXApi_RegCBPowerOff(PowerOffCB_t callback);
int QXApi_RegCBSignalChange(SignalChangeCB_t callback);
int QXApi_RegCBNetworkStatus(NetworkStatusCB_t callback);
int QXApi_RegCBAudioMuteOff(AudioMuteOffCB_t callback);
int TVApi_RegCBMenuDisplay(MenuDisplayCB_t callback);
int TVApi_Reg_SCANResultNotify(ScanResultNotifyCB_t callback);

QXAPI_END_C
