/*
 * Runs the client's start-up exchange against a fake directory and a fake game server, and checks
 * what each of them receives and what the client keeps. In the plain run the client sends 5001 to
 * the directory, learns the game server's address from the reply, sends 5002 there, takes its
 * player id from that answer and uploads its status as 5003. The tests bend one step of this path
 * through a scripted reply, a lookup answer, a stored id or a network setting. Whatever shapes the
 * first exchange is set before Start(), and the frame helpers then move the exchange along.
 */
#include <gtest/gtest.h>

#include "NetCodeFixture.h"
#include "engine/core/Log.h"
#include "net/MSG_CODE.h"
#include "net/NetClientInfo.h"
#include "net/messages/G2C_GetActivityListNew.h"
#include "netpeer/WireReader.h"
#include "netpeer/WireWriter.h"

using netpeer::FakeDirectory;
using netpeer::FakeGameServer;

namespace {

// Adds the expected request body and a ready directory script to the fixture, which brings the two
// fake peers, the lookups and the recorded service calls.
class NetCodeExchangeTest : public NetCodeFixture {
protected:
    // The nine bytes of the directory and switch requests.
    static std::vector<uint8_t> VersionBytes()
    {
        // The values come from the live client info, so only the layout is pinned: 4 bytes, a zero
        // byte, 4 bytes.
        const NetClientInfo& info = NetClientInfo::instance();
        return netpeer::WireWriter().I32(info.mSpId).U8(0).I32(info.mVersionCode).Take();
    }
    FakeDirectory::Script DirectoryScript(bool isThisConnect = false, int32_t result = MSG_CODE::SUCCESS)
    {
        // Without arguments this is a successful reply that names a separate game server. Callers
        // change the mode or the port on the returned copy.
        FakeDirectory::Script script;
        script.isThisConnect = isThisConnect;
        script.result = result;
        return script;
    }
};

}  // namespace

TEST_F(NetCodeExchangeTest, FirstStartGetsAnIdStoresItAtOnceAndUploadsTheStatusWithinTheFirstSecond)
{
    // An unflushed write shows the player id's flush reaching the disk.
    SimpleLSManager::instance().SetUInt("unflushed", 1);
    NetCodeMgr& codes = Start();
    // The real clock stands still: everything happens within the run's first second.
    ASSERT_TRUE(RunUntil([&] { return Of(gameServer.Peer(), 5003).size() == 1; }, 0.05f, 0.0));
    // Status uploads can be limited to one a second. Past 1.0 the test would no longer show that
    // the first upload goes out even this early.
    EXPECT_LT(engine::Time::RealtimeSinceStartup(), 1.0f);

    auto dir = Of(directory.Peer(), 5001);
    ASSERT_EQ(dir.size(), 1u);
    // Id 0 means that none has been given yet. Both first requests carry it, because the id only
    // comes with the answer to 5002.
    EXPECT_EQ(dir[0].frame.playerId, 0u);
    EXPECT_EQ(dir[0].frame.payload, VersionBytes());
    auto switches = Of(gameServer.Peer(), 5002);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].frame.playerId, 0u);
    EXPECT_EQ(switches[0].frame.payload, VersionBytes());
    // The status goes out under the id just given.
    EXPECT_EQ(Of(gameServer.Peer(), 5003)[0].frame.playerId, 4711u);
    EXPECT_TRUE(netpeer::PlayerStatus::Read(Of(gameServer.Peer(), 5003)[0].frame.payload).ok);

    EXPECT_EQ(codes.pPlayerId(), 4711u);
    EXPECT_TRUE(codes.pIsNewbie());
    EXPECT_EQ(codes.pGSAddr(), "127.0.0.1");
    EXPECT_EQ(codes.pGSPort(), gameServer.Port());
    EXPECT_EQ(codes.m_GSHost, "localhost");
    EXPECT_EQ(codes.m_GSIpv6Addr, "::1");
    // A new player has the activity list loaded (by the activities, once they are there).
    EXPECT_EQ(services->calls.back(), "activities");
    EXPECT_EQ(StoredOnDisk(), 4711u);
    EXPECT_EQ(SimpleLSManager::instance().GetUInt("unflushed", 0), 1u);
}

