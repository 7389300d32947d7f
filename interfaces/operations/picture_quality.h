// Picture processing and enhancement.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

// The odd trace texts, borrowed or misspelt, are those of the deployed logs.
constexpr Description kPictureQualityOperations[] = {
    OPERATION(SET_DYNAMIC_CONSTARCT_ENHANCEMENT_ONOFF, SetDynamicContrastEnhancementOnOff)
        .sendTrace("Send setsoundauto on off \n")
        .receiveTrace("SET_DYNAMIC_CONSTARCT_ENHANCEMENT_ONOFFn"),
    OPERATION(GET_DYNAMIC_CONTRAST_ENHANCEMENT_ON_OFF, GetDynamicContrastEnhancementOnOff)
        .sendTrace("Send Getsoundauto on off \n")
        .receiveTrace("GetDynamicContrastEnhancementOnOffonoff\n"),
    OPERATION(GET_MFC_MODE, GetMFCMode),
    OPERATION(SET_MFC_MODE, SetMFCMode),
    OPERATION(GET_MFC_LEVEL, GetMFCLevel),
    OPERATION(SET_MFC_LEVEL, SetMFCLevel),
    OPERATION(GET_DLC_MODE, GetDLCMode),
    OPERATION(SET_DLC_MODE, SetDLCMode),
    // The service may fill 16 entries whatever the count.
    OPERATION(GET_DLC_LUM_ARRAY, GetDLCLumArray)
        .request(word(1))
        .reply(words<uint16_t>(2).sizedBy(1).withRoomFor(16 * sizeof(uint16_t)), result),
    OPERATION(GET_PQ_OPTION, GetPQOption),
    OPERATION(SET_PQ_OPTION, SetPQOption),
    OPERATION(SET_MPEG_NR, SetMPEG_NR),
    OPERATION(GET_MPEG_NR, GetMPEG_NR),
    OPERATION(SET_FILM_MODE_ON_OFF, SetFilmModeOnOff),
    OPERATION(GET_FILM_MODE_ON_OFF, GetFilmModeOnOff),
    OPERATION(SET_ZESTREL_ON_OFF, SetZestrelOnOff),
    OPERATION(GET_ZESTREL_ON_OFF, GetZestrelOnOff),
};

}  // namespace qxapi
