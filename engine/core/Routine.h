#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class AsyncOperation;

/// Identifies a started routine; 0 is none.
using RoutineHandle = uint64_t;

/// A routine that resumes on later frames: a C++ coroutine returning Routine, started by
/// Component::StartRoutine and owned by that component. Inside, co_await one of the waits below:
///   co_await WaitNextFrame{};            co_await WaitForSeconds{2.0f};   (scaled time)
///   co_await WaitForRealSeconds{1.0f};   co_await WaitForEndOfFrame{};
///   co_await WaitUntil{[&] { return ready; }};   co_await WaitFor{operation};   co_await OtherRoutine();
/// A lambda that owns what it captures (by value of a shared_ptr, string, function...) never stands inside a
/// co_await expression: g++ 12 destroys such a temporary twice. Name it on its own line first.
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
/// Record the start of a wait in the routine's promise.
void BeginWait(Routine::promise_type& p, Routine::WaitKind kind);
}  // namespace detail

// The waits are plain awaiters with constructors. g++ 12 destroys some temporaries of a co_await expression
// twice (aggregates with owning members, and lambdas with owning captures), so none of these is an aggregate
// with an owning member, and WaitUntil refuses a temporary lambda that owns what it captures: name it first.

/// Resume on the next frame.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::BeginWait(h.promise(), Routine::WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

/// Resume once this many seconds of scaled time have passed (a time scale of 0 holds it).
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resume once this many seconds of real time have passed, whatever the time scale.
struct WaitForRealSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resume at the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::BeginWait(h.promise(), Routine::WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

/// Resume on the first later frame on which the predicate holds.
struct WaitUntil {
    template <typename F>
    WaitUntil(F&& predicate) : mPredicate(std::forward<F>(predicate)) {
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "co_await WaitUntil: name a predicate that owns what it captures before awaiting it");
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> mPredicate;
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

/// Resume on the first later frame on which the operation is done (at once on the next frame for none).
struct WaitFor {
    explicit WaitFor(std::shared_ptr<AsyncOperation> operation) : mOperation(std::move(operation)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<AsyncOperation> mOperation;
};

}  // namespace engine
