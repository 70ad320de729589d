/*
 * Drives coroutines by polling: each wait stores its kind and start stamps in the promise, and
 * Advance resumes the frame once Ready finds that wait satisfied for the current pass. A Routine
 * solely owns its coroutine frame, and a parent's promise owns the child it awaits, so destroying
 * the outermost Routine destroys the whole chain.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

// After this returns the coroutine goes to its final suspend point, so Done becomes true and a
// waiting parent carries on as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    // A routine's failure ends that routine only; the frame goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (mHandle) mHandle.destroy();
        mHandle = o.mHandle;
        o.mHandle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

// The strict comparisons keep a wait from ending in the pass that began it. A wait begun in frame
// 5 is tested from frame 6 on, even for zero seconds.
bool Routine::Ready(Pass pass) const {
    const auto& p = mHandle.promise();
    const auto& clock = RoutineClock::Current();
    switch (p.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            return pass == Pass::Frame && clock.frame > p.frame;
        case WaitKind::ScaledSeconds:
            return pass == Pass::Frame && clock.frame > p.frame && clock.scaledTime >= p.until;
        case WaitKind::RealSeconds:
            return pass == Pass::Frame && clock.frame > p.frame && clock.realTime >= p.until;
        case WaitKind::EndOfFrame:
            return pass == Pass::EndOfFrame && clock.endOfFramePasses > p.endStamp;
        case WaitKind::Predicate:
            return pass == Pass::Frame && clock.frame > p.frame && (!p.predicate || p.predicate());
        case WaitKind::Child:
            return false;
    }
    return false;
}

bool Routine::Advance(Pass pass) {
    if (Done()) return true;
    auto& p = mHandle.promise();
    if (p.kind == WaitKind::Child) {
        if (p.child && !p.child->Advance(pass)) return false;
        // The finished child is freed before the parent resumes, in this same pass, because the
        // parent may store a new child here at once.
        p.child.reset();
    } else if (!Ready(pass)) {
        return false;
    }
    // Must precede resume: the next co_await writes its own kind during that call, and clearing it
    // afterwards would lose the wait.
    p.kind = WaitKind::None;
    mHandle.resume();
    return mHandle.done();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    if (Advance(Pass::Start)) return false;  // the child finished in its first step: go on at once
    auto& p = parent.promise();
    p.kind = WaitKind::Child;
    // The awaited Routine is moved into the parent's promise, which keeps the child's frame alive
    // while the parent is suspended.
    p.child = std::make_unique<Routine>(std::move(*this));
    return true;
}

namespace detail {

void BeginWait(Routine::promise_type& p, Routine::WaitKind kind) {
    const auto& clock = RoutineClock::Current();
    p.kind = kind;
    p.frame = clock.frame;
    p.endStamp = clock.endOfFramePasses;
    // Releases what an earlier predicate captured. Callers set until or predicate after this call.
    p.predicate = nullptr;
}

}  // namespace detail

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::BeginWait(h.promise(), Routine::WaitKind::ScaledSeconds);
    h.promise().until = RoutineClock::Current().scaledTime + seconds;
}

void WaitForRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::BeginWait(h.promise(), Routine::WaitKind::RealSeconds);
    h.promise().until = RoutineClock::Current().realTime + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::BeginWait(h.promise(), Routine::WaitKind::Predicate);
    h.promise().predicate = std::move(mPredicate);
}

void WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::BeginWait(h.promise(), Routine::WaitKind::Predicate);
    h.promise().predicate = [op = std::move(mOperation)] { return !op || op->IsDone(); };
}

}  // namespace engine
