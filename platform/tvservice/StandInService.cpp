#include "StandInService.h"

#include <cstdio>

#include "UniformTVApi.h"

using android::sp;

/** The operations of one client. Only that client holds it, so it ends when the client does, however that happens. */
class StandInService::Session : public UniformTVApi {
public:
    Session(StandInService* tv, const sp<ITVApiClient>& client) : mTv(tv), mClient(client) {}
    ~Session() override { mTv->forget(mClient.get()); }

    void disconnect() override { mTv->forget(mClient.get()); }

    int ReadEeprom(int offset, int length, unsigned char* buffer) override {
        return mTv->mEeprom.read(offset, length, buffer);
    }
    int WriteEeprom(int offset, int length, const unsigned char* data) override {
        return mTv->mEeprom.write(offset, length, data);
    }
    int ReadSPIFlash(int offset, int length, unsigned char* buffer) override {
        return mTv->mFlash.read(offset, length, buffer);
    }
    int WriteSPIFlash(int offset, int length, const unsigned char* data) override {
        return mTv->mFlash.write(offset, length, data);
    }

    int SourceSelect(int source) override {
        mTv->selectSource(source);
        return 0;
    }

    int GetCurrentSource(int* source) override {
        *source = mTv->mSource;
        return 0;
    }

private:
    int serve(std::string_view operation, std::span<const Argument> arguments) override {
        mTv->mSettings.apply(operation, arguments);
        return 0;
    }

    const sp<StandInService> mTv;
    const sp<ITVApiClient> mClient;
};

sp<ITVApi> StandInService::connect(const sp<ITVApiClient>& client) {
    if (client != nullptr) {
        const std::lock_guard lock(mClientsLock);
        mClients.push_back(client);
        std::printf("a client came, %zu connected\n", mClients.size());
    }
    return new Session(this, client);
}

void StandInService::forget(const ITVApiClient* client) {
    const std::lock_guard lock(mClientsLock);
    if (std::erase(mClients, client) > 0) std::printf("a client left, %zu connected\n", mClients.size());
}

void StandInService::selectSource(int source) {
    constexpr unsigned char kSignalPresent = 1;
    mSource = source;

    // A copy, and no lock during the callbacks: a client may call back, connect or leave from inside one.
    std::unique_lock lock(mClientsLock);
    const std::vector<sp<ITVApiClient>> clients = mClients;
    lock.unlock();
    for (const sp<ITVApiClient>& client : clients) client->signalChangeCb(kSignalPresent);
}
