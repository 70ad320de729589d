// Frames per second of a 1,000-widget UI page and of a 50,000-triangle lit scene, 300 frames each,
// in a window under Xvfb (Mesa) unless a display is already there.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/support/XvfbSession.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kFrames = 300;

// Everything a rendered benchmark needs, opened once and then driven by Run. The declaration order
// matters: members are destroyed in reverse, so the UI renderer goes before the renderer it was
// built on, the renderer before the window whose device it uses, and the virtual display last.
struct Stage {
    std::unique_ptr<engine::testing::XvfbSession> xvfb;
    engine::Runtime runtime;
    engine::Application app{runtime};
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> ui;

    bool Open(benchmark::State& state) {
        // The virtual display has to be up before the window is opened on it; with DISPLAY set,
        // xvfb stays null and the existing display is used.
        if (!std::getenv("DISPLAY")) xvfb = std::make_unique<engine::testing::XvfbSession>(1600, 740);
        window = engine::Window::Open({}, &app);
        if (!window) {
            // SkipWithError only marks the benchmark and does not leave the function, so the false
            // result tells the caller to return before Run touches the null window.
            state.SkipWithError("no OpenGL window (Xvfb could not start?)");
            return false;
        }
        renderer = std::make_unique<engine::Renderer>(window->Device());
        renderer->SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
        renderer->Attach(runtime);
        ui = std::make_unique<engine::UiRenderer>(*renderer);
        // The canvas keeps its own screen size, set through a static call apart from the
        // renderer's, so both are given the same drawable size here.
        engine::Canvas::SetScreenSize({static_cast<float>(window->DrawableWidth()), static_cast<float>(window->DrawableHeight())});
        auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 8, -30});
        cam->transform()->LookAt({0, 0, 0});
        return true;
    }

    // One benchmark iteration is a batch of kFrames frames. The fps counter is overwritten on each
    // iteration, so it reports the last batch; the registrations below ask for a single one.
    void Run(benchmark::State& state) {
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFrames; ++i) {
                window->BeginFrame();
                // The renderer was attached to the runtime, so the step has to fall between
                // BeginFrame and EndFrame for its drawing to land in the frame. The step length is
                // fixed, whatever the real frame time.
                runtime.Step(1.0f / 60.0f);
                window->EndFrame();
            }
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.counters["fps"] = kFrames / seconds;
        }
        // The device's counts are read as totals over the whole run, hence the division by frames
        // and iterations: 15,000,000 triangles over 300 frames would give 50,000.
        state.counters["triangles/frame"] = static_cast<double>(renderer->Device().triangles) / (kFrames * state.iterations());
        state.counters["draws/frame"] = static_cast<double>(renderer->Device().drawCalls) / (kFrames * state.iterations());
    }
};

void BM_UiPage1000Widgets(benchmark::State& state) {
    Stage stage;
    if (!stage.Open(state)) return;
    engine::RectTransform* root = engine::RectTransform::Create("UIRoot");
    root->gameObject()->AddComponent<engine::Canvas>();
    const char* sprites[] = {"Btn_Blue", "Btn_Green", "Icon_Coin", "Panel_Bg", ""};
    for (int i = 0; i < 1000; ++i) {
        engine::RectTransform* rt = engine::RectTransform::Create("W", root->gameObject());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({48, 32});
        // A grid of 40 columns and 25 rows. The steps of 40 and 28 are smaller than the 48 by 32
        // widgets, so neighbours overlap by 8 and 4 units. Widget 85 has column 5 and row 2, and
        // sits at (200, 56).
        rt->SetAnchoredPosition({static_cast<float>((i % 40) * 40), static_cast<float>((i / 40) * 28)});
        auto* img = rt->gameObject()->AddComponent<engine::Image>();
        img->SetSprite(sprites[i % 5]);
        if (i % 3 == 0) img->SetType(engine::Image::Type::Sliced);
        // This comes after the Sliced test and wins where both hold: widgets 0, 21, 42 and so on
        // end up Filled.
        if (i % 7 == 0) {
            img->SetType(engine::Image::Type::Filled);
            img->SetFillAmount(0.6f);
        }
    }
    stage.Run(state);
}
BENCHMARK(BM_UiPage1000Widgets)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Scene50000Triangles(benchmark::State& state) {
    Stage stage;
    if (!stage.Open(state)) return;
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetEulerAngles({50, 30, 0});
    // 100 cylinders of 125 segments: 4 triangles per segment, 50,000 in all.
    auto mesh = engine::MeshBuilder::Cylinder(0.8f, 2.0f, 125, engine::Color(0.8f, 0.5f, 0.2f));
    for (int i = 0; i < 100; ++i) {
        auto* o = engine::GameObject::Create("C");
        // A 10 by 10 grid at 2.5 spacing, running from -11 to 11.5 on both axes. Cylinder 37 has
        // column 7 and row 3, which puts it at x 6.5 and z -3.5.
        o->transform()->SetPosition({static_cast<float>(i % 10) * 2.5f - 11.0f, 0, static_cast<float>(i / 10) * 2.5f - 11.0f});
        // The one mesh built above is assigned to each filter, so its geometry is generated once.
        o->AddComponent<engine::MeshFilter>()->mesh = mesh;
        o->AddComponent<engine::MeshRenderer>();
    }
    stage.Run(state);
}
BENCHMARK(BM_Scene50000Triangles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
