#include "marshal.h"

#include <cstring>

#include "interfaces/frame.h"

namespace qxapi {

using android::NO_ERROR;
using android::Parcel;

namespace {

// Through memcpy: a caller's buffer may have any alignment, and MIPS traps on an unaligned access.

template <typename T>
int32_t loadAs(const char* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return static_cast<int32_t>(value);
}

template <typename T>
void storeAs(T value, char* address) {
    std::memcpy(address, &value, sizeof value);
}

int32_t load(Scalar scalar, const char* address) {
    switch (scalar) {
        case Scalar::Int: return loadAs<int32_t>(address);
        case Scalar::Byte: return loadAs<uint8_t>(address);
        case Scalar::Short: return loadAs<uint16_t>(address);
        case Scalar::Bool: return loadAs<uint8_t>(address) != 0;
        default: return loadAs<long>(address);
    }
}

/** The argument that a word stands for. Unlike an out-value, a `bool` argument goes by the low byte alone. */
uintptr_t narrowed(int32_t word, Scalar scalar) {
    switch (scalar) {
        case Scalar::Byte:
        case Scalar::Bool: return static_cast<uint8_t>(word);
        case Scalar::Short: return static_cast<uint16_t>(word);
        case Scalar::UnsignedLong: return static_cast<uint32_t>(word);
        default: return static_cast<uintptr_t>(intptr_t{word});
    }
}

char* scalarAt(size_t index, const Item& item, const Call& call) {
    return call.pointer<char>(item.parameter) + item.offset + index * sizeOf(item.scalar);
}

android::status_t write(const Item& item, const Call& call, Parcel& parcel) {
    const size_t count = countOf(item, call).value_or(0);
    switch (item.kind) {
        case Item::Kind::Value: return parcel.writeInt32(call.value(item.parameter));
        case Item::Kind::Length: return parcel.writeInt32(call.value(item.sizeParameter));
        case Item::Kind::Zero: return parcel.writeInt32(0);
        case Item::Kind::Result: return parcel.writeInt32(call.result);
        case Item::Kind::Text: return parcel.writeCString(call.pointer<char>(item.parameter));
        case Item::Kind::Bytes: return count > 0 ? parcel.write(call.pointer<char>(item.parameter), count) : NO_ERROR;
        case Item::Kind::Words: break;
    }
    android::status_t status = NO_ERROR;
    for (size_t i = 0; i < count && status == NO_ERROR; ++i) {
        status = parcel.writeInt32(load(item.scalar, scalarAt(i, item, call)));
    }
    return status;
}

}  // namespace

void store(int32_t word, Scalar scalar, char* address) {
    switch (scalar) {
        case Scalar::Int: return storeAs(word, address);
        case Scalar::Long: return storeAs<long>(word, address);
        case Scalar::UnsignedLong: return storeAs<unsigned long>(static_cast<uint32_t>(word), address);
        case Scalar::Byte: return storeAs(static_cast<uint8_t>(word), address);
        case Scalar::Short: return storeAs(static_cast<uint16_t>(word), address);
        case Scalar::Bool: return storeAs(word != 0, address);
    }
}

bool write(std::span<const Item> items, const Call& call, Parcel& parcel) {
    for (const Item& item : items) {
        if (write(item, call, parcel) != NO_ERROR) return false;
    }
    return true;
}

bool read(const Item& item, Call& call, const Parcel& parcel) {
    if (item.kind == Item::Kind::Text) {
        call[item.parameter] = reinterpret_cast<uintptr_t>(parcel.readCString());
        return call[item.parameter] != 0;
    }
    if (item.isBuffer()) {
        const size_t count = countOf(item, call).value_or(0);
        if (item.kind == Item::Kind::Bytes) {
            return count == 0 || parcel.read(call.pointer<char>(item.parameter), count) == NO_ERROR;
        }
        if (parcel.dataAvail() / kWordSize < count) return false;
        for (size_t i = 0; i < count; ++i) store(parcel.readInt32(), item.scalar, scalarAt(i, item, call));
        return true;
    }

    if (parcel.dataAvail() < kWordSize) return false;
    const int32_t word = parcel.readInt32();
    if (item.kind == Item::Kind::Value) call[item.parameter] = narrowed(word, item.scalar);
    if (item.kind == Item::Kind::Length) call[item.sizeParameter] = narrowed(word, Scalar::Int);
    if (item.kind == Item::Kind::Result) call.result = word;
    return true;
}

}  // namespace qxapi
