// The trace function, and the banners in their order among the traces.
#include <gmock/gmock.h>

#include <map>

#include "tests/support/operations.h"
#include "tests/support/testing.h"

namespace {

TEST(DebugPrintf, PrintsTagAndTextUpToTheThresholdAndCountsTheText) {
    // The percent sign shows that the tag is printed as it stands and not read as a format.
    char tag[] = "[100%]";
    int written = -1;
    const auto print = [&] { written = debug_printf(2, tag, const_cast<char*>("%s %d\n"), "text", 42); };
    EXPECT_EQ(ClientDebugLevel, 1);
    EXPECT_EQ(outputOf(2, print), "[100%]text 42\n");
    // Counts "text 42" and its newline but not the six characters of the tag. A suppressed print
    // sets 0, and the initial -1 proves that both values come from the call.
    EXPECT_EQ(written, 8);
    EXPECT_EQ(outputOf(1, print), "");
    EXPECT_EQ(written, 0);
}

/** The caller's buffers are full of "c", and the service fills those of the reply with "s": none has a terminator. */
void callWithLetters(const KnownOperation& operation) {
    SampleCall sample(operation);
    // Only the buffers change. Plain values keep those of the sample, such as the 5 in "vol = 5".
    for (auto& buffer : sample.buffers) std::fill(buffer.begin(), buffer.end(), 'c');
    const Loop loop;
    loop.service->script = [&](std::string_view, Arguments arguments) {
        for (const Notation::Extent& extent : operation.reply.extents(arguments)) {
            std::memset(arguments[extent.parameter].bytes(), 's', extent.size);
        }
        // Marks the moment of the implementation in the output, so the expected texts show which
        // banners come before it and which after.
        std::puts("service");
        return 3;
    };
    operation.function.call(loop.proxy.get(), sample.arguments);
}

std::string withoutTraces(std::string output) {
    for (size_t start; (start = output.find("[QXAPI_C]")) != std::string::npos;) {
        // Cuts from the tag through the newline, so each trace must end in one. In
        // "service\n[QXAPI_C]Get ret:3\n" the tag is at 8 and the newline at 26, so 26 + 1 - 8 =
        // 19 characters go.
        output.erase(start, output.find('\n', start) + 1 - start);
    }
    return output;
}

TEST(Banners, PrintAtEveryLevelAndInTheirPlace) {
    const auto storage = [](const std::string& heading, char letter) {
        // The buffers have no terminator, so the banner itself must stop after 20 characters of
        // each field.
        const std::string text(20, letter);
        return "\r\n~~ " + heading + " CSP= " + text + ", Pro= " + text + ", rovi = " + text + ", title = " + text +
               "\r\n";
    };
    // Several operations below share these two texts instead of showing their own names.
    const std::string send = "[QXAPI_C]Send SetRequestConnection\n";
    const std::string receive = "[QXAPI_C]Receive Request_Connection\n";
    const std::string ret = "[QXAPI_C]Get ret:3\n";
    // For operations that trace 0 although the service returned 3.
    const std::string ret0 = "[QXAPI_C]Get ret:0\n";
    // The numbers are the letter 's', 0x73, read at different widths: 115 as one byte, 29555
    // (0x7373) as two and 1936946035 (0x73737373) as four. The runs of letters show where a banner
    // must cut off unterminated text: 7 for a channel code or user ID, 10 for a number, 30 for a
    // name.
    const std::map<std::string, std::string> expected = {
        {"SetAudioDevice",
         "~~ [BpTVApi][client][SetAudioDevice]\n[QXAPI_C]Send SetAudioDevice\n"
         "~~ [ITVApi][onTransact]/SET_AUDIO_DEVICE/\n[QXAPI_C]Receive SetAudioDevice\nservice\n" +
             ret},
        {"SetAudioMute",
         "~~ [client][BpTVApi::SetAudioMute]\n[QXAPI_C]Send SetAudioMute\n"
         "~~ [client][ITVApi::onTransact]/SET_AUDIO_MUTE/\n[QXAPI_C]Receive SetAudioMute\nservice\n" +
             ret},
        {"SetAudioVolume",
         "~~ (client)[ITVApi][BpTVApi::SetAudioVolume] \r\n[QXAPI_C]Send SetAudioVolume\n"
         "[QXAPI_C]Receive SetAudioVolume\n"
         "~~ (client)[ITVApi][BnTVApi::onTransact]/SET_AUDIO_VOLUME/ vol = 5\nservice\n" +
             ret},
        {"SetInternalStorage", send + receive + "service\n" +
                                   storage("(server)[ITVApi][BpTVApi::SetInternalStorage]", 's') +
                                   storage("(client)[ITVApi][BpTVApi::SetInternalStorage]", 's') + ret},
        {"InternalStoragePost",
         storage("(client)[ITVApi][BpTVApi::InternalStoragePost]", 'c') + send +
             "\r\n~~ (server) /INTERNAL_STORAGE_POST/ [ITVApi][BpTVApi::InternalStoragePost]\r\n" + receive +
             storage("(server)[ITVApi][BpTVApi::InternalStoragePost]", 'c') + "service\n" + ret},
        {"GetPubilcFeature", send + receive + "\r\n~~ (server)[ITVApi][BpTVApi::GetPubilcFeature] \r\nservice\n" + ret},
        {"GetChannelTablet",
         send + receive + "service\n~~ <server>cChannelCode = sssssss\n[QXAPI_C]Get *u8Status:115\n"},
        {"SetChannelTablet", send + receive + "service\n~~ (server)/SET_CHANNEL/ codeLen=50\n" + ret},
        {"GetChannelListInfomationByChannelCode", receive + "service\n~~ <server> name=" + std::string(30, 's') +
                                                      ", number=ssssssssss, Type=115, Show=115 \n" + ret0},
        {"CancelConnection",
         "[QXAPI_C]Send CancelConnection\n[QXAPI_C]Receive CancelConnection\n"
         "~~ <server> cUserID = ccccccc, u8UserIDlength=7\nservice\n" +
             ret0},
        {"AdjustWindow",
         "[QXAPI_C]Send AdjustWindow\n[QXAPI_C]Receive AdjustWindow\nservice\n"
         "[QXAPI_C]CropWin:x:29555 y:29555 width:29555 height:29555 \n"
         "[QXAPI_C]DispWin:x:29555 y:29555 width:29555 height:29555 \n" +
             ret},
        {"Get_mmap",
         "[QXAPI_C]Send Get_mmap\n[QXAPI_C]Get Skype MEM map \nservice\n"
         "ITVApi) id= 5, b_is_miu0= 1936946035 ,u32Addr= 1936946035,u32Size = 1936946035\n"},
    };
    for (const KnownOperation& operation : knownOperations()) {
        if (!operation.odd.printsMore) continue;
        // An operation marked printsMore but absent from the map makes at() throw, which fails the
        // test.
        const std::string& output = expected.at(operation.function.name);
        EXPECT_EQ(outputOf(3, [&] { callWithLetters(operation); }), output);
        // At level 0 the tagged traces vanish while the banners stay, unchanged and in the same
        // order.
        EXPECT_EQ(outputOf(0, [&] { callWithLetters(operation); }), withoutTraces(output));
    }
}

TEST(Banners, ShowEachFieldInItsPlace) {
    const Loop loop;
    // The record's order is Pro, rovi, CSP, title, unlike the banner's. A different letter in each
    // field reveals a mix-up, and the empty one must print as nothing.
    Internal_Storage_t storage{"P", "", "C", "T"};
    // The server's banner comes last, so matching the end of the output tests that one and not the
    // client's.
    EXPECT_THAT(outputOf(1, [&] { loop.proxy->InternalStoragePost(&storage); }),
                testing::EndsWith("] CSP= C, Pro= P, rovi = , title = T\r\n"));

    // 65535 would print as -1 if the height were taken for a signed 16-bit number.
    ST_KAPI_VIDEO_WINDOW_TYPE crop{1, 2, 3, 65535};
    ST_KAPI_VIDEO_WINDOW_TYPE display{5, 6, 7, 8};
    EXPECT_THAT(
        outputOf(3, [&] { loop.proxy->AdjustWindow(crop, display); }),
        testing::HasSubstr("CropWin:x:1 y:2 width:3 height:65535 \n[QXAPI_C]DispWin:x:5 y:6 width:7 height:8 \n"));

    loop.service->script = [](std::string_view, Arguments arguments) {
        *reinterpret_cast<Channel_Info_t*>(arguments[3].value) = {"12", 3, 4, "News"};
        return 0;
    };
    EXPECT_EQ(outputOf(1,
                       [&] {
                           // Asks the service directly, without the proxy, so only the server's
                           // side can print.
                           ask(*loop.service, 29, words({0, 0}));
                       }),
              "~~ <server> name=News, number=12, Type=4, Show=3 \n");
}

TEST(Banners, NeedNeitherARecordNorTheRightTokenToBeSafe) {
    const Loop loop;
    // No server banner appears either, so the null record is turned away before anything is sent.
    EXPECT_EQ(outputOf(1, [&] { loop.proxy->InternalStoragePost(nullptr); }), "");
    // For code 5 the banner and the trace come before the token is checked, so they appear even
    // for a refused request.
    EXPECT_EQ(outputOf(3, [&] { ask(*loop.service, 5, words({1}), "other"); }),
              "~~ [ITVApi][onTransact]/SET_AUDIO_DEVICE/\n[QXAPI_C]Receive SetAudioDevice\n");
    // Code 12, in contrast, prints nothing at level 1 when the token is wrong.
    EXPECT_EQ(outputOf(1, [&] { ask(*loop.service, 12, words({1}), "other"); }), "");
}

}  // namespace
