/*
 * Tests calls between real processes through the binder layer. Each test starts a service in
 * another process, finds it by name and calls it, mostly through the helpers of objects.h. Status
 * codes, bytes and object references have to arrive intact, also when calls run in parallel, nest,
 * or are interrupted by signals. Where the other side calls back into the test's process,
 * startBinderThreads() must have run first, or the call back fails. The last tests cover what a
 * process passes on through exec and fork.
 */
#include <binder/IPCThreadState.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <latch>
#include <thread>

#include "objects.h"

using namespace android;

namespace {

/** Calls the object that it is handed, with the same code, handing over itself. Code 0 ends the game. */
class PingPong : public BBinder {
    status_t onTransact(uint32_t code, const Parcel& data, Parcel*, uint32_t) override {
        // Code 0 returns before the parcel is read; with another code it must hold an object.
        // Handing over code 2 leads to calls with 1 and 0, and 1234 returns through all the
        // waiting calls as their status.
        return code == 0 ? 1234 : hand(*data.readStrongBinder(), this, code - 1);
    }
};

sp<IBinder> makePingPong() { return new PingPong; }

ISOLATED_TEST(Calls, CarryStatusAndEverySizeUpToTheLimit) {
    const Process service = startService("echo", makeEcho);
    const sp<IBinder> echo = lookUp("echo");
    // All sizes are multiples of four, because a Parcel pads what is written to whole words and
    // the echo would otherwise come back longer.
    for (const size_t size : {0U, 4U, 256U, 260U, 256U + 65536, 260U + 65536, (1U << 20) + 4096, 2U << 20}) {
        Bytes bytes(size, '\0');
        // 251 is prime, so the pattern does not line up with blocks of a power of two: byte 65536
        // is 25, not 0 again. A lost or repeated block therefore shows.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
        EXPECT_TRUE(echoes(*echo, bytes)) << size;
    }
    // The echo returns its code as the status, so this sends a negative status back through the
    // unsigned code.
    EXPECT_EQ(call(*echo, static_cast<uint32_t>(-100)), -100);
    // Flag 1 asks for a one-way call, which is refused.
    EXPECT_EQ(echo->transact(0, Parcel(), nullptr, 1), INVALID_OPERATION);
}

ISOLATED_TEST(Calls, WaitForAServiceThatPublishesBeforeItJoinsThePool) {
    auto& found = shared<std::atomic<bool>>();
    const Process service([&] {
        publish("echo", makeEcho());
        // Holds the service back from the pool until the client has found it, so the lookup must
        // work without the service's help and the first call may have to wait.
        ASSERT_EVENTUALLY(found);
        IPCThreadState::self()->joinThreadPool();
    });
    sp<IBinder> echo;
    ASSERT_EVENTUALLY((echo = lookUp("echo")) != nullptr);
    found = true;
    EXPECT_TRUE(echoes(*echo, "late"));
}

ISOLATED_TEST(Calls, OfManyThreadsRunInParallel) {
    const Process service = startService("meeting", [] {
        // No call returns until eight are in the service at once, so serving fewer in parallel
        // would hang the test. The latch is behind a pointer because it can be neither copied nor
        // moved.
        return new ScriptedBinder([everyone = std::make_shared<std::latch>(8)](uint32_t code, const Parcel&, Parcel&) {
            everyone->arrive_and_wait();
            return static_cast<status_t>(code);
        });
    });
    const sp<IBinder> meeting = lookUp("meeting");
    // Declared last, so it is destroyed first and joins the threads while the proxy and the
    // service still exist.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { EXPECT_EQ(call(*meeting, static_cast<uint32_t>(i)), i); });
}

ISOLATED_TEST(Calls, BackFailWithoutBinderThreadsAndNestWithThem) {
    const Process service = startService("partner", makePingPong);
    const long threads = Resources::of(getpid()).threads;
    const sp<IBinder> partner = lookUp("partner");
    // Code 1 makes the partner call back with code 0. No thread here can take that call, and the
    // partner passes the failure on as its own status.
    EXPECT_EQ(hand(*partner, makePingPong(), 1), FAILED_TRANSACTION);
    EXPECT_EQ(Resources::of(getpid()).threads, threads);

    startBinderThreads();
    // The partner receives the odd codes from 9 to 1 and this process the even ones from 8 to 0,
    // so five calls back are open here at the deepest point.
    EXPECT_EQ(hand(*partner, makePingPong(), 9), 1234);
}

ISOLATED_TEST(Calls, ReturnAnObjectToItsProcessAsItselfButToNoThird) {
    const Process other = startService("echo", makeEcho);
    const Process service = startService("mirror", [] {
        return new ScriptedBinder([](uint32_t code, const Parcel& data, Parcel& reply) {
            const sp<IBinder> object = data.readStrongBinder();
            // Code 0 returns the object that came in, and another code tries to return one that
            // belongs to a third process.
            reply.writeStrongBinder(code == 0 ? object : lookUp("echo"));
            return object == lookUp("mirror") ? 1 : 0;
        });
    });
    const sp<IBinder> mirror = lookUp("mirror");
    const sp<IBinder> mine = makeEcho();
    Parcel reply;
    EXPECT_EQ(hand(*mirror, mine, 0, &reply), 0);
    EXPECT_EQ(reply.readStrongBinder(), mine);
    EXPECT_EQ(hand(*mirror, mirror), 1);

    // A foreign object is refused both in a request and, on the next line, in a reply. The last
    // call shows that the mirror still works afterwards.
    EXPECT_EQ(hand(*mirror, lookUp("echo")), INVALID_OPERATION);
    EXPECT_EQ(hand(*mirror, mine, 1), INVALID_OPERATION);
    EXPECT_EQ(hand(*mirror, mine), 0);
}

ISOLATED_TEST(Host, SignalsDoNotDisturbCalls) {
    const Process service = startService("echo", makeEcho);
    const sp<IBinder> echo = lookUp("echo");
    // Without SA_RESTART in the flags, a signal makes blocking system calls fail with EINTR
    // instead of resuming.
    struct sigaction withoutRestart {};
    withoutRestart.sa_handler = [](int) {};
    sigaction(SIGUSR1, &withoutRestart, nullptr);

    // The capture is evaluated on the test's own thread, so the signals hit the caller and not the
    // new thread. The destructor stops and joins it.
    const std::jthread pest([caller = pthread_self()](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pthread_kill(caller, SIGUSR1);
            usleep(50);
        }
    });
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(echoes(*echo, Bytes(1 << 20, 'x')));
}

