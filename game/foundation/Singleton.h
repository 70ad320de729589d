#pragma once

#include <atomic>
#include <mutex>

/// The one lazily created instance of T, made with T's default constructor on first use and never destroyed.
template <typename T>
class Singleton {
public:
    /// The instance, created on first use (tested before and after taking the lock, so only one is made).
    static T& Instance() {
        T* instance = mInstance_.load(std::memory_order_acquire);
        if (!instance) {
            std::lock_guard lock(mSyncRoot_);
            instance = mInstance_.load(std::memory_order_relaxed);
            if (!instance) {
                instance = new T();
                mInstance_.store(instance, std::memory_order_release);
            }
        }
        return *instance;
    }
    /// Whether the instance exists, without creating it.
    static bool IsLoadInstance() { return mInstance_.load(std::memory_order_acquire) != nullptr; }

private:
    static inline std::atomic<T*> mInstance_{nullptr};
    static inline std::mutex mSyncRoot_;
};
