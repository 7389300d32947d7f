#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "Lane.h"
#include "ThreadPool.h"

namespace kdroid {

/** An object of another process: the holder's end of its door, and the lanes opened through it. */
class Proxy final : public android::IBinder {
public:
    /** A service is bound to run binder threads, and is waited for. Any other owner may never do so. */
    enum class Origin { Published, HandedOver };

    Proxy(Socket door, Origin origin) : mDoor(std::move(door)), mOrigin(origin) {}
    ~Proxy() override;

    const Socket& door() const { return mDoor; }

    android::status_t transact(uint32_t code, const android::Parcel& data, android::Parcel* reply,
                               uint32_t flags) override;
    android::status_t linkToDeath(const android::sp<DeathRecipient>& recipient, void* cookie, uint32_t flags) override;
    android::status_t unlinkToDeath(const android::wp<DeathRecipient>& recipient, void* cookie,
                                    uint32_t flags) override;

private:
    struct IdleLane {
        Lane lane;
        std::thread::id lastUser;
    };

    android::status_t call(uint32_t code, const android::Parcel& request, android::Parcel& reply);
    std::optional<Lane> borrowLane();
    void announceDeath();

    const Socket mDoor;  // Empty in a forked child, which must then keep away from mLock.
    const Origin mOrigin;

    std::mutex mLock;
    std::vector<IdleLane> mIdleLanes;
    std::vector<android::wp<DeathRecipient>> mRecipients;
    ThreadPool::Ticket mDeathWatch = 0;
    bool mDeathAnnounced = false;
};

/** The local object if the door leads into this process, otherwise a proxy. */
android::sp<android::IBinder> objectBehind(Socket door, Proxy::Origin origin);

}  // namespace kdroid
