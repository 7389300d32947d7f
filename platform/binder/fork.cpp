#include "fork.h"

#include <pthread.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace kdroid {
namespace {

unsigned gForkDepth = 0;
std::mutex gOpenLock;
std::vector<int>& gOpen = *new std::vector<int>;

void startAfreshInChild() {
    for (int number : gOpen) close(number);
    gOpen.clear();
    ++gForkDepth;
    gOpenLock.unlock();
}

[[gnu::constructor]] void watchForks() {
    pthread_atfork([] { gOpenLock.lock(); }, [] { gOpenLock.unlock(); }, startAfreshInChild);
}

}  // namespace

unsigned forkDepth() { return gForkDepth; }

Descriptor::Opening::Opening() : mLock(gOpenLock) {}

Descriptor Descriptor::Opening::adopt(int number) const {
    Descriptor descriptor;
    descriptor.mNumber = number;
    descriptor.mDepth = gForkDepth;
    if (number >= 0) gOpen.push_back(number);
    return descriptor;
}

Descriptor::Descriptor(Descriptor&& other) noexcept : mNumber(std::exchange(other.mNumber, -1)), mDepth(other.mDepth) {}

Descriptor& Descriptor::operator=(Descriptor other) noexcept {
    std::swap(mNumber, other.mNumber);
    std::swap(mDepth, other.mDepth);
    return *this;
}

Descriptor::~Descriptor() {
    if (get() < 0) return;
    const std::lock_guard lock(gOpenLock);
    std::erase(gOpen, mNumber);
    close(mNumber);
}

}  // namespace kdroid
