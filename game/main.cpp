#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

void PrintHelp() {
    std::puts(
        "kivoracer [options]\n"
        "  --headless      run without a window\n"
        "  --frames N      stop after N frames\n"
        "  --dt S          fixed frame time in seconds\n"
        "  --help          this text");
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--help") {
            PrintHelp();
            return 0;
        } else if (arg == "--headless") {
            // The only mode so far.
        } else if (arg == "--frames") {
            options.frames = std::atoll(next());
        } else if (arg == "--dt") {
            options.fixedDeltaTime = static_cast<float>(std::atof(next()));
            options.pace = false;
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
    int64_t frames = app.Run(options);
    engine::Log::Info("kivoracer: quit after " + std::to_string(frames) + " frames");
    return 0;
}
