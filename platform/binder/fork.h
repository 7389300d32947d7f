// A forked child starts afresh: no connection, no published or handed-out object, no binder thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace kdroid {

/** How many forks lie between this process and the one that loaded the library. */
unsigned forkDepth();

/** The one `T` of this process. Never destroyed, as binder threads run on while the process exits. */
template <typename T>
T& processWide() {
    struct Instance {
        T value;
        unsigned depth = forkDepth();
        Instance* inherited = nullptr;  // Left untouched: the fork may have caught it locked or half changed.
    };
    static std::atomic<Instance*> current;

    Instance* known = current;
    if (!known || known->depth != forkDepth()) {
        auto fresh = std::make_unique<Instance>();
        fresh->inherited = known;
        if (current.compare_exchange_strong(known, fresh.get())) known = fresh.release();
    }
    return known->value;
}

/**
 * Owns a file descriptor that is closed in a forked child. Left open there, it would let the child read its parent's
 * replies, and hide the parent's death from its peers.
 */
class Descriptor {
public:
    /** Keeps forks out between the opening of a descriptor and its adoption. Close none while it lives. */
    class Opening {
    public:
        Opening();
        Descriptor adopt(int number) const;

    private:
        std::lock_guard<std::mutex> mLock;
    };

    Descriptor() = default;
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor other) noexcept;
    ~Descriptor();

    /** -1 if there is none. */
    int get() const { return mDepth == forkDepth() ? mNumber : -1; }

private:
    int mNumber = -1;
    unsigned mDepth = 0;
};

}  // namespace kdroid
