#pragma once

#include <ITVApiService.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "Memory.h"
#include "Settings.h"

/** One imaginary TV, shared by all its clients. docs/stand-ins.md says what it does. */
class StandInService : public BnTVApiService {
public:
    android::sp<ITVApi> connect(const android::sp<ITVApiClient>& client) override;

private:
    class Session;

    void forget(const ITVApiClient* client);
    void selectSource(int source);

    Settings mSettings;
    Memory mEeprom{32 << 10};
    Memory mFlash{4 << 20};
    std::atomic<int> mSource = 0;

    std::mutex mClientsLock;
    std::vector<android::sp<ITVApiClient>> mClients;
};
