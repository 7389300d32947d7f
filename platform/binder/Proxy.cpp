#include "Proxy.h"

#include <algorithm>

#include "Exports.h"

namespace kdroid {

using namespace android;

sp<IBinder> objectBehind(Socket door, Proxy::Origin origin) {
    const sp<IBinder> local = processWide<Exports>().find(door);
    return local != nullptr ? local : new Proxy(std::move(door), origin);
}

Proxy::~Proxy() {
    if (mDeathWatch != 0) processWide<ThreadPool>().take(mDeathWatch);
}

status_t Proxy::transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags) {
    if (flags != 0) return INVALID_OPERATION;
    if (!mDoor) return DEAD_OBJECT;

    Parcel unwanted;
    const status_t status = call(code, data, reply ? *reply : unwanted);
    // The likely moments for a door of ours to have closed. Looking after every call would cost a system call.
    if (status == DEAD_OBJECT || Lane::hasObjects(data)) processWide<Exports>().releaseAbandoned();
    return status;
}

status_t Proxy::call(uint32_t code, const Parcel& request, Parcel& reply) {
    std::optional<Lane> lane = borrowLane();
    if (!lane) return mDoor.isHungUp() ? DEAD_OBJECT : FAILED_TRANSACTION;

    std::optional<status_t> status = INVALID_OPERATION;
    if (lane->canCarry(request)) {
        status = lane->send(static_cast<int32_t>(code), request) ? lane->receive(reply) : std::nullopt;
    }

    const std::lock_guard lock(mLock);
    if (status) {
        mIdleLanes.push_back({std::move(*lane), std::this_thread::get_id()});
    } else {
        mIdleLanes.clear();
    }
    return status.value_or(DEAD_OBJECT);
}

std::optional<Lane> Proxy::borrowLane() {
    if (const std::lock_guard lock(mLock); !mIdleLanes.empty()) {
        // This thread's own, or else the last. Busy threads that swap partners keep the scheduler moving them about.
        const auto idle = std::find_if(mIdleLanes.begin(), mIdleLanes.end() - 1, [](const IdleLane& each) {
            return each.lastUser == std::this_thread::get_id();
        });
        std::swap(*idle, mIdleLanes.back());
        Lane lane = std::move(mIdleLanes.back().lane);
        mIdleLanes.pop_back();
        return lane;
    }
    const bool willBeServed = mOrigin == Origin::Published || mDoor.isReadable();
    if (!willBeServed) return std::nullopt;
    auto [ours, theirs] = Socket::makePair();
    if (!mDoor.sendSocket(theirs)) return std::nullopt;
    return Lane(std::move(ours), mDoor.peer());
}

// The door is watched from the first link on, so a death that came before it is announced as well.
status_t Proxy::linkToDeath(const sp<DeathRecipient>& recipient, void*, uint32_t) {
    if (recipient == nullptr) return BAD_VALUE;
    if (!mDoor) return DEAD_OBJECT;

    const std::lock_guard lock(mLock);
    if (mDeathAnnounced) return DEAD_OBJECT;
    if (mDeathWatch == 0) {
        mDeathWatch = processWide<ThreadPool>().whenHungUp(mDoor, [self = wp<Proxy>(this)] {
            if (const sp<Proxy> proxy = self.promote(); proxy != nullptr) proxy->announceDeath();
        });
    }
    if (mDeathWatch == 0) return NO_MEMORY;
    mRecipients.emplace_back(recipient);
    return NO_ERROR;
}

status_t Proxy::unlinkToDeath(const wp<DeathRecipient>& recipient, void*, uint32_t) {
    if (!mDoor) return DEAD_OBJECT;

    const std::lock_guard lock(mLock);
    const auto link = std::find(mRecipients.begin(), mRecipients.end(), recipient);
    if (link == mRecipients.end()) return mDeathAnnounced ? DEAD_OBJECT : NAME_NOT_FOUND;
    mRecipients.erase(link);
    return NO_ERROR;
}

void Proxy::announceDeath() {
    std::vector<wp<DeathRecipient>> recipients;
    {
        const std::lock_guard lock(mLock);
        mDeathAnnounced = true;
        mIdleLanes.clear();
        recipients.swap(mRecipients);
    }
    for (const wp<DeathRecipient>& link : recipients) {
        if (const sp<DeathRecipient> recipient = link.promote(); recipient != nullptr) recipient->binderDied(this);
    }
}

}  // namespace kdroid
