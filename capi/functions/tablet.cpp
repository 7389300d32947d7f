#include <cstdio>

#include "capi/frame.h"
#include "interfaces/records.h"

using namespace qxapi;

int QXApi_InternalStorage(Internal_Storage_t* record) {
    std::puts("\r\n~~ [QXApiInterface][client][QXApi_InternalStorage] >>");
    return inFrame([&] {
        const int result = client().SetInternalStorage(record);
        printInternalStorage("[QXApiInterface][client][QXApi_InternalStorage] ", record);  // The blank is in the logs.
        return result;
    });
}

int QXApi_InternalStoragePost(Internal_Storage_t* record) {
    printInternalStorage("[QXApiInterface][client][QXApi_InternalStoragePost]", record);
    return callClient(&TVApi::InternalStoragePost, record);
}

int QXApi_GettingPubilcFeature(Feature_Desc_t* feature) { return callClient(&TVApi::GetPubilcFeature, feature); }
int QXApi_GetPubilcSupport(unsigned char* status, char* first, unsigned char firstLength, unsigned char value,
                           char* second, unsigned char secondLength) {
    return callClient(&TVApi::GetPubilcSupport, status, first, firstLength, value, second, secondLength);
}
int QXApi_GetActiveStandbyStatus(unsigned char* status) { return callClient(&TVApi::GetActiveStandbyStatus, status); }
int QXApi_GetDtvApp(unsigned char* resultByte, unsigned char* value) {
    return callClient(&TVApi::GetDtvApp, resultByte, value);
}
int QXApi_SetPower(unsigned char power) { return callClient(&TVApi::SetPower, power); }
int QXApi_GetExternal_Input(unsigned char* cleared, unsigned char* value) {
    return callClient(&TVApi::GetExternal_Input, cleared, value);
}
int QXApi_SetExternal_Input(unsigned char* status, unsigned char first, unsigned char second) {
    return callClient(&TVApi::SetExternal_Input, status, first, second);
}
int QXApi_GetChannelList(unsigned char* status, unsigned short index, CHANNEL_LIST_t* list) {
    return callClient(&TVApi::GetChannelListTablet, status, index, list);
}
int QXApi_GetChannel(unsigned char* status, char* code, unsigned char length) {
    return callClient(&TVApi::GetChannelTablet, status, code, length);
}
int QXApi_SetChannel(unsigned char* status, char* code, unsigned char length, unsigned char value) {
    return callClient(&TVApi::SetChannelTablet, status, code, length, value);
}
int QXApi_GetChannelChangedStatus(unsigned char* status) { return callClient(&TVApi::GetChannelChangedStatus, status); }
int QXApi_GetWifiAPSecurityStatusTablet(unsigned char* status) {
    return callClient(&TVApi::GetWifiAPSecurityStatusTablet, status);
}
int QXApi_GetChannelNumber(unsigned char* status, unsigned long* number) {
    return callClient(&TVApi::GetChannelNumber, status, number);
}
int QXApi_GetChannelListInfomation(unsigned char* status, unsigned long index, Channel_List_Tablet_t* info) {
    return callClient(&TVApi::GetChannelListInfomation, status, index, info);
}
int QXApi_GetChannelListInfomationByChannelCode(unsigned char* status, char* code, unsigned char length,
                                                Channel_Info_t* info) {
    return callClient(&TVApi::GetChannelListInfomationByChannelCode, status, code, length, info);
}
int QXApi_GetLocaleSetting(unsigned char* status, Local_Info_t* info) {
    return callClient(&TVApi::GetLocaleSetting, status, info);
}
int QXApi_RequestConnection(char* first, unsigned char firstSize, char* second, unsigned char secondSize, char* text,
                            unsigned char textLength) {
    return callClient(&TVApi::SetRequestConnection, first, firstSize, second, secondSize, text, textLength);
}
int QXApi_ConfirmConnection(unsigned char* status) { return callClient(&TVApi::ConfirmConnection, required(status)); }
int QXApi_CancelConnection(unsigned char* status, char* userId, unsigned char length) {
    return callClient(&TVApi::CancelConnection, required(status), userId, length);
}
