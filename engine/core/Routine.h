#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;

/// Identifies a started routine; 0 is none.
using RoutineHandle = uint64_t;

/// A routine that resumes on later frames: a C++ coroutine returning Routine, started by
/// Component::StartRoutine and owned by that component. Inside, co_await one of the waits below:
///   co_await WaitNextFrame{};            co_await WaitForSeconds{2.0f};   (scaled time)
///   co_await WaitForRealSeconds{1.0f};   co_await WaitForEndOfFrame{};
///   co_await WaitUntil{[&] { return ready; }};   co_await WaitFor{operation};   co_await OtherRoutine();
class Routine {
public:
    enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Predicate, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        uint64_t frame = 0;      // frame in which the wait began
        uint64_t endStamp = 0;   // end-of-frame pass in which the wait began
        double until = 0.0;      // for the seconds waits
        std::function<bool()> predicate;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    /// Which pass of the frame is resuming routines.
    enum class Pass { Start, Frame, EndOfFrame };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(o.mHandle) { o.mHandle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Whether the routine has run to its end (or holds nothing).
    bool Done() const { return !mHandle || mHandle.done(); }
    /// Resume the routine if what it waits for has come in this pass; true once it is done.
    bool Advance(Pass pass);

    // Awaiting another routine runs it as a child: its first step runs at once.
    bool await_ready() noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() noexcept {}

private:
    bool Ready(Pass pass) const;
    std::coroutine_handle<promise_type> mHandle;
};

/// The clocks the waits read; kept by the runtime.
struct RoutineClock {
    uint64_t frame = 0;
    uint64_t endOfFramePasses = 0;
    double scaledTime = 0.0;
    double realTime = 0.0;
    /// The clock of the current runtime.
    static const RoutineClock& Current();
};

namespace detail {
template <typename F>
struct WaitAwaiter {
    F setup;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        auto& p = h.promise();
        const auto& clock = RoutineClock::Current();
        p.frame = clock.frame;
        p.endStamp = clock.endOfFramePasses;
        p.predicate = nullptr;
        setup(p, clock);
    }
    void await_resume() noexcept {}
};
}  // namespace detail

/// Resume on the next frame.
struct WaitNextFrame {
    auto operator co_await() const {
        auto f = [](Routine::promise_type& p, const RoutineClock&) { p.kind = Routine::WaitKind::NextFrame; };
        return detail::WaitAwaiter<decltype(f)>{f};
    }
};

/// Resume once this many seconds of scaled time have passed (a time scale of 0 holds it).
struct WaitForSeconds {
    float seconds = 0.0f;
    auto operator co_await() const {
        auto f = [s = seconds](Routine::promise_type& p, const RoutineClock& c) {
            p.kind = Routine::WaitKind::ScaledSeconds;
            p.until = c.scaledTime + s;
        };
        return detail::WaitAwaiter<decltype(f)>{f};
    }
};

/// Resume once this many seconds of real time have passed, whatever the time scale.
struct WaitForRealSeconds {
    float seconds = 0.0f;
    auto operator co_await() const {
        auto f = [s = seconds](Routine::promise_type& p, const RoutineClock& c) {
            p.kind = Routine::WaitKind::RealSeconds;
            p.until = c.realTime + s;
        };
        return detail::WaitAwaiter<decltype(f)>{f};
    }
};

/// Resume at the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    auto operator co_await() const {
        auto f = [](Routine::promise_type& p, const RoutineClock&) { p.kind = Routine::WaitKind::EndOfFrame; };
        return detail::WaitAwaiter<decltype(f)>{f};
    }
};

/// Resume on the first later frame on which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    auto operator co_await() const {
        auto f = [pred = predicate](Routine::promise_type& p, const RoutineClock&) {
            p.kind = Routine::WaitKind::Predicate;
            p.predicate = pred;
        };
        return detail::WaitAwaiter<decltype(f)>{f};
    }
};

/// Resume on the first later frame on which the operation is done.
struct WaitFor {
    std::shared_ptr<AsyncOperation> operation;
    auto operator co_await() const;
};

/// Something that completes over several frames (a scene load, a download).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    /// Whether the operation has completed.
    virtual bool IsDone() const = 0;
    /// Progress in [0, 1].
    virtual float Progress() const = 0;
};

inline auto WaitFor::operator co_await() const {
    auto f = [op = operation](Routine::promise_type& p, const RoutineClock&) {
        p.kind = Routine::WaitKind::Predicate;
        p.predicate = [op] { return !op || op->IsDone(); };
    };
    return detail::WaitAwaiter<decltype(f)>{f};
}

}  // namespace engine
