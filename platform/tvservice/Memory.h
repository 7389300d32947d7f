#pragma once

#include <TVApiCommon.h>

#include <algorithm>
#include <mutex>
#include <vector>

/** An EEPROM or a flash chip, erased at the start. An access out of range fails as a whole. Thread-safe. */
class Memory {
public:
    explicit Memory(size_t size) : mBytes(size, 0xFF) {}

    int read(int offset, int length, unsigned char* buffer) {
        if (!holds(offset, length)) return TVAPI_FAIL;
        const std::lock_guard lock(mLock);
        std::copy_n(mBytes.begin() + offset, length, buffer);
        return 0;
    }

    int write(int offset, int length, const unsigned char* data) {
        if (!holds(offset, length)) return TVAPI_FAIL;
        const std::lock_guard lock(mLock);
        std::copy_n(data, length, mBytes.begin() + offset);
        return 0;
    }

private:
    bool holds(int offset, int length) const {
        return offset >= 0 && length >= 0 && length <= std::ssize(mBytes) - offset;
    }

    std::mutex mLock;
    std::vector<unsigned char> mBytes;
};
