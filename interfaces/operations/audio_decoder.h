// The multimedia audio decoder.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Description kAudioDecoderOperations[] = {
    OPERATION(MMA_GET_AUDIO_INFO, MMAGetAudioInfo),
    OPERATION(MMA_INIT, MMA_Init),
    OPERATION(MMA_EXIT, MMA_Exit),
    OPERATION(MMA_FORCE_AUDIO_DECODER, MMA_ForceAudioDecoder),
    OPERATION(MMA_FREE_AUDIO_DECODER, MMA_FreeAudioDecoder).receiveTrace("Receive MMA_FREE_AUDIO_DECODER\n"),
    OPERATION(MMA_ALLOCATE_AUDIO_DECODER, MMA_AllocAudioDecoder).receiveTrace("Receive MMA_ALLOCATE_AUDIO_DECODER\n"),
    OPERATION(MMA_AUDIO_CONTROL, MMA_AudioControl).receiveTrace("Receive MMA_AUDIO_CONTROL\n"),
    OPERATION(MMA_CHECK_AUDIO_DATA_REQUEST, MMA_checkAudioDataRequest)
        .receiveTrace("Receive MMA_CHECK_AUDIO_DATA_REQUEST\n"),
    OPERATION(MMA_INFORM_AUDIO_DATA_READY, MMA_informAudioDataReady)
        .receiveTrace("Receive MMA_INFORM_AUDIO_DATA_READY\n"),
    OPERATION(MMA_CHECK_AUDIO_PLAYDONE, MMA_checkAudioPlayDone).receiveTrace("Receive MMA_CHECK_AUDIO_PLAYDONE\n"),
    OPERATION(MMA_SETAUDIOPARAM, MMA_setAudioParam).receiveTrace("Receive MMA_SETAUDIOPARAM\n"),
};

}  // namespace qxapi
