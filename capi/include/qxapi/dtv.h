/* The DTV tuner, demodulator and audio/video path. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int TVApi_GetAtvCurrentFrequency(unsigned long* frequency);
int TVApi_GetDtvVHFFlag(int value, unsigned char* firstFlag, unsigned char* secondFlag);
int TVApi_DtvDmodOpen(EN_DTV_DEVICE_DEMOD_TYPE type);
int TVApi_DtvDmodStartScan(EN_DTV_DEVICE_DEMOD_TYPE type, int first, int second, EN_DTV_CAB_CONSTEL_TYPE constellation,
                           RF_CHANNEL_BANDWIDTH_E bandwidth);
int TVApi_DtvDmodGetbert(int* errorRate);
int TVApi_DtvDmodGetsignalquality(int* quality);
int TVApi_DtvDmodGetsignalstrength(int* strength);
int TVApi_DtvDmodGetconnetstatus(int* status);
int TVApi_DtvDmodClose(void);
int TVApi_DtvAvOpen(void);
int TVApi_DtvAvStart(const dtv_av_settings_t* settings);
int TVApi_DtvAvStop(void);
int TVApi_DtvAvTerm(void);
int TVApi_DtvSetVideoWindowSize(int first, int second, int third, int fourth);
int TVApi_DtvGetVideoWindowSize(int* first, int* second, int* third, int* fourth);
int TVApi_DtvSetArcType(DTV_VIDEO_ARC_TYPE_E type);
int TVApi_DtvGetArcType(int* type);
int TVApi_GetDtvRFNumber(int value, int* number);

QXAPI_END_C
