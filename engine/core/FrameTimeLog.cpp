/*
 * Times each frame from one start hook to the next, so a frame's line is written when its
 * successor begins, or by Close for the last one. The members hold that one pending frame between
 * hooks. A file opened in mid-frame still gets that frame in full, because hooks record the start
 * even while no file is open.
 */
#include "engine/core/FrameTimeLog.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Runtime.h"

namespace engine {

FrameTimeLog::~FrameTimeLog() { Close(); }

std::optional<std::string> FrameTimeLog::Open(const std::filesystem::path& file) {
    Close();
    mFile = std::fopen(file.c_str(), "w");
    if (!mFile) return file.string() + ": cannot be written (" + std::strerror(errno) + ")";
    std::fputs("# frame start_s wall_ms\n", mFile);
    return std::nullopt;
}

void FrameTimeLog::Attach(Runtime& runtime) {
    // Captures both objects by address, so they must be alive whenever the hook fires.
    runtime.AddFrameStartHook([this, &runtime] { FrameStarted(runtime); });
}

void FrameTimeLog::FrameStarted(const Runtime& runtime) {
    Clock::time_point now = Clock::now();
    WriteLast(now);
    // The hook runs inside the step, after the clocks moved on to this frame.
    mHaveFrame = true;
    mFrameBegan = now;
    mFrame = runtime.FrameCount();
    mFrameTime = runtime.UnscaledTime();
}

void FrameTimeLog::WriteLast(Clock::time_point end) {
    if (!mFile || !mHaveFrame) return;
    double ms = std::chrono::duration<double, std::milli>(end - mFrameBegan).count();
    std::fprintf(mFile, "%llu %.4f %.3f\n", static_cast<unsigned long long>(mFrame), mFrameTime, ms);
    mHaveFrame = false;
}

void FrameTimeLog::Close() {
    if (!mFile) return;
    WriteLast(Clock::now());
    std::fclose(mFile);
    mFile = nullptr;
}

}  // namespace engine
