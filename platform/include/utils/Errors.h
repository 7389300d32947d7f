#pragma once

#include <cerrno>
#include <cstdint>

namespace android {

using status_t = int32_t;

enum : status_t {
    NO_ERROR = 0,
    NAME_NOT_FOUND = -ENOENT,
    NO_MEMORY = -ENOMEM,
    PERMISSION_DENIED = -EACCES,
    BAD_VALUE = -EINVAL,
    DEAD_OBJECT = -EPIPE,
    INVALID_OPERATION = -ENOSYS,
    NOT_ENOUGH_DATA = -ENODATA,
    UNKNOWN_TRANSACTION = -EBADMSG,
    FAILED_TRANSACTION = -ECOMM,
};

}  // namespace android
