// Time, languages, subtitles and the HDMI mode.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Description kPreferencesOperations[] = {
    OPERATION(SET_TIME_ZONE, SetTimeZone),
    OPERATION(GET_TIME_ZONE, GetTimeZone),
    OPERATION(GET_TIME_OFFSET_FROM_CURRENT_TIME_ZONE, GetTimeOffsetFromCurrentTimeZone),
    OPERATION(SET_SYNC_TIME_ON_OFF, SetSyncTimeOnOff),
    OPERATION(GET_SYNC_TIME_ON_OFF, GetSyncTimeOnOff),
    OPERATION(SET_OSD_LANGUAGE, SetOSDLanguage),
    OPERATION(GET_OSD_LANGUAGE, GetOSDLanguage),
    OPERATION(SET_AUDIO_LANGUAGE, SetAudioLanguage),
    OPERATION(GET_AUDIO_LANGUAGE, GetAudioLanguage),
    OPERATION(SET_SUBTITLE_LANGUAGE, SetSubtitleLanguage),
    OPERATION(GET_SUBTITLE_LANGUAGE, GetSubtitleLanguage),
    OPERATION(SET_SUBTITLE_ON_OFF, SetSubtitleOnOff),
    OPERATION(GET_SUBTITLE_ON_OFF, GetSubtitleOnOff),
    OPERATION(SET_HEARING_IMPAIRED_ON_OFF, SetHearingImpairedOnOff),
    OPERATION(GET_HEARING_IMPAIRED_ON_OFF, GetHearingImpairedOnOff),
    OPERATION(SET_HDMI_MODE, SetHDMIMode),
    OPERATION(GET_HDMI_MODE, GetHDMIMode),
};

}  // namespace qxapi
