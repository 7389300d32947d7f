/*
 * Tests how long objects live when another process refers to them, and how the death of a process
 * is announced. A keeper service holds an object of the test's process, whose Counted instances
 * show in gAlive when they are released. Killing the service must release what it held, fail calls
 * to it and notify each linked Mourner. Releases and notices arrive on binder threads, so most
 * checks poll until the expected state is reached.
 */
#include <binder/IPCThreadState.h>
#include <unistd.h>

#include <thread>

#include "objects.h"

using namespace android;

namespace {

// kKeep must stay 0, the default code of hand(), which the tests rely on to store an object.
enum KeeperCode : uint32_t { kKeep, kCallKept, kHang };

/** Holds the last object that it was handed. */
sp<IBinder> makeKeeper() {
    return new ScriptedBinder([kept = sp<IBinder>()](uint32_t code, const Parcel& data, Parcel&) mutable -> status_t {
        if (code == kHang) sleepForever();
        // Needs a kept object, as the pointer is dereferenced. An echo answers 7.
        if (code == kCallKept) return call(*kept, 7);
        // Replaces and so releases the previous object; handing over null only releases it.
        kept = data.readStrongBinder();
        return NO_ERROR;
    });
}

struct Mourner : IBinder::DeathRecipient {
    void binderDied(const wp<IBinder>& who) override {
        // On Linux only the main thread's ID equals the process ID.
        EXPECT_NE(gettid(), getpid()) << "not on a binder thread";
        EXPECT_EQ(who, expected);
        ++notices;
    }

    wp<IBinder> expected;
    // Atomic because a binder thread counts while the test's thread reads.
    std::atomic<int> notices = 0;
};

sp<Mourner> linkedTo(const sp<IBinder>& binder) {
    sp<Mourner> mourner = new Mourner;
    // Must be set before linking, since a notice may arrive on another thread at once.
    mourner->expected = binder;
    EXPECT_EQ(binder->linkToDeath(mourner), NO_ERROR);
    return mourner;
}

std::atomic<int> gAlive;

ISOLATED_TEST(Lifetime, ObjectLivesUntilItsHolderLetsGoOrDies) {
    Process service = startService("keeper", makeKeeper);
    startBinderThreads();
    const sp<IBinder> keeper = lookUp("keeper");
    hand(*keeper, new Counted(gAlive));
    // Counted handles no codes, so this status proves that the call reached it and that it is
    // still alive.
    EXPECT_EQ(call(*keeper, kCallKept), UNKNOWN_TRANSACTION);
    EXPECT_EQ(gAlive, 1);
    hand(*keeper, nullptr);
    EXPECT_EVENTUALLY(gAlive == 0);

    hand(*keeper, new Counted(gAlive));
    // A killed holder cannot send a release, so its death alone has to drop the reference.
    service.kill();
    EXPECT_EVENTUALLY(gAlive == 0);
}

ISOLATED_TEST(Lifetime, HostWithoutThreadsReleasesObjectsTooAndMayStartThemLater) {
    const Process service = startService("keeper", makeKeeper);
    const sp<IBinder> keeper = lookUp("keeper");
    hand(*keeper, new Counted(gAlive));
    EXPECT_EQ(gAlive, 1);
    hand(*keeper, nullptr);
    // With no binder threads, this handles the pending release on the calling thread, so the next
    // check needs no polling.
    IPCThreadState::self()->flushCommands();
    EXPECT_EQ(gAlive, 0);

    hand(*keeper, makeEcho());
    EXPECT_EQ(call(*keeper, kCallKept), FAILED_TRANSACTION);
    startBinderThreads();
    EXPECT_EQ(call(*keeper, kCallKept), 7);
}

ISOLATED_TEST(Death, FailsCallsTellsEachRecipientOnceAndLeavesNothing) {
    Process service = startService("keeper", makeKeeper);
    startBinderThreads();
    const Resources before = Resources::of(getpid());
    const Resources idleService = Resources::of(service.pid());

    sp<IBinder> keeper = lookUp("keeper");
    const sp<Mourner> first = linkedTo(keeper);
    const sp<Mourner> unlinked = linkedTo(keeper);
    // The only strong reference is the temporary that linkedTo returns, so the recipient is gone
    // at once: a link does not keep it alive.
    const wp<Mourner> released = linkedTo(keeper);
    const sp<Mourner> last = linkedTo(keeper);
    EXPECT_EQ(keeper->unlinkToDeath(unlinked), NO_ERROR);
    EXPECT_EQ(released.promote(), nullptr);

    std::thread waiting([&] { EXPECT_EQ(call(*keeper, kHang), DEAD_OBJECT); });
    // Waits until the hanging call shows in the service's descriptors, so that the kill interrupts
    // a call in progress.
    ASSERT_EVENTUALLY(Resources::of(service.pid()).descriptors == idleService.descriptors + 2);
    hand(*keeper, makeEcho());
    EXPECT_EQ(call(*keeper, kCallKept), 7);
    service.kill();
    waiting.join();

    EXPECT_EQ(call(*keeper), DEAD_OBJECT);
    EXPECT_EVENTUALLY(last->notices > 0);
    // Linking fails once the death has been announced, hence the wait above. Before that it
    // succeeds, as the next test shows.
    EXPECT_EQ(keeper->linkToDeath(unlinked), DEAD_OBJECT);
    keeper.clear();
    EXPECT_EVENTUALLY(Resources::of(getpid()) == before);
    // Compared last, so that a second notice arriving late would still be counted.
    EXPECT_EQ((std::array<int, 3>{first->notices, unlinked->notices, last->notices}), (std::array{1, 0, 1}));
}

ISOLATED_TEST(Death, BeforeTheFirstLinkIsStillAnnounced) {
    Process service = startService("echo", makeEcho);
    startBinderThreads();
    const sp<IBinder> echo = lookUp("echo");
    service.kill();
    const sp<Mourner> mourner = linkedTo(echo);
    EXPECT_EVENTUALLY(mourner->notices == 1);
}

ISOLATED_TEST(Death, IsNotHiddenByAChildThatLivesOn) {
    auto& childMayEnd = shared<std::atomic<bool>>();
    Process service = startService("parent", [&] {
        return new ScriptedBinder([&](uint32_t, const Parcel&, Parcel&) {
            // The child inherits the service's open descriptors, so their closing cannot be what
            // reveals the death. The alarm ends the child if the flag is never set.
            if (fork() != 0) return NO_ERROR;
            alarm(60);
            while (!childMayEnd) usleep(1000);
            _exit(0);
        });
    });
    startBinderThreads();
    const sp<IBinder> parent = lookUp("parent");
    const sp<Mourner> mourner = linkedTo(parent);
    ASSERT_EQ(call(*parent), NO_ERROR);
    service.kill();
    EXPECT_EVENTUALLY(mourner->notices == 1);
    // Set only after the notice, so the child was alive throughout.
    childMayEnd = true;
}

}  // namespace
