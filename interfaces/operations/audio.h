// Audio routing, mute and volume, and the audio processor.
#pragma once

#include <cstdio>

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Extras kSetAudioDevice{
    .beforeSend = [](Call&) { std::puts("~~ [BpTVApi][client][SetAudioDevice]"); },
    .onArrival = [](Call&) { std::puts("~~ [ITVApi][onTransact]/SET_AUDIO_DEVICE/"); },
};

constexpr Extras kSetAudioMute{
    .beforeSend = [](Call&) { std::puts("~~ [client][BpTVApi::SetAudioMute]"); },
    .onArrival = [](Call&) { std::puts("~~ [client][ITVApi::onTransact]/SET_AUDIO_MUTE/"); },
};

constexpr Extras kSetAudioVolume{
    .beforeSend = [](Call&) { std::puts("~~ (client)[ITVApi][BpTVApi::SetAudioVolume] \r"); },
    .beforeService =
        [](Call& call) {
            std::printf("~~ (client)[ITVApi][BnTVApi::onTransact]/SET_AUDIO_VOLUME/ vol = %d\n", call.value(1));
        },
};

// With command 1 the other three parameters are addresses, and PcmControl travels as if it were declared so.
constexpr LayoutDraft kPcmQuery(kSignature<int, int*, int*, int*>);

constexpr Extras kPcmControl{
    .otherLayout =
        [](int command) { return command == 1 ? &kLayout<kPcmQuery.request(), kPcmQuery.reply()> : nullptr; },
};

constexpr Description kAudioOperations[] = {
    OPERATION(GET_AUDIO_DEVICE, GetAudioDevice),
    OPERATION(SET_AUDIO_DEVICE, SetAudioDevice).with(kSetAudioDevice),
    OPERATION(GET_AUDIO_SOURCE, GetAudioSource),
    OPERATION(SET_AUDIO_SOURCE, SetAudioSource),
    OPERATION(GET_AUDIO_MUTE, GetAudioMute),
    OPERATION(SET_AUDIO_MUTE, SetAudioMute).with(kSetAudioMute),
    OPERATION(SET_AUDIO_MUTE_DURING_LIMITED_TIME, SetAudioMuteDuringLimitedTime),
    OPERATION(GET_AUDIO_VOLUME, GetAudioVolume),
    OPERATION(SET_AUDIO_VOLUME, SetAudioVolume).with(kSetAudioVolume),
    OPERATION(SET_PEQ, SetPEQ),
    OPERATION(SET_AUDIO_CAPTURE_SOURCE, SetAudioCaptureSource),
    OPERATION(GET_KTV_INFO, GetKTVInfo).receiveTrace(kSilent),
    OPERATION(SET_KTV_INFO, SetKTVInfo),
    OPERATION(DMA_CONTROL, DMAControl).receiveTrace(kSilent),
    OPERATION(PCM_CONTROL, PcmControl).with(kPcmControl),
    OPERATION(SET_MPEGINFO, SetMpeginfo),
    OPERATION(SET_ABSOLUTE_VOLUME, SetAbsoluteVolume),
    OPERATION(SET_AUDIO_DEVICE_VOLUME, SetAudioDeviceVolume),
};

}  // namespace qxapi
