// The library starts no thread. A program that wants notifications starts the binder threads itself.
#include <binder/ProcessState.h>

extern "C" void startBinderThreads() { android::ProcessState::self()->startThreadPool(); }
