/* Factory options, customer data, SPI flash and EEPROM. */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_GetFactoryOption(int option, int* value);
int QXApi_SetFactoryOption(int option, int value);

/** The keys are terminated texts. */
int QXApi_GetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                          unsigned char* buffer);

/** The keys are terminated texts. */
int QXApi_SetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                          const unsigned char* data);

int QXApi_GetSPIFlashInfo(int length, unsigned char* buffer);
int QXApi_ReadSPIFlash(int offset, int length, unsigned char* buffer);
int QXApi_WriteSPIFlash(int offset, int length, const unsigned char* data);
int QXApi_ReadEeprom(int offset, int length, unsigned char* buffer);
int QXApi_WriteEeprom(int offset, int length, const unsigned char* data);

QXAPI_END_C
