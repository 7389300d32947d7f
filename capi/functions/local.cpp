#include <ctime>

#include "capi/frame.h"

using namespace qxapi;

// Declared here, so that building for the TV needs no header of its chip.
extern "C" {
uint32_t KvOS_MPool_Init();
uint32_t KvOS_MPool_Mapping(uint8_t first, uint32_t second, uint32_t third, uint8_t fourth);
uint32_t KvOS_MPool_PA2KSEG1(uint32_t address);
}

constexpr int kClientVersion = 0x00010001;

int QXApi_GetClientVersion(int* version) {
    const auto store = [&] {
        *version = kClientVersion;
        return 0;
    };
    return inFrame(store, required(version));
}

uint32_t QXApi_GetSystemTime() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec) * 1000 + static_cast<uint32_t>(now.tv_nsec) / 1'000'000;
}

uint32_t QXApi_SkypeMPoolInit() { return KvOS_MPool_Init(); }

uint32_t QXApi_SkypeMPoolMapping(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth) {
    return KvOS_MPool_Mapping(static_cast<uint8_t>(first), second, third, static_cast<uint8_t>(fourth));
}

uint32_t QXApi_PA2VA(uint32_t physicalAddress) { return KvOS_MPool_PA2KSEG1(physicalAddress); }
