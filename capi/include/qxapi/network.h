/*
 * Wired and wireless network, proxy and shared folders.
 *
 * Each `const unsigned char*` but `data` is a terminated text.
 */
#pragma once

#include <TVApiTypes.h>

QXAPI_BEGIN_C

int QXApi_SetNetwork_Mac(const unsigned char* text, const unsigned char* mac);

/**
 * Fills `length` bytes of `mac`, and then sets `mac[17]` to 0 even if the call failed. So `mac` must hold 18 bytes (a
 * `Mac_Text_t`) whatever `length` is, and `length` bytes if that is more.
 */
int QXApi_GetNetwork_Mac(const unsigned char* text, int length, unsigned char* mac);

int QXApi_SetNetwork_OnOff(const unsigned char* text, unsigned char on);
int QXApi_GetNetwork_Connect(const unsigned char* text, unsigned char* state);
int QXApi_SetNetwork_IpConfig(const unsigned char* text, int length, const unsigned char* data);
int QXApi_GetNetwork_IpInfo(const unsigned char* text, int length, unsigned char* buffer);
int QXApi_SetNetwork_PPPoE_Connect(const unsigned char* first, const unsigned char* second, const unsigned char* third);
int QXApi_GetNetwork_PPPoE_State(const unsigned char* text, int length, unsigned char* buffer);
int QXApi_SetNetwork_Wlan_QueryNeighborAps(void);
int QXApi_GetNetwork_Wlan_ApsList(int length, unsigned char* buffer);
int QXApi_SetNetwork_Wlan_ConnectAp(const unsigned char* first, const unsigned char* second);
int QXApi_GetNetwork_Wlan_ConnectState(int length, unsigned char* buffer);
int QXApi_SetNetwork_ProxyConfig(int length, const unsigned char* data);
int QXApi_GetNetwork_ProxyInfo(int length, unsigned char* buffer);
int QXApi_SetNetwork_ProxyEnableFlag(unsigned char flag);
int QXApi_GetNetwork_ProxyEnableFlag(unsigned char* flag);
int QXApi_SetNetwork_ScanAvailableIp(unsigned char value);
int QXApi_SetNetwork_ListShareFile(const unsigned char* first, const unsigned char* second, const unsigned char* third);
int QXApi_SetNetwork_MountSmbFolder(const unsigned char* first, const unsigned char* second);
int QXApi_GetNetwork_SmbState(unsigned char* state);

/** Fills the 6 bytes of `mac` (an `Eth_Mac_t`). Any `length` but 6 fails, with a line in the platform's log. */
int QXApi_GetEthMacAddress(unsigned char* mac, int length);

QXAPI_END_C
