/*
 * Follows a TVApi client from its search for the service to its destruction, including the
 * service's death and the exit of the process. Services mostly run in processes of their own and
 * report back through shared memory. Both sides can hold strong references to a client, so its
 * destructor may run on a binder thread after the test has let go. For that reason many checks
 * wait for a condition instead of testing it at once.
 */
#include <TVApi.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/Callable.h"
#include "tests/support/testing.h"

using namespace android;

namespace {

using Listener = Recorder<TVApiListener>;

constexpr const char* kName = "kelvo.tvapi";
constexpr const char* kConnecting = "[QXAPI_C]constructor\n[QXAPI_C]connect()\n[QXAPI_C]getTVApiService()\n";
constexpr const char* kWaiting = "[WARNNING][QXAPI_C]TVApiService not published, waiting...\n";

// Lies in memory shared by the test and the service's process, so its members are atomics.
struct ServiceState {
    std::atomic<int> disconnects;
    std::atomic<bool> hanging;
};

/**
 * A service that keeps each client until `SetPowerOff`. `GetBass` gives 42, `GetTreble` never returns, `PVR_Init`
 * sends every callback and `MMA_Init` sends them without end.
 */
sp<IBinder> makeKeepingService(ServiceState& state) {
    return new ScriptedService([&](const sp<ITVApiClient>& given) {
        return new ScriptedTVApi([&state, client = given](std::string_view name, Arguments arguments) mutable {
            if (name == "disconnect") ++state.disconnects;
            if (name == "SetPowerOff") client.clear();
            if (name == "GetBass") arguments[0].store(42);
            if (name == "PVR_Init") sendEveryCallback(*client);
            for (int i = 0; name == "MMA_Init" && i < 4; ++i) {
                // Each thread copies the reference, so after this the client stays referenced
                // until the service dies, even if SetPowerOff clears the script's own.
                std::thread([client] {
                    for (;;) client->lastMinTimeCb(1);
                }).detach();
            }
            if (name == "GetTreble") {
                state.hanging = true;
                sleepForever();
            }
            return 0;
        });
    });
}

Process startKeepingService(ServiceState& state = shared<ServiceState>()) {
    return startService(kName, [&] { return makeKeepingService(state); });
}

/** Stays alive only through its strong references, and tells when the last is gone. */
struct WatchedListener : Listener {
    explicit WatchedListener(std::atomic<bool>& flag) : destroyed(flag) {}
    ~WatchedListener() override { destroyed = true; }

    std::atomic<bool>& destroyed;
};

/** Gives the client its first owner, lets go of it, and waits for its destructor to finish. */
void expectDestroyedWithItsOwner(TVApi* born) {
    std::atomic<bool> destroyed = false;
    sp<TVApi> tv = born;
    // From here only the client holds the listener, so the listener's end shows that the client's
    // destructor has let go of it.
    tv->setListener(new WatchedListener(destroyed));
    EXPECT_FALSE(destroyed);
    tv.clear();
    ASSERT_EVENTUALLY(destroyed);
}

ISOLATED_TEST(Connecting, GivesUpAfterThreeLookups) {
    sp<TVApi> tv;
    // Two waits lie between three lookups, hence two warnings and then the error. The constructor
    // still yields an object, whose calls return -100.
    EXPECT_EQ(outputOf(2, [&] { tv = new TVApi; }),
              std::string(kConnecting) + kWaiting + kWaiting + "[ERROR][QXAPI_C]Can't get kelvo.TVApi service!\n");
    EXPECT_EQ(tv->PVR_Init(), -100);
    EXPECT_EQ(outputOf(2, [&] { tv.clear(); }), "[QXAPI_C]destructor\n[QXAPI_C]disconnect()\n");
}

/** Diverts standard output, and returns a function that waits for the first warning of a lookup. */
std::function<void()> expectLookupWarning() {
    int ends[2] = {};
    EXPECT_EQ(pipe(ends), 0);
    dup2(ends[1], STDOUT_FILENO);
    // Without buffering the warning goes into the pipe at once. The reader takes any first byte
    // for it, so nothing else may be printed before.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    return [output = ends[0]] {
        char first = 0;
        EXPECT_EQ(read(output, &first, 1), 1);
    };
}

