#pragma once

#include <TVApiDebug.h>

#include <atomic>

namespace qxapi {

inline int debugLevel() { return std::atomic_ref(ClientDebugLevel).load(std::memory_order_relaxed); }

inline void setDebugLevel(int level) { std::atomic_ref(ClientDebugLevel).store(level, std::memory_order_relaxed); }

}  // namespace qxapi

// A macro, so that the compiler checks the format and a silent trace costs one comparison.
#define TRACE(level, tag, format, ...)                                                                           \
    do {                                                                                                         \
        if (qxapi::debugLevel() >= (level)) [[unlikely]]                                                         \
            debug_printf((level), const_cast<char*>(tag), const_cast<char*>(format) __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)

#define TRACE_ERROR(...) TRACE(DEBUG_LEVEL_ERROR, DEBUG_TAG_ERROR, __VA_ARGS__)
#define TRACE_WARNING(...) TRACE(DEBUG_LEVEL_ERROR, DEBUG_TAG_WARNING, __VA_ARGS__)
#define TRACE_INFO(...) TRACE(DEBUG_LEVEL_INFO, DEBUG_TAG, __VA_ARGS__)
#define TRACE_DETAIL(...) TRACE(DEBUG_LEVEL_TRACE, DEBUG_TAG, __VA_ARGS__)
