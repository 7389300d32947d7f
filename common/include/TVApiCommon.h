/* What every public header shares. Valid C99 and C++. */
#pragma once

/** The result that the library itself gives for every failure. All other results are the service's. */
#define TVAPI_FAIL (-100)

/** Trace levels. A trace is printed when its level is at most `ClientDebugLevel`. */
#define DEBUG_LEVEL_ERROR 1 /* errors and warnings; the level at start */
#define DEBUG_LEVEL_INFO 2  /* connections, callbacks and calls of `TVApi` */
#define DEBUG_LEVEL_TRACE 3 /* every C call, request and result */

#define QXAPI_EXPORT __attribute__((visibility("default")))
#define QXAPI_INTERNAL __attribute__((visibility("hidden")))

/* These two enclose exported functions with C linkage. */
#ifdef __cplusplus
#define QXAPI_BEGIN_C \
    extern "C" {      \
    _Pragma("GCC visibility push(default)")
#define QXAPI_END_C               \
    _Pragma("GCC visibility pop") \
    }
#else
#define QXAPI_BEGIN_C
#define QXAPI_END_C
#endif