ISOLATED_TEST(Connecting, FindsAServiceThatComesLate) {
    // The pipe must exist before the fork, so that the service's process inherits it and publishes
    // only after the client's first failed lookup.
    const auto waitForWarning = expectLookupWarning();
    const Process service([&] {
        waitForWarning();
        runService(kName, [] { return makeKeepingService(shared<ServiceState>()); });
    });
    const sp<TVApi> tv = new TVApi;
    EXPECT_EQ(tv->PVR_DeInit(), 0);
}

ISOLATED_TEST(Connecting, ChildForkedDuringALookupFindsTheLockFree) {
    const sp<TVApi> tv = new TVApi;
    const auto waitForWarning = expectLookupWarning();
    std::atomic<bool> forked = false;
    const std::jthread lookingUp([&] {
        const sp<TVApi> other = new TVApi;
        EXPECT_EVENTUALLY(forked);
    });
    waitForWarning();
    // A forked child has only the thread that forked, so a lock held by the other thread would
    // stay locked there. In that case the alarm ends the child, and its exit status is not 0.
    Process child([&] {
        alarm(30);
        _exit(tv->PVR_DeInit() == -100 ? 0 : 1);
    });
    forked = true;
    EXPECT_EQ(child.wait(), 0);
}

ISOLATED_TEST(Connecting, SecondClientNeedsNoLookup) {
    const Process service = startKeepingService();
    const sp<TVApi> first = new TVApi;
    // With the published name gone, another lookup would fail, so the second client has to use the
    // service already found.
    ASSERT_EQ(unlink(runtimePath(kName).c_str()), 0);
    sp<TVApi> second;
    EXPECT_EQ(outputOf(2, [&] { second = new TVApi; }), std::string(kConnecting) + "[QXAPI_C]Send CONNECT\n");
    EXPECT_EQ(second->PVR_DeInit(), 0);
}

ISOLATED_TEST(Ownership, LastReferenceDisconnectsAtOnceIfTheServiceKeptNone) {
    auto& disconnects = shared<std::atomic<int>>();
    const Process service = startService(kName, [&] {
        return new ScriptedService([&](const sp<ITVApiClient>&) {
            return new ScriptedTVApi([&](std::string_view, Arguments) { return ++disconnects; });
        });
    });
    sp<TVApi> tv = new TVApi;
    EXPECT_EQ(outputOf(3, [&] { tv.clear(); }),
              "[QXAPI_C]destructor\n[QXAPI_C]disconnect()\n[QXAPI_C]Send DISCONNECT\n");
    EXPECT_EQ(disconnects, 1);
}

ISOLATED_TEST(Ownership, ServiceThatKeepsTheClientKeepsItAliveUntilItLetsGo) {
    auto& state = shared<ServiceState>();
    const Process service = startKeepingService(state);
    startBinderThreads();
    sp<TVApi> tv = new TVApi;
    const wp<TVApi> weak = tv;
    tv.clear();
    // Promotion works because the service still holds the client, although this process has given
    // up its own reference.
    ASSERT_NE(tv = weak.promote(), nullptr);

    tv->SetPowerOff();
    tv.clear();
    EXPECT_EVENTUALLY(state.disconnects == 1);
    EXPECT_EQ(weak.promote(), nullptr);
}

ISOLATED_TEST(Ownership, ClientOutlivesWhateverTheServiceDoesDuringConnect) {
    enum Behaviour { kRefuse, kCallBack, kDie };
    auto& behaviour = shared<std::atomic<Behaviour>>();
    auto& disconnects = shared<std::atomic<int>>();
    const Process service = startService(kName, [&] {
        return new ScriptedService([&](const sp<ITVApiClient>& client) -> sp<ITVApi> {
            if (behaviour == kDie) raise(SIGKILL);
            sendEveryCallback(*client);
            if (behaviour == kRefuse) return nullptr;
            return new ScriptedTVApi([&](std::string_view, Arguments) { return ++disconnects; });
        });
    });
    startBinderThreads();
    // kDie comes last because nothing restarts the service. Only kCallBack leads to a connection,
    // so one disconnect is expected for the three clients.
    for (const Behaviour each : {kRefuse, kCallBack, kDie}) {
        behaviour = each;
        expectDestroyedWithItsOwner(new TVApi);
    }
    EXPECT_EQ(disconnects, 1);
}

