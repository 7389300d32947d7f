#include <QXApiInterface.h>
#include <TVApi.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/support/testing.h"

using namespace android;

namespace {

std::string standInLog() { return (std::ostringstream() << std::ifstream(runtimePath("log")).rdbuf()).str(); }

Process startStandIn() {
    Process standIn([] {
        ASSERT_TRUE(std::freopen(runtimePath("log").c_str(), "w", stdout));
        execl("/bin/sh", "sh", "-c", "exec " STAND_IN_COMMAND, nullptr);
    });
    EXPECT_EVENTUALLY(standInLog() == "published kelvo.tvapi\n");
    return standIn;
}

ISOLATED_TEST(StandIn, GettersReturnWhatSettersStored) {
    const Process standIn = startStandIn();
    std::array<int, 3> values{9, 9, 9};
    EXPECT_EQ(QXApi_GetBass(values.data()), 0);
    EXPECT_EQ(values[0], 0);

    QXApi_SetUserTemperature(1, -2, 3);
    QXApi_GetUserTemperature(values.data(), &values[1], &values[2]);
    EXPECT_EQ(values, (std::array{1, -2, 3}));

    QXApi_SetFactoryOption(1, 10);
    QXApi_SetFactoryOption(2, 20);
    QXApi_SetFactoryOption(1, 11);
    TVApi_DtvSetArcType(DTV_VIDEO_ARC_TYPE_E{30});
    QXApi_GetFactoryOption(1, values.data());
    QXApi_GetFactoryOption(2, &values[1]);
    TVApi_DtvGetArcType(&values[2]);
    EXPECT_EQ(values, (std::array{11, 20, 30}));

    unsigned char mute = 0;
    QXApi_SetVideoMute(200);
    QXApi_GetVideoMute(&mute);
    EXPECT_EQ(mute, 200);
}

ISOLATED_TEST(StandIn, MemoriesRefuseAccessOutOfRange) {
    const Process standIn = startStandIn();
    const std::tuple<decltype(&QXApi_ReadEeprom), decltype(&QXApi_WriteEeprom), int> memories[] = {
        {QXApi_ReadEeprom, QXApi_WriteEeprom, 32 << 10}, {QXApi_ReadSPIFlash, QXApi_WriteSPIFlash, 4 << 20}};
    for (const auto& [read, write, size] : memories) {
        unsigned char buffer[3] = {};
        EXPECT_EQ(write(size - 2, 2, unsignedText("ab")), 0);
        for (const int offset : {-1, size - 2, INT32_MAX}) {
            EXPECT_EQ(write(offset, 3, unsignedText("xyz")), -100);
            EXPECT_EQ(read(offset, 3, buffer), -100);
        }
        EXPECT_EQ(read(size - 3, 3, buffer), 0);
        EXPECT_EQ(bytesAt(buffer, 3), "\377ab");
    }
}

ISOLATED_TEST(StandIn, NotifiesEveryClientForgetsThoseThatGoAndEndsOnSigterm) {
    Process standIn = startStandIn();
    EXPECT_EQ(Process([] { EXPECT_EQ(QXApi_PVR_Init(), 0); }).wait(), 0);
    EXPECT_EVENTUALLY(standInLog().ends_with("a client came, 1 connected\na client left, 0 connected\n"));

    startBinderThreads();
    const sp<Recorder<TVApiListener>> listener = new Recorder<TVApiListener>;
    const sp<TVApi> tv = new TVApi;
    tv->setListener(listener);
    const sp<Recorder<BnTVApiClient>> other = new Recorder<BnTVApiClient>;
    const sp<ITVApi> otherApi = interface_cast<ITVApiService>(lookUp("kelvo.tvapi"))->connect(other);
    tv->SourceSelect(3);
    otherApi->disconnect();
    tv->SourceSelect(4);
    EXPECT_EQ(listener->take(), "signalChange 1;signalChange 1;");
    EXPECT_EQ(other->take(), "signalChange 1;");

    kill(standIn.pid(), SIGTERM);
    EXPECT_EQ(standIn.wait(), 0);
}

}  // namespace
