/*
 * The video-call application and its decoder.
 *
 * `outcome` receives 1 if the service sets nothing. The functions that return a fixed 1 still return `TVAPI_FAIL` when
 * the service does not answer. The operation behind `TVApi_KApi_VDEC_X` is `Skype_VDEC_X`.
 */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int TVApi_SetGopForceWrite(bool on);
int TVApi_SkypeSetBypassMode(bool on);
int TVApi_KApi_VDEC_CheckDispInfoRdy(int* outcome);
int TVApi_KApi_VDEC_SetBlueScreen(int value, int* outcome);
int TVApi_KApi_VDEC_GetDispInfo(int* outcome, VDEC_DispInfo* info);

/** Only reads `parameters`. */
int TVApi_KApi_VDEC_Init(VDEC_InitParam* parameters, int* outcome);

int TVApi_KApi_VDEC_AVSyncOn(int first, int second, int third, int* outcome);
int TVApi_KApi_VDEC_Play(int* outcome);
int TVApi_KApi_VDEC_Pause(int* outcome);
int TVApi_KApi_VDEC_Resume(int* outcome);
int TVApi_KApi_VDEC_Exit(int* outcome);
int TVApi_KApi_VDEC_GetDecQVacancy(int* vacancy);

/** Only reads `command`. */
int TVApi_KApi_VDEC_PushDecQ(VDEC_DecCmd* command, int* outcome);

int TVApi_KApi_VDEC_FireDecCmd(int* outcome);
int TVApi_SkypeFinalSource(void);

/** `type` receives 1 if the service sets nothing. */
int TVApi_SkypeInitialSourceType(int* type);

int TVApi_SkypeSetFullScreen(int first, int second, int third, int fourth);
int TVApi_SkypeSetVideoMute(unsigned char mute);

/** Only reads `info`. */
int TVApi_SkypeChangeResolution(int first, int second, int third, int fourth, VideoInfo* info);

/** Returns 1 whatever the service's result. */
int TVApi_Get_MiuBoundary(int* boundary);

/** Returns 1 whatever the service's result. */
int TVApi_Get_mmap(int id, int* b_is_miu0, int* u32Addr, int* u32Size);

/** Sends `length` bytes of `payload`. Returns 1 for every result but `TVAPI_FAIL`. */
int TVApi_Skype_PushPayLoad(int first, int second, void* payload, int length);

int QXApi_SkypeDmodInit(void);
int QXApi_SkypeDmodFinalize(void);
int QXApi_SkypeStreamingInit(int first, int second);
int QXApi_SkypeStreamingFeed(int length, void* data);
int QXApi_SkypeGetOsdLanguage(int* language);
int QXApi_EnterSkypeSoundSetting(void);
int QXApi_ExitSkypeSoundSetting(void);
int QXApi_GetSkypeSoundSetting(int key, int* value);

QXAPI_END_C