ISOLATED_TEST(Ownership, ClientWaitsForItsFirstOwnerWhenTheServiceLetsGoOrDies) {
    auto& state = shared<ServiceState>();
    Process service = startKeepingService(state);
    startBinderThreads();
    const Resources unconnected = Resources::of(getpid());

    // Plain pointers: the test holds no strong reference, while the service's come and go. Losing
    // the last of those must not destroy a client that has had no owner yet.
    auto* dropped = new TVApi;
    auto* orphaned = new TVApi;
    const Resources connected = Resources::of(getpid());
    dropped->SetPowerOff();
    // A lane for that call has opened, and the service's door to the client closes.
    ASSERT_EVENTUALLY(Resources::of(getpid()) == connected);
    expectDestroyedWithItsOwner(dropped);
    EXPECT_EQ(state.disconnects, 1);

    service.kill();
    // Falling back to the level measured before both clients shows that the death has been dealt
    // with and the service's references are gone.
    ASSERT_EVENTUALLY(Resources::of(getpid()) == unconnected);
    expectDestroyedWithItsOwner(orphaned);
}

TEST(Listening, HasItsSlots) {
    const std::vector<size_t> slots = {
        slotOf(&TVApiListener::notify),          slotOf(&TVApiListener::lastMinTimeCb),
        slotOf(&TVApiListener::powerOnOffCb),    slotOf(&TVApiListener::signalChangeCb),
        slotOf(&TVApiListener::networkStatusCb), slotOf(&TVApiListener::audioMuteOffCb),
        slotOf(&TVApiListener::menuDisplayCb),   slotOf(&TVApiListener::scanResultNotifyCb)};
    EXPECT_EQ(slots, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

ISOLATED_TEST(Listening, ListenerGetsEveryCallbackAndMayUseTheClientInOne) {
    struct Leaving : Listener {
        void powerOnOffCb() override {
            // Calls the client from within its callback, while PVR_Init is still under way, and
            // then removes this listener. The client must hold no lock here that either call
            // needs.
            int bass = 0;
            tv->GetBass(&bass);
            tv->setListener(nullptr);
            lastMinTimeCb(bass);
        }
        // A plain pointer, since the client holds the listener and a strong one would form a
        // cycle.
        TVApi* tv = nullptr;
    };
    const Process service = startKeepingService();
    startBinderThreads();
    const sp<TVApi> tv = new TVApi;
    EXPECT_EQ(tv->PVR_Init(), 0) << "without a listener";

    const sp<Listener> listener = new Listener;
    EXPECT_EQ(outputOf(2, [&] { EXPECT_EQ(tv->setListener(listener), 0); }), "[QXAPI_C]setListener()\n");
    tv->PVR_Init();
    EXPECT_EQ(listener->take(), kEveryCallback);

    const sp<Leaving> leaving = new Leaving;
    leaving->tv = tv.get();
    tv->setListener(leaving);
    tv->PVR_Init();
    // The 42 comes from GetBass. The callbacks after powerOnOffCb are missing because the listener
    // had removed itself.
    EXPECT_EQ(leaving->take(), "notify 1 -2 3;lastMinTime 4;lastMinTime 42;");
    EXPECT_EQ(listener->take(), "");
}

ISOLATED_TEST(Listening, ReplacedListenerMayHoldTheLastReferenceToAClient) {
    struct Owning : Listener {
        sp<TVApi> client = new TVApi;
    };
    const sp<ScriptedTVApi> api = new ScriptedTVApi;
    publish(kName, new ScriptedService([api](const sp<ITVApiClient>&) { return api; }));
    const sp<TVApi> tv = new TVApi;
    tv->setListener(new Owning);
    // Drops the last reference to the listener and, through it, to the other client, whose
    // destructor runs inside this call. A lock held here and needed there would block for ever.
    tv->setListener(nullptr);
    EXPECT_EQ(api->calls, 1) << "the other client's DISCONNECT";
}

ISOLATED_TEST(ServiceDeath, FailsTheCallUnderWayAndOnlyANewClientFindsTheSuccessor) {
    auto& state = shared<ServiceState>();
    auto& restart = shared<std::atomic<bool>>();
    Process service = startKeepingService(state);
    const Process successor([&] {
        ASSERT_EVENTUALLY(restart);
        runService(kName, [&] { return makeKeepingService(state); });
    });
    startBinderThreads();

    sp<TVApi> tv;
    int value = 7;
    int result = 0;
    const std::string output = outputOf(1, [&] {
        const Resources unconnected = Resources::of(getpid());
        tv = new TVApi;
        std::thread caller([&] { result = tv->GetTreble(&value); });
        EXPECT_EVENTUALLY(state.hanging);
        service.kill();
        caller.join();
        // Waits until the connection's resources are gone, so that the lines about both deaths
        // fall into the captured output.
        EXPECT_EVENTUALLY(Resources::of(getpid()) == unconnected);
    });
    EXPECT_EQ(result, -100);
    EXPECT_THAT(output,
                testing::AllOf(testing::HasSubstr("ITVApi died!\n"), testing::HasSubstr("ITVApiService died!\n")));

    restart = true;
    ASSERT_EVENTUALLY(lookUp(kName) != nullptr);
    const sp<TVApi> fresh = new TVApi;
    EXPECT_EQ(tv->GetBass(&value), -100);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(fresh->GetBass(&value), 0);
    EXPECT_EQ(value, 42);
}

TEST(ServiceDeath, MayRaceOperationsCallbacksAndDestructors) {
    for (useconds_t delay = 0; delay < 20; ++delay) {
        const RuntimeFolder folder;
        Process service = startKeepingService();
        Process client([&] {
            discardOutput();
            startBinderThreads();
            std::vector<sp<TVApi>> clients(6);
            std::array<std::atomic<bool>, 6> destroyed{};
            for (size_t i = 0; i < clients.size(); ++i) {
                clients[i] = new TVApi;
                clients[i]->setListener(new WatchedListener(destroyed[i]));
                // Odd clients are called back without end, while the service lets go of the even
                // ones, so the kill meets clients in both states.
                EXPECT_EQ(i % 2 ? clients[i]->MMA_Init() : clients[i]->SetPowerOff(), 0);
            }
            std::vector<std::jthread> users;
            for (size_t i = 0; i < clients.size(); ++i) {
                // The move makes this thread the one that lets the client go. Limits of 0, 1, 4,
                // 9, 16 and 25 calls spread the destructors over time, and a failed call ends the
                // loop early.
                users.emplace_back([&, i, tv = std::move(clients[i])]() mutable {
                    for (size_t round = 0; round < i * i && tv->PVR_DeInit() == 0; ++round) {
                    }
                    tv.clear();
                });
            }
            // Shifts the kill from 0 to 1900 microseconds over the rounds, so that it hits
            // different moments of the users' work.
            usleep(delay * 100);
            kill(service.pid(), SIGKILL);
            for (const auto& each : destroyed) EXPECT_EVENTUALLY(each);
        });
        ASSERT_EQ(client.wait(), 0);
    }
}

TEST(Exit, IsCleanWhileCallbacksAndDeathNoticesArrive) {
    for (int round = 0; round < 10; ++round) {
        const RuntimeFolder folder;
        const Process service = startKeepingService();
        Process client([&] {
            discardOutput();
            startBinderThreads();
            const sp<TVApi> tv = new TVApi;
            const sp<Listener> listener = new Listener;
            tv->setListener(listener);
            tv->MMA_Init();
            // Makes sure callbacks are arriving before the process exits. In odd rounds the
            // service is killed as well, so death notices can come in during the exit.
            ASSERT_EVENTUALLY(!listener->take().empty());
            if (round % 2) kill(service.pid(), SIGKILL);
        });
        ASSERT_EQ(client.wait(), 0);
    }
}

}  // namespace
