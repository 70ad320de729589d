/*
 * Plays two headless games in turn against a child server, stops the server, then starts a second
 * one on the same database file and plays both again. The ids must survive on both sides: the game
 * keeps its own in the preferences of its data folder, and the server has to recognise it from the
 * database. Each round waits for the logs of both processes before it quits the game, and the
 * preferences are read once the games have ended.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/app/support/GameProcess.h"
#include "tools/localserver/support/ServerProcess.h"

// Headless games, each with a data folder of its own, against the local server as a child process.
namespace {

using namespace localserver::testing;
using kivo::testing::GameExit;
using kivo::testing::GameProcess;
using kivo::testing::ScratchFolder;

constexpr const char* kSalt = "playsalt00000003";

/// Runs the game against the server until the server logged the text and the game took the player id,
/// then quits it in order.
GameExit PlayUntil(ServerProcess& server, const std::filesystem::path& data, const std::string& logged, uint32_t playerId)
{
    GameProcess game({"--headless", "--frames", "3600", "--data-dir", data.string(), "--set",
                      "net.dir_port=" + std::to_string(server.DirPort()), "--set", "net.reachability=always", "--set",
                      std::string("net.score_salt=") + kSalt},
                     data.parent_path());
    // A missed wait only records a failure, so the game is still signalled and waited for before
    // the function returns.
    EXPECT_TRUE(server.WaitForLog(logged, std::chrono::seconds(40))) << server.Process().Output();
    EXPECT_TRUE(game.WaitForOutput("player id:" + std::to_string(playerId), std::chrono::seconds(20))) << game.Output();
    game.Signal(SIGTERM);
    return game.Wait(std::chrono::seconds(30));
}

std::string StoredPlayerId(const std::filesystem::path& data)
{
    engine::PreferenceStore store(data / "preferences.db");
    return store.GetString("playerid");
}

TEST(GamesAgainstTheLocalServer, TwoGamesGetIdsFromOneThousandAndKeepThemAfterARestartOfGameAndServer)
{
    ScratchFolder folder;
    const std::filesystem::path a = folder.Path() / "a";
    const std::filesystem::path b = folder.Path() / "b";
    const std::filesystem::path db = folder.Path() / "server.db";
    std::vector<std::string> logs;
    {
        ServerProcess server(db, {"--set", std::string("net.score_salt=") + kSalt});
        ASSERT_TRUE(server.Serving()) << server.Process().Output();
        // The order gives the ids: a plays to its end before b starts, so on an empty database a
        // takes 1000 and b 1001.
        GameExit first = PlayUntil(server, a, "5002 switches from player 0: new player 1000", 1000);
        GameExit second = PlayUntil(server, b, "5002 switches from player 0: new player 1001", 1001);
        EXPECT_EQ(first.code, 0) << first.output;
        EXPECT_EQ(second.code, 0) << second.output;
        logs = {first.output, second.output, server.Stop().output};
    }
    EXPECT_EQ(StoredPlayerId(a), "1000");
    EXPECT_EQ(StoredPlayerId(b), "1001");
    {
        ServerProcess server(db, {"--set", std::string("net.score_salt=") + kSalt});
        ASSERT_TRUE(server.Serving()) << server.Process().Output();
        GameExit first = PlayUntil(server, a, "5002 switches from player 1000: known player", 1000);
        GameExit second = PlayUntil(server, b, "5002 switches from player 1001: known player", 1001);
        logs.insert(logs.end(), {first.output, second.output});
        GameExit end = server.Stop();
        // The waits above prove that the known-player lines came; this rules out an id being
        // handed out besides them.
        EXPECT_EQ(end.output.find("new player"), std::string::npos) << end.output;
        logs.push_back(end.output);
    }
    EXPECT_EQ(StoredPlayerId(a), "1000");
    EXPECT_EQ(StoredPlayerId(b), "1001");
    // Six outputs, two games and one server per round: both programs were given the salt on the
    // command line and neither may print it.
    for (const std::string& log : logs) EXPECT_EQ(log.find(kSalt), std::string::npos) << log;
}

}  // namespace
