#include <ITVApiService.h>

#include "frame.h"

using namespace android;
using namespace qxapi;

namespace {

constexpr uint32_t CONNECT = 1;

status_t writeObject(Parcel& parcel, IInterface* object) {
    return parcel.writeStrongBinder(object ? object->asBinder() : sp<IBinder>());
}

class BpTVApiService final : public BpInterface<ITVApiService> {
public:
    using BpInterface::BpInterface;

    sp<ITVApi> connect(const sp<ITVApiClient>& client) override {
        TRACE_INFO("Send CONNECT\n");
        Parcel request;
        Parcel reply;
        request.writeInterfaceToken(descriptor);
        writeObject(request, client.get());
        if (remote()->transact(CONNECT, request, &reply, 0) != NO_ERROR) return nullptr;
        return interface_cast<ITVApi>(reply.readStrongBinder());
    }
};

}  // namespace

const String16 ITVApiService::descriptor("kelvo.ITVApiService");

ITVApiService::~ITVApiService() = default;

const String16& ITVApiService::getInterfaceDescriptor() const { return descriptor; }

sp<ITVApiService> ITVApiService::asInterface(const sp<IBinder>& binder) {
    return localObjectOrProxy<ITVApiService, BpTVApiService>(binder);
}

status_t BnTVApiService::onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags) {
    if (code != CONNECT) {
        traceUnknownCode(code);
        return BBinder::onTransact(code, data, reply, flags);
    }
    TRACE_INFO("Receive CONNECT\n");
    if (!data.checkInterface(this)) return kWrongToken;
    if (data.dataAvail() < kWordSize) return TVAPI_FAIL;
    const sp<ITVApi> api = connect(interface_cast<ITVApiClient>(data.readStrongBinder()));
    return writeObject(*reply, api.get());
}
