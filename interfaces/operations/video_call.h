// The video-call application and its decoder.
#pragma once

#include <cstdio>

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

inline void printMemoryMap(Call& call) {
    std::printf("ITVApi) id= %d, b_is_miu0= %d ,u32Addr= %d,u32Size = %d\n", call.value(1), *call.pointer<int>(2),
                *call.pointer<int>(3), *call.pointer<int>(4));
}

constexpr Extras kGetMmap{.afterService = printMemoryMap};

constexpr Description kVideoCallOperations[] = {
    OPERATION(SET_GOP_FORCE_WRITE, SetGopForceWrite),
    OPERATION(SKYPE_SET_BYPASS_MODE, SkypeSetBypassMode),
    OPERATION(SKYPE_VDEC_CHECK_DISP_INFO_RDY, Skype_VDEC_CheckDispInfoRdy)
        .reply(word(1).presetTo(1), result)
        .noResultTrace(),
    OPERATION(SKYPE_VDEC_SET_BLUE_SCREEN, Skype_VDEC_SetBlueScreen).reply(word(2).presetTo(1), result),
    OPERATION(SKYPE_VDEC_GET_DISP_INFO, Skype_VDEC_GetDispInfo)
        .reply(FIELD(2, VDEC_DispInfo, at4), FIELD(2, VDEC_DispInfo, at8), FIELD(2, VDEC_DispInfo, at0),
               FIELD(2, VDEC_DispInfo, at14), word(1).presetTo(1), result)
        .receiveTrace(kSilent),
    OPERATION(SKYPE_VDEC_INIT, Skype_VDEC_Init)
        .request(FIELD(1, VDEC_InitParam, at0), FIELD(1, VDEC_InitParam, at12), FIELD(1, VDEC_InitParam, at56),
                 FIELD(1, VDEC_InitParam, at120))
        .reply(word(2).presetTo(1), result)
        .receiveTrace("Receive Skype_VDEC_INIT\n"),
    OPERATION(SKYPE_VDEC_AV_SYNC_ON, Skype_VDEC_AVSyncOn).reply(word(4).presetTo(1), result),
    OPERATION(SKYPE_VDEC_PLAY, Skype_VDEC_Play).reply(word(1).presetTo(1), result),
    OPERATION(SKYPE_VDEC_PAUSE, Skype_VDEC_Pause).reply(word(1).presetTo(1), result),
    OPERATION(SKYPE_VDEC_RESUME, Skype_VDEC_Resume).reply(word(1).presetTo(1), result),
    OPERATION(VDEC_EXIT, Skype_VDEC_Exit).reply(word(1).presetTo(1), result).receiveTrace("Receive VDEC_EXIT\n"),
    OPERATION(SKYPE_VDEC_GET_DEC_Q_VACANCY, Skype_VDEC_GetDecQVacancy)
        .receiveTrace("Receive Skype_VDEC_GET_DEC_QVACANCY\n"),
    OPERATION(SKYPE_VDEC_PUSH_DEC_Q, Skype_VDEC_PushDecQ)
        .request(FIELD(1, VDEC_DecCmd, at0), FIELD(1, VDEC_DecCmd, at16), FIELD(1, VDEC_DecCmd, at8))
        .reply(word(2).presetTo(1), result),
    OPERATION(SKYPE_VDEC_FIRE_DEC_CMD, Skype_VDEC_FireDecCmd).reply(word(1).presetTo(1), result),
    OPERATION(SKYPE_FINAL_SOURCE, SkypeFinalSource),
    OPERATION(SKYPE_INITIAL_SOURCE_TYPE, SkypeInitialSourceType).reply(word(1).presetTo(1), result),
    OPERATION(SKYPE_SET_FULL_SCREEN, SkypeSetFullScreen),
    OPERATION(SKYPE_SET_VIDEO_MUTE, SkypeSetVideoMute),
    // The deployed service expects the first two of `at6` a second time.
    OPERATION(SKYPE_CHANGE_RESOLUTION, SkypeChangeResolution)
        .request(word(1), word(2), word(3), word(4), FIELD(5, VideoInfo, at0), FIELD(5, VideoInfo, at2),
                 FIELD(5, VideoInfo, at4), FIELD(5, VideoInfo, at6), FIELD(5, VideoInfo, at6).ofSize(2)),
    OPERATION(GET_MIU_BOUNDARY, Get_MiuBoundary)
        .reply(word(1))
        .returns(1)
        .receiveTrace("Get Skype MIU boundary \n")
        .noResultTrace(),
    OPERATION(GET_MMAP, Get_mmap)
        .reply(word(2), word(3), word(4))
        .returns(1)
        .receiveTrace("Get Skype MEM map \n")
        .noResultTrace()
        .with(kGetMmap),
    OPERATION(SKYPE_PUSH_PAY_LOAD, Skype_PushPayLoad)
        .request(word(1), word(2), word(4), block(3).sizedBy(4))
        .returns(1)
        .receiveTrace(kSilent)
        .noResultTrace(),
    OPERATION(SKYPE_DMOD_INIT, SkypeDmodInit),
    OPERATION(SKYPE_DMOD_FINALIZE, SkypeDmodFinalize),
    OPERATION(SKYPE_STREAMING_INIT, SkypeStreamingInit),
    OPERATION(SKYPE_STREAMING_FEED, SkypeStreamingFeed).request(word(1), block(2).sizedBy(1)).receiveTrace(kSilent),
    OPERATION(SKYPE_GET_OSD_LANGUAGE, SkypeGetOsdLanguage),
    OPERATION(ENTER_SKYPE_SOUND_SETTING, EnterSkypeSoundSetting),
    OPERATION(EXIT_SKYPE_SOUND_SETTING, ExitSkypeSoundSetting),
    OPERATION(GET_SKYPE_SOUND_SETTING, GetSkypeSoundSetting),
};

}  // namespace qxapi