ISOLATED_TEST(Host, EveryDescriptorIsClosedOnExec) {
    const auto inheritable = [] {
        int count = 0;
        // F_GETFD gives 0 for an open descriptor without FD_CLOEXEC, 1 for one with it and -1 for
        // a closed number.
        for (int number = 0; number < 256; ++number) count += fcntl(number, F_GETFD) == 0;
        return count;
    };
    const Process service = startService("partner", makePingPong);
    const int before = inheritable();
    startBinderThreads();
    publish("echo", makeEcho());
    const sp<IBinder> partner = lookUp("partner");
    EXPECT_EQ(hand(*partner, makePingPong(), 3), 1234);
    EXPECT_EVENTUALLY(inheritable() == before);  // UBSan opens a pipe for a moment to check a pointer.
}

ISOLATED_TEST(Host, ForkedChildStartsAfresh) {
    const Process service = startService("echo", makeEcho);
    const sp<IBinder> echo = lookUp("echo");
    // Makes sure that the proxy has been used before the fork, so the child inherits one in
    // working state.
    ASSERT_TRUE(echoes(*echo, "lane"));
    Process child([&] {
        EXPECT_EQ(call(*echo), DEAD_OBJECT);
        EXPECT_TRUE(echoes(*lookUp("echo"), "mine"));
        EXPECT_EQ(call(*echo), DEAD_OBJECT) << "although its descriptor's number is in use again";
    });
    EXPECT_EQ(child.wait(), 0);
    // The child's use of its inherited proxy must not have disturbed the parent's.
    EXPECT_TRUE(echoes(*echo, "same"));
}

}  // namespace
