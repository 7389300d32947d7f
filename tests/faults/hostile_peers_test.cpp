// Peers that speak to the binder layer's sockets directly.
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/binder/Socket.h"
#include "tests/platform/objects.h"

using namespace android;
using kdroid::Socket;

namespace {

Socket openLane(const Socket& door) {
    auto [ours, theirs] = Socket::makePair();
    door.sendSocket(theirs);
    return std::move(ours);
}

/** Empty if the other side ends the connection. */
Bytes answerOn(const Socket& socket) {
    Bytes packet(512, '\0');
    packet.resize(socket.receive(packet));
    return packet;
}

// A header is the code, the size and the number of objects.
const Bytes kGoodCall = words({0, 4, 0, 42});

ISOLATED_TEST(HostilePeers, MalformedMessageEndsThatConnectionAndNothingElse) {
    const Process service = startService("echo", makeEcho);
    const Resources before = Resources::of(service.pid());
    const Bytes firstPart(256, 'x');
    const std::vector<Bytes> messages[] = {
        {"short"},
        {words({0, 8, 0, 42})},                            // less than it says
        {words({0, 4, 0, 42, 43})},                        // more than it says
        {words({0, 3, 0}) + "odd"},                        // not whole words
        {words({0, 4096, 0}) + Bytes(4096, 'x')},          // a first packet that is too long
        {words({0, (2 << 20) + 4, 0}) + firstPart},        // oversized
        {words({0, -4, 0}) + firstPart},                   //
        {words({0, 264, 0}) + firstPart, "four"},          // a piece that is too short
        {words({0, 264, 0}) + firstPart, "twelve bytes"},  // or too long
        {words({0, 0, -1})},                               // too many objects
        {words({0, 4, 1, 1}), "x"},                        // an object without its door
    };
    {
        const Socket door = Socket::connectTo(runtimePath("echo"));
        const Socket goodLane = openLane(door);
        for (const std::vector<Bytes>& packets : messages) {
            const Socket lane = openLane(door);
            for (const Bytes& packet : packets) lane.send(packet);
            EXPECT_EQ(answerOn(lane), "") << &packets - messages;
            goodLane.send(kGoodCall);
            EXPECT_EQ(answerOn(goodLane), kGoodCall);
        }
        door.send(kGoodCall);
        EXPECT_EQ(answerOn(door), "") << "a door takes lanes, not calls";
    }
    EXPECT_EVENTUALLY(Resources::of(service.pid()) == before);
    EXPECT_TRUE(echoes(*lookUp("echo"), "fine"));
}

ISOLATED_TEST(HostilePeers, CannotNameAnObjectThatTheyWereNotHanded) {
    const Process service = startService("inspector", [] {
        return new ScriptedBinder([](uint32_t, const Parcel& data, Parcel&) {
            return dynamic_cast<BBinder*>(data.readStrongBinder().get()) ? 1 : 0;
        });
    });
    const Socket door = Socket::connectTo(runtimePath("inspector"));
    const Socket lane = openLane(door);
    const auto [forged, unused] = Socket::makePair();
    for (const Socket* claimed : {&door, &forged}) {
        lane.send(words({0, 4, 1, 1}));
        lane.sendSocket(*claimed);
        EXPECT_EQ(answerOn(lane), words({claimed == &door, 0, 0}));
    }
}

ISOLATED_TEST(HostilePeers, ThatStallHoldUpNoOther) {
    const Process service = startService("echo", makeEcho);
    const Socket door = Socket::connectTo(runtimePath("echo"));
    const Socket silent = openLane(door);
    const Socket halfSent = openLane(door);
    const Socket neverReading = openLane(door);
    for (const auto& [lane, pieces] : {std::pair(&halfSent, 8), {&neverReading, 16}}) {
        lane->send(words({0, 256 + (1 << 20), 0}) + Bytes(256, 'x'));
        for (int i = 0; i < pieces; ++i) lane->send(Bytes(64 << 10, 'x'));
    }
    ASSERT_EVENTUALLY(neverReading.isReadable());
    EXPECT_TRUE(echoes(*lookUp("echo"), Bytes(1 << 20, 'y')));
}

ISOLATED_TEST(HostilePeers, ThatUseUpTheDescriptorsDoNoLastingHarm) {
    const Process service = startService("echo", makeEcho);
    const sp<IBinder> echo = lookUp("echo");
    const Socket door = Socket::connectTo(runtimePath("echo"));
    std::vector<Socket> lanes;
    const rlimit few{64, 64};
    ASSERT_EQ(prlimit(service.pid(), RLIMIT_NOFILE, &few, nullptr), 0);
    do {
        lanes.emplace_back(openLane(door)).send(kGoodCall);
    } while (answerOn(lanes.back()) == kGoodCall);

    EXPECT_FALSE(echoes(*echo, "full"));
    lanes.clear();
    EXPECT_EVENTUALLY(echoes(*echo, "free"));
}

TEST(HostilePeers, OfAnotherUserAreRefusedOnBothSides) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
    // File access stays root's, so that the folder lets the stranger in and only the credentials can stop it.
    const auto becomeStranger = [] {
        ASSERT_EQ(seteuid(65534), 0);
        setfsuid(0);
    };
    const RuntimeFolder folder;
    const Process service = startService("echo", makeEcho);
    Process client([&] {
        becomeStranger();
        const Socket impostor = Socket::listenAt(runtimePath("impostor"));
        ASSERT_TRUE(impostor);

        const int raw = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{AF_UNIX, {}};
        runtimePath("echo").copy(address.sun_path, Socket::kMaxPathSize);
        ASSERT_EQ(connect(raw, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        pollfd hangUp{raw, POLLRDHUP, 0};
        EXPECT_EQ(poll(&hangUp, 1, 30'000), 1);

        ASSERT_EQ(seteuid(0), 0);
        EXPECT_EQ(lookUp("impostor"), nullptr);
        EXPECT_TRUE(echoes(*lookUp("echo"), "fine"));
    });
    EXPECT_EQ(client.wait(), 0);
}

}  // namespace
