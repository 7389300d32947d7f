// The stub's side of every operation.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interfaces/frame.h"
#include "marshal.h"

namespace qxapi {

using android::Parcel;

namespace {

// With the result, this many make a reply of the largest block's size.
constexpr size_t kMaxWords = kMaxBlockSize / kWordSize - 1;

/** What the service's pointers lead to during one call: zeroed, aligned for any type, and with a terminator. */
class Storage {
public:
    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    ~Storage() {
        for (size_t i = 0; i < mLargeCount; ++i) std::free(mLarge[i]);
    }

    /** Makes room for the item, unless its parameter has some. False if it is too large. */
    bool provide(const Item& item, Call& call, bool comesFromRequest) {
        if (!item.isBuffer() || call[item.parameter]) return true;
        const std::optional<size_t> count = countOf(item, call);
        if (!count || *count > (item.kind == Item::Kind::Words ? kMaxWords : kMaxBlockSize)) return false;

        const size_t size = std::max<size_t>(*count * sizeOf(item.scalar), item.room) + 1;
        const size_t aboutToBeRead = comesFromRequest && item.kind == Item::Kind::Bytes ? *count : 0;
        char* storage = size <= kSmallSize ? small(item.parameter) : large(size, aboutToBeRead);
        if (!storage) return false;
        if (item.preset) store(item.preset, item.scalar, storage);
        call[item.parameter] = reinterpret_cast<uintptr_t>(storage);
        return true;
    }

private:
    static constexpr size_t kSmallSize = 16;

    char* small(size_t parameter) { return static_cast<char*>(std::memset(mSmall[parameter - 1], 0, kSmallSize)); }

    char* large(size_t size, size_t zeroFrom) {
        char* storage = static_cast<char*>(std::malloc(size));
        if (storage) std::memset(storage + zeroFrom, 0, size - zeroFrom);
        return mLarge[mLargeCount++] = storage;
    }

    alignas(std::max_align_t) char mSmall[kMaxParameters][kSmallSize];
    char* mLarge[kMaxParameters];
    size_t mLargeCount = 0;
};

std::nullptr_t complain(const Operation& operation, const char* Extras::*message) {
    if (operation.extras && operation.extras->*message) std::printf("%s", operation.extras->*message);
    return nullptr;
}

/** Sets up every argument. Returns the call's layout, or null if the request is cut short or asks for too much. */
const Layout* unpack(const Operation& operation, const Parcel& request, Call& call, Storage& storage) {
    const size_t deciding = operation.hasTwoLayouts() ? 1 : 0;
    if (deciding && !read(operation.layout->request.front(), call, request)) return nullptr;
    const Layout& layout = operation.layoutFor(call);

    for (const Item& item : layout.request.subspan(deciding)) {
        if (!storage.provide(item, call, true)) return complain(operation, &Extras::noRoomForRequest);
        if (!read(item, call, request)) return nullptr;
    }
    for (const Item& item : layout.reply) {
        if (!storage.provide(item, call, false)) return complain(operation, &Extras::noRoomForReply);
    }
    return &layout;
}

}  // namespace

android::status_t serve(const Operation& operation, BnTVApi& service, const Parcel& request, Parcel& reply) {
    Call call;
    operation.run(&Extras::onArrival, call);
    operation.trace("Receive", operation.receiveTrace);
    if (!request.checkInterface(&service)) return kWrongToken;

    Storage storage;
    const Layout* layout = unpack(operation, request, call, storage);
    if (!layout) return TVAPI_FAIL;

    operation.run(&Extras::beforeService, call);
    call.result = operation.method->invoke(*operation.method, service, call);
    operation.run(&Extras::afterService, call);
    return write(layout->reply, call, reply) ? android::NO_ERROR : TVAPI_FAIL;
}

}  // namespace qxapi
