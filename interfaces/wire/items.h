// The words in which a request or a reply is described. A number is a parameter's position, counted from 1.
#pragma once

#include <cstddef>

#include "signature.h"

namespace qxapi {

/** An item before it is fitted to a signature. */
struct Entry {
    enum class Form { Word, Words, Record, Block, Text, Name, Unsent, Zero, Result };

    Form form;
    Item item;

    template <typename Field, typename Value>
    constexpr Entry with(Field Item::*field, Value value) const {
        Entry entry = *this;
        entry.item.*field = static_cast<Field>(value);
        return entry;
    }

    /** For a block: its fixed size. For words: their number. */
    constexpr Entry ofSize(size_t count) const { return with(&Item::count, count); }
    /** The same, told by another parameter. For a name: the parameter in which the service gets its length. */
    constexpr Entry sizedBy(int parameter) const { return with(&Item::sizeParameter, parameter); }
    /** Longer ones are refused on both sides, and the service always finds this much room. */
    constexpr Entry atMost(size_t size) const { return with(&Item::limit, size).withRoomFor(size); }
    constexpr Entry withRoomFor(size_t size) const { return with(&Item::room, size); }
    /** What travels back if the service stores nothing. */
    constexpr Entry presetTo(int value) const { return with(&Item::preset, value); }
    /** The whole word is sent, but the service gets its low 16 bits. */
    constexpr Entry cutTo16Bits() const { return with(&Item::scalar, Scalar::Short); }
};

/** A value, or the one scalar behind a pointer or reference. */
constexpr Entry word(uint8_t parameter) { return {Entry::Form::Word, {.parameter = parameter}}; }

/** Scalars of type `T` behind a pointer, a word each. */
template <typename T>
constexpr Entry words(uint8_t parameter, uint8_t offset = 0) {
    return {Entry::Form::Words, {.parameter = parameter, .scalar = scalarOf<T>(), .offset = offset}};
}

template <typename Field>
constexpr Entry field(uint8_t parameter, uint8_t offset) {
    return words<std::remove_extent_t<Field>>(parameter, offset)
        .ofSize(std::is_array_v<Field> ? std::extent_v<Field> : 1);
}

/** A field of a record as a word; for an array, a word for each element. */
#define FIELD(parameter, Record, member) field<decltype(Record::member)>(parameter, offsetof(Record, member))

/** The bytes of a whole record. */
constexpr Entry record(uint8_t parameter) { return {Entry::Form::Record, {.parameter = parameter}}; }

/** Raw bytes, with `ofSize` or `sizedBy`. */
constexpr Entry block(uint8_t parameter) { return {Entry::Form::Block, {.parameter = parameter, .count = 0}}; }

/** A text with its terminator. */
constexpr Entry text(uint8_t parameter) { return {Entry::Form::Text, {.parameter = parameter}}; }

/** A text as its length and then its bytes. The service gets it terminated. */
constexpr Entry name(uint8_t parameter) {
    return {Entry::Form::Name, {.parameter = parameter, .sizeParameter = kSpareArgument}};
}

/** A parameter that does not travel. The service gets 0, a null function, or a pointer to a zero. */
constexpr Entry unsent(uint8_t parameter) { return {Entry::Form::Unsent, {.parameter = parameter, .count = 0}}; }

constexpr Entry zero{Entry::Form::Zero, {}};
constexpr Entry result{Entry::Form::Result, {}};

}  // namespace qxapi
