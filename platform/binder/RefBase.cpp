#include <utils/RefBase.h>

namespace android {

RefBase::RefBase() : mStrongCount(std::make_shared<std::atomic<int>>(0)) {}

RefBase::~RefBase() = default;

void RefBase::decStrong(const void* /*holder*/) const {
    if (mStrongCount->fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

}  // namespace android
