#pragma once

#include "LayoutDraft.h"

namespace qxapi {

/** A row of a family's table. An ordinary operation needs no more than `OPERATION`; the rest says what is unusual. */
struct Description {
    Operation operation;
    LayoutDraft layout{{}};

    template <typename... Entries>
    constexpr Description& request(Entries... entries) {
        layout.setRequest({entries...});
        return *this;
    }

    template <typename... Entries>
    constexpr Description& reply(Entries... entries) {
        layout.setReply({entries...});
        return *this;
    }

    /** The proxy returns this in place of any result but `TVAPI_FAIL`. */
    constexpr Description& returns(uint8_t value) {
        operation.hasFixedResult = true;
        operation.fixedResult = value;
        return *this;
    }

    constexpr Description& sendTrace(const char* line) {
        operation.sendTrace = line;
        return *this;
    }

    constexpr Description& receiveTrace(const char* line) {
        operation.receiveTrace = line;
        return *this;
    }

    constexpr Description& noResultTrace() {
        operation.tracesResult = false;
        return *this;
    }

    constexpr Description& with(const Extras& extras) {
        operation.extras = &extras;
        return *this;
    }
};

template <typename Result, typename... Parameters>
constexpr Description describe(uint16_t code, const char* name, const TypedMethod<Result, Parameters...>& method) {
    return {{.name = name, .method = &method, .code = code}, LayoutDraft(kSignature<Parameters...>)};
}

#define OPERATION(code, function) describe(code, #function, kMethod<&ITVApi::function>)

/** All descriptions, each at the index of its code. An unused code has an empty one. */
template <size_t size>
constexpr std::array<Description, size> byCode(std::initializer_list<std::span<const Description>> families) {
    std::array<Description, size> table{};
    for (const std::span<const Description> family : families) {
        for (const Description& description : family) {
            description.layout.check();
            Description& place = table.at(description.operation.code);
            require(place.operation.code == 0, "a code is used once");
            place = description;
        }
    }
    return table;
}

/** What remains of the descriptions at run time. */
template <const auto& descriptions, size_t... code>
constexpr std::array<Operation, sizeof...(code)> compiled(std::index_sequence<code...>) {
    std::array<Operation, sizeof...(code)> table{descriptions[code].operation...};
    const Layout* layouts[] = {&kLayout<descriptions[code].layout.request(), descriptions[code].layout.reply()>...};
    for (size_t i = 0; i < table.size(); ++i) table[i].layout = layouts[i];
    return table;
}

}  // namespace qxapi
