#include "Settings.h"

void Settings::apply(std::string_view operation, std::span<const Argument> arguments) {
    const size_t get = operation.find("Get");
    const size_t verb = get != std::string_view::npos ? get : operation.find("Set");
    if (verb == std::string_view::npos) return;
    const std::string name = std::string(operation).erase(verb, 3);

    Values values;
    while (values.size() < arguments.size() && arguments[values.size()].isValue()) {
        values.push_back(arguments[values.size()].value);
    }
    const std::span<const Argument> pointers = arguments.subspan(values.size());

    const std::lock_guard lock(mLock);
    if (verb == get) {
        const auto found = mStored.find({name, values});
        if (found == mStored.end() || found->second.size() != pointers.size()) return;
        for (size_t i = 0; i < pointers.size(); ++i) pointers[i].store(found->second[i]);
    } else if (pointers.empty()) {
        for (auto split = values.begin(); split != values.end(); ++split) {
            mStored[{name, Values(values.begin(), split)}] = Values(split, values.end());
        }
    }
}
