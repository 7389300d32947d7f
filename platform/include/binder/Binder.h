#pragma once

#include <binder/IBinder.h>

namespace android {

/** An object of this process. */
class BBinder : public IBinder {
public:
    status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0) override;

protected:
    /** `reply` is empty and never null. This default answers `UNKNOWN_TRANSACTION`. */
    virtual status_t onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0);
};

/** The part of an interface's proxy that holds the binder behind it. */
class BpRefBase : public virtual RefBase {
protected:
    explicit BpRefBase(const sp<IBinder>& remote) : mRemote(remote) {}

    IBinder* remote() const { return mRemote.get(); }

private:
    const sp<IBinder> mRemote;
};

}  // namespace android
