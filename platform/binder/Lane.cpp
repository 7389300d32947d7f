#include "Lane.h"

#include <algorithm>
#include <cstring>

#include "Exports.h"
#include "Proxy.h"

namespace kdroid {

using namespace android;

namespace {

// Well below the default socket buffer, which a packet must fit into.
constexpr size_t kPieceSize = 64 << 10;

std::span<char> pieceAt(char* data, size_t size, size_t offset) {
    return {data + offset, std::min(size - offset, kPieceSize)};
}

const Proxy* asProxy(const sp<IBinder>& object) { return dynamic_cast<const Proxy*>(object.get()); }

}  // namespace

bool Lane::canCarry(const Parcel& parcel) const {
    return std::all_of(parcel.mObjects.begin(), parcel.mObjects.end(), [this](const sp<IBinder>& object) {
        const Proxy* proxy = asProxy(object);
        return !proxy || proxy->door().peer() == mPeer;
    });
}

bool Lane::send(int32_t subject, const Parcel& parcel) const {
    const Header header{subject, static_cast<uint32_t>(parcel.mSize), static_cast<uint32_t>(parcel.mObjects.size())};
    const size_t firstSize = std::min(parcel.mSize, Parcel::kInlineSize);
    FirstPacket first;
    std::memcpy(first, &header, sizeof header);
    std::memcpy(first + sizeof header, parcel.mData, firstSize);
    if (!mSocket.send({first, sizeof header + firstSize})) return false;
    for (size_t offset = firstSize; offset < parcel.mSize; offset += kPieceSize) {
        if (!mSocket.send(pieceAt(parcel.mData, parcel.mSize, offset))) return false;
    }
    return std::all_of(parcel.mObjects.begin(), parcel.mObjects.end(),
                       [this](const sp<IBinder>& object) { return sendObject(object); });
}

bool Lane::sendObject(const sp<IBinder>& object) const {
    if (const Proxy* proxy = asProxy(object)) return mSocket.sendSocket(proxy->door());
    return mSocket.sendSocket(processWide<Exports>().handOut(object));
}

std::optional<int32_t> Lane::receive(Parcel& parcel) const {
    Header header{};
    parcel.clear();
    if (receiveBytes(header, parcel) && receiveObjects(header.objectCount, parcel)) return header.subject;
    parcel.clear();
    return std::nullopt;
}

bool Lane::receiveBytes(Header& header, Parcel& parcel) const {
    FirstPacket first;
    const size_t received = mSocket.receive(first);
    if (received < sizeof header) return false;
    std::memcpy(&header, first, sizeof header);
    const size_t firstSize = std::min<size_t>(header.size, Parcel::kInlineSize);
    if (received != sizeof header + firstSize || header.size % sizeof(int32_t) != 0) return false;
    if (header.objectCount > Parcel::kMaxObjects) return false;

    if (!parcel.append(header.size)) return false;
    std::memcpy(parcel.mData, first + sizeof header, firstSize);
    for (size_t offset = firstSize; offset < parcel.mSize; offset += kPieceSize) {
        const std::span<char> piece = pieceAt(parcel.mData, parcel.mSize, offset);
        if (mSocket.receive(piece) != piece.size()) return false;
    }
    return true;
}

bool Lane::receiveObjects(uint32_t count, Parcel& parcel) const {
    while (parcel.mObjects.size() < count) {
        std::optional<Socket> door = mSocket.receiveSocket();
        if (!door || !*door) return false;
        parcel.mObjects.push_back(objectBehind(std::move(*door), Proxy::Origin::HandedOver));
    }
    return true;
}

void Lane::serve(const wp<IBinder>& object) const {
    for (bool open = true; open;) {
        Parcel reply;
        const std::optional<status_t> status = serveOne(object, reply);
        if (!status) return;
        open = canCarry(reply) ? send(*status, reply) : send(INVALID_OPERATION, Parcel());
    }
}

// The request ends here, before the reply leaves: the caller then finds let go what the callee did not keep.
std::optional<status_t> Lane::serveOne(const wp<IBinder>& object, Parcel& reply) const {
    Parcel request;
    const std::optional<int32_t> code = receive(request);
    if (!code) return std::nullopt;
    const sp<IBinder> target = object.promote();
    if (target == nullptr) return std::nullopt;
    return target->transact(static_cast<uint32_t>(*code), request, &reply);
}

}  // namespace kdroid
