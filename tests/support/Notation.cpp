#include "Notation.h"

#include <cstring>
#include <sstream>

Notation::Notation(const char* items) {
    std::istringstream stream(items);
    for (std::string text; stream >> text;) {
        const auto numberAfter = [&](const char* mark, size_t otherwise) {
            const size_t at = text.find(mark);
            return at == std::string::npos ? otherwise : std::strtoul(&text[at + std::strlen(mark)], nullptr, 10);
        };
        Item& item = mItems.emplace_back(Item{text});
        if (text.front() != 'p') continue;
        const size_t colon = text.find(':');
        item.form = text.back() == ']' ? "bytes" : "word";
        if (colon != std::string::npos) item.form = text.substr(colon + 1, text.find('@') - colon - 1);
        item.parameter = numberAfter("p", 0);
        item.offset = numberAfter("@", 0);
        item.count = numberAfter("[", 1);
        item.countParameter = numberAfter("[p", 0);
        item.preset = static_cast<int>(numberAfter("=", 0));
    }
}

size_t Notation::Item::countIn(Arguments arguments) const {
    return countParameter ? static_cast<size_t>(std::max<intptr_t>(arguments[countParameter - 1].value, 0)) : count;
}

size_t Notation::Item::width(Arguments arguments) const {
    if (form == "word") return arguments[parameter - 1].size;
    if (form == "text" || form == "name") return 0;
    return form == "u32" ? 4 : form == "u16" ? 2 : 1;
}

Bytes Notation::encode(Arguments arguments, int result) const {
    Bytes bytes;
    for (const Item& item : mItems) {
        if (item.parameter == 0) {
            bytes += words({item.form == "result" ? result : 0});
            continue;
        }
        const Argument& argument = arguments[item.parameter - 1];
        const auto* memory = reinterpret_cast<const char*>(argument.bytes());
        if (argument.isValue()) {
            bytes += words({argument.value});
        } else if (item.form == "bytes") {
            bytes += padded(Bytes(memory, item.countIn(arguments)));
        } else if (item.form == "text") {
            bytes += padded(Bytes(memory) + '\0');
        } else if (item.form == "name") {
            bytes += words({std::ssize(Bytes(memory))}) + padded(memory);
        } else {
            // Little-endian, like every machine that we build for.
            const size_t width = item.width(arguments);
            for (size_t i = 0; i < item.countIn(arguments); ++i) {
                bytes += padded(Bytes(memory + item.offset + i * width, std::min<size_t>(width, 4)));
            }
        }
    }
    return bytes;
}

std::vector<Notation::Extent> Notation::extents(Arguments arguments) const {
    std::vector<Extent> extents;
    for (const Item& item : mItems) {
        if (item.parameter == 0 || !arguments[item.parameter - 1].isPointer()) continue;
        const size_t width = item.width(arguments);
        extents.push_back({item.parameter - 1, item.offset, item.countIn(arguments) * width, width == 0,
                           item.form == "bool", item.preset});
    }
    return extents;
}
