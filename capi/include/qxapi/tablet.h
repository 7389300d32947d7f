/*
 * The companion tablet.
 *
 * `status` is one byte that is sent and then overwritten with the service's, so set it before the call. The functions
 * that return a fixed 0 still return `TVAPI_FAIL` when the service does not answer.
 */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

/** `TVApi::SetInternalStorage`. Fetches the record. */
int QXApi_InternalStorage(Internal_Storage_t* record);

/** Sends the record. */
int QXApi_InternalStoragePost(Internal_Storage_t* record);

/** `TVApi::GetPubilcFeature`. */
int QXApi_GettingPubilcFeature(Feature_Desc_t* feature);

/**
 * Sends `firstLength` bytes of `first` and `secondLength` bytes of `second`. Returns 0 whatever the service's result.
 */
int QXApi_GetPubilcSupport(unsigned char* status, char* first, unsigned char firstLength, unsigned char value,
                           char* second, unsigned char secondLength);

/** `status` is only written. */
int QXApi_GetActiveStandbyStatus(unsigned char* status);

/** `value` is one byte, sent and overwritten. `resultByte` receives the low 8 bits of the result. */
int QXApi_GetDtvApp(unsigned char* resultByte, unsigned char* value);

int QXApi_SetPower(unsigned char power);

/** `value` is one byte, sent and overwritten. `cleared` receives 0. Returns 0 for every result but `TVAPI_FAIL`. */
int QXApi_GetExternal_Input(unsigned char* cleared, unsigned char* value);

int QXApi_SetExternal_Input(unsigned char* status, unsigned char first, unsigned char second);

/** `TVApi::GetChannelListTablet`. `status` is only written. */
int QXApi_GetChannelList(unsigned char* status, unsigned short index, CHANNEL_LIST_t* list);

/** `TVApi::GetChannelTablet`. Fills `length` bytes of `code`, at most 50. */
int QXApi_GetChannel(unsigned char* status, char* code, unsigned char length);

/** `TVApi::SetChannelTablet`. Sends `length` bytes of `code`, at most 50. */
int QXApi_SetChannel(unsigned char* status, char* code, unsigned char length, unsigned char value);

/** Returns 0 whatever the service's result. */
int QXApi_GetChannelChangedStatus(unsigned char* status);

/** Returns 0 whatever the service's result. */
int QXApi_GetWifiAPSecurityStatusTablet(unsigned char* status);

/** `number` too is sent and overwritten. Returns 0 whatever the service's result. */
int QXApi_GetChannelNumber(unsigned char* status, unsigned long* number);

/** Returns 0 whatever the service's result. */
int QXApi_GetChannelListInfomation(unsigned char* status, unsigned long index, Channel_List_Tablet_t* info);

/** Sends `length` bytes of `code`, at most 50. Returns 0 whatever the service's result. */
int QXApi_GetChannelListInfomationByChannelCode(unsigned char* status, char* code, unsigned char length,
                                                Channel_Info_t* info);

/** Returns 0 whatever the service's result. */
int QXApi_GetLocaleSetting(unsigned char* status, Local_Info_t* info);

/**
 * `TVApi::SetRequestConnection`. Sends `text`, which is terminated and has at most 255 characters; `textLength` is
 * ignored. Fills `firstSize` bytes of `first` and `secondSize` bytes of `second`.
 */
int QXApi_RequestConnection(char* first, unsigned char firstSize, char* second, unsigned char secondSize, char* text,
                            unsigned char textLength);

/** Returns 0 whatever the service's result. */
int QXApi_ConfirmConnection(unsigned char* status);

/** Sends `length` bytes of `userId`. Returns 0 whatever the service's result. */
int QXApi_CancelConnection(unsigned char* status, char* userId, unsigned char length);

QXAPI_END_C
