// The frame around the operation that a C function calls.
#pragma once

#include <QXApiInterface.h>
#include <TVApi.h>

namespace qxapi {

/** A pointer that must not be null. It reaches the operation as a pointer or as a reference, whichever that takes. */
template <typename T>
struct Required {
    T* pointer;

    operator T*() const { return pointer; }
    operator T&() const { return *pointer; }
};

template <typename T>
Required<T> required(T* pointer) {
    return {pointer};
}

template <typename T>
bool isMissing(Required<T> argument) {
    return !argument.pointer;
}

template <typename T>
bool isMissing(T) {
    return false;
}

/** The one client of the C interface. The first call creates it; later ones take no lock. */
TVApi& client();

void traceEntering();

/** Passes the result through. */
int traceLeaving(int result);

/** Runs `body` between the two traces, unless a required pointer is missing. */
template <typename Body, typename... Arguments>
int inFrame(Body body, Arguments... arguments) {
    traceEntering();
    return (isMissing(arguments) || ...) ? TVAPI_FAIL : traceLeaving(body());
}

/** Not inlined: all functions of one signature share the code. */
template <typename Operation, typename... Arguments>
[[gnu::noinline]] int callClient(Operation operation, Arguments... arguments) {
    return inFrame([&] { return (client().*operation)(arguments...); }, arguments...);
}

}  // namespace qxapi