TEST_F(NetCodeExchangeTest, SecondStartSendsTheStoredIdAndFlushesNothing)
{
    // The id is saved before the second key is set, so that key is the only unsaved change and a
    // flush during the exchange would carry it to disk.
    SimpleLSManager::instance().SetUInt(NetCodeMgr::KEY_PLAYER_ID, 777);
    SimpleLSManager::instance().Save();
    SimpleLSManager::instance().SetUInt("unflushed", 1);
    NetCodeMgr& codes = Start();
    // Checked here and again after the exchange: the stored id alone settles it at the start, and
    // the server's answer must not turn it back.
    EXPECT_FALSE(codes.pIsNewbie());
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    EXPECT_EQ(Of(directory.Peer(), 5001)[0].frame.playerId, 777u);
    EXPECT_EQ(Of(gameServer.Peer(), 5002)[0].frame.playerId, 777u);
    EXPECT_EQ(codes.pPlayerId(), 777u);
    EXPECT_FALSE(codes.pIsNewbie());
    EXPECT_TRUE(std::find(services->calls.begin(), services->calls.end(), "activities") == services->calls.end());
    // This has to be asked before StoredOnDisk(), which goes back to the saved state: that is why
    // the key set to 1 above reads as its default 0 two lines further on.
    EXPECT_TRUE(engine::PreferenceStore::Shared().HasUnsavedChanges());
    EXPECT_EQ(StoredOnDisk(), 777u);
    EXPECT_EQ(SimpleLSManager::instance().GetUInt("unflushed", 0), 0u);
}

TEST_F(NetCodeExchangeTest, ThisConnectKeepsOneConnectionForBothServers)
{
    directory.SetScript(DirectoryScript(true));
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(directory.Peer(), 5003));
    // Connections are numbered from 1 for each peer, so a 1 on every frame means that the
    // directory saw no second connection.
    for (const auto& r : directory.Peer().Frames()) EXPECT_EQ(r.connection, 1u) << r.frame.msgId;
    EXPECT_EQ(Of(directory.Peer(), 5002).size(), 1u);
    EXPECT_EQ(gameServer.Peer().WaitForConnection(1, std::chrono::milliseconds(0)), nullptr);
    EXPECT_TRUE(gameServer.Peer().Frames().empty());
    // The handle moves over instead of being shared: 0 means no directory connection, while the
    // same open connection now counts as the game server's.
    EXPECT_EQ(codes.m_DirConn, 0u);
    EXPECT_EQ(mgr().GetConnState(codes.m_GSConn), ConnState::CONNECTED);
}

TEST_F(NetCodeExchangeTest, WithoutThisConnectTheGameServerGetsItsOwnConnectionAndTheFirstStaysOpen)
{
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    EXPECT_EQ(directory.Peer().Frames().size(), 1u);
    // The game server does its own numbering, so this is its connection 1 although it is the
    // second one the client opened.
    for (const auto& r : gameServer.Peer().Frames()) EXPECT_EQ(r.connection, 1u);
    EXPECT_NE(codes.m_DirConn, 0u);
    EXPECT_NE(codes.m_GSConn, codes.m_DirConn);
    // Ten more frames give a late close of the directory connection time to show.
    Frames(10);
    EXPECT_EQ(mgr().GetConnState(codes.m_DirConn), ConnState::CONNECTED);
}

TEST_F(NetCodeExchangeTest, WhatWaitedForTheGameServerGoesOutWhenTheDirectoryConnectionBecomesIt)
{
    // A stored id makes this a returning player, for whom the exchange does not have the activity
    // list loaded.
    SimpleLSManager::instance().SetUInt(NetCodeMgr::KEY_PLAYER_ID, 777);
    FakeDirectory::Script hold = DirectoryScript(true);
    // Holding the reply keeps the client in the state between the two servers: the directory is
    // connected, but no game server is known yet.
    hold.mode = FakeDirectory::Mode::Hold;
    directory.SetScript(hold);
    FakeGameServer::Script withList;
    withList.activities = {netpeer::FakeGameServer::Activity::Named(5, "Week"), netpeer::FakeGameServer::Activity::Named(6, "Month")};
    gameServer.SetScript(withList);
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(directory.Peer(), 5001));
    // Asked before the game server is known: the request waits for its connection.
    std::shared_ptr<RawNetData> got;
    ASSERT_TRUE(codes.BeginGetActivilyList([&](std::shared_ptr<RawNetData> list) { got = std::move(list); }));
    EXPECT_EQ(codes.m_MsgToSendGS.size(), 1u);
    // The script goes back to its answering mode before the held request is released.
    // isThisConnect stays true, so the reply turns the open connection into the game server's.
    directory.SetScript(DirectoryScript(true));
    directory.AnswerHeld();
    ASSERT_TRUE(RunUntil([&] { return got != nullptr; }));
    auto list = std::dynamic_pointer_cast<G2C_GetActivityListNew>(got);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_ActivityList.size(), 2u);
    EXPECT_EQ(list->m_ActivityList[1].m_Title, "Month");
    // The callback is used up by the reply it waited for, so a later list cannot call into this
    // test's locals.
    EXPECT_FALSE(codes.m_OnRecvActivityList);
    // The waiting request went first, then the switch request, on the one connection.
    ASSERT_TRUE(RunUntilPeerHas(directory.Peer(), 5003));
    std::vector<uint32_t> ids;
    for (const auto& r : directory.Peer().Frames()) ids.push_back(r.frame.msgId);
    EXPECT_EQ(ids, (std::vector<uint32_t>{5001, 5005, 5002, 5003}));
}

