// The exact bytes of each kind of layout, and all that single operations do their own way.
#include <climits>

#include "tests/support/operations.h"
#include "tests/support/testing.h"

using namespace std::string_literals;

namespace {

constexpr int kMiB = 1 << 20;

/** The arguments with which the service is called for a request. Pointers show as 1. */
std::vector<intptr_t> served(uint32_t code, const Bytes& request) {
    std::vector<intptr_t> values;
    const Loop loop;
    loop.service->script = [&](std::string_view, Arguments arguments) {
        for (const Argument& argument : arguments) values.push_back(argument.isPointer() ? 1 : argument.value);
        return 0;
    };
    EXPECT_EQ(ask(*loop.service, code, request).status, 0);
    return values;
}

TEST(Layouts, BlocksTextsAndNamesHaveTheseBytes) {
    const CannedPeer peer;
    unsigned char buffer[] = "########";

    peer.wire->answer.reply = words({7});
    EXPECT_EQ(peer.proxy->WriteEeprom(16, 3, unsignedText("abcdef")), 7);
    EXPECT_EQ(peer.wire->request, words({16, 3}) + "abc\0"s);
    peer.proxy->LockDispWindowSize(200, unsignedText("abcdef"), 5);
    EXPECT_EQ(peer.wire->request, words({200, 5}) + "abcde\0\0\0"s);
    peer.proxy->SetNetwork_Mac(unsignedText("eth0"), unsignedText(""));
    EXPECT_EQ(peer.wire->request, "eth0\0\0\0\0\0\0\0\0"s);

    peer.wire->answer.reply = "vwxyz!!!" + words({-3});
    EXPECT_EQ(peer.proxy->PVR_GetMetadata("movie", buffer, 5), -3);
    EXPECT_EQ(peer.wire->request, words({5}) + "movie\0\0\0"s + words({5}));
    EXPECT_EQ(bytesAt(buffer, 8), "vwxyz###");
}

TEST(Layouts, RecordsThatGoFieldByFieldHaveTheseWords) {
    const Loop loop;
    int outcome = 0;
    VDEC_DecCmd command{{10, 11}, {12, 13}, 14};
    loop.proxy->Skype_VDEC_PushDecQ(&command, &outcome);
    EXPECT_EQ(loop.wire->request, words({10, 11, 14, 12, 13}));

    VideoInfo info{1, 2, 3, {4, 5, 6, 7, 8, 65535}};
    loop.proxy->SkypeChangeResolution(-1, -2, -3, -4, &info);
    EXPECT_EQ(loop.wire->request, words({-1, -2, -3, -4, 1, 2, 3, 4, 5, 6, 7, 8, 65535, 4, 5}));

    loop.service->script = [](std::string_view, Arguments arguments) {
        EXPECT_EQ(bytesAt(arguments[4].bytes() + 6, 6), "\x28\0\x32\0\6\0"s) << "the repeated fields count";
        return 0;
    };
    EXPECT_EQ(ask(*loop.service, 326, words({0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 40, 50})).status, 0);
}

TEST(Layouts, FieldsThatDoNotTravelAreZeroForTheServiceAndKeptForTheCaller) {
    const Loop loop;
    int outcome = 0;
    VDEC_DispInfo display;
    std::memset(&display, '#', sizeof display);
    loop.proxy->Skype_VDEC_GetDispInfo(&outcome, &display);
    EXPECT_EQ(bytesAt(&display, 24), Bytes(9, 0) + "#####" + Bytes(8, 0) + "##");

    VDEC_InitParam parameters;
    std::memset(&parameters, '#', sizeof parameters);
    loop.service->script = [](std::string_view, Arguments arguments) {
        EXPECT_EQ(bytesAt(arguments[0].bytes(), 136), "####" + Bytes(8, 0) + Bytes(32, '#') + Bytes(12, 0) +
                                                          Bytes(12, '#') + Bytes(52, 0) + "#####" + Bytes(11, 0));
        return 3;
    };
    EXPECT_EQ(loop.proxy->Skype_VDEC_Init(&parameters, &outcome), 3);
}

TEST(Scalars, ReachTheServiceNarrowedOrExtendedToTheirType) {
    const auto unsignedTop = static_cast<intptr_t>(0x80000000UL);
    const struct {
        uint32_t code;
        Bytes request;
        std::vector<intptr_t> arguments;
    } cases[] = {
        {9, words({0x1FF}), {255}},                      // unsigned char
        {22, words({0x1FFFF}), {1, 65535, 1}},           // unsigned short
        {308, words({0x100}), {false}},                  // bool
        {308, words({0x102}), {true}},                   //
        {68, words({-1, INT_MIN}), {-1, unsignedTop}},   // int, unsigned long
        {287, words({INT_MIN}), {INT_MIN}},              // an enumeration
        {58, words({2, -1, 3, 4}), {2, -1, 3, 4}},       // intptr_t
        {118, words({70000}), {4464}},                   // SetV3DDepth
        {118, words({-1}), {65535}},                     //
        {125, words({9}), {}},                           // the word that should be 0
        {103, "", {0}},                                  // a null function
        {203, "", {1, 6}},                               // GetEthMacAddress
        {33, words({0, 0x102}) + "ab\0\0"s, {1, 1, 2}},  // a length of 8 bits
    };
    for (const auto& each : cases) EXPECT_EQ(served(each.code, each.request), each.arguments) << each.code;
}

TEST(Scalars, ReachTheCallerNarrowedOrExtendedToTheirType) {
    const CannedPeer peer;
    peer.wire->answer.reply = words({0xFFFFFF00, 0});
    unsigned char bytes[] = {1, 1};
    bool flag = false;
    long offset = 0;
    unsigned long frequency = ULONG_MAX;
    peer.proxy->GetAudioMute(bytes);
    peer.proxy->GetSystemLock(&flag);
    peer.proxy->GetTimeOffsetFromCurrentTimeZone(&offset);
    peer.proxy->GetAtvCurrentFrequency(&frequency);
    EXPECT_EQ(bytesAt(bytes, 2), "\0\1"s);
    EXPECT_TRUE(flag);
    EXPECT_EQ(offset, -256);
    EXPECT_EQ(frequency, 0xFFFFFF00UL);

    peer.proxy->SetV3DDepth(70000);
    EXPECT_EQ(peer.wire->request, words({70000}));
}

TEST(Oddities, PcmControlCommandOneFetchesThreeValues) {
    const Loop loop;
    loop.service->script = [](std::string_view, Arguments arguments) {
        *reinterpret_cast<int*>(arguments[1].value) = 11;
        *reinterpret_cast<int*>(arguments[3].value) = -33;
        return 4;
    };
    std::array values{1, 1, 1};
    const auto address = [&](size_t index) { return reinterpret_cast<intptr_t>(&values[index]); };
    EXPECT_EQ(loop.proxy->PcmControl(1, address(0), address(1), address(2)), 4);
    EXPECT_EQ(loop.wire->request, words({1}));
    EXPECT_EQ(loop.wire->answer.reply, words({11, 0, -33, 4}));
    EXPECT_EQ(values, (std::array{11, 0, -33}));

    EXPECT_EQ(loop.proxy->PcmControl(1, address(0), 0, address(2)), -100);
    EXPECT_EQ(loop.wire->calls, 1);
}

TEST(Oddities, TwoTabletGettersFillTheirFirstPointerThemselves) {
    const CannedPeer peer;
    unsigned char first = 99;
    unsigned char second = 99;
    peer.wire->answer.reply = words({258, 7});
    EXPECT_EQ(peer.proxy->GetDtvApp(&first, &second), 258);
    EXPECT_EQ(std::pair(+first, +second), std::pair(2, 7));

    peer.wire->answer.reply = words({9, 5});
    EXPECT_EQ(peer.proxy->GetExternal_Input(&first, &second), 0);
    EXPECT_EQ(std::pair(+first, +second), std::pair(0, 9));
}

TEST(Oddities, FixedResultDoesNotHideFailFromTheService) {
    const Loop loop;
    loop.service->script = [](std::string_view, Arguments) { return -100; };
    unsigned char bytes[2] = {};
    EXPECT_EQ(loop.proxy->GetExternal_Input(&bytes[0], &bytes[1]), -100);
    EXPECT_EQ(loop.proxy->Skype_PushPayLoad(1, 2, bytes, 2), -100);
    EXPECT_EQ(loop.proxy->ConfirmConnection(bytes), 0) << "its result does not travel";
}

TEST(Oddities, LuminanceArrayTakesAnyAlignmentAndCount) {
    const Loop loop;
    loop.service->script = [](std::string_view, Arguments arguments) {
        const uint16_t entries[16] = {1, 65535, 32768, 4};
        std::memcpy(arguments[1].bytes(), entries, sizeof entries);
        return 2;
    };
    alignas(2) unsigned char buffer[] = "########";
    EXPECT_EQ(loop.proxy->GetDLCLumArray(3, buffer + 1), 2);
    EXPECT_EQ(loop.wire->answer.reply, words({1, 65535, 32768, 2}));
    EXPECT_EQ(bytesAt(buffer, 8), "#\1\0\xFF\xFF\0\x80#"s);

    for (const int count : {0, -1, INT_MIN}) {
        EXPECT_EQ(loop.proxy->GetDLCLumArray(count, nullptr), 2);
        EXPECT_EQ(loop.wire->request + loop.wire->answer.reply, words({count, 2}));
    }
    EXPECT_EQ(ask(*loop.service, 133, words({262143})).reply.size(), size_t{kMiB});
    EXPECT_EQ(ask(*loop.service, 133, words({262144})), Answer{-100});

    const CannedPeer peer;
    peer.wire->answer.reply = words({1, 2});
    EXPECT_EQ(peer.proxy->GetDLCLumArray(1 << 30, buffer), -100) << "4 times this is 0 in 32 bits";
}

TEST(Oddities, RequestConnectionSendsTheTextsOwnLengthUpTo255) {
    const Loop loop;
    loop.service->script = [](std::string_view, Arguments arguments) { return static_cast<int>(arguments[5].value); };
    std::string text(255, 'x');
    EXPECT_EQ(loop.proxy->SetRequestConnection(nullptr, 0, nullptr, 0, text.data(), 3), 255);

    text += 'x';
    EXPECT_EQ(loop.proxy->SetRequestConnection(nullptr, 0, nullptr, 0, text.data(), 3), -100);
    EXPECT_EQ(loop.wire->calls, 1);
    EXPECT_EQ(ask(*loop.service, 31, words({256}) + text + words({0, 0})), Answer{-100});
}

TEST(Limits, ChannelCodeHasFiftyBytesAndATerminator) {
    const Loop loop;
    Bytes buffer;
    loop.service->script = [&](std::string_view, Arguments arguments) {
        buffer = bytesAt(arguments[1].bytes(), 51);
        return 0;
    };
    unsigned char status = 0;
    std::string code(52, 'c');
    loop.proxy->SetChannelTablet(&status, code.data(), 3, 0);
    EXPECT_EQ(buffer, "ccc" + Bytes(48, 0));
    loop.proxy->SetChannelTablet(&status, code.data(), 50, 0);
    EXPECT_EQ(buffer, Bytes(50, 'c') + '\0');

    EXPECT_EQ(loop.proxy->GetChannelTablet(&status, code.data(), 51), -100);
    for (const uint32_t operation : {23U, 24U, 29U}) {
        EXPECT_EQ(ask(*loop.service, operation, words({0, 51}) + code + words({0})), Answer{-100});
    }
    EXPECT_EQ(loop.service->calls, 2);
}

TEST(Limits, BlockHasZeroToOneMiB) {
    const Loop loop;
    std::vector<unsigned char> buffer(kMiB + 1);
    for (const auto& [length, result] : {std::pair(0, 0), {kMiB, 0}, {kMiB + 1, -100}}) {
        EXPECT_EQ(loop.proxy->WriteSPIFlash(0, length, length ? buffer.data() : nullptr), result);
        EXPECT_EQ(loop.proxy->ReadSPIFlash(0, length, length ? buffer.data() : nullptr), result);
    }
    EXPECT_EQ(loop.service->calls, 4);

    EXPECT_EQ(loop.proxy->WriteSPIFlash(0, -1, buffer.data()), -100);
    EXPECT_EQ(loop.proxy->ReadSPIFlash(0, -1, buffer.data()), -100);
    EXPECT_EQ(loop.proxy->WriteSPIFlash(0, INT_MAX, buffer.data()), -100);
    EXPECT_EQ(loop.wire->calls, 6);
}

TEST(Limits, ImpossibleLengthIsRefusedWithTheOperationsMessage) {
    for (const int length : {-1, kMiB + 1, INT_MAX}) {
        const Bytes name = words({length});
        const Bytes buffer = words({0, length});
        const std::tuple<uint32_t, Bytes, const char*> cases[] = {
            {151, name, "filename malloc failed!!"},
            {152, name, "filename malloc failed!!"},
            {152, buffer, "metadata malloc failed!!"},
            {165, name, "filename malloc failed!!"},
            {166, name, "filename malloc failed!!"},
            {173, name, "servicename malloc failed!!"},
            {178, words({0, 0}) + buffer, "servicename malloc failed!!"},
            {179, name, "filename malloc failed!!"},
            {179, buffer, "malloc failed!!"},
            {180, name, "filename malloc failed!!"},
            {180, buffer, "malloc failed!!"},
            {147, buffer, ""},
            {148, buffer, ""},
        };
        for (const auto& each : cases) {
            const Loop loop;
            Answer answer;
            const auto send = [&] { answer = ask(*loop.service, std::get<0>(each), std::get<1>(each)); };
            EXPECT_EQ(outputOf(1, send), std::get<2>(each)) << std::get<0>(each);
            EXPECT_EQ(answer, Answer{-100});
            EXPECT_EQ(loop.service->calls, 0);
        }
    }
}

}  // namespace
