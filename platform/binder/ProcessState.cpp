#include <binder/IPCThreadState.h>
#include <binder/ProcessState.h>

#include "Exports.h"
#include "ThreadPool.h"

namespace android {

using kdroid::Exports;
using kdroid::processWide;
using kdroid::ThreadPool;

// Neither class holds anything: they are the framework's names for what Exports and ThreadPool do.

sp<ProcessState> ProcessState::self() { return new ProcessState; }

void ProcessState::startThreadPool() {
    processWide<Exports>().announceThreads();
    processWide<ThreadPool>().start();
}

IPCThreadState* IPCThreadState::self() {
    static IPCThreadState state;
    return &state;
}

void IPCThreadState::joinThreadPool() {
    processWide<Exports>().announceThreads();
    processWide<ThreadPool>().join();
}

void IPCThreadState::flushCommands() { processWide<Exports>().releaseAbandoned(); }

}  // namespace android
