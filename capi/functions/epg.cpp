#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetMuxInfoByProgramNumber(int first, int second, int* firstInfo, int* secondInfo) {
    return callClient(&TVApi::GetMuxInfoByProgramNumber, first, second, required(firstInfo), required(secondInfo));
}
int QXApi_GetProgramInfoByNumber(int first, int second, int* info) {
    return callClient(&TVApi::GetProgramInfoByNumber, first, second, required(info));
}
int QXApi_GetEPGTimerRecordStatus(int* status) { return callClient(&TVApi::GetEPGTimerRecordStatus, required(status)); }
int QXApi_GetEPGTimerEventCount(int* count) { return callClient(&TVApi::GetEPGTimerEventCount, required(count)); }
int QXApi_GetEPGTimerEventByIndex(int index, int* first, int* second, int* third, int* fourth, int* fifth, int* sixth,
                                  int* seventh) {
    return callClient(&TVApi::GetEPGTimerEventByIndex, index, required(first), required(second), required(third),
                      required(fourth), required(fifth), required(sixth), required(seventh));
}
int QXApi_DelEPGEvent(int event) { return callClient(&TVApi::DelEPGEvent, event); }
int QXApi_AddEPGEvent(const char* serviceName, int first, int second, int third, int fourth, int fifth, int sixth,
                      int* outcome) {
    return callClient(&TVApi::AddEPGEvent, required(serviceName), first, second, third, fourth, fifth, sixth,
                      required(outcome));
}
int QXApi_GetDtvRoute(int* route) { return callClient(&TVApi::GetDtvRoute, required(route)); }
int QXApi_GetParentalControl(int* value) { return callClient(&TVApi::GetParentalControl, required(value)); }
int QXApi_GetSystemLock(bool* locked) { return callClient(&TVApi::GetSystemLock, required(locked)); }
int QXApi_GetPassword(int* password) { return callClient(&TVApi::GetPassword, required(password)); }
int QXApi_GetProgramInfoByTripleID(int firstId, int secondId, int thirdId, int length, int* firstInfo, int* secondInfo,
                                   char* buffer) {
    return callClient(&TVApi::GetProgramInfoByTripleID, firstId, secondId, thirdId, length, required(firstInfo),
                      required(secondInfo), required(buffer));
}
int QXApi_GetProgramInfoByTime(const ST_QXAPI_QUERY_PROG_INFO* query, ST_QXAPI_RTN_PROG_INFO* info) {
    return callClient(&TVApi::GetProgramInfoByTime, query, info);
}
int QXApi_GetVastelKey(unsigned char* input, unsigned char* first, unsigned char* second, unsigned char* third) {
    return callClient(&TVApi::GetVastelKey, input, first, second, third);
}
int QXApi_GetCspInfo(ST_QXAPI_CSP_INFO* info) { return callClient(&TVApi::GetCspInfo, info); }
