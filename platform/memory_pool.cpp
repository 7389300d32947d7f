#include <KvOS_MPool.h>
#include <android/log.h>

#include <atomic>

namespace {

constexpr uint32_t kSegmentStart = 0xA0000000;
constexpr uint32_t kSegmentMask = 0x1FFFFFFF;

std::atomic<bool> gInitialised;

}  // namespace

uint32_t KvOS_MPool_Init() {
    gInitialised = true;
    return 1;
}

uint32_t KvOS_MPool_Mapping(uint8_t first, uint32_t second, uint32_t third, uint8_t fourth) {
    __android_log_print(ANDROID_LOG_VERBOSE, "MPool", "mapping %#x %#x %#x %#x\n", first, second, third, fourth);
    return gInitialised ? 1 : 0;
}

uint32_t KvOS_MPool_PA2KSEG1(uint32_t address) { return kSegmentStart | (address & kSegmentMask); }
