// Calls through the library, each beside the bare socket exchange that it is measured against.
#include "calls.h"

#include <QXApiInterface.h>
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "tests/support/allocations.h"
#include "tests/support/doubles.h"

using namespace android;

namespace {

constexpr size_t kSmallSize = 32;
constexpr size_t kPieceSize = 64 << 10;
constexpr size_t kLargeSize = 512 << 10;
constexpr int kThreads = 4;

/** Does as little as a service can, so that the library is what is measured. */
class IdleTVApi : public ScriptedTVApi {
    int GetBrightness(int* brightness) override {
        *brightness = 50;
        return 0;
    }
    int WriteSPIFlash(int, int, const unsigned char*) override { return 0; }
    int GetServiceVersion(int*) override { return static_cast<int>(allocationCount()); }
};

/** Hides that an object is local, so that calls to it take the proxy and the stub. */
class Disguise : public IBinder {
public:
    status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags) override {
        return mObject->transact(code, data, reply, flags);
    }

private:
    const sp<IBinder> mObject = new IdleTVApi;
};

/** Answers each small packet, and each large block once all its pieces are there. */
void answerBarely(int socket) {
    std::vector<char> buffer(kLargeSize);
    for (size_t filled = 0;;) {
        const ssize_t size = recv(socket, &buffer[filled], kPieceSize, 0);
        if (size <= 0) return;
        filled = size == kPieceSize ? (filled + kPieceSize) % kLargeSize : 0;
        if (filled == 0) send(socket, buffer.data(), kSmallSize, MSG_NOSIGNAL);
    }
}

std::array<int, kThreads> gBareSockets;

void require(benchmark::State& state, bool succeeded) {
    if (!succeeded) state.SkipWithError("a call failed");
}

void bareExchange(benchmark::State& state, size_t size) {
    const int socket = gBareSockets.at(static_cast<size_t>(state.thread_index()));
    std::vector<char> buffer(size);
    for ([[maybe_unused]] auto iteration : state) {
        for (size_t sent = 0; sent < size; sent += kPieceSize)
            send(socket, &buffer[sent], std::min(size, kPieceSize), MSG_NOSIGNAL);
        require(state, recv(socket, buffer.data(), kSmallSize, 0) == kSmallSize);
    }
}

void getBrightness(benchmark::State& state) {
    int brightness = 0;
    for ([[maybe_unused]] auto iteration : state) require(state, QXApi_GetBrightness(&brightness) == 0);
}

void writeFlash(benchmark::State& state) {
    const std::vector<unsigned char> data(kLargeSize);
    for ([[maybe_unused]] auto iteration : state) require(state, QXApi_WriteSPIFlash(0, kLargeSize, data.data()) == 0);
}

void bareSmall(benchmark::State& state) { bareExchange(state, kSmallSize); }
void bareLarge(benchmark::State& state) { bareExchange(state, kLargeSize); }

void add(const char* name, void (*function)(benchmark::State&), int threads = 1) {
    benchmark::RegisterBenchmark(name, function)->Threads(threads)->UseRealTime();
}

void pinToOneCpu() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<size_t>(sched_getcpu()), &one);
    sched_setaffinity(0, sizeof one, &one);
}

Process startBarePeer() {
    std::array<int, kThreads> far{};
    for (size_t i = 0; i < far.size(); ++i) {
        int ends[2] = {-1, -1};
        socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends);
        gBareSockets[i] = ends[0];
        far[i] = ends[1];
    }
    return Process([&] {
        for (const int socket : far) std::thread(answerBarely, socket).detach();
        sleepForever();
    });
}

sp<IBinder> serviceOf(const sp<ITVApi>& api) {
    return new ScriptedService([api](const sp<ITVApiClient>&) { return api; });
}

Process startIdleService() {
    return startService(TVAPI_SERVICE_NAME, [] { return serviceOf(new IdleTVApi); });
}

}  // namespace

void withPinnedPeers(const Measure& measure) {
    pinToOneCpu();
    const Process bare = startBarePeer();
    const Process service = startIdleService();
    add("bare round trip", bareSmall);
    add("GetBrightness", getBrightness);
    add("bare 512 KiB", bareLarge);
    add("WriteSPIFlash", writeFlash);
    measure();
}

void withFreePeers(const Measure& measure) {
    const Process bare = startBarePeer();
    const Process service = startIdleService();
    for (const int threads : {1, kThreads}) {
        add("bare round trip", bareSmall, threads);
        add("GetBrightness", getBrightness, threads);
    }
    measure();
}

void withLocalStub(const Measure& measure) {
    pinToOneCpu();
    const Process bare = startBarePeer();
    // As in a real client. A process that has never had a second thread gets its locks much cheaper.
    startBinderThreads();
    publish(TVAPI_SERVICE_NAME, serviceOf(ITVApi::asInterface(new Disguise)));
    add("bare round trip", bareSmall);
    add("GetBrightness", getBrightness);
    measure();
}

long allocationsOfCalls(int count) {
    const Process service = startIdleService();
    int value = 0;
    const auto inBothProcesses = [&] { return QXApi_GetServiceVersion(&value) + allocationCount(); };
    inBothProcesses();
    const long before = inBothProcesses();
    for (int i = 0; i < count; ++i) {
        if (QXApi_GetBrightness(&value) != 0) return -1;
    }
    return inBothProcesses() - before;
}
