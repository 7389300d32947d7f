#pragma once

#include <string>
#include <vector>

#include "doubles.h"

/**
 * The tests' own account of a request or a reply, independent of the library's. Its items, separated by blanks:
 *
 *     p2               a word: the second parameter, or the scalar that it points to; p2=1 if that is preset to 1
 *     p2:bool          the same for a flag
 *     p2[80], p2[p3]   that many bytes
 *     p2:u16@6[4]      four 16-bit fields from offset 6, a word each; the count may be a parameter too
 *     p2:text          a terminated text
 *     p2:name          a text as its length and its bytes
 *     0, result        a word
 */
class Notation {
public:
    /** The memory behind a pointer that an item stands for. */
    struct Extent {
        size_t parameter;  // counted from 0
        size_t offset;
        size_t size;
        bool isText;
        bool isFlag;
        int preset;
    };

    Notation(const char* items);

    Bytes encode(Arguments arguments, int result = 0) const;

    /** A text has no size here. */
    std::vector<Extent> extents(Arguments arguments) const;

private:
    struct Item {
        std::string form;
        size_t parameter = 0;
        size_t offset = 0;
        size_t count = 1;
        size_t countParameter = 0;
        int preset = 0;

        size_t countIn(Arguments arguments) const;
        size_t width(Arguments arguments) const;
    };

    std::vector<Item> mItems;
};
