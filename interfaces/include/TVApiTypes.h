/* The records, enumerations and callback types that operations carry. Valid C99 and C++. */
#pragma once

#include <TVApiCommon.h>
#include <stdbool.h>
#include <stdint.h>

/* Blocks of a fixed size that the operations take as plain pointers. */

typedef char Channel_Code_t[50];
typedef char Common_Msg_t[4096];
typedef char Name_Text_t[100];
typedef unsigned char Eth_Mac_t[6];
typedef unsigned char Mac_Text_t[18];
typedef unsigned char Vastel_Key_In_t[40];
typedef unsigned char Vastel_Key_Out1_t[37];
typedef unsigned char Vastel_Key_Out2_t[32];
typedef unsigned char Vastel_Key_Out3_t[256];

/* Records whose content only the TV service defines. They travel whole. */

// clang-format off
typedef struct CHANNEL_LIST_t           { unsigned char bytes[82]; }   CHANNEL_LIST_t;
typedef struct Channel_List_Tablet_t    { unsigned char bytes[94]; }   Channel_List_Tablet_t;
typedef struct Feature_Desc_t           { unsigned char bytes[143]; }  Feature_Desc_t;
typedef struct Local_Info_t             { unsigned char bytes[4]; }    Local_Info_t;
typedef struct ST_QXAPI_CSP_INFO        { unsigned char bytes[4102]; } ST_QXAPI_CSP_INFO;
typedef struct ST_QXAPI_QUERY_PROG_INFO { unsigned char bytes[12]; }   ST_QXAPI_QUERY_PROG_INFO;
typedef struct ST_QXAPI_RTN_PROG_INFO   { unsigned char bytes[8968]; } ST_QXAPI_RTN_PROG_INFO;
typedef struct ST_QXAPI_TSB_PLACE       { unsigned char bytes[2084]; } ST_QXAPI_TSB_PLACE;
typedef struct dtv_av_settings_t        { unsigned char bytes[36]; }   dtv_av_settings_t;
// clang-format on

/** A text that fills its field has no terminator. */
typedef struct Internal_Storage_t {
    char Pro[20];
    char rovi[20];
    char CSP[20];
    char title[20];
} Internal_Storage_t;

/** A text that fills its field has no terminator. */
typedef struct Channel_Info_t {
    char number[10];
    unsigned char Show;
    unsigned char Type;
    char name[30];
} Channel_Info_t;

#ifdef __cplusplus
namespace kapi_video {
#endif

typedef struct ST_KAPI_VIDEO_WINDOW_TYPE {
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
} ST_KAPI_VIDEO_WINDOW_TYPE;

#ifdef __cplusplus
}  // namespace kapi_video
using kapi_video::ST_KAPI_VIDEO_WINDOW_TYPE;
#endif

/*
 * The records of the video-call application. Only the TV's decoder knows what their fields mean, so each is named
 * after its offset. An `unsent` field does not travel: the service finds zeros there, and the caller's stays as it is.
 */

typedef struct VideoInfo {
    uint8_t at0;
    uint16_t at2;
    uint8_t at4;
    uint16_t at6[6];
} VideoInfo;

typedef struct VDEC_InitParam {
    uint32_t at0;
    uint8_t unsent4[8];
    uint32_t at12[8];
    uint8_t unsent44[12];
    uint32_t at56[3];
    uint8_t unsent68[52];
    uint8_t at120[5];
    uint8_t unsent125[11];
} VDEC_InitParam;

typedef struct VDEC_DispInfo {
    uint16_t at0[2];
    uint32_t at4;
    uint8_t at8;
    uint8_t unsent9[5];
    uint16_t at14[4];
    uint8_t unsent22[2];
} VDEC_DispInfo;

typedef struct VDEC_DecCmd {
    uint32_t at0[2];
    uint32_t at8[2];
    uint32_t at16;
} VDEC_DecCmd;

/* The TV service defines the enumerators. Every 32-bit value travels unchanged. */

#ifdef __cplusplus
enum EN_DTV_DEVICE_DEMOD_TYPE : int32_t {};
enum EN_DTV_CAB_CONSTEL_TYPE : int32_t {};
enum RF_CHANNEL_BANDWIDTH_E : int32_t {};
enum DTV_VIDEO_ARC_TYPE_E : int32_t {};
#else
typedef int32_t EN_DTV_DEVICE_DEMOD_TYPE;
typedef int32_t EN_DTV_CAB_CONSTEL_TYPE;
typedef int32_t RF_CHANNEL_BANDWIDTH_E;
typedef int32_t DTV_VIDEO_ARC_TYPE_E;
#endif

typedef void (*SignalChangeCB_t)(unsigned char state);
typedef void (*LastMinTimeCB_t)(int value);
