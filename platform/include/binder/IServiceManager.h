#pragma once

#include <binder/IInterface.h>

namespace android {

/**
 * The services of this user: one socket each in `$KDROID_RUNTIME_DIR`, or else in `/tmp/kdroid-<user id>`. The folder
 * is made with mode 0700, and refused if another user owns it or may write to it.
 */
class IServiceManager : public virtual RefBase {
public:
    /** Null if nothing is published under the name. Never waits. */
    virtual sp<IBinder> getService(const String16& name) const = 0;

    /**
     * Publishes a local object, which then lives as long as the process, and takes the name over from any earlier
     * publisher. A name has no slash and no leading dot. Calls wait until the process runs binder threads.
     */
    virtual status_t addService(const String16& name, const sp<IBinder>& service) = 0;
};

sp<IServiceManager> defaultServiceManager();

}  // namespace android
