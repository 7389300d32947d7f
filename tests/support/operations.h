#pragma once

#include <optional>

#include "Callable.h"
#include "Notation.h"

/** What deployed services and applications expect of an operation. */
struct KnownOperation {
    struct Oddities {
        std::optional<int> returns{};
        const char* send = nullptr;  // the trace, if not the usual one
        const char* receive = nullptr;
        bool tracesResult = true;
        bool printsMore = false;
    };

    uint32_t code;
    Callable function;
    Notation request;
    Notation reply;
    Oddities odd{};
};

/** In the order of ITVApi's virtual functions. */
const std::vector<KnownOperation>& knownOperations();

const KnownOperation& knownOperation(std::string_view name);

/** Arguments for a call. Each pointer leads to a pattern on the heap, of just the size that the operation needs. */
class SampleCall {
public:
    explicit SampleCall(const KnownOperation& operation) : SampleCall(operation, operation.function.samples) {}
    SampleCall(const KnownOperation& operation, std::vector<Argument> values);

    std::vector<Argument> arguments;
    std::vector<std::vector<unsigned char>> buffers;
};
