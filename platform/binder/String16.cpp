#include <utils/String16.h>

#include <atomic>

namespace android {
namespace {

struct Entry {
    std::string text;
    const Entry* next;
};

// Without a lock, which a fork could catch held. A race at worst stores a text twice.
std::atomic<const Entry*> gEntries;

const std::string& stored(const char* text) {
    for (const Entry* entry = gEntries; entry; entry = entry->next) {
        if (entry->text == text) return entry->text;
    }
    auto* entry = new Entry{text, gEntries};
    while (!gEntries.compare_exchange_weak(entry->next, entry)) {
    }
    return entry->text;
}

}  // namespace

String16::String16(const char* text) : mText(&stored(text)) {}

}  // namespace android
