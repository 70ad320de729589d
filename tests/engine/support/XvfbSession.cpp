/*
 * Runs a private Xvfb server for the lifetime of the object and points DISPLAY at it. The
 * constructor spawns the server, waits for its display number on a pipe and changes the
 * environment once that has arrived; the destructor stops the server and restores the old DISPLAY.
 * DISPLAY belongs to the whole process, so sessions should not overlap.
 */
#include "engine/support/XvfbSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace engine::testing {

namespace {

// Reads the display number Xvfb writes (then a newline) once it accepts connections; -1 when it dies or
// stays silent for the time limit.
int ReadDisplayNumber(int fd, int timeoutMs) {
    std::string text;
    char buffer[16];
    while (text.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // The time limit applies to each wait, not to the loop as a whole.
        if (poll(&p, 1, timeoutMs) <= 0) return -1;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return -1;
        text.append(buffer, static_cast<size_t>(n));
    }
    try {
        return std::stoi(text);
    } catch (...) {
        return -1;
    }
}

}  // namespace

XvfbSession::XvfbSession(int width, int height) {
    if (const char* d = std::getenv("DISPLAY")) {
        mHadDisplay = true;
        // Copied, because the later setenv may invalidate the pointer from getenv.
        mOldDisplay = d;
    }
    const char* xvfb = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(xvfb)) {
        mError = "Xvfb is not installed (tools/install-deps installs it)";
        return;
    }
    // Xvfb picks a free display itself and names it on the pipe: two tests starting at once never share one.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        mError = "cannot make a pipe for Xvfb";
        return;
    }
    constexpr int kChildFd = 3;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args = {xvfb,  "-displayfd", std::to_string(kChildFd), "-screen", "0",
                                     screen, "-nolisten",  "tcp",                    "-noreset"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change until the spawn is done.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The pipe ends close on exec, but the duplicate at descriptor 3 stays open for Xvfb to write
    // to.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kChildFd);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, xvfb, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With our write end closed, the read sees end of file if Xvfb dies, instead of waiting out
    // the time limit.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        mError = "cannot start Xvfb";
        return;
    }
    int display = ReadDisplayNumber(pipeFds[0], 20000);
    close(pipeFds[0]);
    if (display < 0) {
        kill(pid, SIGTERM);
        // Reaps the stopped child so that no zombie process remains.
        waitpid(pid, nullptr, 0);
        mError = "Xvfb did not start";
        return;
    }
    // Set on success alone; Ok and the destructor rely on a positive pid meaning a running server
    // to stop.
    mPid = pid;
    mDisplay = display;
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
}

XvfbSession::~XvfbSession() {
    if (mPid > 0) {
        kill(mPid, SIGTERM);
        waitpid(mPid, nullptr, 0);
    }
    if (mHadDisplay) setenv("DISPLAY", mOldDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
}

}  // namespace engine::testing
