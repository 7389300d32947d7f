#include <climits>

#include "tests/support/Callable.h"
#include "tests/support/testing.h"

using namespace android;
using namespace std::string_literals;

namespace {

using Client = Recorder<BnTVApiClient>;

sp<ScriptedService> refusingService() {
    return new ScriptedService([](const sp<ITVApiClient>&) { return nullptr; });
}

TEST(Interfaces, HaveTheirSlots) {
    const std::vector<size_t> slots = {slotOf(&ITVApiClient::getInterfaceDescriptor),
                                       slotOf(&ITVApiClient::notify),
                                       slotOf(&ITVApiClient::lastMinTimeCb),
                                       slotOf(&ITVApiClient::powerOnOffCb),
                                       slotOf(&ITVApiClient::signalChangeCb),
                                       slotOf(&ITVApiClient::networkStatusCb),
                                       slotOf(&ITVApiClient::audioMuteOffCb),
                                       slotOf(&ITVApiClient::menuDisplayCb),
                                       slotOf(&ITVApiClient::scanResultNotifyCb),
                                       slotOf(&BnTVApiClient::queryLocalInterface),
                                       slotOf(&BnTVApiClient::onTransact)};
    EXPECT_EQ(slots, (std::vector<size_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(slotOf(&ITVApiService::connect), 4U);
    EXPECT_EQ(slotOf(&BnTVApiService::onTransact), 6U);
}

TEST(Interfaces, CastGivesNullTheLocalObjectOrAProxy) {
    const sp<Client> client = new Client;
    EXPECT_EQ(interface_cast<ITVApiClient>(nullptr), nullptr);
    EXPECT_EQ(interface_cast<ITVApiClient>(client), client);
    const sp<ITVApiService> proxy = interface_cast<ITVApiService>(client);
    EXPECT_EQ(proxy->asBinder(), client);
    EXPECT_EQ(proxy->getInterfaceDescriptor(), String16("kelvo.ITVApiService"));
}

TEST(Interfaces, UnknownCodeIsTracedAndLeftToTheFramework) {
    const std::pair<sp<IBinder>, std::vector<uint32_t>> cases[] = {
        {new ScriptedTVApi, {0, 134, 135, 142, 143, 342, 0x10002, UINT_MAX}},
        {new Client, {0, 9}},
        {refusingService(), {0, 2}},
    };
    for (const auto& each : cases) {
        for (const uint32_t code : each.second)
            EXPECT_EQ(ask(*each.first, code, ""), Answer{UNKNOWN_TRANSACTION}) << code;
        EXPECT_EQ(outputOf(1, [&] { ask(*each.first, 0x8f, ""); }), "[ERROR][QXAPI_C]Receive unknown code(0000008f)\n");
    }
}

TEST(Connect, CarriesNullBothWaysAndRefusesWhatIsMalformed) {
    const sp<Wire> wire = new Wire("kelvo.ITVApiService", refusingService());
    sp<ITVApi> api;
    EXPECT_EQ(outputOf(2, [&] { api = ITVApiService::asInterface(wire)->connect(nullptr); }),
              "[QXAPI_C]Send CONNECT\n[QXAPI_C]Receive CONNECT\n");
    EXPECT_EQ(api, nullptr);
    EXPECT_EQ(wire->code, 1U);
    EXPECT_EQ(wire->answer.status, 0);

    const sp<ScriptedService> service = new ScriptedService([](const sp<ITVApiClient>&) {
        ADD_FAILURE();
        return nullptr;
    });
    EXPECT_EQ(ask(*service, 1, ""), Answer{-100});
    EXPECT_EQ(ask(*service, 1, wire->request, "kelvo.ITVApi"), Answer{-1});
}

ISOLATED_TEST(Connect, ClientIsCalledBackByAServiceInAnotherProcess) {
    const Process service = startService("kelvo.tvapi", [] {
        return new ScriptedService([](const sp<ITVApiClient>& client) {
            return new ScriptedTVApi([client](std::string_view, Arguments) {
                sendEveryCallback(*client);
                return 0;
            });
        });
    });
    startBinderThreads();
    const sp<Client> client = new Client;
    interface_cast<ITVApiService>(lookUp("kelvo.tvapi"))->connect(client)->disconnect();
    EXPECT_EQ(client->take(), kEveryCallback);
}

TEST(Callbacks, HaveTheirCodesBytesAndTraces) {
    const sp<Client> client = new Client;
    const sp<Wire> wire = new Wire("kelvo.ITVApiClient", client);
    std::vector<Bytes> requests;
    const sp<IBinder> log = new ScriptedBinder([&](uint32_t code, const Parcel& data, Parcel& reply) {
        const status_t status = wire->transact(code, data, &reply);
        requests.push_back(words({code}) + wire->request);
        EXPECT_EQ(wire->answer, Answer{});
        return status;
    });
    EXPECT_EQ(outputOf(2, [&] { sendEveryCallback(*ITVApiClient::asInterface(log)); }),
              "[QXAPI_C]Send NOTIFY_CALLBACK\n[QXAPI_C]Receive NOTIFY_CALLBACK\n"
              "[QXAPI_C]Send LAST_MINTIME_CALLBACK\n[QXAPI_C]Receive LAST_MINTIME_CALLBACK\n"
              "[QXAPI_C]Send POWER_ONOFF_CALLBACK\n[QXAPI_C]Receive POWER_ONOFF_CALLBACK\n"
              "[QXAPI_C]Send SIGNAL_CHANGE_CALLBACK\n[QXAPI_C]Receive SIGNAL_CHANGE_CALLBACK\n"
              "[QXAPI_C]Send NETWORK_STATUS_CALLBACK\n[QXAPI_C]Receive NETWORK_STATUS_CALLBACK\n"
              "[QXAPI_C]Send  AUDIO_MUTEOFF_CALLBACK\n[QXAPI_C]Receive AUDIO_MUTEOFF_CALLBACK\n"
              "[QXAPI_C]Send  MENU_DISPLAY_CALLBACK\n[QXAPI_C]Receive MENU_DISPLAY_CALLBACK\n"
              "[QXAPI_C]Send  SCAN_RESULT_NOTIFY_CALLBACK\n[QXAPI_C]Receive SCAN_RESULT_NOTIFY_CALLBACK\n");
    EXPECT_EQ(requests, (std::vector{words({1, 1, -2, 3}), words({2, 4}), words({3}), words({4, 200}), words({5, -5}),
                                     words({6}), words({7, 6, 5}) + "hello\0\0\0"s, words({8, 7, 2}) + "ab\0\0"s}));
    EXPECT_EQ(client->take(), kEveryCallback);

    ask(*client, 4, words({0x1C8}));
    EXPECT_EQ(client->take(), "signalChange 200;");
}

TEST(Callbacks, MalformedRequestCallsNothing) {
    const sp<Client> client = new Client;
    const std::pair<uint32_t, Bytes> cases[] = {
        {1, words({1, 2})},
        {2, ""},
        {4, ""},
        {5, ""},
        {7, words({1})},
        {7, words({1, 5, 0})},
        {8, words({1, -1, 0})},
        {8, words({1, (1 << 20) + 1}) + Bytes((1 << 20) + 4, 'x')},
    };
    for (const auto& [code, request] : cases) EXPECT_EQ(ask(*client, code, request), Answer{-100}) << code;
    EXPECT_EQ(ask(*client, 3, "", "kelvo.ITVApi"), Answer{-1});
    EXPECT_EQ(client->take(), "");
}

TEST(Callbacks, ProxySendsNoImpossibleBuffer) {
    const sp<Wire> wire = new Wire("kelvo.ITVApiClient", new Client);
    const sp<ITVApiClient> proxy = ITVApiClient::asInterface(wire);
    const std::vector<unsigned char> buffer((1 << 20) + 1);
    proxy->menuDisplayCb(1, -1, buffer.data());
    proxy->menuDisplayCb(1, (1 << 20) + 1, buffer.data());
    proxy->scanResultNotifyCb(1, 1, nullptr);
    EXPECT_EQ(wire->calls, 0);

    proxy->menuDisplayCb(3, 0, nullptr);
    EXPECT_EQ(wire->request, words({3, 0}));
    proxy->scanResultNotifyCb(3, 1 << 20, buffer.data());
    EXPECT_EQ(wire->calls, 2);
    EXPECT_EQ(wire->answer.status, 0);
}

}  // namespace
