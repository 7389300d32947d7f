#pragma once

#include <binder/IBinder.h>

#include <cstddef>
#include <vector>

namespace kdroid {
class Lane;
}

namespace android {

/**
 * A request or a reply: up to 2 MiB of items, each padded with zeros to a multiple of 4 bytes, and up to 64 objects.
 * Writes append. A read that does not find its whole item copies nothing and gives an error, 0 or null.
 */
class Parcel {
public:
    Parcel();
    ~Parcel();
    Parcel(const Parcel&) = delete;
    Parcel& operator=(const Parcel&) = delete;

    status_t writeInterfaceToken(const String16& descriptor);
    status_t writeInt32(int32_t value);
    status_t write(const void* bytes, size_t length);
    status_t writeCString(const char* text);
    /** A local object arrives as a new proxy each time. A proxy may only go back to the process that it stands for. */
    status_t writeStrongBinder(const sp<IBinder>& object);

    /** Reads the token and tells whether it names the interface of `binder`. */
    bool checkInterface(IBinder* binder) const;
    int32_t readInt32() const;
    status_t read(void* bytes, size_t length) const;
    /** Points into the parcel. */
    const char* readCString() const;
    sp<IBinder> readStrongBinder() const;

    /** The number of bytes not read yet. */
    size_t dataAvail() const { return mSize - mReadPosition; }

private:
    friend class BBinder;
    friend class kdroid::Lane;

    static constexpr size_t kInlineSize = 256;
    static constexpr size_t kMaxSize = 2 << 20;
    static constexpr size_t kMaxObjects = 64;

    void clear();
    bool grow(size_t size);
    /** Room for an item, with its padding zeroed; null if there is none. */
    char* append(size_t length);
    /** The next item; null if the parcel ends first. */
    const char* consume(size_t length) const;

    char* mData = mInline;
    size_t mSize = 0;
    size_t mCapacity = kInlineSize;
    mutable size_t mReadPosition = 0;
    std::vector<sp<IBinder>> mObjects;
    char mInline[kInlineSize];
};

}  // namespace android
