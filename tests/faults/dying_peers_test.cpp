#include <QXApiInterface.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/testing.h"

using namespace android;

namespace {

struct ServiceState {
    std::atomic<int> sessions;
    std::atomic<int> served;
    std::atomic<int> callsWaiting;
    std::atomic<int> callsReleased;
};

class Session : public ScriptedTVApi {
public:
    Session(ServiceState& state, const sp<ITVApiClient>& client) : mState(state), mClient(client) { ++mState.sessions; }
    ~Session() override { --mState.sessions; }

    int GetFactoryOption(int option, int* value) override {
        *value = ~option;
        ++mState.served;
        return 0;
    }

    /** Returns once the test says so. */
    int PVR_Init() override {
        const int turn = ++mState.callsWaiting;
        return eventually([&] { return mState.callsReleased >= turn; });
    }

    int SourceSelect(int) override {
        mClient->powerOnOffCb();
        return 0;
    }

private:
    ServiceState& mState;
    const sp<ITVApiClient> mClient;
};

Process startTv(ServiceState& state) {
    return startService("kelvo.tvapi", [&] {
        return new ScriptedService([&](const sp<ITVApiClient>& client) { return new Session(state, client); });
    });
}

/** Whether the call succeeded. Either way, its result and its out-value must agree. */
bool askForOption(int option) {
    int value = 0;
    const int result = QXApi_GetFactoryOption(option, &value);
    EXPECT_EQ(std::pair(result, value), result == 0 ? std::pair(0, ~option) : std::pair(-100, 0));
    return result == 0;
}

ISOLATED_TEST(Load, EachOf32ThreadsGetsItsOwnReplies) {
    const Process service = startTv(shared<ServiceState>());
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 32; ++thread) {
        threads.emplace_back([thread] {
            for (int i = 0; i < 300; ++i) ASSERT_TRUE(askForOption(thread * 1000 + i));
        });
    }
}

ISOLATED_TEST(DyingPeers, ServiceIsAsBeforeAfter200ClientsWereKilledInACallOrCallback) {
    auto& state = shared<ServiceState>();
    const Process service = startTv(state);
    const Resources before = Resources::of(service.pid());

    for (int i = 0; i < 100; ++i) {
        Process inCall([] { QXApi_PVR_Init(); });
        Process inCallback([] {
            startBinderThreads();
            QXApi_RegCBPowerOff([] { kill(getpid(), SIGKILL); });
            TVApi_SourceSelect(0);
            sleepForever();
        });
        ASSERT_EQ(inCallback.wait(), -SIGKILL);
        ASSERT_EVENTUALLY(state.callsWaiting > i);
        inCall.kill();
        ++state.callsReleased;
    }
    EXPECT_EVENTUALLY(state.sessions == 0 && Resources::of(service.pid()) == before);
    EXPECT_TRUE(askForOption(1));
}

ISOLATED_TEST(DyingPeers, NoCallSucceedsUnservedWhenTheServiceIsKilledUnderLoad) {
    auto& state = shared<ServiceState>();
    Process service = startTv(state);
    startBinderThreads();
    std::atomic<int> succeeded = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 16; ++thread) {
        threads.emplace_back([&] {
            while (askForOption(succeeded)) ++succeeded;
        });
    }
    EXPECT_EVENTUALLY(succeeded > 2000);
    service.kill();
    threads.clear();
    EXPECT_LE(succeeded, state.served);
    EXPECT_FALSE(askForOption(1));
}

}  // namespace
