/*
 * Runs the play script once under bash with the game binary and checks that the local server it
 * starts listens where the game will call. The test picks two free ports, gives one through a
 * settings file and the other through --set, and lets the run end after 900 frames. The script's
 * output then shows that the game got its player id, and the server's log in the save folder shows
 * both ports, a request on each and the stop.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "game/app/support/GameProcess.h"

// tools/play, as `make play` runs it: the local server beside the game, on the ports the game will call.
namespace {

using kivo::testing::GameExit;
using kivo::testing::GameProcess;
using kivo::testing::ScratchFolder;

// Two ports of 127.0.0.1 that nothing listens on (both held while the second is picked, so they differ).
std::array<uint16_t, 2> FreePorts() {
    std::array<int, 2> fds{};
    std::array<uint16_t, 2> ports{};
    for (size_t i = 0; i < fds.size(); ++i) {
        fds[i] = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // sin_port is still 0 from the initialization above, so the kernel picks the port and
        // getsockname reads it back. If a call fails the entry stays 0, which the ASSERT_NE checks
        // in the test catch.
        if (bind(fds[i], reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(fds[i], reinterpret_cast<sockaddr*>(&address), &size) == 0)
            ports[i] = ntohs(address.sin_port);
    }
    // The sockets have to be closed before the ports are handed on, or the server could not bind
    // them.
    for (int fd : fds) close(fd);
    return ports;
}

// A file that cannot be opened gives an empty string and no error; the checks on the log's lines
// then fail.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlayScript, TheLocalServerListensOnThePortsOfTheGamesSettingsFileAndSet) {
    ScratchFolder folder;
    const auto [dirPort, adsDirPort] = FreePorts();
    ASSERT_NE(dirPort, 0);
    ASSERT_NE(adsDirPort, 0);
    const std::filesystem::path settings = folder.Path() / "settings.ini";
    std::ofstream(settings) << "[net]\ndir_port = " << dirPort << "\n";
    const std::filesystem::path save = folder.Path() / "save";
    // Paced frames (no --dt): the servers answer in wall time, which an unpaced run can outrun.
    GameProcess play("/bin/bash",
                     {KIVO_PLAY_SCRIPT, KIVO_GAME_BINARY, "--data-dir", save.string(), "--settings", settings.string(), "--set",
                      "ads.dir_port=" + std::to_string(adsDirPort), "--frames", "900"},
                     folder.Path(),
                     {{"KIVO_LOCAL_SERVER", KIVO_LOCAL_SERVER_BINARY},
                      {"LOCAL_SERVER", std::nullopt},
                      {"DISPLAY", std::nullopt},
                      {"WAYLAND_DISPLAY", std::nullopt}});
    GameExit run = play.Wait(std::chrono::seconds(120));
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("local server running"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("player id:1000"), std::string::npos) << "the game reached the server\n" << run.output;

    const std::string log = ReadFile(save / "local-server.log");
    // The comma after each port closes the number: without it, port 4000 would also be found in
    // 40001.
    for (const std::string& line :
         {"local-server: directory on 127.0.0.1:" + std::to_string(dirPort) + ",",
          "local-server: ad directory on 127.0.0.1:" + std::to_string(adsDirPort) + ",",
          std::string("local-server: directory: 5001 game-server address from player 0"),
          std::string("local-server: ad directory: 6503 ad-server address for game 1"), std::string("local-server: stopped")})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

}  // namespace
