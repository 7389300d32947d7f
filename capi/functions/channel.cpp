#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetCurrentSource(int* source) { return callClient(&TVApi::GetCurrentSource, required(source)); }

int TVApi_GetCurrentSource(int* source) {
    return inFrame([&] { return QXApi_GetCurrentSource(source); }, required(source));
}

int QXApi_GetSignalState(unsigned char* state) { return callClient(&TVApi::GetSignalState, required(state)); }
int QXApi_IsScanning() { return callClient(&TVApi::IsScanning); }
int QXApi_IsOADRunning() { return callClient(&TVApi::IsOADRunning); }
int TVApi_ChannelChange(unsigned char value) { return callClient(&TVApi::ChannelChange, value); }
int TVApi_ChannelSelectByDigit(int digit) { return callClient(&TVApi::ChannelSelectByDigit, digit); }
int TVApi_ChannelSelectByParameters(int length, const unsigned char* data) {
    return callClient(&TVApi::ChannelSelectByParameters, length, required(data));
}
int TVApi_GetCurrentChannelStatus(int length, unsigned char* buffer) {
    return callClient(&TVApi::GetCurrentChannelStatus, length, required(buffer));
}
int TVApi_SourceSwitch(unsigned char value) { return callClient(&TVApi::SourceSwitch, value); }
int TVApi_SourceSelect(int source) { return callClient(&TVApi::SourceSelect, source); }
int TVApi_MiddlewareModuleSelect(int value, int length, unsigned char* data) {
    return callClient(&TVApi::MiddlewareModuleSelect, value, length, data);
}
int TVApi_GetCurrentModuleStatus(int* status) { return callClient(&TVApi::GetCurrentModuleStatus, required(status)); }
int TVApi_TransferRemoteKey(int length, unsigned char* data) {
    return callClient(&TVApi::TransferRemoteKey, length, data);
}
int TVApi_SetModuleMenuOnOff(unsigned char on) { return callClient(&TVApi::SetModuleMenuOnOff, on); }
int TVApi_SetAntennaPower(unsigned char power) { return callClient(&TVApi::SetAntennaPower, power); }
int TVApi_GetAntennaPower(unsigned char* power) { return callClient(&TVApi::GetAntennaPower, required(power)); }
int TVApi_SetAntennaType(int type) { return callClient(&TVApi::SetAntennaType, type); }
int TVApi_GetAntennaType(int* type) { return callClient(&TVApi::GetAntennaType, required(type)); }
int TVApi_SetOADOnOff(unsigned char on) { return callClient(&TVApi::SetOADOnOff, on); }
int TVApi_GetOADOnOff(unsigned char* on) { return callClient(&TVApi::GetOADOnOff, required(on)); }
int TVApi_IsOADScanStatus(unsigned char* status) { return callClient(&TVApi::IsOADScanStatus, required(status)); }
int TVApi_IsOADDownloading(unsigned char* downloading) {
    return callClient(&TVApi::IsOADDownloading, required(downloading));
}
int TVApi_ScanChannel(int value, int length, unsigned char* data) {
    return callClient(&TVApi::ScanChannel, value, length, data);
}
int TVApi_GetVideoInfo(int length, unsigned char* buffer) {
    return callClient(&TVApi::GetVideoInfo, length, required(buffer));
}
int TVApi_SetColorSystem(int key, int value) { return callClient(&TVApi::SetColorSystem, key, value); }
int TVApi_GetColorSystem(int key, int* value) { return callClient(&TVApi::GetColorSystem, key, required(value)); }
int TVApi_SetCountry(int country) { return callClient(&TVApi::SetCountry, country); }
int TVApi_GetCountry(int* country) { return callClient(&TVApi::GetCountry, required(country)); }
int TVApi_SetCableOperator(int value) { return callClient(&TVApi::SetCableOperator, value); }
int TVApi_GetCableOperator(int* value) { return callClient(&TVApi::GetCableOperator, required(value)); }
