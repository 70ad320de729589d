/*
 * Times whole runtime frames while a thousand child nodes each carry a position tween and an alpha
 * tween; the page is built once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITweenAlpha.h"
#include "ui/UITweenPosition.h"

// A busy page: a thousand widgets each moving and fading on ping-pong tweens, one frame per iteration.
static void BM_ThousandTweensPerFrame(benchmark::State& state) {
    engine::Runtime runtime;
    auto* root = engine::RectTransform::Create("page");
    for (int i = 0; i < 1000; ++i) {
        auto* node = engine::RectTransform::Create("item", root);
        auto* move = UITweenPosition::Begin(node->gameObject(), 1.0f, {100.0f, 50.0f, 0.0f});
        move->style = UITweenerBase::Style::PingPong;
        move->method = UITweenerBase::Method::EaseInOut;
        auto* fade = node->gameObject()->AddComponent<UITweenAlpha>();
        fade->style = UITweenerBase::Style::PingPong;
    }
    // One untimed step first, so that first-frame work on the new tweens stays out of the
    // measurement.
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    // 1000 nodes with two tweens each make 2000 items per iteration.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ThousandTweensPerFrame);
