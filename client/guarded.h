// The only ways to touch a reference that a lock guards. None lets a destructor run under the lock.
#pragma once

#include <utils/Mutex.h>
#include <utils/RefBase.h>

namespace qxapi {

template <typename T>
android::sp<T> copyUnder(android::Mutex& mutex, const android::sp<T>& guarded) {
    const android::Mutex::Autolock lock(mutex);
    return guarded;
}

/** Writes nothing if nothing changes, so that a late death notice leaves a static reference alone during exit. */
template <typename T>
void replaceUnder(android::Mutex& mutex, android::sp<T>& guarded, const android::sp<T>& next = {}) {
    android::sp<T> previous;
    const android::Mutex::Autolock lock(mutex);
    previous = guarded;
    if (guarded.get() != next.get()) guarded = next;
}

}  // namespace qxapi
