#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

/// A pool of reusable objects of T. The pool owns every object it created for its whole life;
/// Get hands one out, Release takes it back.
template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    /// An empty pool; either action may be empty.
    ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    /// A returned object when one waits, else a new one.
    T* Get() {
        T* element = nullptr;
        if (!m_Stack.empty()) {
            element = m_Stack.back();
            m_Stack.pop_back();
        } else {
            mOwned.push_back(std::make_unique<T>());
            element = mOwned.back().get();
            ++mCountAll;
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    /// Take an object back. Releasing the object released last a second time is logged and ignored,
    /// so it can never be handed out twice.
    void Release(T* element) {
        if (!element) return;
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

    /// Objects this pool has created.
    int32_t countAll() const { return mCountAll; }
    /// Objects handed out and not yet returned.
    int32_t countActive() const { return mCountAll - countInactive(); }
    /// Objects waiting in the pool.
    int32_t countInactive() const { return static_cast<int32_t>(m_Stack.size()); }

private:
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int32_t mCountAll = 0;
    std::vector<std::unique_ptr<T>> mOwned;
};
