#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Runtime;

/// What a platform front end (the window, or nothing when headless) does around each frame.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// Poll input and window events; false when the platform asks to quit (window closed).
    virtual bool BeginFrame() = 0;
    /// Show the frame (swap buffers); nothing when headless.
    virtual void EndFrame() = 0;
};

/// The frame loop that drives a runtime, headless or in a window, until quit is asked for.
/// SIGINT, SIGTERM and SIGHUP only set a flag; the loop then takes the orderly quit path. After every frame
/// the shared preference store commits what changed, at most every two seconds of real time.
class Application {
public:
    struct Options {
        /// Stop after this many frames (-1: run until quit).
        int64_t frames = -1;
        /// Fixed frame time in seconds; 0 measures real time between frames.
        float fixedDeltaTime = 0.0f;
        /// Sleep to keep to the target frame rate (off for scripted runs).
        bool pace = true;
    };

    explicit Application(Runtime& runtime);
    /// Use a platform front end (owned by the caller); none means headless.
    void SetDriver(FrameDriver* driver) { mDriver = driver; }
    /// Route SIGINT, SIGTERM and SIGHUP to RequestQuit; a SIGHUP the parent set to be ignored (nohup) stays
    /// ignored.
    static void InstallSignalHandlers();
    /// Ask the loop to end after the current frame (safe from a signal handler).
    static void RequestQuit();
    static bool QuitRequested();
    /// Forget an earlier quit request (tests run several loops in one process).
    static void ResetQuit();
    /// Run frames until quit or the frame limit; sends the quit notice at the end. Returns frames run.
    int64_t Run(const Options& options);
    /// Tell the game of a pause (window minimised or focus lost) or resume.
    void SetPaused(bool paused);
    bool IsPaused() const { return mPaused; }

private:
    Runtime& mRuntime;
    FrameDriver* mDriver = nullptr;
    bool mPaused = false;
};

}  // namespace engine
