#include "capi/frame.h"

using namespace qxapi;

int QXApi_GetFactoryOption(int option, int* value) {
    return callClient(&TVApi::GetFactoryOption, option, required(value));
}
int QXApi_SetFactoryOption(int option, int value) { return callClient(&TVApi::SetFactoryOption, option, value); }
int QXApi_GetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                          unsigned char* buffer) {
    return callClient(&TVApi::GetCustomerData, required(firstKey), required(secondKey), length, required(buffer));
}
int QXApi_SetCustomerData(const unsigned char* firstKey, const unsigned char* secondKey, int length,
                          const unsigned char* data) {
    return callClient(&TVApi::SetCustomerData, required(firstKey), required(secondKey), length, required(data));
}
int QXApi_GetSPIFlashInfo(int length, unsigned char* buffer) {
    return callClient(&TVApi::GetSPIFlashInfo, length, required(buffer));
}
int QXApi_ReadSPIFlash(int offset, int length, unsigned char* buffer) {
    return callClient(&TVApi::ReadSPIFlash, offset, length, required(buffer));
}
int QXApi_WriteSPIFlash(int offset, int length, const unsigned char* data) {
    return callClient(&TVApi::WriteSPIFlash, offset, length, required(data));
}
int QXApi_ReadEeprom(int offset, int length, unsigned char* buffer) {
    return callClient(&TVApi::ReadEeprom, offset, length, required(buffer));
}
int QXApi_WriteEeprom(int offset, int length, const unsigned char* data) {
    return callClient(&TVApi::WriteEeprom, offset, length, required(data));
}
