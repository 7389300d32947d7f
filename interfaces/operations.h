// Every operation of ITVApi by its code. Each is described once, in the file of its family.
#pragma once

#include "operations/applications.h"
#include "operations/audio.h"
#include "operations/audio_decoder.h"
#include "operations/channel.h"
#include "operations/dtv.h"
#include "operations/epg.h"
#include "operations/factory.h"
#include "operations/geometry.h"
#include "operations/network.h"
#include "operations/picture.h"
#include "operations/picture_quality.h"
#include "operations/preferences.h"
#include "operations/pvr.h"
#include "operations/sound.h"
#include "operations/system.h"
#include "operations/tablet.h"
#include "operations/video_3d.h"
#include "operations/video_call.h"

namespace qxapi {

/** For the compiler only. */
constexpr auto kDescriptions = byCode<kCodeCount>({
    kApplicationsOperations,
    kAudioDecoderOperations,
    kAudioOperations,
    kChannelOperations,
    kDtvOperations,
    kEpgOperations,
    kFactoryOperations,
    kGeometryOperations,
    kNetworkOperations,
    kPictureOperations,
    kPictureQualityOperations,
    kPreferencesOperations,
    kPvrOperations,
    kSoundOperations,
    kSystemOperations,
    kTabletOperations,
    kVideo3DOperations,
    kVideoCallOperations,
});

constexpr auto kOperations = compiled<kDescriptions>(std::make_index_sequence<kCodeCount>());

}  // namespace qxapi
