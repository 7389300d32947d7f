/*
 * Calls the functions of the C interface against a service published in the same process and
 * checks arguments, results, printed traces and callbacks. The table behind knownFunctions()
 * drives the general tests, and single tests cover functions with rules of their own. The C
 * interface makes one client per process, at the first call that needs it, and keeps it even if it
 * failed to connect. A test therefore publishes its LocalService before that call and runs
 * isolated.
 */
#include "functions.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "tests/support/operations.h"
#include "tests/support/testing.h"

using namespace android;

namespace {

// These two lines form the frame. A call refused by its null check prints only the first, so the
// output tells how far a call got.
const std::string kEntering = "[QXAPI_C] Entering.\n";
const std::string kLeaving = "[QXAPI_C] Leaving.\n";

/** A service in this process, which the C interface will find on its first call. */
struct LocalService {
    // The callback captures `this`, so the object must outlive the last connection attempt. A null
    // `api` leaves the client unconnected, while its calls still print their traces.
    explicit LocalService(const sp<ITVApi>& api) {
        publish("kelvo.tvapi", new ScriptedService([this, api](const sp<ITVApiClient>& given) {
                    ++connections;
                    client = given;
                    return api;
                }));
    }

    std::atomic<int> connections = 0;
    sp<ITVApiClient> client;
};

SampleCall sampleFor(const KnownFunction& known) {
    SampleCall sample(knownOperation(known.operation));
    if (known.operation == "GetNetwork_Mac") {
        // The getter writes a terminator at index 17, so the buffer needs 18 bytes. Resizing may
        // move the storage, which is why the argument is pointed at it again.
        sample.buffers.back().resize(18);
        sample.arguments.back().value = reinterpret_cast<intptr_t>(sample.buffers.back().data());
    }
    if (known.function.name == "QXApi_SetDefaultAspectRatio") sample.arguments.front().value = 0;
    return sample;
}

/** Calls `check` for each pointer of each function, with that pointer null. */
void forEachNullPointer(const std::function<void(const KnownFunction&, Arguments, bool isChecked)>& check) {
    for (const KnownFunction& known : knownFunctions()) {
        for (size_t index = 0; index < known.function.samples.size(); ++index) {
            // A fresh sample for each position keeps the other pointers valid, so a failure can
            // come only from the one set to null.
            SampleCall sample = sampleFor(known);
            if (!sample.arguments[index].isPointer()) continue;
            SCOPED_TRACE(known.function.name + " " + std::to_string(index + 1));
            sample.arguments[index].value = 0;
            check(known, sample.arguments, known.checked.find(std::to_string(index + 1)) != std::string::npos);
        }
    }
}

ISOLATED_TEST(CFunctions, EachPassesItsArgumentsToItsOperationWithinTheFrame) {
    const sp<ScriptedTVApi> api = new ScriptedTVApi;
    const LocalService service(api);
    ASSERT_EQ(knownFunctions().size(), 336U);
    for (const KnownFunction& known : knownFunctions()) {
        const SampleCall sample = sampleFor(known);
        std::pair<std::string, std::vector<intptr_t>> reached;
        api->script = [&](std::string_view name, Arguments arguments) {
            reached = {std::string(name), valuesOf(arguments)};
            return -77;
        };
        int result = 0;
        const std::string output = outputOf(3, [&] { result = known.function.call(nullptr, sample.arguments); });
        EXPECT_EQ(reached, std::pair(known.operation, valuesOf(sample.arguments))) << known.function.name;
        EXPECT_EQ(result, -77) << known.function.name;
        // A banner may come before the frame, so the opening line need only occur somewhere, but
        // nothing may follow the closing one.
        EXPECT_THAT(output, testing::AllOf(testing::HasSubstr(kEntering), testing::EndsWith(kLeaving)));
    }
    EXPECT_EQ(service.connections, 1);
}

ISOLATED_TEST(CFunctions, CheckedNullFailsBeforeTheClientIsCreated) {
    const LocalService service(new ScriptedTVApi);
    forEachNullPointer([](const KnownFunction& known, Arguments arguments, bool isChecked) {
        if (!isChecked) return;
        EXPECT_EQ(outputOf(3, [&] { EXPECT_EQ(known.function.call(nullptr, arguments), -100); }), kEntering);
    });
    EXPECT_EQ(service.connections, 0);
}

ISOLATED_TEST(CFunctions, UncheckedNullIsRefusedByTheProxy) {
    const Loop loop;
    const LocalService service(loop.proxy);
    forEachNullPointer([](const KnownFunction& known, Arguments arguments, bool isChecked) {
        if (isChecked) return;
        // The call gets through the C interface and the client, so the frame is closed, but the
        // proxy returns -100 before it puts anything on the wire.
        EXPECT_THAT(outputOf(3, [&] { EXPECT_EQ(known.function.call(nullptr, arguments), -100); }),
                    testing::EndsWith(kLeaving));
    });
    EXPECT_EQ(loop.wire->calls, 0);
}

ISOLATED_TEST(CFunctions, PrintTheirBannersAroundTheFrame) {
    const LocalService service(nullptr);
    // Makes the client now, so that the traces of connecting stay out of the outputs compared
    // below.
    QXApi_PVR_Init();
    const auto framed = [](const std::string& inner) { return kEntering + inner + kLeaving; };
    EXPECT_EQ(outputOf(3, [] { QXApi_SetAudioMute(200); }),
              "~~ (client)[QXApi_SetAudioMute] is:200\n" + framed("[QXAPI_C]SetAudioMute()\n"));
    EXPECT_EQ(outputOf(0, [] { QXApi_SetAudioVolume(1); }), "~~ [QXApiInterface][client][QXApi_SetAudioVolume]\n");
    EXPECT_EQ(outputOf(0, [] { QXApi_SetAudioDevice(1); }), "~~ [QXApi_SetAudioDevice]\n");
    int source = 0;
    EXPECT_EQ(outputOf(3, [&] { TVApi_GetCurrentSource(&source); }), framed(framed("[QXAPI_C]GetCurrentSource()\n")));
    // The new level applies before the function returns, and at level 1 the closing line is no
    // longer printed.
    EXPECT_EQ(outputOf(3, [] { QXApi_SetDebugLevel(1); }), kEntering);

    Internal_Storage_t record{"P", "r", "C", "t"};
    const std::string fields = " CSP= C, Pro= P, rovi = r, title = t\r\n";
    EXPECT_THAT(outputOf(3, [&] { QXApi_InternalStoragePost(&record); }),
                testing::StartsWith("\r\n~~ [QXApiInterface][client][QXApi_InternalStoragePost]" + fields + kEntering));
    EXPECT_EQ(
        outputOf(3, [&] { QXApi_InternalStorage(&record); }),
        "\r\n~~ [QXApiInterface][client][QXApi_InternalStorage] >>\n" +
            framed("\r\n~~ (client)][Implement]->[TVApi::SetInternalStorage] >>\r\n[QXAPI_C]SetInternalStorage()\n"
                   "\r\n~~ [QXApiInterface][client][QXApi_InternalStorage] " +
                   fields));
}

ISOLATED_TEST(CFunctions, MacGettersHaveTheirOwnRules) {
    const LocalService service(nullptr);
    Bytes mac(20, '#');
    auto* buffer = reinterpret_cast<unsigned char*>(mac.data());
    testing::internal::CaptureStderr();
    // Length 7 is refused before the frame is opened, so standard output stays empty and only
    // standard error tells why.
    EXPECT_EQ(outputOf(3, [&] { EXPECT_EQ(QXApi_GetEthMacAddress(buffer, 7), -100); }), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "2/TVclient: error: u8LengthOfArray shuld be 6 ! \n");

    EXPECT_EQ(QXApi_GetNetwork_Mac(nullptr, 6, buffer), -100);
    EXPECT_EQ(mac, Bytes(20, '#'));
    EXPECT_EQ(QXApi_GetNetwork_Mac(unsignedText("eth0"), 6, buffer), -100);
    // Without a connection the call still ends the text: byte 17 becomes zero, while the 17 bytes
    // before it and the two after it keep their filler.
    EXPECT_EQ(mac, Bytes(17, '#') + '\0' + "##");
}

ISOLATED_TEST(CFunctions, FirstCallsOfManyThreadsMakeOneClient) {
    const LocalService service(new ScriptedTVApi);
    std::latch start(8);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            EXPECT_EQ(QXApi_PVR_Init(), 0);
        });
    }
    // Destroying a jthread joins it, so the count is read after the last call has returned.
    threads.clear();
    EXPECT_EQ(service.connections, 1);
}

