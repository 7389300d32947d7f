// Any reply into the proxies, whose buffers have just the size that the operation needs.
#include <TVApiDebug.h>

#include "fuzzing.h"
#include "tests/support/operations.h"

namespace {

Reached gReached(337);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClientDebugLevel = DEBUG_LEVEL_TRACE;
    FuzzedDataProvider input(data, size);
    const KnownOperation& operation = knownOperations()[input.ConsumeIntegralInRange<size_t>(0, 336)];

    std::vector<Argument> values = operation.function.samples;
    for (Argument& argument : values) {
        if (!argument.isValue()) continue;
        argument.value = argument.size < 4 ? input.ConsumeIntegral<uint8_t>() : input.ConsumeIntegralInRange(-8, 2039);
    }
    const bool takesAddresses = operation.function.name == "PcmControl" && values[0].value == 1;
    for (size_t i = 1; takesAddresses && i < values.size(); ++i) values[i] = Argument::of<int*>(nullptr);
    const SampleCall sample(operation, values);
    const auto before = sample.buffers;

    const CannedPeer peer;
    peer.wire->answer.status = input.ConsumeIntegral<uint8_t>() == 0xFF ? android::DEAD_OBJECT : android::NO_ERROR;
    peer.wire->answer.reply = padded(takeMessage(input));
    const int result = operation.function.call(peer.proxy.get(), sample.arguments);

    const bool answered = peer.wire->calls == 1 && peer.wire->answer.status == android::NO_ERROR &&
                          peer.wire->answer.reply.size() >= operation.reply.encode(sample.arguments).size();
    if (answered) gReached.add(operation.function.name);
    check(answered || operation.function.name == "disconnect" || (result == TVAPI_FAIL && sample.buffers == before));

    check(ITVApiService::asInterface(peer.wire)->connect(nullptr) == nullptr);
    return 0;
}
