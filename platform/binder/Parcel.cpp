#include <binder/Parcel.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace android {
namespace {

constexpr size_t kWord = sizeof(int32_t);

constexpr size_t padded(size_t length) { return (length + kWord - 1) / kWord * kWord; }

}  // namespace

Parcel::Parcel() = default;

Parcel::~Parcel() {
    if (mData != mInline) delete[] mData;
}

void Parcel::clear() {
    mSize = mReadPosition = 0;
    mObjects.clear();
}

bool Parcel::grow(size_t size) {
    const size_t capacity = std::min(size + size / 2, kMaxSize);
    char* data = new (std::nothrow) char[capacity];
    if (!data) return false;
    std::memcpy(data, mData, mSize);
    if (mData != mInline) delete[] mData;
    mData = data;
    mCapacity = capacity;
    return true;
}

// Both functions compare a length before they pad it, so padding cannot overflow; and as sizes and positions are
// multiples of 4, a length that fits also fits when padded.

char* Parcel::append(size_t length) {
    if (length > kMaxSize - mSize) return nullptr;
    const size_t end = mSize + padded(length);
    if (end > mCapacity && !grow(end)) return nullptr;
    if (length % kWord != 0) std::memset(mData + end - kWord, 0, kWord);
    return mData + std::exchange(mSize, end);
}

const char* Parcel::consume(size_t length) const {
    if (length > dataAvail()) return nullptr;
    return mData + std::exchange(mReadPosition, mReadPosition + padded(length));
}

status_t Parcel::write(const void* bytes, size_t length) {
    char* item = append(length);
    if (!item) return NO_MEMORY;
    if (length > 0) std::memcpy(item, bytes, length);
    return NO_ERROR;
}

status_t Parcel::read(void* bytes, size_t length) const {
    const char* item = consume(length);
    if (!item) return NOT_ENOUGH_DATA;
    if (length > 0) std::memcpy(bytes, item, length);
    return NO_ERROR;
}

status_t Parcel::writeInt32(int32_t value) { return write(&value, sizeof value); }

int32_t Parcel::readInt32() const {
    int32_t value = 0;
    read(&value, sizeof value);
    return value;
}

status_t Parcel::writeCString(const char* text) { return text ? write(text, std::strlen(text) + 1) : BAD_VALUE; }

const char* Parcel::readCString() const { return consume(strnlen(mData + mReadPosition, dataAvail()) + 1); }

// A token is the descriptor as a terminated text.

status_t Parcel::writeInterfaceToken(const String16& descriptor) {
    return write(descriptor.text().c_str(), descriptor.text().size() + 1);
}

bool Parcel::checkInterface(IBinder* binder) const {
    const std::string& descriptor = binder->getInterfaceDescriptor().text();
    const char* token = consume(descriptor.size() + 1);
    return token && std::memcmp(token, descriptor.c_str(), descriptor.size() + 1) == 0;
}

// An object is a word: its place in mObjects counted from 1, or 0 for null.

status_t Parcel::writeStrongBinder(const sp<IBinder>& object) {
    if (object == nullptr) return writeInt32(0);
    if (mObjects.size() == kMaxObjects) return NO_MEMORY;
    mObjects.push_back(object);
    return writeInt32(static_cast<int32_t>(mObjects.size()));
}

sp<IBinder> Parcel::readStrongBinder() const {
    const size_t index = static_cast<size_t>(readInt32()) - 1;
    return index < mObjects.size() ? mObjects[index] : nullptr;
}

}  // namespace android
