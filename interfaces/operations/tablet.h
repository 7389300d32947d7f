// The companion tablet.
#pragma once

#include <climits>
#include <cstdio>

#include "interfaces/codes.h"
#include "interfaces/records.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

// Nearly the whole family traces under the name of SetRequestConnection.
constexpr const char* kTabletSend = "Send SetRequestConnection\n";
constexpr const char* kTabletReceive = "Receive Request_Connection\n";

inline void printStorage(const char* heading, const Call& call) {
    printInternalStorage(heading, call.pointer<Internal_Storage_t>(1));
}

constexpr Extras kSetInternalStorage{
    .afterService = [](Call& call) { printStorage("(server)[ITVApi][BpTVApi::SetInternalStorage]", call); },
    .afterReply = [](Call& call) { printStorage("(client)[ITVApi][BpTVApi::SetInternalStorage]", call); },
};

constexpr Extras kInternalStoragePost{
    .beforeSend = [](Call& call) { printStorage("(client)[ITVApi][BpTVApi::InternalStoragePost]", call); },
    .onArrival =
        [](Call&) { std::puts("\r\n~~ (server) /INTERNAL_STORAGE_POST/ [ITVApi][BpTVApi::InternalStoragePost]\r"); },
    .beforeService = [](Call& call) { printStorage("(server)[ITVApi][BpTVApi::InternalStoragePost]", call); },
};

constexpr Extras kGetPubilcFeature{
    .beforeService = [](Call&) { std::puts("\r\n~~ (server)[ITVApi][BpTVApi::GetPubilcFeature] \r"); },
};

// What the service stores through the first pointer of these two does not travel. Callers rely on what they get.
constexpr Extras kGetDtvApp{
    .afterReply = [](Call& call) { *call.pointer<uint8_t>(1) = static_cast<uint8_t>(call.result); },
};

constexpr Extras kGetExternalInput{
    .afterReply = [](Call& call) { *call.pointer<uint8_t>(1) = 0; },
};

constexpr Extras kGetChannelTablet{
    .afterService = [](Call& call) { std::printf("~~ <server>cChannelCode = %.50s\n", call.pointer<char>(2)); },
    .afterReply = [](Call& call) { TRACE_DETAIL("Get *u8Status:%d\n", *call.pointer<uint8_t>(1)); },
};

constexpr Extras kSetChannelTablet{
    .afterService = [](Call&) { std::printf("~~ (server)/SET_CHANNEL/ codeLen=%d\n", int{sizeof(Channel_Code_t)}); },
};

inline void printChannelInfo(Call& call) {
    const Channel_Info_t& info = *call.pointer<Channel_Info_t>(4);
    std::printf("~~ <server> name=%.30s, number=%.10s, Type=%d, Show=%d \n", info.name, info.number, info.Type,
                info.Show);
}

constexpr Extras kGetChannelInfo{.afterService = printChannelInfo};

inline void printUserId(Call& call) {
    std::printf("~~ <server> cUserID = %s, u8UserIDlength=%d\n", call.pointer<char>(2), call.value(3));
}

constexpr Extras kCancelConnection{.beforeService = printUserId};

