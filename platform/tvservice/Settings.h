#pragma once

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Argument.h"

/**
 * Pairs getters with setters by name: after `SetX(a, b)`, `GetX(&a, &b)` gives both values, and `GetX(a, &b)` the one
 * that was last stored with that `a`. Thread-safe.
 */
class Settings {
public:
    /** Does nothing for any other operation. */
    void apply(std::string_view operation, std::span<const Argument> arguments);

private:
    using Values = std::vector<intptr_t>;

    std::mutex mLock;
    // From the name and each run of leading values to the values after them.
    std::map<std::pair<std::string, Values>, Values> mStored;
};
