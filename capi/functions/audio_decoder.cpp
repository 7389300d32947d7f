#include "capi/frame.h"

using namespace qxapi;

int QXApi_MMAGetAudioInfo(int first, int second, int* info) {
    return callClient(&TVApi::MMAGetAudioInfo, first, second, required(info));
}
int QXApi_MMA_Init() { return callClient(&TVApi::MMA_Init); }
int QXApi_MMA_Exit() { return callClient(&TVApi::MMA_Exit); }
int QXApi_MMA_ForceAudioDecoder(int first, int second) {
    return callClient(&TVApi::MMA_ForceAudioDecoder, first, second);
}
int QXApi_MMA_FreeAudioDecoder(int value) { return callClient(&TVApi::MMA_FreeAudioDecoder, value); }
int QXApi_MMA_AllocAudioDecoder(int value, int* decoder) {
    return callClient(&TVApi::MMA_AllocAudioDecoder, value, decoder);
}
int QXApi_MMA_AudioControl(int first, int second) { return callClient(&TVApi::MMA_AudioControl, first, second); }
int QXApi_MMA_checkAudioDataRequest(int value, unsigned long* first, unsigned long* second) {
    return callClient(&TVApi::MMA_checkAudioDataRequest, value, first, second);
}
int QXApi_MMA_informAudioDataReady(int first, unsigned long second) {
    return callClient(&TVApi::MMA_informAudioDataReady, first, second);
}
int QXApi_MMA_checkAudioPlayDone(int value) { return callClient(&TVApi::MMA_checkAudioPlayDone, value); }
int QXApi_MMA_setAudioParam(int first, int second, unsigned long third) {
    return callClient(&TVApi::MMA_setAudioParam, first, second, third);
}
