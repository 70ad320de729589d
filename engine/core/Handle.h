#pragma once

#include <memory>

namespace engine {

/// A weak reference to an engine object or component. Reads as none once the target is destroyed,
/// so code that asks "does it still exist" never reaches a dangling pointer.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// From a live object; T must be reachable through shared_from_this of its base.
    Handle(T* target) {
        if (target) mTarget = std::static_pointer_cast<T>(target->SharedFromBase());
    }
    template <typename U>
    Handle(const Handle<U>& other) : mTarget(other.Weak()) {}

    /// The target, or nullptr when it is gone.
    T* Get() const {
        auto p = mTarget.lock();
        return p && !p->IsGone() ? p.get() : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { mTarget.reset(); }
    const std::weak_ptr<T>& Weak() const { return mTarget; }

private:
    std::weak_ptr<T> mTarget;
};

}  // namespace engine
