#pragma once

#include <TVApiCommon.h>

/** Stores the four letters "KVIF", without a terminator. Does nothing for a null buffer. */
QXAPI_EXPORT void GetLIBVerString(unsigned char* buffer);