ISOLATED_TEST(CFunctions, NeverReconnect) {
    // Creates the client while nothing is published. It stays unconnected, so the service
    // published next is never asked.
    EXPECT_EQ(QXApi_PVR_Init(), -100);
    const LocalService service(new ScriptedTVApi);
    EXPECT_EQ(QXApi_PVR_Init(), -100);
    EXPECT_EQ(service.connections, 0);
}

ISOLATED_TEST(CFunctions, FiveNeedNoService) {
    const LocalService service(nullptr);
    int version = 0;
    EXPECT_EQ(outputOf(3, [&] { EXPECT_EQ(QXApi_GetClientVersion(&version), 0); }), kEntering + kLeaving);
    EXPECT_EQ(version, 65537);
    EXPECT_EQ(outputOf(3, [&] { EXPECT_EQ(QXApi_GetClientVersion(nullptr), -100); }), kEntering);

    // Milliseconds cut to 32 bits may wrap between two readings. The unsigned differences below
    // stay right: from 0xFFFFFFFF to 1 is 2.
    const auto now = [] {
        return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch() /
                                     std::chrono::milliseconds(1));
    };
    const uint32_t before = now();
    const uint32_t time = QXApi_GetSystemTime();
    EXPECT_LE(time - before, now() - before);

    testing::internal::CaptureStderr();
    // Only the low byte of the first and last arguments is printed: 0x1FF appears as 0xff and
    // 0x104 as 0x4.
    EXPECT_EQ(QXApi_SkypeMPoolMapping(0x1FF, 0x80000002, 0x30000, 0x104), 0U);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "2/MPool: mapping 0xff 0x80000002 0x30000 0x4\n");
    EXPECT_EQ(QXApi_SkypeMPoolInit(), 1U);
    EXPECT_EQ(QXApi_SkypeMPoolMapping(0, 0, 1, 0), 1U);
    EXPECT_EQ(QXApi_PA2VA(0x1234), 0xA0001234);
    EXPECT_EQ(service.connections, 0);
}

