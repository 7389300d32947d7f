#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "tests/support/doubles.h"

inline void check(bool holds) {
    if (!holds) std::abort();
}

/** The rest of the input, and then as many zeros as it asks for: that brings the large records within easy reach. */
inline Bytes takeMessage(FuzzedDataProvider& input) {
    const size_t zeros = input.ConsumeIntegralInRange<size_t>(0, 16383);
    return input.ConsumeRemainingBytesAsString().append(zeros, '\0');
}

/** Fails the run at its end unless each of the targets was reached. */
class Reached {
public:
    explicit Reached(size_t expected) : mExpected(expected) {}

    ~Reached() {
        std::fprintf(stderr, "reached %zu of %zu\n", mNames.size(), mExpected);
        if (mNames.size() != mExpected) std::_Exit(1);
    }

    void add(std::string_view name) { mNames.emplace(name); }

private:
    const size_t mExpected;
    std::set<std::string> mNames;
};
