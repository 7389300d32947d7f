// Sources, modules, channels and their scan, the antenna and over-the-air download.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

// The odd trace texts, borrowed or misspelt, are those of the deployed logs.
constexpr Description kChannelOperations[] = {
    OPERATION(GET_CURRENT_SOURCE, GetCurrentSource),
    OPERATION(GET_SIGNAL_STATE, GetSignalState),
    // Notifications go through ITVApiClient; the function stays with the caller.
    OPERATION(REG_SIGNAL_CHANGE_CB, RegSignalChangeCB).request(unsent(1)),
    OPERATION(IS_SCANNING, IsScanning).sendTrace(kSilent).receiveTrace("Receive PVR_Init\n"),
    OPERATION(IS_OAD_RUNNING, IsOADRunning).sendTrace(kSilent).receiveTrace("Receive Is OadDownloading\n"),
    OPERATION(CHANNEL_CHANGE, ChannelChange),
    OPERATION(CHANNEL_SELECT_BY_DIGIT, ChannelSelectByDigit),
    OPERATION(CHANNEL_SELECT_BY_PARAMETERS, ChannelSelectByParameters).request(word(1), block(2).sizedBy(1)),
    OPERATION(GET_CURRENT_CHANNEL_STATUS, GetCurrentChannelStatus).request(word(1)).reply(block(2).sizedBy(1), result),
    OPERATION(SOURCE_SWITCH, SourceSwitch),
    OPERATION(SOURCE_SELECT, SourceSelect),
    OPERATION(MIDDLEWARE_MODULE_SELECT, MiddlewareModuleSelect)
        .request(word(1), word(2), block(3).sizedBy(2))
        .reply(result),
    OPERATION(GET_CURRENT_MODULE_STATUS, GetCurrentModuleStatus),
    OPERATION(TRANSFER_REMOTE_KEY, TransferRemoteKey).request(word(1), block(2).sizedBy(1)).reply(result),
    OPERATION(SET_MODULE_MENU_ON_OFF, SetModuleMenuOnOff),
    OPERATION(SET_ANTENNA_POWER, SetAntennaPower),
    OPERATION(GET_ANTENNA_POWER, GetAntennaPower),
    OPERATION(SET_ANTENNA_TYPE, SetAntennaType),
    OPERATION(GET_ANTENNA_TYPE, GetAntennaType),
    OPERATION(SET_OAD_ON_OFF, SetOADOnOff),
    OPERATION(GET_OAD_ON_OFF, GetOADOnOff),
    OPERATION(IS_OAD_SCAN_STATUS, IsOADScanStatus),
    OPERATION(IS_OAD_DOWNLOADING, IsOADDownloading),
    OPERATION(SCAN_CHANNEL, ScanChannel).request(word(1), word(2), block(3).sizedBy(2)).reply(result),
    OPERATION(GET_VIDEO_INFO, GetVideoInfo).request(word(1)).reply(block(2).sizedBy(1), result),
    OPERATION(SET_COLOR_SYSTEM, SetColorSystem),
    OPERATION(GET_COLOR_SYSTEM, GetColorSystem),
    OPERATION(SET_COUNTRY, SetCountry).sendTrace("Send SetCountry(\n"),
    OPERATION(GET_COUNTRY, GetCountry),
    OPERATION(SET_CABLE_OPERATOR, SetCableOperator),
    OPERATION(GET_CABLE_OPERATOR, GetCableOperator),
};

}  // namespace qxapi
