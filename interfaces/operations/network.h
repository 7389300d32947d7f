// Wired and wireless network, proxy and shared folders.
#pragma once

#include "interfaces/codes.h"
#include "interfaces/wire/Description.h"

namespace qxapi {

constexpr Extras kGetEthMacAddress{
    .beforeService = [](Call& call) { call[2] = sizeof(Eth_Mac_t); },
};

constexpr Description kNetworkOperations[] = {
    OPERATION(SET_NETWORK_MAC, SetNetwork_Mac).request(text(1), text(2)),
    OPERATION(GET_NETWORK_MAC, GetNetwork_Mac).request(text(1), word(2)).reply(block(3).sizedBy(2), result),
    OPERATION(SET_NETWORK_ON_OFF, SetNetwork_OnOff).request(text(1), word(2)),
    OPERATION(GET_NETWORK_CONNECT, GetNetwork_Connect).request(text(1)),
    OPERATION(SET_NETWORK_IP_CONFIG, SetNetwork_IpConfig).request(text(1), word(2), block(3).sizedBy(2)),
    OPERATION(GET_NETWORK_IP_INFO, GetNetwork_IpInfo).request(text(1), word(2)).reply(block(3).sizedBy(2), result),
    OPERATION(SET_NETWORK_PPPOE_CONNECT, SetNetwork_PPPoE_Connect).request(text(1), text(2), text(3)),
    OPERATION(GET_NETWORK_PPPOE_STATE, GetNetwork_PPPoE_State)
        .request(text(1), word(2))
        .reply(block(3).sizedBy(2), result),
    OPERATION(SET_NETWORK_WLAN_QUERY_NEIGHBOR_APS, SetNetwork_Wlan_QueryNeighborAps),
    OPERATION(GET_NETWORK_WLAN_APS_LIST, GetNetwork_Wlan_ApsList).request(word(1)).reply(block(2).sizedBy(1), result),
    OPERATION(SET_NETWORK_WLAN_CONNECT_AP, SetNetwork_Wlan_ConnectAp).request(text(1), text(2)),
    OPERATION(GET_NETWORK_WLAN_CONNECT_STATE, GetNetwork_Wlan_ConnectState)
        .request(word(1))
        .reply(block(2).sizedBy(1), result),
    OPERATION(SET_NETWORK_PROXY_CONFIG, SetNetwork_ProxyConfig).request(word(1), block(2).sizedBy(1)),
    OPERATION(GET_NETWORK_PROXY_INFO, GetNetwork_ProxyInfo).request(word(1)).reply(block(2).sizedBy(1), result),
    OPERATION(SET_NETWORK_PROXY_ENABLE_FLAG, SetNetwork_ProxyEnableFlag),
    OPERATION(GET_NETWORK_PROXY_ENABLE_FLAG, GetNetwork_ProxyEnableFlag),
    OPERATION(SET_NETWORK_SCAN_AVAILABLE_IP, SetNetwork_ScanAvailableIp),
    OPERATION(SET_NETWORK_LIST_SHARE_FILE, SetNetwork_ListShareFile).request(text(1), text(2), text(3)),
    OPERATION(SET_NETWORK_MOUNT_SMB_FOLDER, SetNetwork_MountSmbFolder).request(text(1), text(2)),
    OPERATION(GET_NETWORK_SMB_STATE, GetNetwork_SmbState),
    OPERATION(GET_ETH_MAC_ADDRESS, GetEthMacAddress)
        .request(unsent(2))
        .reply(words<uint8_t>(1).ofSize(sizeof(Eth_Mac_t)), result)
        .with(kGetEthMacAddress),
};

}  // namespace qxapi
