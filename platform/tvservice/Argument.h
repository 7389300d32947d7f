#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

/** An argument of any operation. */
struct Argument {
    enum class Kind { Value, Pointer, Function };

    Kind kind;
    intptr_t value;  // or the address
    size_t size;     // of the value, or of the one thing that the pointer's type says it leads to

    template <typename T>
    static Argument of(T value) {
        using Target = std::remove_pointer_t<T>;
        if constexpr (!std::is_pointer_v<T>) {
            return {Kind::Value, static_cast<intptr_t>(value), sizeof(T)};
        } else if constexpr (std::is_function_v<Target>) {
            return {Kind::Function, reinterpret_cast<intptr_t>(value), 0};
        } else {
            using Sized = std::conditional_t<std::is_void_v<Target>, char, Target>;
            return {Kind::Pointer, reinterpret_cast<intptr_t>(value), sizeof(Sized)};
        }
    }

    bool isValue() const { return kind == Kind::Value; }
    bool isPointer() const { return kind == Kind::Pointer; }
    unsigned char* bytes() const { return reinterpret_cast<unsigned char*>(value); }

    /** Stores an integer of the size that the pointer leads to. */
    void store(intptr_t number) const {
        if (size == sizeof(char)) *bytes() = static_cast<unsigned char>(number);
        if (size == sizeof(int)) *reinterpret_cast<int*>(value) = static_cast<int>(number);
        if (size > sizeof(int) && size == sizeof(long)) *reinterpret_cast<long*>(value) = number;
    }
};
