// An operation as the proxy and the stub see it at run time: plain data, made from its description by the compiler.
#pragma once

#include <ITVApi.h>

#include <array>
#include <cstdint>
#include <span>

#include "common/trace.h"

namespace qxapi {

/** The type of a value in memory. On the wire each is one word. */
enum class Scalar : uint8_t { Int, Long, UnsignedLong, Byte, Short, Bool };

constexpr size_t sizeOf(Scalar scalar) {
    switch (scalar) {
        case Scalar::Byte:
        case Scalar::Bool: return 1;
        case Scalar::Short: return 2;
        case Scalar::Int: return 4;
        default: return sizeof(long);
    }
}

/** One entry of a request or a reply. Parameters are counted from 1. */
struct Item {
    enum class Kind : uint8_t {
        Value,   // one word: a parameter passed by value
        Words,   // a word for each scalar behind a pointer
        Bytes,   // the raw bytes behind a pointer
        Text,    // a terminated text
        Length,  // one word: the length of a text, which also becomes the argument `sizeParameter`
        Zero,    // one word: sent as 0, ignored on arrival
        Result,  // one word
    };

    Kind kind = Kind::Zero;
    uint8_t parameter = 0;
    Scalar scalar = Scalar::Int;
    uint8_t offset = 0;         // where the scalars begin behind the pointer
    uint16_t count = 1;         // how many scalars or bytes, unless
    uint8_t sizeParameter = 0;  // this argument tells,
    uint8_t limit = 0;          // in which case this is the most that it may; 0 for as many as a block holds
    uint16_t room = 0;          // the least number of bytes that the service finds behind the pointer
    uint8_t preset = 0;         // what it finds in an out-value

    constexpr bool isBuffer() const { return kind == Kind::Words || kind == Kind::Bytes; }
};

struct Layout {
    std::span<const Item> request;
    std::span<const Item> reply;
};

constexpr uint8_t kMaxParameters = 8;

/** The argument after the last parameter: the length of a text for which the signature has none. */
constexpr uint8_t kSpareArgument = kMaxParameters + 1;

/** The arguments and the result of one call, on either side. An argument is a value or an address. */
struct Call {
    std::array<uintptr_t, kSpareArgument> arguments{};
    int result = 0;

    uintptr_t& operator[](size_t parameter) { return arguments[parameter - 1]; }

    int value(size_t parameter) const { return static_cast<int>(arguments[parameter - 1]); }

    template <typename T>
    T* pointer(size_t parameter) const {
        return reinterpret_cast<T*>(arguments[parameter - 1]);
    }
};

/** What a few operations do beyond their layout. The hooks are in the order in which they run. */
struct Extras {
    using Hook = void (*)(Call&);

    Hook beforeSend = nullptr;     // proxy, before all else: no argument has been checked
    Hook onArrival = nullptr;      // stub, before all else: there are no arguments yet
    Hook beforeService = nullptr;  // stub
    Hook afterService = nullptr;   // stub
    Hook afterReply = nullptr;     // proxy, if a whole reply came

    /** Another layout for some values of the first parameter, or null. Both requests begin with that value. */
    const Layout* (*otherLayout)(int first) = nullptr;

    /** What the stub prints when it cannot provide a buffer of the request, or of the reply. */
    const char* noRoomForRequest = nullptr;
    const char* noRoomForReply = nullptr;
};

/** A function of `ITVApi`, with the routine that knows its signature. */
struct Method {
    int (*invoke)(const Method&, ITVApi&, const Call&);
};

/** A trace text that prints nothing. Null stands for the usual text. */
constexpr const char* kSilent = "";

struct Operation {
    const char* name = nullptr;
    const Method* method = nullptr;
    const Layout* layout = nullptr;
    const Extras* extras = nullptr;
    const char* sendTrace = nullptr;
    const char* receiveTrace = nullptr;
    uint16_t code = 0;
    bool tracesResult = true;
    bool hasFixedResult = false;
    uint8_t fixedResult = 0;

    void trace(const char* verb, const char* unusualText) const {
        if (!unusualText) {
            TRACE_DETAIL("%s %s\n", verb, name);
        } else if (*unusualText) {
            TRACE_DETAIL("%s", unusualText);
        }
    }

    void run(Extras::Hook Extras::*hook, Call& call) const {
        if (extras && extras->*hook) (extras->*hook)(call);
    }

    bool hasTwoLayouts() const { return extras && extras->otherLayout; }

    const Layout& layoutFor(const Call& call) const {
        const Layout* other = hasTwoLayouts() ? extras->otherLayout(call.value(1)) : nullptr;
        return other ? *other : *layout;
    }
};

/** The proxy's side of every operation. */
int send(const Operation& operation, Call& call, android::IBinder& remote);

/** The stub's side of every operation. */
android::status_t serve(const Operation& operation, BnTVApi& service, const android::Parcel& request,
                        android::Parcel& reply);

}  // namespace qxapi
