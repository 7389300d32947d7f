// Messages between applications, the browser and the DLNA player.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

// The odd trace texts, borrowed or misspelt, are those of the deployed logs.
constexpr Description kApplicationsOperations[] = {
    OPERATION(GET_COMMON_MSG_BY_REMOTE, GetCommonMsgByRemote)
        .reply(block(1).ofSize(sizeof(Common_Msg_t)), word(2), result),
    // The whole message travels, whatever its length.
    OPERATION(SET_COMMON_MSG_BY_INTERNAL, SetCommonMsgByInternal)
        .request(block(1).ofSize(sizeof(Common_Msg_t)), word(2)),
    OPERATION(GET_COMMON_MSG_BY_INTERNAL, GetCommonMsgByInternal)
        .reply(block(1).ofSize(sizeof(Common_Msg_t)), word(2), result),
    OPERATION(SET_COMMON_MSG_BY_REMOTE, SetCommonMsgByRemote).request(block(1).ofSize(sizeof(Common_Msg_t)), word(2)),
    OPERATION(GET_FOCUS_APP_NAME, GetFocusAppName).reply(block(1).ofSize(sizeof(Name_Text_t)), result),
    OPERATION(SET_NAVRIX_MOUSE_MODE, SetNavrixMouseMode),
    OPERATION(INCREASE_REMOTE_WAIT_CNT, IncreaseRemoteWaitCnt),
    OPERATION(GET_MODEL_NAME, GetModelName)
        .reply(block(1).ofSize(sizeof(Name_Text_t)), result)
        .sendTrace("GetModelName\n")
        .receiveTrace("GetModelName\n"),
    OPERATION(GET_DLNA_SLIDE_SHOW_TIME, GetDlnaSlideShowTime),
    OPERATION(SET_DLNA_SLIDE_SHOW_TIME, SetDlnaSlideShowTime),
    OPERATION(GET_DLNA_PHOTO_REPEAT_MODE, GetDlnaPhotoRepeatMode),
    OPERATION(GET_DLNA_MOVIE_REPEAT_MODE, GetDlnaMovieRepeatMode),
    OPERATION(GET_DLNA_MUSIC_REPEAT_MODE, GetDlnaMusicRepeatMode),
    OPERATION(GET_IS_NAVRIX_LAUNCHED, GetIsNavrixLaunched)
        .sendTrace("Send GetIsRoviLaunched\n")
        .receiveTrace("Receive PVR_ISROVI_LAUNCHED\n"),
};

}  // namespace qxapi
