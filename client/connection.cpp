// The life cycle of a TVApi: finding the service, connecting, its death, and disconnecting.
#include <TVApi.h>
#include <binder/IPCThreadState.h>
#include <binder/IServiceManager.h>
#include <pthread.h>
#include <unistd.h>

#include "common/trace.h"
#include "guarded.h"

using namespace android;
using namespace qxapi;

namespace {

constexpr int kLookups = 3;
constexpr useconds_t kPauseBetweenLookups = 500'000;

sp<IBinder> lookUpService() {
    const sp<IServiceManager> manager = defaultServiceManager();
    for (int lookup = 1;; ++lookup) {
        sp<IBinder> binder = manager->getService(String16(TVAPI_SERVICE_NAME));
        if (binder.get() || lookup == kLookups) return binder;
        TRACE_WARNING("TVApiService not published, waiting...\n");
        usleep(kPauseBetweenLookups);
    }
}

}  // namespace

class TVApi::DeathNotifier : public IBinder::DeathRecipient {
public:
    void binderDied(const wp<IBinder>&) override {
        TRACE_WARNING("ITVApiService died!\n");
        replaceUnder(mLock, mTVApiService);
    }

    ~DeathNotifier() override {
        TRACE_INFO("DeathNotifier::~DeathNotifier\n");
        const Mutex::Autolock lock(mLock);
        if (mTVApiService.get()) mTVApiService->asBinder()->unlinkToDeath(wp<IBinder::DeathRecipient>(this));
    }
};

/** Keeps the class-wide members sound when the process forks or exits while other threads use them. */
struct TVApi::ProcessGuard {
    ProcessGuard() {
        const auto unlock = [] { mLock.unlock(); };
        pthread_atfork([] { mLock.lock(); }, unlock, unlock);
    }

    // The members' own destructors, which come next, take no lock.
    ~ProcessGuard() {
        replaceUnder(mLock, mDeathNotifier);
        replaceUnder(mLock, mTVApiService);
    }
};

Mutex TVApi::mLock;
sp<ITVApiService> TVApi::mTVApiService;
sp<TVApi::DeathNotifier> TVApi::mDeathNotifier;
const TVApi::ProcessGuard TVApi::mProcessGuard;

TVApi::TVApi() {
    TRACE_INFO("constructor\n");
    // The service may take and drop references at any moment from CONNECT on. This one outlasts them.
    RefBase::incStrong(this);
    connect();
    mAwaitsOwner = true;
}

void TVApi::incStrong(const void* holder) const {
    if (!mAwaitsOwner.exchange(false)) RefBase::incStrong(holder);
}

TVApi::~TVApi() {
    TRACE_INFO("destructor\n");
    disconnect();
    IPCThreadState::self()->flushCommands();
}

sp<ITVApiService> TVApi::getTVApiService() {
    TRACE_INFO("getTVApiService()\n");
    const Mutex::Autolock lock(mLock);
    if (mTVApiService.get()) return mTVApiService;

    if (const sp<IBinder> binder = lookUpService(); binder.get()) {
        if (!mDeathNotifier.get()) mDeathNotifier = new DeathNotifier;
        binder->linkToDeath(mDeathNotifier);
        mTVApiService = interface_cast<ITVApiService>(binder);
    }
    if (!mTVApiService.get()) TRACE_ERROR("Can't get kelvo.TVApi service!\n");
    return mTVApiService;
}

void TVApi::connect() {
    TRACE_INFO("connect()\n");
    const sp<ITVApiService> service = getTVApiService();
    if (!service.get()) return;
    const sp<ITVApi> api = service->connect(this);
    replaceUnder(mLock, mTVApi, api);
    if (api.get()) api->asBinder()->linkToDeath(this);
}

void TVApi::disconnect() {
    TRACE_INFO("disconnect()\n");
    const sp<ITVApi> api = copyUnder(mLock, mTVApi);
    if (!api.get()) return;
    api->disconnect();
    api->asBinder()->unlinkToDeath(wp<IBinder::DeathRecipient>(this));
    replaceUnder(mLock, mTVApi);
}

void TVApi::binderDied(const wp<IBinder>&) {
    TRACE_WARNING("ITVApi died!\n");
    replaceUnder(mLock, mTVApi);
}
