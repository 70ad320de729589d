/*
 * Drives coroutine routines on a component by stepping a runtime by hand, so waits pass in
 * simulated time. The routines report back through the component's two fields, a step counter and
 * a finished flag, which the tests read between steps. Starting a routine runs its body up to the
 * first wait; each later Step may resume it. The cases cover what holds a wait back, what ends a
 * routine early, and what a suspended routine keeps alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

class Waiter : public Component {
public:
    int steps = 0;
    bool finished = false;

    Routine Scaled(float s) {
        ++steps;
        co_await WaitForSeconds{s};
        finished = true;
    }
    Routine Real(float s) {
        co_await WaitForRealSeconds{s};
        finished = true;
    }
    // Has no end of its own: it goes on until it is stopped or its owner goes away, so the counter
    // shows whether it still runs.
    Routine Frames() {
        for (;;) {
            ++steps;
            co_await WaitNextFrame{};
        }
    }
    Routine Child() {
        ++steps;
        co_await WaitNextFrame{};
        ++steps;
    }
    Routine Parent() {
        co_await Child();
        finished = true;
    }
};

struct RoutineTest : ::testing::Test {
    // Members are built in declaration order, so the runtime exists before the object below is
    // created.
    Runtime runtime;
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    w->StartRoutine(w->Frames());
    EXPECT_EQ(w->steps, 1);
    runtime.Step(0.016f);
    EXPECT_EQ(w->steps, 2);
}

TEST_F(RoutineTest, ScaledWaitIsHeldByTimeScaleZero) {
    w->StartRoutine(w->Scaled(2.0f));
    runtime.SetTimeScale(0.0f);
    // 300 steps of 0.1 s are 30 s of unscaled time, far beyond the 2 s wait, yet none of it counts
    // at scale 0.
    for (int i = 0; i < 300; ++i) runtime.Step(0.1f);
    EXPECT_FALSE(w->finished);
    runtime.SetTimeScale(1.0f);
    for (int i = 0; i < 19; ++i) runtime.Step(0.1f);
    EXPECT_FALSE(w->finished);
    // 19 steps gave 1.9 s; the extra 0.0001 s carries the sum past 2 s despite float rounding.
    runtime.Step(0.1001f);
    EXPECT_TRUE(w->finished);
}

TEST_F(RoutineTest, RealSecondsWaitIsNotHeld) {
    runtime.SetTimeScale(0.0f);
    w->StartRoutine(w->Real(1.0f));
    for (int i = 0; i < 9; ++i) runtime.Step(0.1f);
    EXPECT_FALSE(w->finished);
    runtime.Step(0.1001f);
    EXPECT_TRUE(w->finished);
}

TEST_F(RoutineTest, StopsWhenOwnerDeactivatedButNotWhenDisabled) {
    w->StartRoutine(w->Frames());
    w->SetEnabled(false);
    runtime.Step(0.016f);
    EXPECT_EQ(w->steps, 2);
    // Deactivating drops the routine at once, so reactivating before the next step does not bring
    // it back and the counter stays at 2.
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_EQ(w->steps, 2);
}

TEST_F(RoutineTest, StopByHandleAndOnDestroy) {
    RoutineHandle h = w->StartRoutine(w->Frames());
    w->StopRoutine(h);
    runtime.Step(0.016f);
    EXPECT_EQ(w->steps, 1);
    w->StartRoutine(w->Frames());
    GameObject::Destroy(w->gameObject());
    runtime.Step(0.016f);  // runs once more in the frame of the destroy, then is gone
    runtime.Step(0.016f);
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChild) {
    w->StartRoutine(w->Parent());
    EXPECT_EQ(w->steps, 1);
    EXPECT_FALSE(w->finished);
    // One step both finishes the child and resumes the parent that awaited it.
    runtime.Step(0.016f);
    EXPECT_EQ(w->steps, 2);
    EXPECT_TRUE(w->finished);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    w->gameObject()->SetActive(false);
    // A refused start returns handle 0 and runs none of the body, not even the part before the
    // first wait.
    EXPECT_EQ(w->StartRoutine(w->Frames()), 0u);
    EXPECT_EQ(w->steps, 0);
}

TEST_F(RoutineTest, WaitUntilChecksOnLaterFrames) {
    bool ready = true;
    bool done = false;
    // The lambda captures nothing; its references live in the coroutine frame, so both flags must
    // outlive the routine.
    auto routine = [](bool& ready, bool& done) -> Routine {
        co_await WaitUntil{[&ready] { return ready; }};
        done = true;
    };
    w->StartRoutine(routine(ready, done));
    EXPECT_FALSE(done);  // never inside the start call
    runtime.Step(0.016f);
    EXPECT_TRUE(done);
}

namespace {
struct Done : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1.0f : 0.0f; }
};
}  // namespace

// Owning waits must release exactly what they hold, or a scene load freed under its waiter crashes later.
TEST_F(RoutineTest, OwningWaitsReleaseWhatTheyHoldOnce) {
    auto op = std::make_shared<Done>();
    // Taking the pointer by value gives the coroutine frame a share of its own, which lasts until
    // the frame is destroyed.
    auto awaitOp = [](std::shared_ptr<Done> op) -> Routine { co_await WaitFor{op}; };
    auto awaitPredicate = [](std::shared_ptr<Done> op) -> Routine {
        auto ready = [op] { return op->done; };
        co_await WaitUntil{ready};
    };
    w->StartRoutine(awaitOp(op));
    w->StartRoutine(awaitPredicate(op));
    runtime.Step(0.016f);
    EXPECT_GT(op.use_count(), 1);
    op->done = true;
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    // Just the test's own share is left; a copy leaked by either wait would keep the count above
    // 1.
    EXPECT_EQ(op.use_count(), 1);
}
