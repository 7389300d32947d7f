// Fits a layout to a signature. All of this runs in the compiler, and what does not fit does not compile.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "items.h"

namespace qxapi {

/** Never defined and not constexpr: the compiler stops here, and shows the rule that was broken. */
void descriptionIsWrong(const char* rule);

constexpr void require(bool holds, const char* rule) {
    if (!holds) descriptionIsWrong(rule);
}

struct ItemList {
    std::array<Item, 10> items{};
    size_t size = 0;

    constexpr void add(Item item, Item::Kind kind) {
        item.kind = kind;
        items.at(size++) = item;
    }

    constexpr std::span<const Item> all() const { return {items.data(), size}; }
};

class LayoutDraft {
public:
    /** Starts with what the signature implies: values in, pointers to scalars out, the result last. */
    constexpr explicit LayoutDraft(const Signature& signature) : mSignature(signature) {
        for (uint8_t position = 1; position <= kMaxParameters; ++position) {
            const Parameter& parameter = at(position);
            if (parameter.kind == Parameter::Kind::Value) add(mRequest, word(position));
            if (parameter.isScalar && parameter.isWritable) add(mReply, word(position));
        }
        add(mReply, result);
    }

    constexpr void setRequest(std::initializer_list<Entry> entries) { replace(mRequest, entries); }
    constexpr void setReply(std::initializer_list<Entry> entries) { replace(mReply, entries); }

    constexpr const Signature& signature() const { return mSignature; }
    constexpr const ItemList& request() const { return mRequest.list; }
    constexpr const ItemList& reply() const { return mReply.list; }

    /** The rules that concern request and reply together. */
    constexpr void check() const {
        unsigned known = 0;
        unsigned blocks = 0;
        for (const Half* half : {&mRequest, &mReply}) {
            for (const Item& item : half->list.all()) {
                if (item.kind == Item::Kind::Length) known |= bit(item.sizeParameter);
                require(!item.sizeParameter || (known & bit(item.sizeParameter)), "a size travels before its buffer");
                if (item.kind == Item::Kind::Value) known |= bit(item.parameter);
                require(!(blocks & bit(item.parameter)), "a buffer of the caller's size travels once");
                if (item.isBuffer() && item.sizeParameter) blocks |= bit(item.parameter);
            }
        }
        for (uint8_t position = 1; position <= kMaxParameters; ++position) {
            const bool mentioned = (mRequest.mentioned | mReply.mentioned | known) & bit(position);
            require(mentioned || at(position).kind == Parameter::Kind::Absent, "every parameter is accounted for");
        }
    }

private:
    struct Half {
        bool isReply;
        ItemList list{};
        unsigned mentioned = 0;
    };

    static constexpr unsigned bit(uint8_t position) { return 1U << position; }

    constexpr const Parameter& at(uint8_t position) const { return mSignature.at(position - 1U); }

    constexpr void replace(Half& half, std::initializer_list<Entry> entries) const {
        half = {half.isReply};
        for (const Entry& entry : entries) add(half, entry);
    }

    constexpr void add(Half& half, Entry entry) const {
        if (entry.form == Entry::Form::Zero || entry.form == Entry::Form::Result) {
            require(half.isReply == (entry.form == Entry::Form::Result), "a zero is sent, a result comes back");
            return half.list.add(entry.item, half.isReply ? Item::Kind::Result : Item::Kind::Zero);
        }
        const Parameter& parameter = at(entry.item.parameter);
        require(parameter.kind != Parameter::Kind::Absent, "the signature has this parameter");
        require(!half.isReply || parameter.isWritable, "a reply goes to writable storage");
        half.mentioned |= bit(entry.item.parameter);

        if (parameter.kind == Parameter::Kind::Pointer) return addPointer(half, entry, parameter);
        if (entry.form == Entry::Form::Unsent) return;
        require(entry.form == Entry::Form::Word && parameter.isScalar, "a value travels as a word");
        if (entry.item.scalar == Scalar::Int) entry.item.scalar = parameter.scalar;
        half.list.add(entry.item, Item::Kind::Value);
    }

    static constexpr void addPointer(Half& half, const Entry& entry, const Parameter& parameter) {
        const bool isByteBuffer = parameter.size == 1;
        Item item = entry.item;
        item.room = std::max(item.room, parameter.size);
        switch (entry.form) {
            case Entry::Form::Word:
                require(parameter.isScalar, "a word is a scalar");
                item.scalar = parameter.scalar;
                return half.list.add(item, Item::Kind::Words);
            case Entry::Form::Words:
                require(isByteBuffer || item.offset + item.count * sizeOf(item.scalar) <= parameter.size,
                        "fields lie within their record");
                return half.list.add(item, Item::Kind::Words);
            case Entry::Form::Record:
                require(!parameter.isScalar && !isByteBuffer, "a record is a struct");
                item.count = parameter.size;
                break;
            case Entry::Form::Block:
                require(isByteBuffer && (item.count || item.sizeParameter), "a block is a byte buffer with a size");
                break;
            case Entry::Form::Text:
                require(isByteBuffer && !parameter.isWritable, "a text is a constant byte buffer");
                return half.list.add(item, Item::Kind::Text);
            case Entry::Form::Name:
                require(isByteBuffer && !half.isReply, "a name is a byte buffer that is sent");
                half.list.add(item, Item::Kind::Length);
                break;
            default: break;  // An unsent pointer is a block of no bytes.
        }
        item.scalar = Scalar::Byte;
        half.list.add(item, Item::Kind::Bytes);
    }

    Signature mSignature;
    Half mRequest{false};
    Half mReply{true};
};

// Equal template arguments name one object, so the library holds each distinct list and layout once.

template <ItemList list>
constexpr auto kItems = [] {
    std::array<Item, list.size> items{};
    std::copy_n(list.items.begin(), list.size, items.begin());
    return items;
}();

template <ItemList request, ItemList reply>
constexpr Layout kLayout{kItems<request>, kItems<reply>};

}  // namespace qxapi
