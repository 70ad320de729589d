/*
 * Runs the frame loop: poll the driver, step the runtime, show the frame, commit due preferences,
 * then sleep out the rest of the frame. Signals and RequestQuit only set a flag that the loop
 * reads between frames. A quit request, the frame limit and a driver returning false all lead on
 * to SendApplicationQuit.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

// Shared by the whole process and never cleared by Run, so after a quit another Run ends with 0
// frames unless ResetQuit comes first.
std::atomic<bool> gQuit{false};

void OnSignal(int) { gQuit.store(true); }

}  // namespace

Application::Application(Runtime& runtime) : mRuntime(runtime) {}

void Application::InstallSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // The terminal closing is a quit like any other, unless the game was started to outlive it.
    struct sigaction inherited {};
    if (sigaction(SIGHUP, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) return;
    sigaction(SIGHUP, &sa, nullptr);
}

void Application::RequestQuit() { gQuit.store(true); }
bool Application::QuitRequested() { return gQuit.load(); }
void Application::ResetQuit() { gQuit.store(false); }

void Application::SetPaused(bool paused) {
    if (paused == mPaused) return;
    mPaused = paused;
    mRuntime.SendApplicationPause(paused);
}

int64_t Application::Run(const Options& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int64_t frames = 0;
    while (!QuitRequested() && (options.frames < 0 || frames < options.frames)) {
        if (mDriver && !mDriver->BeginFrame()) break;
        auto now = Clock::now();
        float measured = std::chrono::duration<float>(now - last).count();
        last = now;
        // A fixed time applies from the first frame on; with measured time the first frame steps
        // by 0, having no earlier frame to measure from.
        float dt = options.fixedDeltaTime > 0.0f ? options.fixedDeltaTime : (frames == 0 ? 0.0f : measured);
        mRuntime.Step(dt);
        if (mDriver) mDriver->EndFrame();
        // A kill or crash loses at most the changes of the last interval, whatever the game saves itself.
        PreferenceStore::CommitSharedIfDue(std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
        ++frames;
        int fps = mRuntime.TargetFrameRate();
        if (options.pace && fps > 0) {
            // The deadline counts from the frame's start, so work is included: at 50 fps, 6 ms of
            // work leaves about 14 ms of sleep. A late frame does not sleep.
            auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    mRuntime.SendApplicationQuit();
    return frames;
}

}  // namespace engine
