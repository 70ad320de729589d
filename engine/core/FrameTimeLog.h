#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Runtime;

/// Writes how long every frame took, for benchmarks: one line per frame with its number, the unscaled
/// time it began at and its wall time in milliseconds, from one frame's start to the next one's (drawing,
/// showing and waiting included).
class FrameTimeLog {
public:
    FrameTimeLog() = default;
    ~FrameTimeLog();
    FrameTimeLog(const FrameTimeLog&) = delete;
    FrameTimeLog& operator=(const FrameTimeLog&) = delete;

    /// Create (or empty) the file and write its header; the reason when it cannot be written.
    std::optional<std::string> Open(const std::filesystem::path& file);
    /// Time every frame of the runtime from now on.
    void Attach(Runtime& runtime);
    /// Write the frame under way as ended now, and close the file.
    void Close();

private:
    using Clock = std::chrono::steady_clock;
    void FrameStarted(const Runtime& runtime);
    void WriteLast(Clock::time_point end);

    std::FILE* mFile = nullptr;
    bool mHaveFrame = false;
    Clock::time_point mFrameBegan;
    uint64_t mFrame = 0;
    double mFrameTime = 0.0;
};

}  // namespace engine
