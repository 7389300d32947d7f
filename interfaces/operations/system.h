// The service itself, power and the sleep timer.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Description kSystemOperations[] = {
    OPERATION(DISCONNECT, disconnect)
        .reply()
        .sendTrace("Send DISCONNECT\n")
        .receiveTrace("Receive DISCONNECT\n")
        .noResultTrace(),
    OPERATION(GET_SERVICE_VERSION, GetServiceVersion),
    OPERATION(SET_DEBUG_LEVEL, SetDebugLevel),
    OPERATION(SET_POWER_OFF, SetPowerOff),
    OPERATION(GET_SLEEP_TIME, GetSleepTime),
    OPERATION(SET_SLEEP_TIME, SetSleepTime),
    // Notifications go through ITVApiClient; the function stays with the caller.
    OPERATION(REG_LAST_MIN_TIME_CB, RegLastMinTimeCB).request(unsent(1)),
};

}  // namespace qxapi
