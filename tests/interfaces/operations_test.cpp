// What holds for each of the 337 operations.
#include <set>

#include "tests/support/operations.h"
#include "tests/support/testing.h"

namespace {

// Differs from the -100 of a failed call and from the 0 of a good status, so it shows that the
// service's own result came through.
constexpr int kServiceResult = -77;

int callSample(const KnownOperation& operation, ITVApi& proxy, const SampleCall& sample) {
    return operation.function.call(&proxy, sample.arguments);
}

// Needs at least four bytes: the size is unsigned, so for fewer the subtraction wraps and substr
// returns the bytes uncut.
Bytes withoutLastWord(const Bytes& bytes) { return bytes.substr(0, bytes.size() - 4); }

/** Checks that what only the reply carries starts at its preset, and fills the reply's items with a pattern. */
void fillOutValues(const KnownOperation& operation, Arguments arguments) {
    // Parameters that the request carries too hold the caller's data at this point, so the preset
    // is not expected of them.
    std::set<size_t> sent;
    for (const Notation::Extent& extent : operation.request.extents(arguments)) sent.insert(extent.parameter);

    for (const Notation::Extent& extent : operation.reply.extents(arguments)) {
        unsigned char* memory = arguments[extent.parameter].bytes() + extent.offset;
        EXPECT_EQ(arguments[extent.parameter].value % intptr_t{alignof(std::max_align_t)}, 0);
        // The preset is one byte followed by zeros, so an extent must not be empty. The comparison
        // has to come before the pattern overwrites the memory.
        Bytes preset(extent.size, '\0');
        preset.front() = static_cast<char>(extent.preset);
        if (!sent.contains(extent.parameter)) {
            EXPECT_EQ(bytesAt(memory, extent.size), preset);
        }
        for (size_t i = 0; i < extent.size; ++i) {
            // The remainder is at most 112, so pattern bytes lie between 143 and 255 and are never
            // zero. Parameter 2, offset 4, i = 3 gives 255 - 39 = 216. Neighbouring bytes differ,
            // which exposes shifted or swapped values.
            memory[i] = extent.isFlag
                            ? 1
                            : static_cast<unsigned char>(0xFF - (extent.parameter * 16 + extent.offset + i) % 113);
        }
    }
}

TEST(EveryOperation, StandsInItsOwnSlot) {
    ASSERT_EQ(knownOperations().size(), 337U);
    size_t slot = 3;  // After the destructor and onAsBinder.
    EXPECT_EQ(slotOf(&ITVApi::getInterfaceDescriptor), slot);
    for (const KnownOperation& operation : knownOperations()) {
        // Relies on knownOperations() being in slot order: the first is expected in slot 4 and the
        // 337th in 340. The slot advances even after a mismatch, so one wrong entry does not shift
        // the rest.
        EXPECT_EQ(operation.function.slot, ++slot) << operation.function.name;
    }
    EXPECT_EQ(slotOf(&BnTVApi::queryLocalInterface), ++slot);
    EXPECT_EQ(slotOf(&BnTVApi::onTransact), ++slot);
}

TEST(EveryOperation, TravelsUnderItsCodeAndLayoutToItsImplementationAndBack) {
    for (const KnownOperation& operation : knownOperations()) {
        SCOPED_TRACE(operation.function.name);
        const SampleCall sample(operation);
        // Encoded before the call, because the reply may overwrite buffers that are also sent.
        const Bytes request = operation.request.encode(sample.arguments);
        Bytes reply;
        const Loop loop;
        loop.service->script = [&](std::string_view name, Arguments arguments) {
            EXPECT_EQ(name, operation.function.name);
            // Must precede fillOutValues, which changes parameters that travel both ways.
            EXPECT_EQ(operation.request.encode(arguments), request);
            fillOutValues(operation, arguments);
            reply = operation.reply.encode(arguments, kServiceResult);
            return kServiceResult;
        };

        // Where odd.returns is set, the caller gets that value and the service's -77 shows up only
        // in the reply.
        EXPECT_EQ(callSample(operation, *loop.proxy, sample), operation.odd.returns.value_or(kServiceResult));
        EXPECT_EQ(loop.service->calls, 1);
        EXPECT_EQ(loop.wire->code, operation.code);
        EXPECT_EQ(loop.wire->request, request);
        EXPECT_EQ(loop.wire->answer, (Answer{0, reply}));
        // Encoding the caller's buffers again gives the service's bytes only if each value landed
        // in its own place.
        EXPECT_EQ(operation.reply.encode(sample.arguments, kServiceResult), reply);
    }
}

TEST(EveryOperation, TracesItsTextsAtLevelThreeAndNothingBelow) {
    // A null odd text means the usual line, an empty one means no line at all, and another
    // replaces the usual text and must bring its own newline.
    const auto line = [](const char* odd, const std::string& usual) {
        return odd && !*odd ? "" : "[QXAPI_C]" + (odd ? odd : usual + "\n");
    };
    for (const KnownOperation& operation : knownOperations()) {
        // Their whole output is compared in the banner tests instead.
        if (operation.odd.printsMore) continue;
        const std::string& name = operation.function.name;
        const auto call = [&] { callSample(operation, *Loop().proxy, SampleCall(operation)); };
        std::string expected =
            line(operation.odd.send, "Send " + name) + line(operation.odd.receive, "Receive " + name);
        if (operation.odd.tracesResult)
            expected += line(nullptr, "Get ret:" + std::to_string(operation.odd.returns.value_or(0)));
        EXPECT_EQ(outputOf(3, call), expected);
        EXPECT_EQ(outputOf(2, call), "") << name;
    }
}

TEST(EveryOperation, TruncatedOrMisaddressedRequestNeverReachesTheService) {
    for (const KnownOperation& operation : knownOperations()) {
        SCOPED_TRACE(operation.function.name);
        const Loop loop;
        const Bytes request = operation.request.encode(SampleCall(operation).arguments);
        // Tries each whole number of words short of the full request: 0, 4 and 8 for one of 12
        // bytes. An empty request skips the loop.
        for (size_t size = 0; size < request.size(); size += 4) {
            ASSERT_EQ(ask(*loop.service, operation.code, request.substr(0, size)), Answer{-100}) << size;
        }
        EXPECT_EQ(ask(*loop.service, operation.code, request, "kelvo.ITVApiClient"), Answer{-1});
        EXPECT_EQ(loop.service->calls, 0);

        // The accepted call also proves that the counter would have noticed an earlier one.
        EXPECT_EQ(ask(*loop.service, operation.code, request + "surplus!").status, 0);
        EXPECT_EQ(loop.service->calls, 1);
    }
}

TEST(EveryOperation, FailedOrShortReplyGivesFailAndTouchesNothing) {
    for (const KnownOperation& operation : knownOperations()) {
        if (operation.function.name == "disconnect") continue;
        SCOPED_TRACE(operation.function.name);
        const SampleCall sample(operation);
        const auto before = sample.buffers;
        // Only the size of the encoded reply matters. With all bytes 1, the result word reads
        // 0x01010101 in either byte order.
        const Bytes whole(operation.reply.encode(sample.arguments).size(), '\1');
        const CannedPeer peer;
        // First the transport fails although the bytes are complete, then the status is good but
        // the last word is missing. Both use one sample, since neither may alter its buffers.
        for (const Answer& answer : {Answer{android::DEAD_OBJECT, whole}, Answer{0, withoutLastWord(whole)}}) {
            peer.wire->answer = answer;
            EXPECT_EQ(callSample(operation, *peer.proxy, sample), -100);
            EXPECT_EQ(sample.buffers, before);
        }
        peer.wire->answer = {0, whole + "surplus!"};
        EXPECT_EQ(callSample(operation, *peer.proxy, sample), operation.odd.returns.value_or(0x01010101));
    }
}

TEST(EveryOperation, NullPointerGivesFailAndSendsNothing) {
    // A C++ reference cannot be null, so these have no such case to test.
    const std::set<std::string> takingReferences = {"AdjustWindow", "DtvAvStart", "Get_mmap", "SkypeGetOsdLanguage"};
    for (const KnownOperation& operation : knownOperations()) {
        if (takingReferences.contains(operation.function.name)) continue;
        for (size_t index = 0; index < operation.function.samples.size(); ++index) {
            // A new sample for each index keeps exactly one pointer null, so each check is tested
            // alone.
            SampleCall sample(operation);
            if (!sample.arguments[index].isPointer()) continue;
            sample.arguments[index].value = 0;
            const Loop loop;
            EXPECT_EQ(callSample(operation, *loop.proxy, sample), -100) << operation.function.name << " " << index;
            EXPECT_EQ(loop.wire->calls, 0) << operation.function.name << " " << index;
        }
    }
}

}  // namespace
