#include "capi/frame.h"

using namespace qxapi;

int TVApi_GetAtvCurrentFrequency(unsigned long* frequency) {
    return callClient(&TVApi::GetAtvCurrentFrequency, required(frequency));
}
int TVApi_GetDtvVHFFlag(int value, unsigned char* firstFlag, unsigned char* secondFlag) {
    return callClient(&TVApi::GetDtvVHFFlag, value, required(firstFlag), required(secondFlag));
}
int TVApi_DtvDmodOpen(EN_DTV_DEVICE_DEMOD_TYPE type) { return callClient(&TVApi::DtvDmodOpen, type); }
int TVApi_DtvDmodStartScan(EN_DTV_DEVICE_DEMOD_TYPE type, int first, int second, EN_DTV_CAB_CONSTEL_TYPE constellation,
                           RF_CHANNEL_BANDWIDTH_E bandwidth) {
    return callClient(&TVApi::DtvDmodStartScan, type, first, second, constellation, bandwidth);
}
int TVApi_DtvDmodGetbert(int* errorRate) { return callClient(&TVApi::DtvDmodGetbert, required(errorRate)); }
int TVApi_DtvDmodGetsignalquality(int* quality) {
    return callClient(&TVApi::DtvDmodGetsignalquality, required(quality));
}
int TVApi_DtvDmodGetsignalstrength(int* strength) {
    return callClient(&TVApi::DtvDmodGetsignalstrength, required(strength));
}
int TVApi_DtvDmodGetconnetstatus(int* status) { return callClient(&TVApi::DtvDmodGetconnetstatus, required(status)); }
int TVApi_DtvDmodClose() { return callClient(&TVApi::DtvDmodClose); }
int TVApi_DtvAvOpen() { return callClient(&TVApi::DtvAvOpen); }
int TVApi_DtvAvStart(const dtv_av_settings_t* settings) { return callClient(&TVApi::DtvAvStart, required(settings)); }
int TVApi_DtvAvStop() { return callClient(&TVApi::DtvAvStop); }
int TVApi_DtvAvTerm() { return callClient(&TVApi::DtvAvTerm); }
int TVApi_DtvSetVideoWindowSize(int first, int second, int third, int fourth) {
    return callClient(&TVApi::DtvSetVideoWindowSize, first, second, third, fourth);
}
int TVApi_DtvGetVideoWindowSize(int* first, int* second, int* third, int* fourth) {
    return callClient(&TVApi::DtvGetVideoWindowSize, required(first), required(second), required(third),
                      required(fourth));
}
int TVApi_DtvSetArcType(DTV_VIDEO_ARC_TYPE_E type) { return callClient(&TVApi::DtvSetArcType, type); }
int TVApi_DtvGetArcType(int* type) { return callClient(&TVApi::DtvGetArcType, type); }
int TVApi_GetDtvRFNumber(int value, int* number) { return callClient(&TVApi::GetDtvRFNumber, value, required(number)); }