constexpr Description kTabletOperations[] = {
    // Fetches the record, despite its name.
    OPERATION(SET_INTERNAL_STORAGE, SetInternalStorage)
        .reply(result, record(1))
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive)
        .with(kSetInternalStorage),
    OPERATION(INTERNAL_STORAGE_POST, InternalStoragePost)
        .request(record(1))
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive)
        .with(kInternalStoragePost),
    OPERATION(GET_PUBILC_FEATURE, GetPubilcFeature)
        .request(zero)
        .reply(result, record(1))
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive)
        .with(kGetPubilcFeature),
    OPERATION(GET_PUBILC_SUPPORT, GetPubilcSupport)
        .request(word(1), word(3), block(2).sizedBy(3), word(4), word(6), block(5).sizedBy(6))
        .reply(word(1))
        .returns(0)
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive),
    OPERATION(GET_ACTIVE_STANDBY_STATUS, GetActiveStandbyStatus)
        .reply(result, word(1))
        .sendTrace("GetActiveStandbyStatus\n")
        .receiveTrace(kTabletReceive),
    OPERATION(GET_DTV_APP, GetDtvApp)
        .request(unsent(1), word(2))
        .reply(result, word(2))
        .sendTrace("GetDtvApp\n")
        .receiveTrace(kTabletReceive)
        .with(kGetDtvApp),
    OPERATION(SET_POWER, SetPower).sendTrace(kTabletSend).receiveTrace(kTabletReceive),
    OPERATION(GET_EXTERNAL_INPUT, GetExternal_Input)
        .request(unsent(1), word(2))
        .reply(word(2), result)
        .returns(0)
        .receiveTrace(kTabletReceive)
        .with(kGetExternalInput),
    OPERATION(SET_EXTERNAL_INPUT, SetExternal_Input)
        .request(word(1), word(2), word(3))
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive),
    OPERATION(GET_CHANNEL_LIST_TABLET, GetChannelListTablet)
        .request(word(2))
        .reply(result, word(1), record(3))
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive),
    OPERATION(GET_CHANNEL_TABLET, GetChannelTablet)
        .request(word(1), word(3))
        .reply(block(2).sizedBy(3).atMost(sizeof(Channel_Code_t)), result, word(1))
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive)
        .noResultTrace()
        .with(kGetChannelTablet),
    OPERATION(SET_CHANNEL_TABLET, SetChannelTablet)
        .request(word(1), word(3), block(2).sizedBy(3).atMost(sizeof(Channel_Code_t)), word(4))
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive)
        .with(kSetChannelTablet),
    OPERATION(GET_CHANNEL_STATUS, GetChannelChangedStatus)
        .request(word(1))
        .reply(word(1))
        .returns(0)
        .sendTrace(kTabletSend)
        .receiveTrace("GET_CHANNEL_STATUS\n"),
    OPERATION(GET_WIFI_AP_SECURITY_STATUS_TABLET, GetWifiAPSecurityStatusTablet)
        .request(word(1))
        .reply(word(1))
        .returns(0)
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive),
    OPERATION(GET_CHANNEL_NUMBER, GetChannelNumber)
        .request(word(1), word(2))
        .reply(word(1), word(2))
        .returns(0)
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive),
    OPERATION(GET_CHANNEL_LIST_INFOMATION, GetChannelListInfomation)
        .request(word(1), word(2))
        .reply(word(1), record(3))
        .returns(0)
        .sendTrace(kSilent)
        .receiveTrace(kTabletReceive),
    OPERATION(GET_CHANNEL_LIST_INFOMATION_BY_CHANNEL_CODE, GetChannelListInfomationByChannelCode)
        .request(word(1), word(3), block(2).sizedBy(3).atMost(sizeof(Channel_Code_t)))
        .reply(word(1), record(4))
        .returns(0)
        .sendTrace(kSilent)
        .receiveTrace(kTabletReceive)
        .with(kGetChannelInfo),
    OPERATION(GET_LOCALE_SETTING, GetLocaleSetting)
        .request(word(1))
        .reply(word(1), record(2))
        .returns(0)
        .sendTrace(kTabletSend)
        .receiveTrace(kTabletReceive),
    OPERATION(SET_REQUEST_CONNECTION, SetRequestConnection)
        .request(name(5).sizedBy(6).atMost(UCHAR_MAX), word(4), word(2))
        .reply(block(3).sizedBy(4), block(1).sizedBy(2), result)
        .receiveTrace(kTabletReceive),
    OPERATION(CONFIRM_CONNECTION, ConfirmConnection).request(word(1)).reply(word(1)).returns(0).sendTrace(kTabletSend),
    OPERATION(CANCEL_CONNECTION, CancelConnection)
        .request(word(1), word(3), block(2).sizedBy(3))
        .reply(word(1))
        .returns(0)
        .with(kCancelConnection),
};

}  // namespace qxapi
