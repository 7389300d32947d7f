/*
 * Checks the TVApi methods that pass an operation on to the service, using a service in the same
 * process whose script sees each call. The table from knownForwarders() gives their names, order
 * and traces. A null ITVApi from the service leaves the client unconnected, which shows what a
 * method prints and returns when no call can go out.
 */
#include <TVApiVersion.h>

#include "forwarders.h"
#include "tests/support/operations.h"
#include "tests/support/testing.h"

using namespace android;

namespace {

/** The service lives in this process, so the client calls `api` directly. */
sp<TVApi> connectedTo(const sp<ITVApi>& api) {
    publish("kelvo.tvapi", new ScriptedService([api](const sp<ITVApiClient>&) { return api; }));
    return new TVApi;
}

TEST(Forwarders, StandInTheirSlotsBetweenOnTransactAndBinderDied) {
    size_t slot = 13;
    EXPECT_EQ(slotOf(&TVApi::onTransact), slot);
    for (const KnownForwarder& forwarder : knownForwarders()) {
        // The count goes up before the comparison: the first forwarder is expected in slot 14 and
        // the 336th in 349, which leaves 350 for binderDied.
        EXPECT_EQ(forwarder.function.slot, ++slot) << forwarder.function.name;
    }
    EXPECT_EQ(slotOf(&TVApi::binderDied), 13U + 336 + 1);
}

ISOLATED_TEST(Forwarders, PassArgumentsAndResultUnchanged) {
    const sp<ScriptedTVApi> api = new ScriptedTVApi;
    const sp<TVApi> tv = connectedTo(api);
    for (const KnownForwarder& forwarder : knownForwarders()) {
        const SampleCall sample(knownOperation(forwarder.function.name));
        api->script = [&](std::string_view name, Arguments arguments) {
            EXPECT_EQ(name, forwarder.function.name);
            EXPECT_EQ(valuesOf(arguments), valuesOf(sample.arguments)) << name;
            return -77;
        };
        outputOf(1, [&] { EXPECT_EQ(forwarder.function.call(tv.get(), sample.arguments), -77); });
    }
    // The client is destroyed before `api` and still sends its disconnect. The script must no
    // longer refer to the loop's variables by then.
    api->script = [](std::string_view, Arguments) { return 0; };
}

ISOLATED_TEST(Forwarders, TraceAndFailWithoutAConnection) {
    const sp<TVApi> tv = connectedTo(nullptr);
    for (const KnownForwarder& forwarder : knownForwarders()) {
        const std::string& name = forwarder.function.name;
        if (name.find("InternalStorage") != std::string::npos) continue;
        // A null trace stands for the method's name with "()", an empty one for a method that
        // prints nothing.
        const std::string trace = forwarder.trace ? forwarder.trace : name + "()\n";
        const SampleCall sample(knownOperation(name));
        int result = 0;
        EXPECT_EQ(outputOf(2, [&] { result = forwarder.function.call(tv.get(), sample.arguments); }),
                  trace.empty() ? "" : "[QXAPI_C]" + trace);
        EXPECT_EQ(result, -100) << name;
    }
}

ISOLATED_TEST(Forwarders, DebugLevelTakesEffectFirstEvenWithoutAConnection) {
    const sp<TVApi> tv = connectedTo(nullptr);
    EXPECT_EQ(outputOf(1, [&] { tv->SetDebugLevel(2); }), "[QXAPI_C]SetDebugLevel()\n");
    // Going from 3 to 1 silences even this call's own trace, since the level is stored before the
    // trace would be printed.
    EXPECT_EQ(outputOf(3, [&] { tv->SetDebugLevel(1); }), "");
    tv->SetDebugLevel(-9);
    EXPECT_EQ(ClientDebugLevel, -9);
}

ISOLATED_TEST(Forwarders, StorageRecordIsPrintedOnlyIfThereIsOne) {
    const sp<ScriptedTVApi> api = new ScriptedTVApi([](std::string_view name, Arguments arguments) {
        // Changes P to N in the caller's record, so the output shows that the record is printed
        // after the answer came.
        if (name == "SetInternalStorage" && arguments[0].bytes()) *arguments[0].bytes() = 'N';
        return 0;
    });
    const sp<TVApi> tv = connectedTo(api);
    Internal_Storage_t record{"P", "r", "C", "t"};
    const std::string post =
        "\r\n~~ (client)][Implement]->[TVApi::InternalStoragePost] CSP= C, Pro= P, rovi = r, title = t\r\n";
    const std::string postTrace = "[QXAPI_C]InternalStoragePost()\n";
    const std::string fetch =
        "\r\n~~ (client)][Implement]->[TVApi::SetInternalStorage] >>\r\n[QXAPI_C]SetInternalStorage()\n";

    EXPECT_EQ(outputOf(2, [&] { tv->InternalStoragePost(&record); }), post + postTrace);
    EXPECT_EQ(
        outputOf(2, [&] { tv->SetInternalStorage(&record); }),
        fetch + "\r\n~~ (client)][Implement]->[TVApi::SetInternalStorage] CSP= C, Pro= N, rovi = r, title = t\r\n");
    EXPECT_EQ(outputOf(2, [&] { tv->InternalStoragePost(nullptr); }), postTrace);
    EXPECT_EQ(outputOf(2, [&] { tv->SetInternalStorage(nullptr); }), fetch);
    EXPECT_EQ(api->calls, 4);

    // Stands for the death of the service: the connection is dropped, so the next call fails and
    // prints no record.
    tv->binderDied({});
    EXPECT_EQ(outputOf(2, [&] { EXPECT_EQ(tv->SetInternalStorage(&record), -100); }), fetch);
}

TEST(Version, GivesTheTagAndNoMore) {
    unsigned char buffer[] = "#####";
    GetLIBVerString(buffer);
    GetLIBVerString(nullptr);
    // The fifth byte keeps its filler, so four bytes are written without a terminator.
    EXPECT_EQ(bytesAt(buffer, 5), "KVIF#");
}

}  // namespace
