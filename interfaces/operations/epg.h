// The programme guide, its timers and parental control.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Extras kServiceNameMessages{
    .noRoomForRequest = "servicename malloc failed!!",
    .noRoomForReply = "servicename malloc failed!!",
};

// The odd trace texts, borrowed or misspelt, are those of the deployed logs.
constexpr Description kEpgOperations[] = {
    OPERATION(PVR_GET_PROGRAM_MUX_INFO, GetMuxInfoByProgramNumber).receiveTrace("Receive PVR_GET_PROGRAM_MUX_INFO\n"),
    OPERATION(PVR_GET_PROGRAM_INFO, GetProgramInfoByNumber).receiveTrace("Receive PVR_GET_PROGRAM_INFO\n"),
    OPERATION(EPG_GET_TIMER_RECORD_STATUS, GetEPGTimerRecordStatus)
        .receiveTrace("Receive EPG_GET_TIMER_RECORD_STATUS\n"),
    OPERATION(PVR_GET_TIMER_EVENT_COUNT, GetEPGTimerEventCount).receiveTrace("Receive PVR_GET_TIMER_EVENT_COUNT\n"),
    OPERATION(PVR_GET_EVENT_BY_INDEX, GetEPGTimerEventByIndex).receiveTrace("Receive PVR_GET_EVENT_BY_INDEX\n"),
    OPERATION(PVR_DELETE_EVENT, DelEPGEvent).receiveTrace("Receive PVR_DELETE_EVENT\n"),
    OPERATION(PVR_ADD_EVENT, AddEPGEvent)
        .request(name(1), word(2), word(3), word(4), word(5), word(6), word(7))
        .sendTrace("Send GetEPGTimerEventByIndex\n")
        .receiveTrace("Receive PVR_ADD_EVENT\n")
        .with(kServiceNameMessages),
    OPERATION(PVR_GET_DTV_ROUTE, GetDtvRoute)
        .reply(word(1).presetTo(2), result)
        .sendTrace(kSilent)
        .receiveTrace("Receive PVR_GET_DTV_ROUTE\n"),
    OPERATION(PVR_GET_PARENTAL_CONTROL, GetParentalControl)
        .sendTrace(kSilent)
        .receiveTrace("Receive PVR_GET_PARENTAL_CONTROL\n"),
    OPERATION(PVR_GET_SYSTEM_LOCK, GetSystemLock).sendTrace(kSilent).receiveTrace("Receive PVR_GET_SYSTEM_LOCK\n"),
    OPERATION(PVR_GET_PASSWORD, GetPassword).sendTrace(kSilent).receiveTrace("Receive PVR_GET_PASSWORD\n"),
    OPERATION(PVR_GET_PROGRAMINFO_BY_ID, GetProgramInfoByTripleID)
        .request(word(1), word(2), word(3), word(4))
        .reply(word(5), word(6), block(7).sizedBy(4), result)
        .receiveTrace("Receive PVR_GET_PROGRAMINFO_BY_ID\n")
        .with(kServiceNameMessages),
    OPERATION(GET_PROGRAM_INFO_BY_TIME, GetProgramInfoByTime).request(record(1)).reply(record(2), result),
    OPERATION(GET_VASTEL_KEY, GetVastelKey)
        .request(block(1).ofSize(sizeof(Vastel_Key_In_t)))
        .reply(block(2).ofSize(sizeof(Vastel_Key_Out1_t)), block(3).ofSize(sizeof(Vastel_Key_Out2_t)),
               block(4).ofSize(sizeof(Vastel_Key_Out3_t)), result),
    OPERATION(GET_CSP_INFO, GetCspInfo).reply(record(1), result),
};

}  // namespace qxapi
