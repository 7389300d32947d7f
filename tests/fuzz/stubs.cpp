// Any code and any bytes into the three stubs, whose implementations touch every byte that they are promised.
#include <TVApiDebug.h>

#include "fuzzing.h"
#include "tests/support/operations.h"

using namespace android;

namespace {

Reached gReached(337 + 8 + 1);

int touchEverything(std::string_view name, Arguments arguments) {
    gReached.add(name);
    const KnownOperation& operation = knownOperation(name);
    operation.request.encode(arguments);
    for (const Notation* notation : {&operation.request, &operation.reply}) {
        for (const Notation::Extent& extent : notation->extents(arguments)) {
            if (!extent.isText) std::memset(arguments[extent.parameter].bytes() + extent.offset, 'x', extent.size);
        }
    }
    for (const Argument& argument : arguments) {
        if (argument.isPointer()) bytesAt(argument.bytes(), argument.size);
        if (name == "PcmControl" && arguments[0].value == 1 && argument.value != 1)
            *reinterpret_cast<int*>(argument.value) = 1;
    }
    return 0;
}

sp<ITVApi> acceptClient(const sp<ITVApiClient>&) {
    gReached.add("connect");
    return new ScriptedTVApi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClientDebugLevel = DEBUG_LEVEL_TRACE;
    FuzzedDataProvider input(data, size);
    // Mostly in the range of the real codes.
    const uint32_t code =
        input.ConsumeBool() ? input.ConsumeIntegral<uint32_t>() : input.ConsumeIntegralInRange(0U, 511U);
    const char* token = input.ConsumeIntegral<uint8_t>() == 0xFF ? "" : nullptr;
    const Bytes request = takeMessage(input);

    const sp<Recorder<BnTVApiClient>> client = new Recorder<BnTVApiClient>;
    const sp<IBinder> stubs[] = {new ScriptedTVApi(touchEverything), new ScriptedService(acceptClient), client};
    for (const sp<IBinder>& stub : stubs) {
        const Answer answer = ask(*stub, code, request, token);
        check(answer.status == NO_ERROR || answer.reply.empty());
    }
    if (!client->take().empty()) gReached.add(std::to_string(code));
    return 0;
}
