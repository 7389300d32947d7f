#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace android {

/** A heap object that deletes itself when its last strong reference (`sp`) goes. */
class RefBase {
public:
    RefBase(const RefBase&) = delete;
    RefBase& operator=(const RefBase&) = delete;

    void incStrong(const void* /*holder*/) const { mStrongCount->fetch_add(1, std::memory_order_relaxed); }
    void decStrong(const void* holder) const;

protected:
    RefBase();
    virtual ~RefBase();

private:
    template <typename T>
    friend class wp;

    // Shared with the weak references, which outlive the object.
    const std::shared_ptr<std::atomic<int>> mStrongCount;
};

/** A strong reference. Different threads may use different references to one object, but not change the same one. */
template <typename T>
class sp {
public:
    sp() = default;
    sp(T* object) : mObject(retain(object)) {}
    sp(const sp& other) : sp(other.mObject) {}
    sp(sp&& other) noexcept : mObject(other.mObject) { other.mObject = nullptr; }
    template <typename U>
    sp(U* object) : mObject(retain(object)) {}
    template <typename U>
    sp(const sp<U>& other) : sp(other.get()) {}

    ~sp() {
        if (mObject) mObject->decStrong(this);
    }

    sp& operator=(sp other) noexcept {
        std::swap(mObject, other.mObject);
        return *this;
    }

    void clear() { *this = sp(); }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }

    bool operator==(const T* other) const { return mObject == other; }
    bool operator!=(const T* other) const { return mObject != other; }
    template <typename U>
    bool operator==(const sp<U>& other) const {
        return mObject == other.get();
    }
    template <typename U>
    bool operator!=(const sp<U>& other) const {
        return mObject != other.get();
    }

private:
    template <typename U>
    friend class wp;

    template <typename U>
    U* retain(U* object) {
        if (object) object->incStrong(this);
        return object;
    }

    T* mObject = nullptr;
};

/** A weak reference. It may be taken at any time in the object's life, its destructor included. */
template <typename T>
class wp {
public:
    wp() = default;
    wp(T* object) : mObject(object), mStrongCount(object ? object->RefBase::mStrongCount : nullptr) {}
    template <typename U>
    wp(const sp<U>& object) : wp(object.get()) {}

    /** The object, or null if no strong reference to it exists. */
    sp<T> promote() const {
        sp<T> strong;
        int count = mStrongCount ? mStrongCount->load() : 0;
        while (count > 0 && !mStrongCount->compare_exchange_weak(count, count + 1)) {
        }
        if (count > 0) strong.mObject = mObject;
        return strong;
    }

    friend bool operator==(const wp& left, const wp& right) { return left.mStrongCount == right.mStrongCount; }
    friend bool operator!=(const wp& left, const wp& right) { return !(left == right); }

private:
    T* mObject = nullptr;
    std::shared_ptr<std::atomic<int>> mStrongCount;
};

}  // namespace android
