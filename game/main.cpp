#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/resources/ResourcePath.h"

namespace {

void PrintHelp() {
    std::puts(
        "kivoracer [options]\n"
        "  --headless         run without a window (no display or GPU needed)\n"
        "  --frames N         stop after N frames\n"
        "  --dt S             fixed frame time in seconds\n"
        "  --lang CHS|ZHT|ENG language instead of the system's\n"
        "  --data-dir DIR     resource folder\n"
        "  --screenshot FILE  save a PNG of the last frame\n"
        "  --help             this text");
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::Options options;
    bool headless = false;
    std::optional<std::string> screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--help") {
            PrintHelp();
            return 0;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames") {
            options.frames = std::atoll(next().c_str());
        } else if (arg == "--dt") {
            options.fixedDeltaTime = static_cast<float>(std::atof(next().c_str()));
            options.pace = false;
        } else if (arg == "--lang") {
            std::string lang = next();
            if (auto parsed = engine::DeviceInfo::LanguageFromCode(lang)) {
                engine::DeviceInfo::SetLanguageOverride(*parsed);
            } else {
                engine::Log::Error("unknown language: " + lang + " (CHS, ZHT or ENG)");
                return 2;
            }
        } else if (arg == "--data-dir") {
            engine::ResourcePath::SetRoot(next());
        } else if (arg == "--screenshot") {
            screenshot = next();
        } else {
            engine::Log::Error("unknown option: " + arg);
            PrintHelp();
            return 2;
        }
    }
    engine::Runtime runtime;
    runtime.SetTargetFrameRate(60);
    engine::Application app(runtime);
    engine::Application::InstallSignalHandlers();
    engine::Input::Attach(runtime);

    std::unique_ptr<engine::Window> window;
    if (!headless) {
        window = engine::Window::Open({}, &app);
        if (!window) engine::Log::Warning("kivoracer: no window, running headless");
    }
    engine::NullGraphicsDevice nullDevice;
    engine::Renderer renderer(window ? window->Device() : static_cast<engine::GraphicsDevice&>(nullDevice));
    if (window) {
        renderer.SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
        engine::DeviceInfo::SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
        window->SetResizeListener([](int32_t w, int32_t h) {
            engine::DeviceInfo::SetScreenSize(w, h);
            engine::Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        });
    }
    engine::RenderLoaders::Register();
    renderer.Attach(runtime);
    engine::UiRenderer ui(renderer);
    app.SetDriver(window.get());

    int64_t frames = app.Run(options);
    if (screenshot) {
        // Draw the final state once more so the back buffer holds it when it is read.
        renderer.RequestScreenshot(*screenshot);
        renderer.RenderFrame();
    }
    engine::Log::Info("kivoracer: quit after " + std::to_string(frames) + " frames");
    return 0;
}
