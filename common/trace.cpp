#include "trace.h"

#include <cstdarg>
#include <cstdio>

int ClientDebugLevel = DEBUG_LEVEL_ERROR;

int debug_printf(int level, char* tag, char* format, ...) {
    if (qxapi::debugLevel() < level) return 0;
    std::printf("%s", tag);
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vprintf(format, arguments);
    va_end(arguments);
    return written;
}
