// A stand-in for the TV service, so that applications can run without a TV.
#include <binder/IServiceManager.h>
#include <binder/ProcessState.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "StandInService.h"

using namespace android;

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // Blocked before the first thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ProcessState::self()->startThreadPool();
    const status_t status = defaultServiceManager()->addService(String16(TVAPI_SERVICE_NAME), new StandInService);
    if (status != NO_ERROR) {
        std::fprintf(stderr, "cannot publish " TVAPI_SERVICE_NAME ": %s\n", std::strerror(-status));
        return 1;
    }
    std::puts("published " TVAPI_SERVICE_NAME);

    int received = 0;
    return sigwait(&stopSignals, &received);
}
