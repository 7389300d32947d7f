// Sound settings: modes, tone, effects and delays.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

// The odd trace texts, borrowed or misspelt, are those of the deployed logs.
constexpr Description kSoundOperations[] = {
    OPERATION(GET_SOUND_MODE, GetSoundMode),
    OPERATION(SET_SOUND_MODE, SetSoundMode),
    OPERATION(SET_SOUND_OUTPUT_MODE, SetSoundOutputMode),
    OPERATION(GET_BASS, GetBass),
    OPERATION(SET_BASS, SetBass),
    OPERATION(GET_TREBLE, GetTreble),
    OPERATION(SET_TREBLE, SetTreble),
    OPERATION(GET_BALANCE, GetBalance),
    OPERATION(SET_BALANCE, SetBalance),
    OPERATION(GET_SOUND_EFFECT_TYPE, GetSoundEffectType),
    OPERATION(SET_SOUND_EFFECT_TYPE, SetSoundEffectType),
    OPERATION(GET_SOUND_EFFECT_ONOFF, GetSoundEffectOnoff),
    OPERATION(SET_SOUND_EFFECT_ONOFF, SetSoundEffectOnoff),
    OPERATION(GET_SOUND_EFFECT_OPTION, GetSoundEffectOption),
    OPERATION(SET_SOUND_EFFECT_OPTION, SetSoundEffectOption),
    OPERATION(SET_SOUND_AUTO_ON_OFF, SetSoundAutoOnOff)
        .sendTrace("Send setsoundauto on off \n")
        .receiveTrace("set sound auto onoff\n"),
    OPERATION(GET_SOUND_AUTO_ON_OFF, GetSoundAutoOnOff)
        .sendTrace("Send Getsoundauto on off \n")
        .receiveTrace("get sound auto onoff\n"),
    OPERATION(SET_SPDIF_MODE, SetSPDIFMode),
    OPERATION(GET_SPDIF_MODE, GetSPDIFMode),
    OPERATION(SET_SPEAKER_DELAY, SetSpeakerDelay),
    OPERATION(GET_SPEAKER_DELAY, GetSpeakerDelay),
    OPERATION(SET_SPDIF_DELAY, SetSPDIFDelay),
    OPERATION(GET_SPDIF_DELAY, GetSPDIFDelay),
};

}  // namespace qxapi