TEST_F(NetCodeExchangeTest, NeedUpgradeStopsBeforeAnythingIsSet)
{
    engine::LogCapture log;
    directory.SetScript(DirectoryScript(false, MSG_CODE::NEED_UPGRADE));
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(directory.Peer(), 5001));
    // The checks below are about things that must not happen, so the run goes on for forty frames
    // to give them time.
    Frames(40);
    EXPECT_TRUE(log.Has("directory asks for an upgrade; server exchange stopped"));
    EXPECT_FALSE(codes.pGSAddr());
    EXPECT_EQ(codes.m_GSConn, 0u);
    EXPECT_EQ(codes.pPlayerId(), 0u);
    EXPECT_TRUE(gameServer.Peer().Frames().empty());
    EXPECT_TRUE(services->calls.empty());
}

TEST_F(NetCodeExchangeTest, SuggestUpgradeCountsAsSuccess)
{
    // Reaching 5003 proves the whole path, as it needs the game server's address, the switch
    // answer and the id.
    directory.SetScript(DirectoryScript(false, MSG_CODE::SUGGEST_UPGRADE));
    Start();
    EXPECT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
}

TEST_F(NetCodeExchangeTest, OfflineAtStartTriesEveryThreeSecondsAndAFrameHeldByTimeScaleZero)
{
    NetSettings::instance().mReachability = "never";
    std::vector<double> lookupsAt;
    // A lookup is the first visible step of a try that finds the network reachable, so its scaled
    // time stands for the time of that try.
    lookups.onBegin = [&](const std::string&) { lookupsAt.push_back(engine::Time::ScaledTime()); };
    Start();
    const double start = engine::Time::ScaledTime();
    // Tries at two frames, then every 3 s and a frame: 0.2, 3.3, 6.4 s with frames of 0.1 s.
    Frames(40, 0.1f, 0.1);
    // Forty frames of 0.1 s put the scaled clock at 4.0, between the tries at 3.3 and 6.4. The
    // network is back, but nothing may happen until the next try.
    NetSettings::instance().mReachability = "always";
    engine::Time::SetTimeScale(0.0f);
    // These frames would add 5 s and pass the next try if the wait ran on unscaled time.
    Frames(50, 0.1f, 0.1);
    EXPECT_TRUE(lookupsAt.empty());
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(RunUntil([&] { return !lookupsAt.empty(); }, 0.1f, 0.1));
    EXPECT_NEAR(lookupsAt[0] - start, 6.4, 0.05);
    EXPECT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
}

TEST_F(NetCodeExchangeTest, AnUnknownHostUsesTheFallbackAddress)
{
    // An empty answer is a lookup that ended without an address, in contrast to the hanging one in
    // the next test.
    lookups.Answer(DIR_HOST, std::nullopt);
    NetSettings::instance().mDirFallback = "127.0.0.1";
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    EXPECT_EQ(codes.m_DirAddr, "127.0.0.1");
    // The failed lookup is not repeated; the fallback takes its place at once.
    EXPECT_EQ(lookups.Calls(DIR_HOST), 1);
}

