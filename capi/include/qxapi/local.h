/* The functions that need no service, and do not connect. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

/** Stores 0x00010001 and returns 0. */
int QXApi_GetClientVersion(int* version);

/** The monotonic clock in milliseconds. It wraps after 49.7 days. */
uint32_t QXApi_GetSystemTime(void);

/* The memory pool of the TV's chip. Arguments and results are the platform's. */

uint32_t QXApi_SkypeMPoolInit(void);

/** Only the low 8 bits of `first` and `fourth` count. */
uint32_t QXApi_SkypeMPoolMapping(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth);

uint32_t QXApi_PA2VA(uint32_t physicalAddress);

QXAPI_END_C
