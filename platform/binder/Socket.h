#pragma once

#include <sys/types.h>
#include <sys/un.h>

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "fork.h"

namespace kdroid {

/**
 * A SOCK_SEQPACKET socket whose peer runs as the same user; an empty one where that could not be had. It is closed on
 * exec, raises no SIGPIPE and is not disturbed by signals.
 */
class Socket {
public:
    static constexpr size_t kMaxPathSize = sizeof(sockaddr_un::sun_path) - 1;

    static std::pair<Socket, Socket> makePair();
    static Socket listenAt(const std::string& path);
    /** Does not wait for the listener. */
    static Socket connectTo(const std::string& path);

    Socket() = default;

    explicit operator bool() const { return descriptor() >= 0; }
    int descriptor() const { return mDescriptor.get(); }

    /** Does not wait. Gives nothing if no connection could be taken, and an empty socket for a refused one. */
    std::optional<Socket> accept() const;

    bool send(std::span<const char> packet) const;
    /** Waits for one packet and returns its size; 0 if the connection has ended or the packet does not fit. */
    size_t receive(std::span<char> room) const;

    bool sendSocket(const Socket& socket) const;
    /** Waits for a socket. Gives nothing if something else comes, and an empty one if we are out of descriptors. */
    std::optional<Socket> receiveSocket() const;

    bool isReadable() const;
    bool isHungUp() const;

    /** The process that listens at the other end or connected from it; for a pair, the one that made it. */
    pid_t peer() const;
    std::string peerAddress() const;
    /** Gives the socket an address that no other has, and returns it; empty on failure. */
    std::string takeUniqueAddress() const;

private:
    explicit Socket(Descriptor descriptor) : mDescriptor(std::move(descriptor)) {}

    static Socket open();
    /** An empty socket unless the descriptor is of our kind and its peer of our user. */
    static Socket trusted(Descriptor descriptor);

    Descriptor mDescriptor;
};

}  // namespace kdroid
