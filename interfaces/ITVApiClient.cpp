#include <ITVApiClient.h>

#include <array>
#include <memory>
#include <new>

#include "frame.h"

using namespace android;
using namespace qxapi;

namespace {

enum CallbackCode : uint32_t {
    NOTIFY_CALLBACK = 1,
    LAST_MINTIME_CALLBACK,
    POWER_ONOFF_CALLBACK,
    SIGNAL_CHANGE_CALLBACK,
    NETWORK_STATUS_CALLBACK,
    AUDIO_MUTEOFF_CALLBACK,
    MENU_DISPLAY_CALLBACK,
    SCAN_RESULT_NOTIFY_CALLBACK,
};

/** A request is some words and perhaps a buffer, whose length is the second word. There is no reply. */
struct Callback {
    const char* name;
    size_t wordCount;
    bool hasBuffer = false;
};

using Words = std::array<int32_t, 3>;

// In the order of the codes.
constexpr Callback kCallbacks[] = {
    {"NOTIFY_CALLBACK", 3},
    {"LAST_MINTIME_CALLBACK", 1},
    {"POWER_ONOFF_CALLBACK", 0},
    {"SIGNAL_CHANGE_CALLBACK", 1},
    {"NETWORK_STATUS_CALLBACK", 1},
    {"AUDIO_MUTEOFF_CALLBACK", 0},
    {"MENU_DISPLAY_CALLBACK", 2, true},
    {"SCAN_RESULT_NOTIFY_CALLBACK", 2, true},
};

/** A negative length comes out as too large. */
size_t bufferSize(const Callback& callback, const Words& words) {
    return callback.hasBuffer ? static_cast<size_t>(words[1]) : 0;
}

class BpTVApiClient final : public BpInterface<ITVApiClient> {
public:
    using BpInterface::BpInterface;

    void notify(int first, int second, int third) override { send(NOTIFY_CALLBACK, {first, second, third}); }
    void lastMinTimeCb(int value) override { send(LAST_MINTIME_CALLBACK, {value}); }
    void powerOnOffCb() override { send(POWER_ONOFF_CALLBACK, {}); }
    void signalChangeCb(unsigned char state) override { send(SIGNAL_CHANGE_CALLBACK, {state}); }
    void networkStatusCb(int status) override { send(NETWORK_STATUS_CALLBACK, {status}); }
    void audioMuteOffCb() override { send(AUDIO_MUTEOFF_CALLBACK, {}); }
    void menuDisplayCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) override {
        send(MENU_DISPLAY_CALLBACK, {Sourcetype, u8SizeOfBuffer}, buffer);
    }
    void scanResultNotifyCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) override {
        send(SCAN_RESULT_NOTIFY_CALLBACK, {Sourcetype, u8SizeOfBuffer}, buffer);
    }

private:
    void send(CallbackCode code, const Words& words, const unsigned char* buffer = nullptr) {
        const Callback& callback = kCallbacks[code - NOTIFY_CALLBACK];
        // The logs show two blanks for the last three.
        TRACE_INFO("Send %s%s\n", code >= AUDIO_MUTEOFF_CALLBACK ? " " : "", callback.name);
        const size_t size = bufferSize(callback, words);
        if (size > kMaxBlockSize || (size > 0 && !buffer)) return;

        Parcel request;
        Parcel reply;
        request.writeInterfaceToken(descriptor);
        for (size_t i = 0; i < callback.wordCount; ++i) request.writeInt32(words[i]);
        if (size > 0 && request.write(buffer, size) != NO_ERROR) return;
        remote()->transact(code, request, &reply, 0);
    }
};

void deliver(ITVApiClient& client, CallbackCode code, const Words& words, const unsigned char* buffer) {
    switch (code) {
        case NOTIFY_CALLBACK: return client.notify(words[0], words[1], words[2]);
        case LAST_MINTIME_CALLBACK: return client.lastMinTimeCb(words[0]);
        case POWER_ONOFF_CALLBACK: return client.powerOnOffCb();
        case SIGNAL_CHANGE_CALLBACK: return client.signalChangeCb(static_cast<unsigned char>(words[0]));
        case NETWORK_STATUS_CALLBACK: return client.networkStatusCb(words[0]);
        case AUDIO_MUTEOFF_CALLBACK: return client.audioMuteOffCb();
        case MENU_DISPLAY_CALLBACK: return client.menuDisplayCb(words[0], words[1], buffer);
        case SCAN_RESULT_NOTIFY_CALLBACK: return client.scanResultNotifyCb(words[0], words[1], buffer);
    }
}

}  // namespace

const String16 ITVApiClient::descriptor("kelvo.ITVApiClient");

ITVApiClient::~ITVApiClient() = default;

const String16& ITVApiClient::getInterfaceDescriptor() const { return descriptor; }

sp<ITVApiClient> ITVApiClient::asInterface(const sp<IBinder>& binder) {
    return localObjectOrProxy<ITVApiClient, BpTVApiClient>(binder);
}

status_t BnTVApiClient::onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags) {
    if (code < NOTIFY_CALLBACK || code > SCAN_RESULT_NOTIFY_CALLBACK) {
        traceUnknownCode(code);
        return BBinder::onTransact(code, data, reply, flags);
    }
    const Callback& callback = kCallbacks[code - NOTIFY_CALLBACK];
    TRACE_INFO("Receive %s\n", callback.name);
    if (!data.checkInterface(this)) return kWrongToken;

    if (data.dataAvail() < callback.wordCount * kWordSize) return TVAPI_FAIL;
    Words words{};
    for (size_t i = 0; i < callback.wordCount; ++i) words[i] = data.readInt32();

    std::unique_ptr<unsigned char[]> buffer;
    if (callback.hasBuffer) {
        const size_t size = bufferSize(callback, words);
        if (size <= kMaxBlockSize) buffer.reset(new (std::nothrow) unsigned char[size]);
        if (!buffer || data.read(buffer.get(), size) != NO_ERROR) return TVAPI_FAIL;
    }
    deliver(*this, static_cast<CallbackCode>(code), words, buffer.get());
    return NO_ERROR;
}
