#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kivo::testing {

/// A folder of its own under /tmp, removed with everything in it when destroyed.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

/// How a finished game run ended.
struct GameExit {
    /// The exit code, or -1 when a signal ended it.
    int code = -1;
    /// The signal that ended it, or 0.
    int signal = 0;
    std::string output;
    /// The most memory the run held at once (resident set, KiB).
    long peakRssKiB = 0;
};

/// Environment changes for a run: a value to set, or none to unset.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// The game binary (or another program of the build) as a child process with the test resources, no sound
/// (unless env says otherwise), stdout and stderr in one pipe, and the given folder as its working directory.
/// Killed when destroyed while it runs, and when the test process dies.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& workDir, const Environment& env = {});
    GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args, const std::filesystem::path& workDir,
                const Environment& env = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return mPid > 0; }
    /// Read output until it holds the text; false when the time ran out or the game ended first.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(30));
    void Signal(int signal);
    /// Wait for the end (killing it after the time-out) and read the rest of the output.
    GameExit Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    const std::string& Output() const { return mOutput; }

private:
    bool ReadSome(int waitMs);

    pid_t mPid = -1;
    int mFd = -1;
    std::string mOutput;
};

/// Run the game with the arguments to its end.
GameExit RunGame(const std::vector<std::string>& args, const std::filesystem::path& workDir, const Environment& env = {});

/// The int stored under the key in the save at the folder, or the default.
int ReadSavedInt(const std::filesystem::path& dataDir, const std::string& key, int defaultValue);

}  // namespace kivo::testing
