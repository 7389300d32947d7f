#pragma once

#include <utils/RefBase.h>

namespace android {

class ProcessState : public virtual RefBase {
public:
    static sp<ProcessState> self();

    /** From now on incoming calls and death notices run, on threads started as they are needed. Returns at once. */
    void startThreadPool();
};

}  // namespace android
