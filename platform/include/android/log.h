#pragma once

#ifdef __cplusplus
extern "C" {
#endif

enum { ANDROID_LOG_VERBOSE = 2 };

/** Writes "<priority>/<tag>: <text>" to standard error. */
int __android_log_print(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

#ifdef __cplusplus
}
#endif
