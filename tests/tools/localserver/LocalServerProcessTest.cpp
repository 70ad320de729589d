/*
 * Runs the local server program as a child process and judges it by exit code, output and answers
 * on the wire. One test walks a table of bad starts, each of which must end by itself with a
 * message; one talks to a serving instance through a client on the directory port and another on
 * the game port; the last drives it with signals under nohup. Log lines are counted after the
 * server has ended, when its output is complete.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/Common.h"
#include "game/app/support/GameProcess.h"
#include "net/MSG_CODE.h"
#include "net/NetSettings.h"
#include "netpeer/FakePeer.h"
#include "netpeer/WireClient.h"
#include "tools/localserver/support/ServerProcess.h"
#include "tools/localserver/support/ServiceRequests.h"

// The local server program: what it refuses to start with, and a run over the wire.
namespace {

using namespace localserver::testing;
using kivo::testing::GameExit;
using kivo::testing::ScratchFolder;
using netpeer::Frame;
using netpeer::WireWriter;

// The search goes on one character past each hit, so overlapping hits count: "aa" is found twice
// in "aaa". An empty part would give the text's length plus one.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(LocalServerProgram, ABadOptionOrFileEndsWithAMessageNamingItAndATakenPortWithCodeOne)
{
    ScratchFolder folder;
    const std::string db = (folder.Path() / "server.db").string();
    const std::string bigPrize = (folder.Path() / "big.switches").string();
    std::ofstream(bigPrize) << "bool.4 = on\nnumber.18 = 5\n";
    netpeer::FakePeer taken;
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"--dir-port", "70000"}, 2, "--dir-port"},
        {{"--bogus"}, 2, "--bogus"},
        {{"--db"}, 2, "--db"},
        {{"--switches", (folder.Path() / "none.switches").string()}, 2, "none.switches"},
        {{"--switches", bigPrize}, 2, "big.switches:2: number.18"},
        {{"--db", folder.Path().string()}, 2, folder.Path().string()},
        {{"--set", "net.score_salt=tooshort"}, 2, "net.score_salt"},
        {{"--set", "net.nothing=1"}, 2, "net.nothing"},
        {{"--idle-timeout", "0"}, 2, "--idle-timeout"},
        {{"--frame-timeout", "soon"}, 2, "--frame-timeout"},
        {{"--max-connections", "0"}, 2, "--max-connections"},
        {{"--dir-port", std::to_string(taken.Port())}, 1, "127.0.0.1:" + std::to_string(taken.Port())},
        {{"--game-port", std::to_string(taken.Port())}, 1, "127.0.0.1:" + std::to_string(taken.Port())},
    };
    for (const Case& c : cases) {
        // The case's arguments come last and have to win over these: "--dir-port 70000" follows
        // "--dir-port 0" on the same command line. The lone "--db" case ends the line, so that
        // option has no value.
        std::vector<std::string> args{"--dir-port", "0", "--game-port", "0", "--db", db};
        args.insert(args.end(), c.args.begin(), c.args.end());
        GameExit run = RunServer(args, folder.Path());
        EXPECT_EQ(run.code, c.code) << c.args[0] << "\n" << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("tooshort"), std::string::npos) << run.output;
        // No run may announce a listening directory, not even the one where the game port is taken
        // and the directory's own port 0 could be had.
        EXPECT_EQ(run.output.find("directory on"), std::string::npos) << run.output;
    }
}

TEST(LocalServerProgram, ItServesWithTheGamesMaskAndSaltLogsEveryRequestOnceAndNeverTheSalt)
{
    ScratchFolder folder;
    const std::string salt = "procsalt00000009";
    ServerProcess server(folder.Path() / "server.db", {"--this-connect", "--set", "net.mask=0x33", "--set", "net.score_salt=" + salt});
    ASSERT_TRUE(server.Serving()) << server.Process().Output();

    netpeer::WireClient client(server.DirPort(), 0x33);
    ASSERT_TRUE(client.Connected());
    const Frame ask{5001, 0, 0, WireWriter().I32(20010001).U8(0).I32(1).Take()};
    auto address = client.Ask(ask);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->msgId, 5001u);
    // The game server goes on on this connection: the switch request is answered here.
    auto switches = client.Ask(Frame{5002, 0, 0, WireWriter().I32(20010001).U8(0).I32(1).Take()});
    ASSERT_TRUE(switches);
    EXPECT_EQ(switches->playerId, 1000u);

    KivoUtility::Common::SetDeviceIdStore([] { return std::string("proc-device"); }, nullptr);
    NetSettings::instance().mScoreSalt = salt;
    netpeer::WireClient game(server.GamePort(), 0x33);
    auto stored = game.Ask(Upload("proc-device", 1, 1234));
    // The server keeps the salt it was started with, so an upload made under another one must be
    // refused.
    NetSettings::instance().mScoreSalt = "othersalt0000002";
    auto refused = game.Ask(Upload("proc-device", 1, 5678));
    // These settings are shared by the whole test process; they are put back before the ASSERT,
    // which would leave the test early on a failure.
    NetSettings::instance() = NetSettings();
    ASSERT_TRUE(stored && refused);
    EXPECT_EQ(stored->result, MSG_CODE::SUCCESS);
    EXPECT_EQ(refused->result, MSG_CODE::UPLOAD_SCORE_FAIL);
    // No answer is read for this frame, so the log has to tell that it was handled; stopping
    // sooner could lose the last of the three game server lines counted below, after those of the
    // two uploads.
    game.Send(Frame{4242, 1000, 0, {}});
    ASSERT_TRUE(server.WaitForLog("4242"));

    GameExit end = server.Stop();
    EXPECT_EQ(end.code, 0) << end.output;
    EXPECT_NE(end.output.find("local-server: stopped"), std::string::npos);
    // The switch request came on the directory's connection.
    EXPECT_EQ(Count(end.output, "local-server: directory: "), 2u) << end.output;
    EXPECT_EQ(Count(end.output, "local-server: game server: "), 3u) << end.output;
    EXPECT_EQ(Count(end.output, "5002 switches from player 0: new player 1000"), 1u) << end.output;
    // Of the two uploads just the one with 1234 was kept; the refused 5678 must leave no such
    // line.
    EXPECT_EQ(Count(end.output, "kept as the best"), 1u) << end.output;
    EXPECT_EQ(end.output.find(salt), std::string::npos) << end.output;
}

TEST(LocalServerProgram, UnderNohupTheTerminalClosingIsIgnoredAndATermStillStopsIt)
{
    ScratchFolder folder;
    // nohup sets SIGHUP to be ignored and then execs the server in the same process, which
    // inherits that. The signals below therefore reach the server itself, and a SIGHUP handler
    // installed by the server would undo the ignoring.
    kivo::testing::GameProcess server(
        "/usr/bin/nohup",
        {KIVO_LOCAL_SERVER_BINARY, "--dir-port", "0", "--game-port", "0", "--db", (folder.Path() / "server.db").string()},
        folder.Path());
    ASSERT_TRUE(server.WaitForOutput("local-server: directory on", std::chrono::seconds(20))) << server.Output();
    server.Signal(SIGHUP);
    EXPECT_FALSE(server.WaitForOutput("local-server: stopped", std::chrono::seconds(1))) << server.Output();
    server.Signal(SIGTERM);
    GameExit end = server.Wait(std::chrono::seconds(20));
    // Zero here together with code 0 means that the server left by its own exit and was not killed
    // by the TERM.
    EXPECT_EQ(end.signal, 0) << end.output;
    EXPECT_EQ(end.code, 0) << end.output;
    EXPECT_NE(end.output.find("local-server: stopped"), std::string::npos) << end.output;
}

}  // namespace
