/* The service itself, power and the sleep timer. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetServiceVersion(int* version);

/** Sets the trace level of this process, even without a service, and then that of the service. */
int QXApi_SetDebugLevel(int level);

int QXApi_SetPowerOff(void);
int QXApi_GetSleepTime(int* time);
int QXApi_SetSleepTime(int time);

QXAPI_END_C
