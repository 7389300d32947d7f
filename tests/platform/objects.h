// Objects and calls that the tests of the binder layer share.
#pragma once

#include "tests/support/testing.h"

/** Answers with the request's bytes, and with its code as the status. */
inline android::sp<android::IBinder> makeEcho() {
    return new ScriptedBinder([](uint32_t code, const android::Parcel& data, android::Parcel& reply) {
        const Bytes bytes = restOf(data);
        reply.write(bytes.data(), bytes.size());
        return static_cast<android::status_t>(code);
    });
}

inline bool echoes(android::IBinder& echo, const Bytes& bytes) {
    android::Parcel request;
    android::Parcel reply;
    request.write(bytes.data(), bytes.size());
    return echo.transact(0, request, &reply) == android::NO_ERROR && restOf(reply) == bytes;
}

inline android::status_t call(android::IBinder& target, uint32_t code = 0) {
    return target.transact(code, android::Parcel(), nullptr);
}

inline android::status_t hand(android::IBinder& target, const android::sp<android::IBinder>& object, uint32_t code = 0,
                              android::Parcel* reply = nullptr) {
    android::Parcel request;
    request.writeStrongBinder(object);
    return target.transact(code, request, reply);
}

/** Counts itself while it lives. */
class Counted : public android::BBinder {
public:
    explicit Counted(std::atomic<int>& count) : mCount(count) { ++mCount; }
    ~Counted() override { --mCount; }

private:
    std::atomic<int>& mCount;
};
