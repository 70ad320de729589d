#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

/// One call into a class that a later layer or issue builds: empty until that layer sets it, and then a
/// call is skipped (returning R's default) with one log line naming the callee.
template <typename Signature>
class MetaSlot;

template <typename R, typename... A>
class MetaSlot<R(A...)> {
public:
    explicit MetaSlot(const char* callee) : mCallee(callee) {}

    /// Install the callee; an empty function disconnects it.
    MetaSlot& operator=(std::function<R(A...)> fn) {
        mFn = std::move(fn);
        return *this;
    }
    /// Whether a callee is installed.
    explicit operator bool() const { return static_cast<bool>(mFn); }
    /// Call the callee, or log and give R's default.
    R operator()(A... args) const {
        if (!mFn) {
            engine::Log::Warning(std::string("MetaHooks: ") + mCallee + " is not connected; skipped");
            if constexpr (!std::is_void_v<R>) return R{};
            else return;
        }
        return mFn(std::forward<A>(args)...);
    }
    /// The callee's name, "Class::Method".
    const char* pCallee() const { return mCallee; }

private:
    const char* mCallee;
    std::function<R(A...)> mFn;
};
