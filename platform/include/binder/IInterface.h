#pragma once

#include <binder/Binder.h>

namespace android {

// The virtual functions of these classes decide the slots of every interface: add none, and keep their order.

class IInterface : public virtual RefBase {
public:
    sp<IBinder> asBinder() { return onAsBinder(); }

protected:
    ~IInterface() override;
    virtual IBinder* onAsBinder() = 0;
};

template <typename Interface>
sp<Interface> interface_cast(const sp<IBinder>& binder) {
    return Interface::asInterface(binder);
}

template <typename Interface>
class BnInterface : public Interface, public BBinder {
public:
    sp<IInterface> queryLocalInterface(const String16& wanted) override {
        return wanted == Interface::descriptor ? this : nullptr;
    }
    const String16& getInterfaceDescriptor() const override { return Interface::descriptor; }

protected:
    IBinder* onAsBinder() override { return this; }
};

template <typename Interface>
class BpInterface : public Interface, public BpRefBase {
public:
    explicit BpInterface(const sp<IBinder>& binder) : BpRefBase(binder) {}

protected:
    IBinder* onAsBinder() override { return remote(); }
};

}  // namespace android
