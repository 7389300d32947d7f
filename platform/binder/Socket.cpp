#include "Socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kdroid {
namespace {

constexpr int kType = SOCK_SEQPACKET | SOCK_CLOEXEC;
constexpr int kNoWait = 0;
constexpr int kForever = -1;

template <typename T>
std::optional<T> option(int socket, int name) {
    T value{};
    socklen_t size = sizeof value;
    return getsockopt(socket, SOL_SOCKET, name, &value, &size) == 0 ? std::optional(value) : std::nullopt;
}

/** Also true once the connection has ended. */
bool hasEvents(int socket, short events, int timeout) {
    pollfd wanted{socket, events, 0};
    return socket < 0 || TEMP_FAILURE_RETRY(poll(&wanted, 1, timeout)) > 0;
}

/** Calls `bind` or `connect` with a path. */
bool withPath(decltype(connect)* function, int socket, const std::string& path) {
    sockaddr_un address{AF_UNIX, {}};
    if (path.size() > Socket::kMaxPathSize) return false;
    path.copy(address.sun_path, path.size());
    return function(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

/** Asks `getsockname` or `getpeername`. An address is a path, or a name behind a zero byte. */
std::string addressFrom(decltype(getsockname)* function, int socket) {
    sockaddr_un address{};
    socklen_t size = sizeof address - 1;
    function(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return address.sun_path[0] ? address.sun_path : address.sun_path + 1;
}

/** A packet of one byte with room for exactly one descriptor. */
struct DescriptorPacket {
    DescriptorPacket() {
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = CMSG_LEN(sizeof(int));
    }

    char byte = 0;
    iovec part{&byte, 1};
    msghdr header{};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
};

}  // namespace

Socket Socket::open() { return Socket(Descriptor::Opening().adopt(socket(AF_UNIX, kType | SOCK_NONBLOCK, 0))); }

Socket Socket::trusted(Descriptor descriptor) {
    const auto peer = option<ucred>(descriptor.get(), SO_PEERCRED);
    const bool trust = peer && peer->uid == geteuid() && option<int>(descriptor.get(), SO_TYPE) == SOCK_SEQPACKET;
    return trust ? Socket(std::move(descriptor)) : Socket();
}

std::pair<Socket, Socket> Socket::makePair() {
    const Descriptor::Opening opening;
    int ends[2];
    if (socketpair(AF_UNIX, kType, 0, ends) != 0) return {};
    return {Socket(opening.adopt(ends[0])), Socket(opening.adopt(ends[1]))};
}

Socket Socket::listenAt(const std::string& path) {
    Socket socket = open();
    if (!withPath(bind, socket.descriptor(), path) || listen(socket.descriptor(), SOMAXCONN) != 0) return {};
    return socket;
}

Socket Socket::connectTo(const std::string& path) {
    Socket socket = open();
    if (!withPath(connect, socket.descriptor(), path)) return {};
    fcntl(socket.descriptor(), F_SETFL, 0);  // Only connecting must not block.
    return trusted(std::move(socket.mDescriptor));
}

std::optional<Socket> Socket::accept() const {
    Descriptor accepted = Descriptor::Opening().adopt(accept4(descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
    if (accepted.get() < 0) return std::nullopt;
    return trusted(std::move(accepted));
}

bool Socket::send(std::span<const char> packet) const {
    return TEMP_FAILURE_RETRY(::send(descriptor(), packet.data(), packet.size(), MSG_NOSIGNAL)) > 0;
}

size_t Socket::receive(std::span<char> room) const {
    const ssize_t size = TEMP_FAILURE_RETRY(recv(descriptor(), room.data(), room.size(), MSG_TRUNC));
    return size < 0 || size > std::ssize(room) ? 0 : static_cast<size_t>(size);
}

bool Socket::sendSocket(const Socket& socket) const {
    DescriptorPacket packet;
    cmsghdr* rights = CMSG_FIRSTHDR(&packet.header);
    rights->cmsg_len = CMSG_LEN(sizeof(int));
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    const int number = socket.descriptor();
    std::memcpy(CMSG_DATA(rights), &number, sizeof number);
    return TEMP_FAILURE_RETRY(sendmsg(descriptor(), &packet.header, MSG_NOSIGNAL)) > 0;
}

std::optional<Socket> Socket::receiveSocket() const {
    hasEvents(descriptor(), POLLIN, kForever);  // The waiting is done here, where it holds up no fork.

    DescriptorPacket packet;
    Descriptor received;
    {
        const Descriptor::Opening opening;
        if (recvmsg(descriptor(), &packet.header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC) < 0) return std::nullopt;
        const cmsghdr* rights = CMSG_FIRSTHDR(&packet.header);
        if (!rights && (packet.header.msg_flags & MSG_CTRUNC)) return Socket();
        if (!rights || rights->cmsg_type != SCM_RIGHTS) return std::nullopt;
        int number = -1;
        std::memcpy(&number, CMSG_DATA(rights), sizeof number);
        received = opening.adopt(number);
    }
    Socket socket = trusted(std::move(received));
    if (!socket) return std::nullopt;
    return socket;
}

bool Socket::isReadable() const { return hasEvents(descriptor(), POLLIN, kNoWait); }

bool Socket::isHungUp() const { return hasEvents(descriptor(), POLLRDHUP, kNoWait); }

pid_t Socket::peer() const { return option<ucred>(descriptor(), SO_PEERCRED).value_or(ucred{}).pid; }

std::string Socket::peerAddress() const { return addressFrom(getpeername, descriptor()); }

std::string Socket::takeUniqueAddress() const {
    const sockaddr any{AF_UNIX, {}};
    return bind(descriptor(), &any, sizeof any.sa_family) == 0 ? addressFrom(getsockname, descriptor()) : "";
}

}  // namespace kdroid
