/* Sources, modules, channels and their scan, the antenna and over-the-air download. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetCurrentSource(int* source);

/** The same as `QXApi_GetCurrentSource`. */
int TVApi_GetCurrentSource(int* source);

int QXApi_GetSignalState(unsigned char* state);
int QXApi_IsScanning(void);
int QXApi_IsOADRunning(void);
int TVApi_ChannelChange(unsigned char value);
int TVApi_ChannelSelectByDigit(int digit);
int TVApi_ChannelSelectByParameters(int length, const unsigned char* data);
int TVApi_GetCurrentChannelStatus(int length, unsigned char* buffer);
int TVApi_SourceSwitch(unsigned char value);
int TVApi_SourceSelect(int source);
int TVApi_MiddlewareModuleSelect(int value, int length, unsigned char* data);
int TVApi_GetCurrentModuleStatus(int* status);
int TVApi_TransferRemoteKey(int length, unsigned char* data);
int TVApi_SetModuleMenuOnOff(unsigned char on);
int TVApi_SetAntennaPower(unsigned char power);
int TVApi_GetAntennaPower(unsigned char* power);
int TVApi_SetAntennaType(int type);
int TVApi_GetAntennaType(int* type);
int TVApi_SetOADOnOff(unsigned char on);
int TVApi_GetOADOnOff(unsigned char* on);
int TVApi_IsOADScanStatus(unsigned char* status);
int TVApi_IsOADDownloading(unsigned char* downloading);
int TVApi_ScanChannel(int value, int length, unsigned char* data);
int TVApi_GetVideoInfo(int length, unsigned char* buffer);
int TVApi_SetColorSystem(int key, int value);
int TVApi_GetColorSystem(int key, int* value);
int TVApi_SetCountry(int country);
int TVApi_GetCountry(int* country);
int TVApi_SetCableOperator(int value);
int TVApi_GetCableOperator(int* value);

QXAPI_END_C