ISOLATED_TEST(CCallbacks, AreCalledFromRegistrationUntilRemoval) {
    // A lambda that becomes a plain function pointer can't capture, so the recorder is static. It
    // is never deleted, so no callback can find it destroyed at exit.
    static Recorder<TVApiListener>& calls = *new Recorder<TVApiListener>;
    const LocalService service(new ScriptedTVApi);
    const std::array results{
        QXApi_RegCBLastMinTime([](int value) { calls.lastMinTimeCb(value); }),
        QXApi_RegCBPowerOff([] { calls.powerOnOffCb(); }),
        QXApi_RegCBSignalChange([](unsigned char state) { calls.signalChangeCb(state); }),
        QXApi_RegCBNetworkStatus([](int status) { calls.networkStatusCb(status); }),
        QXApi_RegCBAudioMuteOff([] { calls.audioMuteOffCb(); }),
        TVApi_RegCBMenuDisplay([](auto... arguments) { calls.menuDisplayCb(arguments...); }),
        TVApi_Reg_SCANResultNotify([](auto... arguments) { calls.scanResultNotifyCb(arguments...); }),
    };
    EXPECT_THAT(results, testing::Each(0));
    EXPECT_EQ(service.connections, 0);

    QXApi_PVR_Init();
    EXPECT_EQ(outputOf(3, [&] { sendEveryCallback(*service.client); }),
              "[QXAPI_C]notify(1, -2, 3)\n[QXAPI_C]lastMinTimeCb(4)\n[QXAPI_C]powerOnOffCb\nsignalChangeCb(200)\n"
              "[QXAPI_C]networkStatusCb(-5)\n[QXAPI_C]audioMuteOffCb\n"
              "[QXAPI_C]menuDisplayCb Sourcetype:6,u8SizeOfBuffer:5 \n"
              "[QXAPI_C]scanResultNotifyCb Sourcetype:7,u8SizeOfBuffer:2 \n");
    // No callback was registered for notify, so it shows up only in the trace and its entry is
    // added by hand.
    EXPECT_EQ("notify 1 -2 3;" + calls.take(), kEveryCallback);

    QXApi_RegCBSignalChange(nullptr);
    // The trace stays after removal, even at level 0, but the function registered before is no
    // longer called.
    EXPECT_EQ(outputOf(0, [&] { service.client->signalChangeCb(1); }), "signalChangeCb(1)\n");
    EXPECT_EQ(calls.take(), "");
}

}  // namespace
