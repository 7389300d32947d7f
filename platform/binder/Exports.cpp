#include "Exports.h"

#include <unistd.h>

#include <vector>

#include "Lane.h"

namespace kdroid {

using namespace android;

namespace {

void sayThreadsRun(const Socket& door) {
    const char byte = 0;
    door.send({&byte, 1});
}

}  // namespace

Socket Exports::handOut(const sp<IBinder>& object) {
    auto [ours, theirs] = Socket::makePair();
    const std::string address = ours.takeUniqueAddress();
    if (address.empty()) return {};

    const auto door = std::make_shared<Entrance>(Entrance{std::move(ours), object, address});
    const std::lock_guard lock(mLock);
    mEntrances.emplace(address, door);
    if (mHasThreads) sayThreadsRun(door->socket);
    watch(door);
    return std::move(theirs);
}

void Exports::publish(Socket listener, const std::string& address, const sp<IBinder>& object) {
    const auto entrance = std::make_shared<Entrance>(Entrance{std::move(listener), object, address, true});
    const std::lock_guard lock(mLock);
    mEntrances.emplace(address, entrance);
    watch(entrance);
}

sp<IBinder> Exports::find(const Socket& door) {
    if (door.peer() != getpid()) return nullptr;
    const std::lock_guard lock(mLock);
    const auto found = mEntrances.find(door.peerAddress());
    return found != mEntrances.end() ? found->second->object : nullptr;
}

void Exports::announceThreads() {
    const std::lock_guard lock(mLock);
    if (std::exchange(mHasThreads, true)) return;
    for (const auto& [address, entrance] : mEntrances) {
        if (!entrance->listens) sayThreadsRun(entrance->socket);
    }
}

void Exports::releaseAbandoned() {
    std::vector<EntrancePtr> abandoned;
    const std::lock_guard lock(mLock);
    if (mHasThreads) return;
    for (const auto& [address, entrance] : mEntrances) {
        if (entrance->socket.isHungUp()) abandoned.push_back(entrance);
    }
    for (const EntrancePtr& door : abandoned) {
        mEntrances.erase(door->address);
        processWide<ThreadPool>().take(door->ticket);
    }
}

// Under mLock, with the object held by the caller. An entrance that cannot be watched is closed.
void Exports::watch(const EntrancePtr& entrance) {
    entrance->ticket = processWide<ThreadPool>().whenReadable(entrance->socket, [this, held = entrance]() mutable {
        held->listens ? acceptDoor(held) : serveNextLane(std::move(held));
    });
    if (entrance->ticket == 0) mEntrances.erase(entrance->address);
}

void Exports::acceptDoor(const EntrancePtr& listener) {
    std::optional<Socket> accepted = listener->socket.accept();
    if (!accepted) ThreadPool::backOff();  // Out of descriptors, we would otherwise spin.

    const std::lock_guard lock(mLock);
    if (accepted && *accepted) watch(std::make_shared<Entrance>(Entrance{std::move(*accepted), listener->object, ""}));
    watch(listener);
}

void Exports::serveNextLane(EntrancePtr door) {
    std::optional<Socket> lane = door->socket.receiveSocket();
    if (const std::lock_guard lock(mLock); lane) {
        watch(door);
    } else {
        mEntrances.erase(door->address);
        return;
    }

    // Only the door keeps the object alive, not the lanes that came through it.
    const wp<IBinder> object = door->object;
    door.reset();
    const pid_t caller = lane->peer();
    Lane(std::move(*lane), caller).serve(object);
}

}  // namespace kdroid
