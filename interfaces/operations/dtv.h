// The DTV tuner, demodulator and audio/video path.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

// The odd trace texts, borrowed or misspelt, are those of the deployed logs.
constexpr Description kDtvOperations[] = {
    OPERATION(GET_ATV_CURRENT_FREQUENCY, GetAtvCurrentFrequency).sendTrace("GetAtvCurrentFrequency\n"),
    OPERATION(GET_DTV_VHF_FLAG, GetDtvVHFFlag),
    OPERATION(DTV_DMOD_OPEN, DtvDmodOpen),
    OPERATION(DTV_DMOD_START_SCAN, DtvDmodStartScan),
    OPERATION(DTV_DMOD_GETBERT, DtvDmodGetbert),
    OPERATION(DTV_DMOD_GETSIGNALQUALITY, DtvDmodGetsignalquality),
    OPERATION(DTV_DMOD_GETSIGNALSTRENGTH, DtvDmodGetsignalstrength),
    OPERATION(DTV_DMOD_GETCONNETSTATUS, DtvDmodGetconnetstatus),
    OPERATION(DTV_DMOD_CLOSE, DtvDmodClose),
    OPERATION(DTV_AV_OPEN, DtvAvOpen),
    OPERATION(DTV_AV_START, DtvAvStart).request(record(1)),
    OPERATION(DTV_AV_STOP, DtvAvStop),
    OPERATION(DTV_AV_TERM, DtvAvTerm),
    OPERATION(DTV_SET_VIDEO_WINDOW_SIZE, DtvSetVideoWindowSize),
    OPERATION(DTV_GET_VIDEO_WINDOW_SIZE, DtvGetVideoWindowSize),
    OPERATION(DTV_SET_ARC_TYPE, DtvSetArcType),
    OPERATION(DTV_GET_ARC_TYPE, DtvGetArcType).receiveTrace("Receive DtvGetVideoWindowSize\n"),
    OPERATION(GET_DTV_RF_NUMBER, GetDtvRFNumber),
};

}  // namespace qxapi
