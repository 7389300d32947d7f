#include <binder/IInterface.h>
#include <binder/Parcel.h>

namespace android {

IInterface::~IInterface() = default;

sp<IInterface> IBinder::queryLocalInterface(const String16&) { return nullptr; }

const String16& IBinder::getInterfaceDescriptor() const {
    static const String16 none("");
    return none;
}

status_t IBinder::linkToDeath(const sp<DeathRecipient>&, void*, uint32_t) { return INVALID_OPERATION; }

status_t IBinder::unlinkToDeath(const wp<DeathRecipient>&, void*, uint32_t) { return INVALID_OPERATION; }

status_t BBinder::transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags) {
    if (flags != 0) return INVALID_OPERATION;
    if (!reply) {
        Parcel unwanted;
        return transact(code, data, &unwanted, flags);
    }
    data.mReadPosition = 0;
    reply->clear();
    return onTransact(code, data, reply, flags);
}

status_t BBinder::onTransact(uint32_t, const Parcel&, Parcel*, uint32_t) { return UNKNOWN_TRANSACTION; }

}  // namespace android
