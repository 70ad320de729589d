/*
 * Runs the game as a child process whose stdout and stderr share one pipe, and collects what it
 * prints. The constructor forks and keeps the read end. WaitForOutput and Wait both read through
 * ReadSome into the same buffer, so text seen during an earlier wait is still part of the final
 * result. Wait empties the pipe before it reaps the child, because a child facing a full pipe
 * would block and not exit. Once reaped, mPid is -1, so neither Signal nor the destructor can hit
 * a reused pid.
 */
#include "game/app/support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/prefs/PreferenceStore.h"

namespace kivo::testing {

ScratchFolder::ScratchFolder() {
    char pattern[] = "/tmp/kivo_game_XXXXXX";
    // mkdtemp replaces the X's in place and creates the folder. If it fails, mPath stays empty and
    // the destructor has nothing to remove.
    if (mkdtemp(pattern)) mPath = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    if (!mPath.empty()) std::filesystem::remove_all(mPath, ec);
}

GameProcess::GameProcess(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                         const Environment& env)
    : GameProcess(KIVO_GAME_BINARY, args, workDir, env) {}

GameProcess::GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const Environment& env) {
    int fds[2];
    // On a failed pipe or fork both members keep -1: Started() is false and Wait returns at once
    // with code -1.
    if (pipe(fds) != 0) return;
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid == 0) {
        // A test that dies leaves no child behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        // _exit skips the exit handlers and stream buffers copied from the test process. Code 126
        // means the folder could not be entered, 127 below that exec failed.
        if (chdir(workDir.c_str()) != 0) _exit(126);
        setenv("KIVO_RESOURCE_DIR", KIVO_TEST_RESOURCE_DIR, 1);
        setenv("KIVO_AUDIO", "none", 1);
        // Applied after the defaults above, so an entry can replace or unset them.
        for (const auto& [name, value] : env) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        std::vector<std::string> all{program.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of all, which must not change from here until execv.
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // With the parent's write end left open, read would not report the end of output after the
    // child exits.
    close(fds[1]);
    mPid = pid;
    mFd = fds[0];
}

GameProcess::~GameProcess() {
    if (mPid > 0) {
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
    }
    if (mFd >= 0) close(mFd);
}

bool GameProcess::ReadSome(int waitMs) {
    if (mFd < 0) return false;
    pollfd p{mFd, POLLIN, 0};
    // A time-out or an interrupted poll counts as "still open"; the callers' loops check the
    // deadline.
    if (poll(&p, 1, waitMs) <= 0) return true;
    char buffer[4096];
    ssize_t n = read(mFd, buffer, sizeof buffer);
    if (n <= 0) {
        close(mFd);
        mFd = -1;
        return false;
    }
    mOutput.append(buffer, static_cast<size_t>(n));
    return true;
}

bool GameProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (mOutput.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= end || !ReadSome(50)) return mOutput.find(text) != std::string::npos;
    }
    return true;
}

void GameProcess::Signal(int signal) {
    if (mPid > 0) kill(mPid, signal);
}

GameExit GameProcess::Wait(std::chrono::milliseconds timeout) {
    GameExit result;
    auto end = std::chrono::steady_clock::now() + timeout;
    // Past the deadline each round sends SIGKILL again until the pipe closes. The pid cannot be
    // reused meanwhile, as the child is not reaped before wait4.
    while (ReadSome(50))
        if (std::chrono::steady_clock::now() >= end) Signal(SIGKILL);
    if (mPid > 0) {
        int status = 0;
        rusage usage{};
        wait4(mPid, &status, 0, &usage);
        mPid = -1;
        result.peakRssKiB = usage.ru_maxrss;
        if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    }
    result.output = mOutput;
    return result;
}

GameExit RunGame(const std::vector<std::string>& args, const std::filesystem::path& workDir, const Environment& env) {
    GameProcess game(args, workDir, env);
    // A scripted run ends by itself; the limit only catches a hang, so it leaves room for a loaded machine, and
    // more for the sanitizers' build, where the game runs several times slower.
#ifdef __SANITIZE_ADDRESS__
    constexpr std::chrono::seconds kLimit(1500);
#else
    constexpr std::chrono::seconds kLimit(300);
#endif
    return game.Wait(kLimit);
}

int ReadSavedInt(const std::filesystem::path& dataDir, const std::string& key, int defaultValue) {
    engine::PreferenceStore store(dataDir / "preferences.db");
    return store.GetInt(key, defaultValue);
}

}  // namespace kivo::testing
