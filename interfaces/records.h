#pragma once

#include <TVApiTypes.h>

namespace qxapi {

/** Prints the line that every layer shows for this record; nothing for a null one. */
void printInternalStorage(const char* heading, const Internal_Storage_t* record);

}  // namespace qxapi
