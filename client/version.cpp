#include <TVApiVersion.h>

#include <cstring>

namespace {

struct Lib_Version_t {
    char tag[4];
    char code1[2];
    char code2[2];
    unsigned char word1[2];
    unsigned char word2[2];
    char code3;
    char name[5];
    char digits1[4];
    char digits2[9];
    char terminator;
};

static_assert(sizeof(Lib_Version_t) == 32);

// Kept whole although the code reads only its tag: people look for it in the library's file.
[[gnu::used, gnu::retain]] const Lib_Version_t gLibVersion{
    .tag = {'K', 'V', 'I', 'F'},
    .code1 = {'0', '2'},
    .code2 = {'f', 'f'},
    .word1 = {0x00, 0x01},
    .word2 = {0x00, 0x0F},
    .code3 = '0',
    .name = {'Q', 'X', 'A', 'P', 'I'},
    .digits1 = {'0', '1', '0', '1'},
    .digits2 = {'0', '0', '4', '1', '7', '1', '3', '2', '2'},
    .terminator = 0,
};

}  // namespace

void GetLIBVerString(unsigned char* buffer) {
    if (buffer) std::memcpy(buffer, gLibVersion.tag, sizeof gLibVersion.tag);
}
