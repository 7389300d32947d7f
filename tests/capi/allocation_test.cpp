/*
 * Compares allocation counts of the client and the service process around calls through the C
 * interface. The scripted service answers each operation with its own count, so a plain return
 * value carries the service's figure back to the client.
 */
#include <QXApiInterface.h>

#include "tests/support/allocations.h"
#include "tests/support/testing.h"

namespace {

ISOLATED_TEST(Allocations, CallOfScalarsMakesNoneInEitherProcess) {
    const Process service = startService("kelvo.tvapi", [] {
        return new ScriptedService([](const android::sp<ITVApiClient>&) {
            return new ScriptedTVApi([](std::string_view, Arguments) { return static_cast<int>(allocationCount()); });
        });
    });
    const long unconnected = allocationCount();
    const int inService = QXApi_PVR_Init();
    const long inClient = allocationCount();
    ASSERT_GT(inService, 0);
    ASSERT_GT(inClient, unconnected) << "the count does not see into the library";

    int value = 0;
    unsigned long wide = 0;
    // A std::array holds the results, because a growing container would allocate and change the
    // count.
    const std::array results{QXApi_GetBrightness(&value), QXApi_SetPEQ(1, 2, 3, 4, 5),
                             QXApi_MMA_checkAudioDataRequest(1, &wide, &wide),
                             QXApi_GetEPGTimerEventByIndex(1, &value, &value, &value, &value, &value, &value, &value)};
    EXPECT_EQ(allocationCount(), inClient);
    for (const int result : results) EXPECT_EQ(result, inService);
}

}  // namespace
