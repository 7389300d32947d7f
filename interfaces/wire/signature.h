// The typed skin on the core: what a C++ signature says about an operation. Instantiated once for each signature.
#pragma once

#include <type_traits>
#include <utility>

#include "Operation.h"

namespace qxapi {

struct Parameter {
    enum class Kind : uint8_t { Absent, Value, Pointer, Callback };

    Kind kind = Kind::Absent;
    // These speak of the value, or of what the pointer or reference leads to.
    bool isScalar = false;
    bool isWritable = false;
    Scalar scalar = Scalar::Int;
    uint16_t size = 0;

    constexpr bool operator==(const Parameter&) const = default;
};

using Signature = std::array<Parameter, kMaxParameters>;

template <typename T>
constexpr Scalar scalarOf() {
    if (std::is_same_v<T, bool>) return Scalar::Bool;
    if (std::is_same_v<T, long>) return Scalar::Long;
    if (std::is_same_v<T, unsigned long>) return Scalar::UnsignedLong;
    return sizeof(T) == 1 ? Scalar::Byte : sizeof(T) == 2 ? Scalar::Short : Scalar::Int;
}

template <typename T>
constexpr Parameter parameterOf() {
    using Target = std::remove_pointer_t<std::remove_reference_t<T>>;
    if constexpr (std::is_same_v<T, Target>) {
        return {Parameter::Kind::Value, true, false, scalarOf<T>(), sizeof(T)};
    } else if constexpr (std::is_function_v<Target>) {
        return {Parameter::Kind::Callback};
    } else {
        using Plain = std::conditional_t<std::is_void_v<Target>, char, std::remove_const_t<Target>>;
        const bool isScalar = std::is_integral_v<Plain> && !std::is_same_v<Plain, char>;
        return {Parameter::Kind::Pointer, isScalar, !std::is_const_v<Target>, scalarOf<Plain>(), sizeof(Plain)};
    }
}

template <typename... Parameters>
constexpr Signature kSignature{parameterOf<Parameters>()...};

template <typename T>
uintptr_t toArgument(T value) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<uintptr_t>(value);
    } else {
        return static_cast<uintptr_t>(value);
    }
}

template <typename T>
T fromArgument(uintptr_t argument) {
    if constexpr (std::is_reference_v<T>) {
        return *reinterpret_cast<std::remove_reference_t<T>*>(argument);
    } else if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(argument);
    } else {
        return static_cast<T>(argument);
    }
}

template <typename Result, typename... Parameters>
struct TypedMethod : Method {
    using Member = Result (ITVApi::*)(Parameters...);

    constexpr explicit TypedMethod(Member function) : Method{invokeMember}, member(function) {}

    static int invokeMember(const Method& method, ITVApi& service, const Call& call) {
        return static_cast<const TypedMethod&>(method).apply(service, call, std::index_sequence_for<Parameters...>());
    }

    template <size_t... index>
    int apply(ITVApi& service, const Call& call, std::index_sequence<index...>) const {
        if constexpr (std::is_void_v<Result>) {
            (service.*member)(fromArgument<Parameters>(call.arguments[index])...);
            return 0;
        } else {
            return (service.*member)(fromArgument<Parameters>(call.arguments[index])...);
        }
    }

    Member member;
};

template <typename Result, typename... Parameters>
TypedMethod(Result (ITVApi::*)(Parameters...)) -> TypedMethod<Result, Parameters...>;

/** Only data: the code is shared by all functions of one signature. */
template <auto member>
constexpr TypedMethod kMethod{member};

}  // namespace qxapi
