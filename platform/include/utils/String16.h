#pragma once

#include <string>

namespace android {

/**
 * An interface descriptor or a service name. Each distinct text is stored once and never freed, so a static
 * descriptor stays readable for binder threads while the process exits.
 */
class String16 {
public:
    explicit String16(const char* text);

    const std::string& text() const { return *mText; }

    bool operator==(const String16& other) const { return *mText == *other.mText; }
    bool operator!=(const String16& other) const { return !(*this == other); }

private:
    const std::string* mText;
};

}  // namespace android