TEST_F(NetCodeExchangeTest, AHangingLookupFallsBackAfterFifteenSeconds)
{
    lookups.Hang(DIR_HOST);
    NetSettings::instance().mDirFallback = "127.0.0.1";
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntil([&] { return codes.m_Resolving; }, 0.5f, 0.5));
    const float start = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return !codes.m_Resolving; }, 0.5f, 0.5));
    EXPECT_EQ(lookups.Calls(DIR_HOST), 1);
    // Real time moves 0.5 s a frame, so the start and the end of the wait are only seen to within
    // a frame each; 1.1 leaves room for two frames.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - start, DNSResolver::RESOLVER_TIMEOUT, 1.1);
    EXPECT_TRUE(RunUntilPeerHas(directory.Peer(), 5001));
}

TEST_F(NetCodeExchangeTest, ARefusedDirectoryKeepsItsQueueAndSendsNothing)
{
    NetSettings::instance().mDirPort = netpeer::FakePeer::UnusedPort();
    NetCodeMgr& codes = Start();
    // The handle is tested first because it is 0 until the connect begins. A handle that is set
    // but in state NONE is a connect that failed.
    ASSERT_TRUE(RunUntil([&] { return codes.m_DirConn != 0 && mgr().GetConnState(codes.m_DirConn) == ConnState::NONE; }));
    Frames(20);
    // The 5001 request is still queued, because a message leaves the queue only through a working
    // connection.
    EXPECT_EQ(codes.m_MsgToSendDir.size(), 1u);
    EXPECT_FALSE(codes.pGSAddr());
    EXPECT_TRUE(directory.Peer().Frames().empty());
    EXPECT_TRUE(gameServer.Peer().Frames().empty());
}

TEST_F(NetCodeExchangeTest, AFailedGameServerConnectIsNotRetriedAndItsQueueWaitsForTheNextSend)
{
    FakeDirectory::Script refused = DirectoryScript();
    // Only the port differs from the plain script, so the directory step succeeds and the connect
    // to the game server is the one that fails.
    refused.gsPort = netpeer::FakePeer::UnusedPort();
    directory.SetScript(refused);
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntil([&] { return codes.m_GSConn != 0 && mgr().GetConnState(codes.m_GSConn) == ConnState::NONE; }));
    const uint32_t first = codes.m_GSConn;
    Frames(20);
    // The handle of the failed connect stays as it is, which shows that no new try was made during
    // the twenty frames.
    EXPECT_EQ(codes.m_GSConn, first);
    EXPECT_EQ(codes.m_MsgToSendGS.size(), 1u);
    // The next send tries a new connection and queues behind the waiting request.
    codes.BeginUploadPlayerStatus(true);
    EXPECT_NE(codes.m_GSConn, first);
    EXPECT_EQ(codes.m_MsgToSendGS.size(), 2u);
}

TEST_F(NetCodeExchangeTest, AGameServerThatClosesLeavesTheExchangeWaitingUntilALaterSend)
{
    FakeGameServer::Script closing;
    closing.mode = FakeGameServer::Mode::Close;
    gameServer.SetScript(closing);
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5002));
    // A connection closed by the other side resets the handle to 0, unlike a refused connect,
    // which leaves the old handle in place.
    ASSERT_TRUE(RunUntil([&] { return codes.m_GSConn == 0; }));
    EXPECT_EQ(codes.pPlayerId(), 0u);
    EXPECT_TRUE(codes.m_SwitchValueNumbers.empty());
    // A later send opens a connection of its own; a status reply of garbage is ignored.
    FakeGameServer::Script garbage;
    garbage.garbageAfterStatus = true;
    gameServer.SetScript(garbage);
    codes.BeginUploadPlayerStatus(true);
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    // The closed connection was number 1 for this peer, so 2 means a newly opened one.
    EXPECT_EQ(Of(gameServer.Peer(), 5003)[0].connection, 2u);
    Frames(10);
    // The id stays 0 because it comes with a switch answer, and the later status upload does not
    // ask for the switches again.
    EXPECT_EQ(codes.pPlayerId(), 0u);
    EXPECT_NE(codes.m_GSConn, 0u);
}

TEST_F(NetCodeExchangeTest, ASilentDirectoryHoldsTheExchange)
{
    FakeDirectory::Script silent = DirectoryScript();
    silent.mode = FakeDirectory::Mode::Silent;
    directory.SetScript(silent);
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(directory.Peer(), 5001));
    Frames(40);
    EXPECT_FALSE(codes.pGSAddr());
    // Within these forty frames the client neither gives up the connection nor goes on without a
    // reply.
    EXPECT_EQ(mgr().GetConnState(codes.m_DirConn), ConnState::CONNECTED);
    EXPECT_TRUE(gameServer.Peer().Frames().empty());
}
