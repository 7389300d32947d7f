// Any packets, with and without sockets, into the binder layer's end of a lane.
#include <sys/socket.h>
#include <unistd.h>

#include "fuzzing.h"
#include "platform/binder/Lane.h"

using namespace android;
using kdroid::Socket;

namespace {

Reached gReached(3);

status_t readEverything(uint32_t, const Parcel& request, Parcel& reply) {
    gReached.add(request.dataAvail() > 256 ? "a message in pieces" : "a small message");
    const sp<IBinder> object = request.readStrongBinder();
    if (object != nullptr) gReached.add("an object");
    reply.writeStrongBinder(object);
    return reply.writeCString(request.readCString());
}

/** Often a header that is nearly right, so that the decoder gets beyond it. */
Bytes takePacket(FuzzedDataProvider& input) {
    Bytes packet;
    if (input.ConsumeBool()) {
        const int size = input.ConsumeIntegralInRange(0, 127) * 4;
        packet = words({0, size, input.ConsumeIntegralInRange(0, 3)});
        packet += input.ConsumeRandomLengthString(256);
        packet.resize(12 + static_cast<size_t>(std::min(size, 256)));
        return packet;
    }
    return input.ConsumeRandomLengthString(1024);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    auto [peer, ours] = Socket::makePair();
    // Few enough for requests and replies to fit into the socket's buffer.
    for (int count = 0; count < 16 && input.remaining_bytes() > 0; ++count) {
        if (input.ConsumeBool()) {
            peer.send(takePacket(input));
        } else {
            peer.sendSocket(Socket::makePair().first);
        }
    }
    shutdown(peer.descriptor(), SHUT_WR);

    const sp<IBinder> object = new ScriptedBinder(readEverything);
    kdroid::Lane(std::move(ours), getpid()).serve(object);
    return 0;
}
