// The proxy's side of every operation.
#include <cstring>

#include "interfaces/frame.h"
#include "marshal.h"

namespace qxapi {

using android::NO_ERROR;
using android::Parcel;

namespace {

/** Measures the names, and refuses an impossible size or a null pointer that would be used. */
bool prepare(std::span<const Item> items, Call& call) {
    for (const Item& item : items) {
        if (!item.parameter || item.kind == Item::Kind::Value) continue;
        const char* pointer = call.pointer<char>(item.parameter);
        if (item.kind == Item::Kind::Length) {
            if (!pointer) return false;
            call[item.sizeParameter] = std::strlen(pointer);
        }
        const std::optional<size_t> count = countOf(item, call);
        if (!count) return false;
        const bool isEmptyBuffer = item.sizeParameter && *count == 0;
        if (!pointer && !isEmptyBuffer) return false;
    }
    return true;
}

bool isWhole(const Parcel& reply, std::span<const Item> items, const Call& call) {
    uint64_t words = 0;
    for (const Item& item : items) {
        const size_t count = countOf(item, call).value_or(0);
        words += item.kind == Item::Kind::Bytes ? (count + kWordSize - 1) / kWordSize : count;
    }
    return words <= reply.dataAvail() / kWordSize;
}

/** Stores all out-values or, if it returns false, none. */
bool exchange(uint32_t code, const Layout& layout, Call& call, android::IBinder& remote) {
    if (!prepare(layout.request, call) || !prepare(layout.reply, call)) return false;
    Parcel request;
    Parcel reply;
    if (request.writeInterfaceToken(ITVApi::descriptor) != NO_ERROR) return false;
    if (!write(layout.request, call, request)) return false;
    if (remote.transact(code, request, &reply, 0) != NO_ERROR || !isWhole(reply, layout.reply, call)) return false;
    for (const Item& item : layout.reply) read(item, call, reply);
    return true;
}

}  // namespace

int send(const Operation& operation, Call& call, android::IBinder& remote) {
    operation.run(&Extras::beforeSend, call);
    operation.trace("Send", operation.sendTrace);

    if (exchange(operation.code, operation.layoutFor(call), call, remote)) {
        operation.run(&Extras::afterReply, call);
        if (operation.hasFixedResult && call.result != TVAPI_FAIL) call.result = operation.fixedResult;
    } else {
        call.result = TVAPI_FAIL;
    }
    if (operation.tracesResult) TRACE_DETAIL("Get ret:%d\n", call.result);
    return call.result;
}

}  // namespace qxapi
