#include <ITVApi.h>

#include "BpTVApi.h"
#include "frame.h"
#include "operations.h"

using namespace android;
using namespace qxapi;

const String16 ITVApi::descriptor("kelvo.ITVApi");

ITVApi::~ITVApi() = default;

const String16& ITVApi::getInterfaceDescriptor() const { return descriptor; }

sp<ITVApi> ITVApi::asInterface(const sp<IBinder>& binder) { return localObjectOrProxy<ITVApi, BpTVApi>(binder); }

status_t BnTVApi::onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags) {
    if (code >= kOperations.size() || !kOperations[code].method) {
        traceUnknownCode(code);
        return BBinder::onTransact(code, data, reply, flags);
    }
    return serve(kOperations[code], *this, data, *reply);
}
