#pragma once

#include <mutex>

namespace android {

/** Not recursive. Its destructor does nothing, so a static one stays usable while the process exits. */
class Mutex {
public:
    using Autolock = std::lock_guard<Mutex>;

    void lock() { mMutex.lock(); }
    void unlock() { mMutex.unlock(); }

private:
    std::mutex mMutex;
};

}  // namespace android
