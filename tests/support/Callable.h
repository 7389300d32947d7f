#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "doubles.h"
#include "interfaces/wire/signature.h"

/** The index of a virtual function in its class's table, where the destructor takes two. */
template <typename Member>
size_t slotOf(Member member) {
    // The first word of such a pointer is the offset in the table; some processors set its lowest bit.
    uintptr_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return offset / sizeof(void*);
}

/** An operation or a C function that a table-driven test can call without knowing its signature. */
class Callable {
public:
    template <typename Result, typename Class, typename... Parameters>
    Callable(const char* functionName, Result (Class::*member)(Parameters...))
        : name(functionName), slot(slotOf(member)) {
        bind<Parameters...>([member](void* object, Parameters... arguments) {
            if constexpr (std::is_void_v<Result>) {
                (static_cast<Class*>(object)->*member)(arguments...);
                return 0;
            } else {
                return (static_cast<Class*>(object)->*member)(arguments...);
            }
        });
    }

    template <typename... Parameters>
    Callable(const char* functionName, int (*function)(Parameters...)) : name(functionName) {
        bind<Parameters...>([function](void*, Parameters... arguments) { return function(arguments...); });
    }

    std::string name;
    size_t slot = 0;
    /** The values are 5, 6, 7 ... by position, small enough to serve as lengths. The pointers are null. */
    std::vector<Argument> samples;
    /** `object` must point to the very class that the member was named in. */
    std::function<int(void* object, Arguments)> call;

private:
    template <typename T>
    static Argument sample(size_t index) {
        if constexpr (std::is_reference_v<T> || std::is_pointer_v<T>) {
            return Argument::of(static_cast<std::remove_pointer_t<std::remove_reference_t<T>>*>(nullptr));
        } else {
            return Argument::of(static_cast<T>(5 + index));
        }
    }

    template <typename... Parameters, typename Function>
    void bind(Function function) {
        bind<Parameters...>(function, std::index_sequence_for<Parameters...>());
    }

    template <typename... Parameters, typename Function, size_t... index>
    void bind(Function function, std::index_sequence<index...>) {
        samples = {sample<Parameters>(index)...};
        call = [function](void* object, [[maybe_unused]] Arguments arguments) {
            return function(object, qxapi::fromArgument<Parameters>(static_cast<uintptr_t>(arguments[index].value))...);
        };
    }
};

/** Each argument as a number, for comparing what was passed with what arrived. */
inline std::vector<intptr_t> valuesOf(Arguments arguments) {
    std::vector<intptr_t> values;
    for (const Argument& argument : arguments) values.push_back(argument.value);
    return values;
}
