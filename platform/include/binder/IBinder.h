#pragma once

#include <utils/Errors.h>
#include <utils/RefBase.h>
#include <utils/String16.h>

namespace android {

class IInterface;
class Parcel;

/** An object that takes transactions: a `BBinder` of this process, or a proxy for one of another. Thread-safe. */
class IBinder : public virtual RefBase {
public:
    class DeathRecipient : public virtual RefBase {
    public:
        /** Called once, on a binder thread, when the process behind `who` has gone. */
        virtual void binderDied(const wp<IBinder>& who) = 0;
    };

    /** The object itself if it lives in this process and implements that interface, otherwise null. */
    virtual sp<IInterface> queryLocalInterface(const String16& descriptor);

    /** Empty unless the object lives in this process and implements an interface. */
    virtual const String16& getInterfaceDescriptor() const;

    /** Runs the object's `onTransact` and returns its status. `reply` may be null; `flags` must be 0. */
    virtual status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0) = 0;

    /** Holds the recipient weakly, and for as long as this proxy lives. A local object refuses. */
    virtual status_t linkToDeath(const sp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0);
    virtual status_t unlinkToDeath(const wp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0);
};

}  // namespace android
