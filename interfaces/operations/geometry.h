// Where the picture lies on the panel.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

inline void traceWindow(const char* title, const ST_KAPI_VIDEO_WINDOW_TYPE& window) {
    TRACE_DETAIL("%s:x:%d y:%d width:%d height:%d \n", title, window.x, window.y, window.width, window.height);
}

inline void traceWindows(Call& call) {
    traceWindow("CropWin", *call.pointer<ST_KAPI_VIDEO_WINDOW_TYPE>(1));
    traceWindow("DispWin", *call.pointer<ST_KAPI_VIDEO_WINDOW_TYPE>(2));
}

constexpr Extras kAdjustWindow{.afterReply = traceWindows};

constexpr Description kGeometryOperations[] = {
    OPERATION(LOCK_DISP_WINDOW_SIZE, LockDispWindowSize)
        .request(word(1), word(3), block(2).sizedBy(3))
        .sendTrace("Send LOCK_DISPLAY_WINDOW\n"),
    OPERATION(SET_HORIZONTAL_POSITION, SetHorizontalPosition),
    OPERATION(GET_HORIZONTAL_POSITION, GetHorizontalPosition),
    OPERATION(SET_VERTICAL_POSITION, SetVerticalPosition),
    OPERATION(GET_VERTICAL_POSITION, GetVerticalPosition),
    OPERATION(SET_HORIZONTAL_SIZE, SetHorizontalSize),
    OPERATION(GET_HORIZONTAL_SIZE, GetHorizontalSize),
    OPERATION(SET_VERTICAL_SIZE, SetVerticalSize),
    OPERATION(GET_VERTICAL_SIZE, GetVerticalSize),
    OPERATION(SET_SCREEN_PHASE, SetScreenPhase),
    OPERATION(GET_SCREEN_PHASE, GetScreenPhase),
    OPERATION(SET_AUTO_ADJUST, SetAutoAdjust),
    OPERATION(GET_PANEL_SIZE, GetPanelSize).receiveTrace("Receive GET_PANEL_SIZE\n"),
    OPERATION(ADJUST_WINDOW, AdjustWindow)
        .request(record(1), record(2))
        .reply(words<uint16_t>(1).ofSize(4), words<uint16_t>(2).ofSize(4), result)
        .with(kAdjustWindow),
};

}  // namespace qxapi
