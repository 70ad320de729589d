// Process start to the first frame of the boot page: the game is started and timed until it reports
// the boot page shown, headless and in a window.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/support/XvfbSession.h"

namespace {

// Seconds from the start of the process to its "boot page shown" line; negative when it never came.
double TimeToBootPage(bool headless) {
    int fds[2];
    if (pipe(fds) != 0) return -1.0;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        // The save goes to a scratch folder, never the user's.
        setenv("KIVO_RESOURCE_DIR", KIVO_RESOURCE_DIR, 1);
        const char* data = "/tmp/kivo_startup_bench";
        if (headless)
            execl(KIVO_GAME_BINARY, KIVO_GAME_BINARY, "--headless", "--frames", "3", "--data-dir", data, nullptr);
        else
            execl(KIVO_GAME_BINARY, KIVO_GAME_BINARY, "--frames", "3", "--data-dir", data, nullptr);
        _exit(127);
    }
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    double seconds = -1.0;
    char line[1024];
    while (out && fgets(line, sizeof line, out)) {
        if (std::string(line).find("boot page shown") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    if (out) fclose(out);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return seconds;
}

void Run(benchmark::State& state, bool headless) {
    for (auto _ : state) {
        double s = TimeToBootPage(headless);
        if (s < 0.0) {
            state.SkipWithError("the game never showed its boot page");
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_StartToBootPage_Headless(benchmark::State& state) { Run(state, true); }

void BM_StartToBootPage_Window(benchmark::State& state) {
    engine::testing::XvfbSession xvfb;
    if (!xvfb.Ok()) {
        state.SkipWithError(("no Xvfb: " + xvfb.Error()).c_str());
        return;
    }
    Run(state, false);
}

}  // namespace

BENCHMARK(BM_StartToBootPage_Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartToBootPage_Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(3)->ReportAggregatesOnly(true);
