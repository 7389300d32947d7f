#pragma once

#include <TVApiCommon.h>

#define DEBUG_TAG "[QXAPI_C]"
#define DEBUG_TAG_ERROR "[ERROR][QXAPI_C]"
#define DEBUG_TAG_WARNING "[WARNNING][QXAPI_C]"  // Spelt so in the logs that people search.

/** The trace threshold of the process, which `TVApi::SetDebugLevel` sets. The library accesses it atomically. */
extern QXAPI_EXPORT int ClientDebugLevel;

/**
 * Prints the tag and then the text to standard output if `level` is at most `ClientDebugLevel`. Returns what printf
 * gives for the text, or 0. Changes neither `tag` nor `format`.
 */
QXAPI_EXPORT int debug_printf(int level, char* tag, char* format, ...) __attribute__((format(printf, 3, 4)));
