#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"

namespace {

// The first scene: its main object brings the game up.
constexpr const char* kFirstScene = "Boot";
// The object that takes the host's calls.
constexpr const char* kHostReceiver = "[LogicRpcCollector]";

/// A scripted tap: pressed at a time (seconds since start) and let go one frame later.
struct ScriptedTap {
    float x = 0.0f, y = 0.0f, at = 0.0f;
    int state = 0;  // 0 waiting, 1 pressed, 2 done
};

/// "X,Y@T"; none when the text is not of that form.
std::optional<ScriptedTap> ParseTap(const std::string& text) {
    ScriptedTap tap;
    char comma = 0, at = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%f%c%f%c%f%n", &tap.x, &comma, &tap.y, &at, &tap.at, &used) != 5) return std::nullopt;
    if (comma != ',' || at != '@' || used != static_cast<int>(text.size()) || tap.at < 0.0f) return std::nullopt;
    return tap;
}

/// A call as the host would send it: "NAME" or "NAME=ARG".
struct HostCall {
    std::string method;
    std::optional<std::string> argument;
};

HostCall ParseHostCall(const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos) return {text, std::nullopt};
    return {text.substr(0, eq), text.substr(eq + 1)};
}

void PrintHelp() {
    std::puts(
        "kivoracer [options]\n"
        "  --headless         run without a window (no display or GPU needed)\n"
        "  --frames N         stop after N frames\n"
        "  --dt S             fixed frame time in seconds\n"
        "  --lang CHS|ZHT|ENG language instead of the system's\n"
        "  --data-dir DIR     folder of the save (default: the user's data folder)\n"
        "  --screenshot FILE  save a PNG of the last frame\n"
        "  --tap X,Y@T        tap at pixel X,Y (from the bottom left) T seconds after start (repeatable)\n"
        "  --host-call NAME[=ARG]  deliver a call of the Android host to the game (repeatable)\n"
        "  --help             this text");
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::Options options;
    bool headless = false;
    std::optional<std::string> screenshot;
    std::vector<ScriptedTap> taps;
    std::vector<HostCall> hostCalls;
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
            engine::PreferenceStore::SetLocation(std::filesystem::path(next()) / "preferences.db");
        } else if (arg == "--screenshot") {
            screenshot = next();
        } else if (arg == "--tap") {
            std::string text = next();
            auto tap = ParseTap(text);
            if (!tap) {
                engine::Log::Error("bad tap: " + text + " (X,Y@T)");
                return 2;
            }
            taps.push_back(*tap);
        } else if (arg == "--host-call") {
            std::string text = next();
            if (text.empty() || text.front() == '=') {
                engine::Log::Error("bad host call: " + text + " (NAME or NAME=ARG)");
                return 2;
            }
            hostCalls.push_back(ParseHostCall(text));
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

    // Scripted taps go in through the input injection, as the platform's own events do.
    if (!taps.empty()) {
        runtime.AddFrameStartHook([&runtime, &taps] {
            double now = runtime.UnscaledTime();
            for (auto& tap : taps) {
                engine::Vector2 at{tap.x, tap.y};
                if (tap.state == 1) {
                    engine::Input::InjectPointer(engine::Input::kMouseLeft, at, false);
                    tap.state = 2;
                } else if (tap.state == 0 && now >= tap.at) {
                    engine::Input::InjectMouseMove(at);
                    engine::Input::InjectPointer(engine::Input::kMouseLeft, at, true);
                    tap.state = 1;
                }
            }
        });
    }
    // The host's calls arrive once the game is up, as messages by name on the main thread.
    if (!hostCalls.empty()) {
        runtime.AddFrameStartHook([&runtime, &hostCalls] {
            if (hostCalls.empty() || runtime.FrameCount() < 2) return;
            for (auto& call : hostCalls) runtime.PostMessage(kHostReceiver, call.method, call.argument);
            hostCalls.clear();
        });
    }
    if (!engine::SceneManager::LoadScene(kFirstScene)) return 1;

    int64_t frames = app.Run(options);
    if (screenshot) {
        // Draw the final state once more so the back buffer holds it when it is read.
        renderer.RequestScreenshot(*screenshot);
        renderer.RenderFrame();
    }
    engine::Log::Info("kivoracer: quit after " + std::to_string(frames) + " frames");
    return 0;
}
