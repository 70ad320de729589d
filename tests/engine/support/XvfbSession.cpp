#include "engine/support/XvfbSession.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace engine::testing {

XvfbSession::XvfbSession(int width, int height) {
    if (const char* d = std::getenv("DISPLAY")) {
        mHadDisplay = true;
        mOldDisplay = d;
    }
    const char* xvfb = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(xvfb)) {
        mError = "Xvfb is not installed (tools/install-deps installs it)";
        return;
    }
    // A display number that no server (or stale lock) holds; spread by pid so parallel tests differ.
    int start = 100 + static_cast<int>(getpid() % 400);
    for (int n = start; n < start + 200; ++n) {
        if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
            std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            continue;
        std::string display = ":" + std::to_string(n);
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::vector<std::string> args = {xvfb, display, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawn(&pid, xvfb, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            mError = "cannot start Xvfb";
            return;
        }
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        for (int i = 0; i < 100; ++i) {
            if (std::filesystem::exists(socket)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                mPid = pid;
                mDisplay = n;
                setenv("DISPLAY", display.c_str(), 1);
                return;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) break;  // it died (display taken meanwhile)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    mError = "Xvfb did not start on any free display";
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
