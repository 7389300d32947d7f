#pragma once

#include <binder/Parcel.h>

#include "Socket.h"

namespace kdroid {

/**
 * A connection to one object that carries one call at a time.
 *
 * A message is a packet with the header and as much of the parcel as needs no heap, then the rest of the parcel in
 * packets of 64 KiB, then one packet with a door for each object. After a failure the lane is of no further use.
 */
class Lane {
public:
    Lane(Socket socket, pid_t peer) : mSocket(std::move(socket)), mPeer(peer) {}

    /** False if the parcel holds a proxy for some third process. */
    bool canCarry(const android::Parcel& parcel) const;

    /** `subject` is the code of a request or the status of a reply. */
    bool send(int32_t subject, const android::Parcel& parcel) const;

    /** The subject; or nothing, and an empty parcel, if the lane has ended or the message is malformed. */
    std::optional<int32_t> receive(android::Parcel& parcel) const;

    /** Answers calls until the lane ends. */
    void serve(const android::wp<android::IBinder>& object) const;

    static bool hasObjects(const android::Parcel& parcel) { return !parcel.mObjects.empty(); }

private:
    struct Header {
        int32_t subject;
        uint32_t size;
        uint32_t objectCount;
    };

    /** Copying so few bytes together is faster than having the kernel gather them. */
    using FirstPacket = char[sizeof(Header) + android::Parcel::kInlineSize];

    bool receiveBytes(Header& header, android::Parcel& parcel) const;
    bool sendObject(const android::sp<android::IBinder>& object) const;
    bool receiveObjects(uint32_t count, android::Parcel& parcel) const;
    std::optional<android::status_t> serveOne(const android::wp<android::IBinder>& object,
                                              android::Parcel& reply) const;

    Socket mSocket;
    pid_t mPeer;
};

}  // namespace kdroid
