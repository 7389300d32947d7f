// Objects whose behaviour a test supplies, and the bytes that pass between them.
#pragma once

#include <ITVApiService.h>
#include <TVApiListener.h>

#include <functional>
#include <mutex>
#include <string>

#include "platform/tvservice/UniformTVApi.h"

using Bytes = std::string;
using Arguments = std::span<const Argument>;

inline Bytes words(std::initializer_list<int64_t> values) {
    Bytes bytes;
    for (const int64_t value : values) {
        const auto word = static_cast<int32_t>(value);
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return bytes;
}

inline Bytes padded(Bytes bytes) { return bytes.append((4 - bytes.size() % 4) % 4, '\0'); }

inline Bytes bytesAt(const void* address, size_t size) { return {static_cast<const char*>(address), size}; }

inline const unsigned char* unsignedText(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

inline Bytes restOf(const android::Parcel& parcel) {
    Bytes bytes(parcel.dataAvail(), '\0');
    parcel.read(bytes.data(), bytes.size());
    return bytes;
}

struct Answer {
    android::status_t status = 0;
    Bytes reply{};

    bool operator==(const Answer&) const = default;
};

/** Sends bytes behind a token, as a peer other than our proxies might. */
inline Answer ask(android::IBinder& stub, uint32_t code, const Bytes& bytes, const char* token = nullptr) {
    android::Parcel request;
    android::Parcel reply;
    request.writeInterfaceToken(token ? android::String16(token) : stub.getInterfaceDescriptor());
    request.write(bytes.data(), bytes.size());
    const android::status_t status = stub.transact(code, request, &reply);
    return {status, restOf(reply)};
}

/** An object with no interface. */
class ScriptedBinder : public android::BBinder {
public:
    using Script = std::function<android::status_t(uint32_t code, const android::Parcel&, android::Parcel&)>;

    explicit ScriptedBinder(Script script) : mScript(std::move(script)) {}

private:
    android::status_t onTransact(uint32_t code, const android::Parcel& data, android::Parcel* reply,
                                 uint32_t) override {
        return mScript(code, data, *reply);
    }

    const Script mScript;
};

/** Stands under a proxy and notes what passes. It asks `stub` if there is one, and else gives `answer` as it is. */
class Wire : public android::BBinder {
public:
    explicit Wire(const char* token, const android::sp<android::IBinder>& stub = {}) : mToken(token), mStub(stub) {}

    const android::String16& getInterfaceDescriptor() const override { return mToken; }

    int calls = 0;
    uint32_t code = 0;
    Bytes request;
    Answer answer;

private:
    android::status_t onTransact(uint32_t sent, const android::Parcel& data, android::Parcel* reply,
                                 uint32_t) override {
        ++calls;
        code = sent;
        request = data.checkInterface(this) ? restOf(data) : "wrong token";
        if (mStub != nullptr) answer = ask(*mStub, code, request);
        reply->write(answer.reply.data(), answer.reply.size());
        return answer.status;
    }

    const android::String16 mToken;
    const android::sp<android::IBinder> mStub;
};

class ScriptedTVApi : public UniformTVApi {
public:
    using Script = std::function<int(std::string_view operation, Arguments)>;

    explicit ScriptedTVApi(Script initial = [](std::string_view, Arguments) { return 0; })
        : script(std::move(initial)) {}

    Script script;
    std::atomic<int> calls = 0;

private:
    int serve(std::string_view operation, Arguments arguments) override {
        ++calls;
        return script(operation, arguments);
    }
};

/** Proxy, wire, stub and service in one process. */
struct Loop {
    const android::sp<ScriptedTVApi> service = new ScriptedTVApi;
    const android::sp<Wire> wire = new Wire("kelvo.ITVApi", service);
    const android::sp<ITVApi> proxy = ITVApi::asInterface(wire);
};

/** A proxy whose answer the test sets. */
struct CannedPeer {
    const android::sp<Wire> wire = new Wire("kelvo.ITVApi");
    const android::sp<ITVApi> proxy = ITVApi::asInterface(wire);
};

class ScriptedService : public BnTVApiService {
public:
    using Script = std::function<android::sp<ITVApi>(const android::sp<ITVApiClient>&)>;

    explicit ScriptedService(Script script) : mScript(std::move(script)) {}

    android::sp<ITVApi> connect(const android::sp<ITVApiClient>& client) override { return mScript(client); }

private:
    const Script mScript;
};

/** Writes down each callback, as a `BnTVApiClient` or as a `TVApiListener`. */
template <typename Base>
class Recorder : public Base {
public:
    /** The callbacks since the last time, each ending in a semicolon. */
    std::string take() {
        const std::lock_guard lock(mLock);
        return std::exchange(mNotes, "");
    }

    void notify(int first, int second, int third) override { note("notify", {first, second, third}); }
    void lastMinTimeCb(int value) override { note("lastMinTime", {value}); }
    void powerOnOffCb() override { note("powerOnOff", {}); }
    void signalChangeCb(unsigned char state) override { note("signalChange", {state}); }
    void networkStatusCb(int status) override { note("networkStatus", {status}); }
    void audioMuteOffCb() override { note("audioMuteOff", {}); }
    void menuDisplayCb(int source, int size, const unsigned char* buffer) override {
        note("menuDisplay " + bytesAt(buffer, static_cast<size_t>(size)), {source, size});
    }
    void scanResultNotifyCb(int source, int size, const unsigned char* buffer) override {
        note("scanResult " + bytesAt(buffer, static_cast<size_t>(size)), {source, size});
    }

private:
    void note(const std::string& name, std::initializer_list<int> values) {
        const std::lock_guard lock(mLock);
        mNotes += name;
        for (const int value : values) mNotes.append(" ").append(std::to_string(value));
        mNotes += ';';
    }

    std::mutex mLock;
    std::string mNotes;
};

inline void sendEveryCallback(ITVApiClient& client) {
    client.notify(1, -2, 3);
    client.lastMinTimeCb(4);
    client.powerOnOffCb();
    client.signalChangeCb(200);
    client.networkStatusCb(-5);
    client.audioMuteOffCb();
    client.menuDisplayCb(6, 5, unsignedText("hello!"));
    client.scanResultNotifyCb(7, 2, unsignedText("abc"));
}

constexpr const char* kEveryCallback =
    "notify 1 -2 3;lastMinTime 4;powerOnOff;signalChange 200;networkStatus -5;audioMuteOff;"
    "menuDisplay hello 6 5;scanResult ab 7 2;";
