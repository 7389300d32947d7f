// One item between memory and a parcel. The proxy and the stub share these, so they cannot disagree.
#pragma once

#include <optional>

#include "Operation.h"

namespace qxapi {

/** How many scalars or bytes the item has in this call; nothing if the call asks for an impossible number. */
inline std::optional<size_t> countOf(const Item& item, const Call& call) {
    if (!item.sizeParameter) return item.count;
    const int count = call.value(item.sizeParameter);
    if (count < 0 && item.kind == Item::Kind::Words) return 0;
    if (count < 0 || (item.limit && count > item.limit)) return std::nullopt;
    return static_cast<size_t>(count);
}

/** Stores a word as a scalar, at an address of any alignment. */
void store(int32_t word, Scalar scalar, char* address);

bool write(std::span<const Item> items, const Call& call, android::Parcel& parcel);

/** False if the parcel ends first. */
bool read(const Item& item, Call& call, const android::Parcel& parcel);

}  // namespace qxapi
