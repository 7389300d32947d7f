#include "records.h"

#include <cstddef>
#include <cstdio>

// Deployed services and applications share these sizes and offsets.

static_assert(sizeof(CHANNEL_LIST_t) == 82 && sizeof(Channel_List_Tablet_t) == 94 && sizeof(Feature_Desc_t) == 143);
static_assert(sizeof(Local_Info_t) == 4 && sizeof(ST_QXAPI_CSP_INFO) == 4102 && sizeof(ST_QXAPI_TSB_PLACE) == 2084);
static_assert(sizeof(ST_QXAPI_QUERY_PROG_INFO) == 12 && sizeof(ST_QXAPI_RTN_PROG_INFO) == 8968);
static_assert(sizeof(dtv_av_settings_t) == 36);

static_assert(sizeof(Internal_Storage_t) == 80 && offsetof(Internal_Storage_t, rovi) == 20 &&
              offsetof(Internal_Storage_t, CSP) == 40 && offsetof(Internal_Storage_t, title) == 60);
static_assert(sizeof(Channel_Info_t) == 42 && offsetof(Channel_Info_t, Show) == 10 &&
              offsetof(Channel_Info_t, Type) == 11 && offsetof(Channel_Info_t, name) == 12);
static_assert(sizeof(ST_KAPI_VIDEO_WINDOW_TYPE) == 8 && offsetof(ST_KAPI_VIDEO_WINDOW_TYPE, y) == 2 &&
              offsetof(ST_KAPI_VIDEO_WINDOW_TYPE, width) == 4 && offsetof(ST_KAPI_VIDEO_WINDOW_TYPE, height) == 6);
static_assert(sizeof(VideoInfo) == 18 && offsetof(VideoInfo, at2) == 2 && offsetof(VideoInfo, at4) == 4 &&
              offsetof(VideoInfo, at6) == 6);
static_assert(sizeof(VDEC_InitParam) == 136 && offsetof(VDEC_InitParam, at12) == 12 &&
              offsetof(VDEC_InitParam, at56) == 56 && offsetof(VDEC_InitParam, at120) == 120);
static_assert(sizeof(VDEC_DispInfo) == 24 && offsetof(VDEC_DispInfo, at4) == 4 && offsetof(VDEC_DispInfo, at8) == 8 &&
              offsetof(VDEC_DispInfo, at14) == 14);
static_assert(sizeof(VDEC_DecCmd) == 20 && offsetof(VDEC_DecCmd, at8) == 8 && offsetof(VDEC_DecCmd, at16) == 16);

namespace qxapi {

void printInternalStorage(const char* heading, const Internal_Storage_t* record) {
    if (!record) return;
    std::printf("\r\n~~ %s CSP= %.20s, Pro= %.20s, rovi = %.20s, title = %.20s\r\n", heading, record->CSP, record->Pro,
                record->rovi, record->title);
}

}  // namespace qxapi
