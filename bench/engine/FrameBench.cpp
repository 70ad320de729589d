/*
 * Times one engine step over a scene whose objects each carry a component that nudges its own
 * transform on update, so the result covers both update dispatch and transform writes.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override {
        auto* t = transform();
        t->SetLocalPosition(t->LocalPosition() + engine::Vector3(0.01f, 0.0f, 0.0f));
    }
};

// One frame over a scene of N objects with one updating component each.
void BM_FrameOfObjects(benchmark::State& state) {
    engine::Runtime runtime;
    for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    // One step runs untimed, which keeps one-off first-frame work out of the loop below.
    runtime.Step(0.016f);
    for (auto _ : state) runtime.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
