// What the three interfaces have in common.
#pragma once

#include <binder/IInterface.h>
#include <binder/Parcel.h>

#include "common/trace.h"

namespace qxapi {

/** The status with which a stub refuses a request that is meant for another interface. */
constexpr android::status_t kWrongToken = -1;

constexpr size_t kWordSize = sizeof(int32_t);

/** The largest buffer that a stub accepts or fills. */
constexpr int32_t kMaxBlockSize = 1 << 20;

template <typename Interface, typename Proxy>
android::sp<Interface> localObjectOrProxy(const android::sp<android::IBinder>& binder) {
    if (!binder.get()) return nullptr;
    const android::sp<android::IInterface> local = binder->queryLocalInterface(Interface::descriptor);
    return local.get() ? static_cast<Interface*>(local.get()) : new Proxy(binder);
}

inline void traceUnknownCode(uint32_t code) { TRACE_ERROR("Receive unknown code(%08x)\n", code); }

}  // namespace qxapi
