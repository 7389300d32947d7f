#include <android/log.h>

#include "capi/frame.h"

using namespace qxapi;

int QXApi_SetNetwork_Mac(const unsigned char* text, const unsigned char* mac) {
    return callClient(&TVApi::SetNetwork_Mac, required(text), required(mac));
}

int QXApi_GetNetwork_Mac(const unsigned char* text, int length, unsigned char* mac) {
    const auto getTerminated = [&] {
        const int result = client().GetNetwork_Mac(text, length, mac);
        mac[sizeof(Mac_Text_t) - 1] = 0;
        return result;
    };
    return inFrame(getTerminated, required(text), required(mac));
}

int QXApi_SetNetwork_OnOff(const unsigned char* text, unsigned char on) {
    return callClient(&TVApi::SetNetwork_OnOff, required(text), on);
}
int QXApi_GetNetwork_Connect(const unsigned char* text, unsigned char* state) {
    return callClient(&TVApi::GetNetwork_Connect, required(text), state);
}
int QXApi_SetNetwork_IpConfig(const unsigned char* text, int length, const unsigned char* data) {
    return callClient(&TVApi::SetNetwork_IpConfig, required(text), length, required(data));
}
int QXApi_GetNetwork_IpInfo(const unsigned char* text, int length, unsigned char* buffer) {
    return callClient(&TVApi::GetNetwork_IpInfo, required(text), length, required(buffer));
}
int QXApi_SetNetwork_PPPoE_Connect(const unsigned char* first, const unsigned char* second,
                                   const unsigned char* third) {
    return callClient(&TVApi::SetNetwork_PPPoE_Connect, required(first), required(second), required(third));
}
int QXApi_GetNetwork_PPPoE_State(const unsigned char* text, int length, unsigned char* buffer) {
    return callClient(&TVApi::GetNetwork_PPPoE_State, required(text), length, required(buffer));
}
int QXApi_SetNetwork_Wlan_QueryNeighborAps() { return callClient(&TVApi::SetNetwork_Wlan_QueryNeighborAps); }
int QXApi_GetNetwork_Wlan_ApsList(int length, unsigned char* buffer) {
    return callClient(&TVApi::GetNetwork_Wlan_ApsList, length, required(buffer));
}
int QXApi_SetNetwork_Wlan_ConnectAp(const unsigned char* first, const unsigned char* second) {
    return callClient(&TVApi::SetNetwork_Wlan_ConnectAp, required(first), required(second));
}
int QXApi_GetNetwork_Wlan_ConnectState(int length, unsigned char* buffer) {
    return callClient(&TVApi::GetNetwork_Wlan_ConnectState, length, required(buffer));
}
int QXApi_SetNetwork_ProxyConfig(int length, const unsigned char* data) {
    return callClient(&TVApi::SetNetwork_ProxyConfig, length, required(data));
}
int QXApi_GetNetwork_ProxyInfo(int length, unsigned char* buffer) {
    return callClient(&TVApi::GetNetwork_ProxyInfo, length, required(buffer));
}
int QXApi_SetNetwork_ProxyEnableFlag(unsigned char flag) {
    return callClient(&TVApi::SetNetwork_ProxyEnableFlag, flag);
}
int QXApi_GetNetwork_ProxyEnableFlag(unsigned char* flag) {
    return callClient(&TVApi::GetNetwork_ProxyEnableFlag, required(flag));
}
int QXApi_SetNetwork_ScanAvailableIp(unsigned char value) {
    return callClient(&TVApi::SetNetwork_ScanAvailableIp, value);
}
int QXApi_SetNetwork_ListShareFile(const unsigned char* first, const unsigned char* second,
                                   const unsigned char* third) {
    return callClient(&TVApi::SetNetwork_ListShareFile, required(first), required(second), required(third));
}
int QXApi_SetNetwork_MountSmbFolder(const unsigned char* first, const unsigned char* second) {
    return callClient(&TVApi::SetNetwork_MountSmbFolder, required(first), required(second));
}
int QXApi_GetNetwork_SmbState(unsigned char* state) { return callClient(&TVApi::GetNetwork_SmbState, required(state)); }

int QXApi_GetEthMacAddress(unsigned char* mac, int length) {
    if (length != sizeof(Eth_Mac_t)) {
        // Spelt so in the deployed logs.
        __android_log_print(ANDROID_LOG_VERBOSE, "TVclient", "error: u8LengthOfArray shuld be 6 ! \n");
        return TVAPI_FAIL;
    }
    return callClient(&TVApi::GetEthMacAddress, required(mac), length);
}
