#include <android/log.h>

#include <cstdarg>
#include <cstdio>

int __android_log_print(int priority, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::fprintf(stderr, "%d/%s: ", priority, tag);
    const int written = std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    return written;
}
