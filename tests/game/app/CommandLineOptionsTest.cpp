#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Exit {
    int code = -1;
    std::string output;
};

// Runs the game with the arguments (each already quoted for the shell) in a scratch data folder.
Exit RunGame(const std::string& args) {
    Exit run;
    char folder[] = "/tmp/kivo_cli_XXXXXX";
    if (!mkdtemp(folder)) return run;
    std::string command = "cd " + std::string(folder) + " && KIVO_AUDIO=none timeout 20 " + KIVO_GAME_BINARY +
                          " --headless --data-dir " + folder + "/save " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ec;
    // Nothing may land in the current folder, whatever the options said.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename() != "save") run.output += "\nstray file: " + entry.path().filename().string();
    std::filesystem::remove_all(folder, ec);
    return run;
}

TEST(CommandLineOptions, BadValuesAreRefusedWithTheOptionNamedAndCodeTwo) {
    struct Case {
        const char* args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"--frames abc", "--frames abc: expected a whole number of 1 or more"},
        {"--frames -1", "--frames -1: expected a whole number of 1 or more"},
        {"--frames 0", "--frames 0: expected a whole number of 1 or more"},
        {"--frames 12x", "--frames 12x: expected a whole number of 1 or more"},
        {"--frames 99999999999999999999", "--frames 99999999999999999999: expected a whole number of 1 or more"},
        {"--frames", "--frames: missing value (a whole number of 1 or more)"},
        {"--dt 0", "--dt 0: expected a number of seconds above 0 and at most 1"},
        {"--dt -1", "--dt -1: expected a number of seconds above 0 and at most 1"},
        {"--dt nan", "--dt nan: expected a number of seconds above 0 and at most 1"},
        {"--dt inf", "--dt inf: expected a number of seconds above 0 and at most 1"},
        {"--dt abc", "--dt abc: expected a number of seconds above 0 and at most 1"},
        {"--dt 1.5", "--dt 1.5: expected a number of seconds above 0 and at most 1"},
        {"--dt ' 0.5'", "--dt  0.5: expected a number of seconds above 0 and at most 1"},
        {"--dt --frames 5", "--dt: missing value (a number of seconds above 0 and at most 1)"},
        {"--data-dir ''", "--data-dir : expected a folder"},
        {"--screenshot ''", "--screenshot : expected a file name"},
        {"--lang FR", "--lang FR: expected CHS, ZHT or ENG"},
        {"--tap 1,2", "--tap 1,2: expected X,Y@T (pixels from the bottom left, seconds of at least 0)"},
        {"--tap 1,2@-1", "--tap 1,2@-1: expected X,Y@T (pixels from the bottom left, seconds of at least 0)"},
        {"--host-call =1", "--host-call =1: expected NAME or NAME=ARG"},
        {"--fly", "unknown option: --fly"},
        {"frames", "unknown option: frames"},
    };
    for (const auto& c : cases) {
        Exit run = RunGame(c.args);
        EXPECT_EQ(run.code, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find("--help lists the options"), std::string::npos) << c.args;
        EXPECT_EQ(run.output.find("boot page shown"), std::string::npos) << c.args << ": the game started";
    }
}

TEST(CommandLineOptions, GoodValuesRunAndHelpNamesTheEnvironmentAndTheScreenshots) {
    Exit run = RunGame("--frames 3 --dt 1 --lang ENG --tap 1.5,2@0 --host-call OnSDKResult=ok");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("quit after 3 frames"), std::string::npos) << run.output;

    Exit help = RunGame("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* text : {"--frames N", "--dt S", "--data-dir DIR", "KIVO_RESOURCE_DIR", "KIVO_AUDIO",
                             "F12", "screenshot-FRAME.png"})
        EXPECT_NE(help.output.find(text), std::string::npos) << text << "\n" << help.output;
}

}  // namespace
