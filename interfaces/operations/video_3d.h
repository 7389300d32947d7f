// 3D video.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Description kVideo3DOperations[] = {
    OPERATION(GET_V3D_DISP_3D_FORMAT, GetV3DDisp3DFormat),
    OPERATION(SET_V3D_DISP_3D_FORMAT, SetV3DDisp3DFormat),
    OPERATION(GET_V3D_DISP_2D_FORMAT, GetV3DDisp2DFormat),
    OPERATION(SET_V3D_DISP_2D_FORMAT, SetV3DDisp2DFormat),
    OPERATION(GET_V3D_DISP_MODE, GetV3DDispMode),
    OPERATION(SET_V3D_DISP_MODE, SetV3DDispMode),
    OPERATION(GET_V3D_ASPECT_RATIO, GetV3DAspectRatio),
    OPERATION(SET_V3D_ASPECT_RATIO, SetV3DAspectRatio),
    OPERATION(GET_V3D_LR_SWAP, GetV3DLRSwap),
    OPERATION(SET_V3D_LR_SWAP, SetV3DLRSwap),
    OPERATION(GET_V3D_DEPTH, GetV3DDepth),
    OPERATION(SET_V3D_DEPTH, SetV3DDepth).request(word(1).cutTo16Bits()),
    OPERATION(GET_HW2D_TO_3D_PARAMETERS, GetHW2DTo3DParameters).request(word(1)).reply(block(2).sizedBy(1), result),
    OPERATION(SET_HW2D_TO_3D_PARAMETERS, SetHW2DTo3DParameters).request(word(1), block(2).sizedBy(1)),
    OPERATION(SET_V3D_IN_TIMING, SetV3DInTiming),
    OPERATION(GET_V3D_AUTO_START_SETTING, GetV3DAutoStartSetting),
    OPERATION(SET_V3D_AUTO_START_SETTING, SetV3DAutoStartSetting),
    OPERATION(GET_V3D_AUTO_DETECT_3D_FORMAT, GetV3DAutoDetect3DFormat),
    OPERATION(SET_V3D_MM_STOP_HANDLER, SetV3DMMStopHandler).request(zero).noResultTrace(),
    OPERATION(SET_V3D_PLAYBACK_MODE, SetV3DPlaybackMode).noResultTrace(),
    OPERATION(APPLY_VUDU_3D, ApplyVudu3D),
};

}  // namespace qxapi
