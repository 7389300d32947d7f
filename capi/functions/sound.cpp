#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetSoundMode(int* mode) { return callClient(&TVApi::GetSoundMode, required(mode)); }
int QXApi_SetSoundMode(int mode) { return callClient(&TVApi::SetSoundMode, mode); }
int QXApi_SetSoundOutputMode(int mode) { return callClient(&TVApi::SetSoundOutputMode, mode); }
int QXApi_GetBass(int* bass) { return callClient(&TVApi::GetBass, required(bass)); }
int QXApi_SetBass(int bass) { return callClient(&TVApi::SetBass, bass); }
int QXApi_GetTreble(int* treble) { return callClient(&TVApi::GetTreble, required(treble)); }
int QXApi_SetTreble(int treble) { return callClient(&TVApi::SetTreble, treble); }
int QXApi_GetBalance(int* balance) { return callClient(&TVApi::GetBalance, required(balance)); }
int QXApi_SetBalance(int balance) { return callClient(&TVApi::SetBalance, balance); }
int QXApi_GetSoundEffectType(int* type) { return callClient(&TVApi::GetSoundEffectType, required(type)); }
int QXApi_SetSoundEffectType(int type) { return callClient(&TVApi::SetSoundEffectType, type); }
int QXApi_GetSoundEffectOnoff(unsigned char* on) { return callClient(&TVApi::GetSoundEffectOnoff, required(on)); }
int QXApi_SetSoundEffectOnoff(unsigned char on) { return callClient(&TVApi::SetSoundEffectOnoff, on); }
int QXApi_GetSoundEffectOption(int option, int* value) {
    return callClient(&TVApi::GetSoundEffectOption, option, required(value));
}
int QXApi_SetSoundEffectOption(int option, int value) {
    return callClient(&TVApi::SetSoundEffectOption, option, value);
}
int QXApi_SetSoundAutoOnOff(unsigned char on) { return callClient(&TVApi::SetSoundAutoOnOff, on); }
int QXApi_GetSoundAutoOnOff(unsigned char* on) { return callClient(&TVApi::GetSoundAutoOnOff, on); }
int TVApi_SetSPDIFMode(int value) { return callClient(&TVApi::SetSPDIFMode, value); }
int TVApi_GetSPDIFMode(int* value) { return callClient(&TVApi::GetSPDIFMode, required(value)); }
int TVApi_SetSpeakerDelay(int delay) { return callClient(&TVApi::SetSpeakerDelay, delay); }
int TVApi_GetSpeakerDelay(int* delay) { return callClient(&TVApi::GetSpeakerDelay, required(delay)); }
int TVApi_SetSPDIFDelay(int value) { return callClient(&TVApi::SetSPDIFDelay, value); }
int TVApi_GetSPDIFDelay(int* value) { return callClient(&TVApi::GetSPDIFDelay, required(value)); }
