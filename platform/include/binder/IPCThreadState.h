#pragma once

#include <binder/ProcessState.h>

namespace android {

class IPCThreadState {
public:
    static IPCThreadState* self();

    /** Like `ProcessState::startThreadPool`, but lends this thread to the pool for good. */
    void joinThreadPool();

    /** Releases the objects that other processes have let go of. Binder threads do that by themselves. */
    void flushCommands();
};

}  // namespace android
