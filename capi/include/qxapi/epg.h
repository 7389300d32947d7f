/* The programme guide, its timers and parental control. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetMuxInfoByProgramNumber(int first, int second, int* firstInfo, int* secondInfo);
int QXApi_GetProgramInfoByNumber(int first, int second, int* info);
int QXApi_GetEPGTimerRecordStatus(int* status);
int QXApi_GetEPGTimerEventCount(int* count);
int QXApi_GetEPGTimerEventByIndex(int index, int* first, int* second, int* third, int* fourth, int* fifth, int* sixth,
                                  int* seventh);
int QXApi_DelEPGEvent(int event);
int QXApi_AddEPGEvent(const char* serviceName, int first, int second, int third, int fourth, int fifth, int sixth,
                      int* outcome);

/** `route` receives 2 if the service sets nothing. */
int QXApi_GetDtvRoute(int* route);

int QXApi_GetParentalControl(int* value);
int QXApi_GetSystemLock(bool* locked);
int QXApi_GetPassword(int* password);
int QXApi_GetProgramInfoByTripleID(int firstId, int secondId, int thirdId, int length, int* firstInfo, int* secondInfo,
                                   char* buffer);
int QXApi_GetProgramInfoByTime(const ST_QXAPI_QUERY_PROG_INFO* query, ST_QXAPI_RTN_PROG_INFO* info);

/** Sends the 40 bytes of `input`. Fills 37 bytes of `first`, 32 of `second` and 256 of `third`. */
int QXApi_GetVastelKey(unsigned char* input, unsigned char* first, unsigned char* second, unsigned char* third);

int QXApi_GetCspInfo(ST_QXAPI_CSP_INFO* info);

QXAPI_END_C
