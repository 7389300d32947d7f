#pragma once

#include <binder/IBinder.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "ThreadPool.h"

namespace kdroid {

/**
 * The objects of this process that others can reach.
 *
 * A reference to an object is a socket, its door. To hold the door is the right to call that object and no other, and
 * it keeps the object alive. The holder opens a lane by sending one end of a socket pair through the door. The only
 * thing that ever travels the other way is one byte, which says that binder threads run here.
 */
class Exports {
public:
    /** The holder's end of a new door. */
    Socket handOut(const android::sp<android::IBinder>& object);

    /** Makes every connection to the listener a door to the object. */
    void publish(Socket listener, const std::string& address, const android::sp<android::IBinder>& object);

    /** The object if the door leads into this process, otherwise null. */
    android::sp<android::IBinder> find(const Socket& door);

    /** Tells the holders of all doors, present and future, that their calls will be served. */
    void announceThreads();

    /** In a process without binder threads, does what they would: releases the objects whose doors were closed. */
    void releaseAbandoned();

private:
    /** Our end of a door, or a listener. */
    struct Entrance {
        Socket socket;
        android::sp<android::IBinder> object;
        std::string address;  // Its key in mEntrances. Empty for an accepted door, which goes by its listener's.
        bool listens = false;
        ThreadPool::Ticket ticket = 0;
    };
    using EntrancePtr = std::shared_ptr<Entrance>;

    void watch(const EntrancePtr& entrance);
    void acceptDoor(const EntrancePtr& listener);
    void serveNextLane(EntrancePtr door);

    // No object is released under the lock: its destructor may make calls.
    std::mutex mLock;
    std::map<std::string, EntrancePtr> mEntrances;
    bool mHasThreads = false;
};

}  // namespace kdroid
