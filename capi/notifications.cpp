#include <QXApiInterface.h>
#include <TVApiClientListener.h>

#include <atomic>
#include <cstdio>

#include "common/trace.h"

namespace {

std::atomic<LastMinTimeCB_t> gCBLastMinTime;
std::atomic<PowerOffCB_t> gCBPowerOff;
std::atomic<SignalChangeCB_t> gCBSignalChange;
std::atomic<NetworkStatusCB_t> gCBNetworkStatus;
std::atomic<AudioMuteOffCB_t> gCBAudioMuteOff;
std::atomic<MenuDisplayCB_t> gCBMenuDisplay;
std::atomic<ScanResultNotifyCB_t> gCBSCANResultNotify;

template <typename Callback>
int registerIn(std::atomic<Callback>& registered, Callback callback) {
    registered = callback;
    return 0;
}

template <typename Callback, typename... Arguments>
void callIfSet(const std::atomic<Callback>& registered, Arguments... arguments) {
    if (const Callback callback = registered.load()) callback(arguments...);
}

}  // namespace

int QXApi_RegCBLastMinTime(LastMinTimeCB_t callback) { return registerIn(gCBLastMinTime, callback); }
int QXApi_RegCBPowerOff(PowerOffCB_t callback) { return registerIn(gCBPowerOff, callback); }
int QXApi_RegCBSignalChange(SignalChangeCB_t callback) { return registerIn(gCBSignalChange, callback); }
int QXApi_RegCBNetworkStatus(NetworkStatusCB_t callback) { return registerIn(gCBNetworkStatus, callback); }
int QXApi_RegCBAudioMuteOff(AudioMuteOffCB_t callback) { return registerIn(gCBAudioMuteOff, callback); }
int TVApi_RegCBMenuDisplay(MenuDisplayCB_t callback) { return registerIn(gCBMenuDisplay, callback); }
int TVApi_Reg_SCANResultNotify(ScanResultNotifyCB_t callback) { return registerIn(gCBSCANResultNotify, callback); }

TVApiClientListener::TVApiClientListener(const android::sp<TVApi>& client) : mClient(client) {}

TVApiClientListener::~TVApiClientListener() = default;

void TVApiClientListener::notify(int first, int second, int third) {
    TRACE_DETAIL("notify(%d, %d, %d)\n", first, second, third);
}

void TVApiClientListener::lastMinTimeCb(int value) {
    TRACE_DETAIL("lastMinTimeCb(%d)\n", value);
    callIfSet(gCBLastMinTime, value);
}

void TVApiClientListener::powerOnOffCb() {
    TRACE_DETAIL("powerOnOffCb\n");
    callIfSet(gCBPowerOff);
}

void TVApiClientListener::signalChangeCb(unsigned char state) {
    std::printf("signalChangeCb(%d)\n", state);  // At every trace level, unlike the others.
    callIfSet(gCBSignalChange, state);
}

void TVApiClientListener::networkStatusCb(int status) {
    TRACE_DETAIL("networkStatusCb(%d)\n", status);
    callIfSet(gCBNetworkStatus, status);
}

void TVApiClientListener::audioMuteOffCb() {
    TRACE_DETAIL("audioMuteOffCb\n");
    callIfSet(gCBAudioMuteOff);
}

void TVApiClientListener::menuDisplayCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) {
    TRACE_DETAIL("menuDisplayCb Sourcetype:%d,u8SizeOfBuffer:%d \n", Sourcetype, u8SizeOfBuffer);
    callIfSet(gCBMenuDisplay, Sourcetype, u8SizeOfBuffer, buffer);
}

void TVApiClientListener::scanResultNotifyCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) {
    TRACE_DETAIL("scanResultNotifyCb Sourcetype:%d,u8SizeOfBuffer:%d \n", Sourcetype, u8SizeOfBuffer);
    callIfSet(gCBSCANResultNotify, Sourcetype, u8SizeOfBuffer, buffer);
}
