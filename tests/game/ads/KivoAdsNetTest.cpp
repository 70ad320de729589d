/*
 * Runs the ad client's network side against a fake directory and ad server on loopback. A run asks
 * the directory for the ad server's address, then asks that server for the ad list, and later
 * uploads show and click counts; the tests follow this path through the frames the fakes received
 * and the state left in KivoAds and KivoAdsNet. Time moves by the fixture's frames, so retry
 * intervals are counted in frames of 0.05 s. Reachability starts as "never", and a test that needs
 * traffic has to switch it on itself. The reply test opens no socket and hands messages straight
 * to OnRecv.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KivoAdsFixture.h"
#include "ads/AdLocalStorge.h"
#include "net/NetMessage.h"
#include "net/PacketHead.h"
#include "netpeer/AdWire.h"

using netpeer::AdWire;

namespace {

class KivoAdsNetTest : public KivoAdsFixture {
protected:
    /// The frames the ad directory received with that id.
    std::vector<netpeer::FakePeer::Received> DirectoryGot(uint32_t msgId)
    {
        // Matches are copied in the order of Frames(), so index 0 is the first request with that
        // id; with none received the result is empty, and at(0) in a test then throws instead of
        // reading past the end.
        std::vector<netpeer::FakePeer::Received> out;
        for (const auto& r : directory.Peer().Frames())
            if (r.frame.msgId == msgId) out.push_back(r);
        return out;
    }
    /// A message as NetMgr hands it on: head and payload.
    static std::shared_ptr<NetMessage> Message(uint32_t msgId, const std::vector<uint8_t>& payload)
    {
        // The head is all zeros except for the id, stored low byte first in two bytes: 5001 is
        // 0x1389, giving 0x89 then 0x13. Bits of the id above 16 are dropped.
        std::vector<uint8_t> body(PacketHead::GetSize(), 0);
        body[0] = static_cast<uint8_t>(msgId);
        body[1] = static_cast<uint8_t>(msgId >> 8);
        body.insert(body.end(), payload.begin(), payload.end());
        return std::make_shared<NetMessage>(body);
    }
    // OnRecv takes the parsed head beside the raw message, so a test must pass the same id to
    // Message and Head.
    static std::shared_ptr<PacketHead> Head(uint32_t msgId)
    {
        auto head = std::make_shared<PacketHead>();
        head->mMsgId = msgId;
        return head;
    }
};

TEST_F(KivoAdsNetTest, AFreshInstallAsksWithInstallationIdZeroAndTheNextRunWithTheServedOne)
{
    // Switched on before Init so that the first try already finds the network; otherwise the
    // request would wait for a retry three scaled seconds later.
    NetSettings::instance().mReachability = "always";
    netpeer::FakeAdServer::Script script;
    script.instanceId = 4711;
    script.ads = {{31, 1, 0, "Moto", "com.kivo.moto", "https://store.example/moto", "http://127.0.0.1:9/moto.kvid"}};
    adServer.SetScript(script);
    KivoAds& ads = Init();
    // Waiting for the served id, not just for the request to arrive, means the reply has been
    // handled before the list and the stored id are checked.
    ASSERT_TRUE(RunUntil([&] { return ads.pInstanceId() == 4711; }));
    const auto first = adServer.Requests(AdWire::GET_ADS);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].wellFormed);
    EXPECT_EQ(first[0].playerId, 0u);
    EXPECT_EQ(first[0].ads.spId, SP_ID);
    EXPECT_EQ(first[0].ads.gameId, GAME_ID);
    EXPECT_EQ(first[0].ads.instanceId, 0u);
    const auto addr = AdWire::ReadServerAddrRequest(DirectoryGot(AdWire::GET_SERVER_ADDR).at(0).frame.payload);
    ASSERT_TRUE(addr);
    EXPECT_EQ(addr->spId, SP_ID);
    EXPECT_EQ(addr->gameId, GAME_ID);
    EXPECT_EQ(addr->lang, 0);
    EXPECT_EQ(addr->versionCode, 0);
    EXPECT_EQ(Ids(ads.m_VideoAdList), std::vector<int32_t>{31});
    EXPECT_EQ(KivoAdsNet::instance().pASAddr(), "127.0.0.1");
    EXPECT_EQ(KivoAdsNet::instance().pASPort(), adServer.Port());
    EXPECT_EQ(KivoAdsNet::instance().pASHost(), "localhost");
    EXPECT_EQ(KivoAdsNet::instance().pASIpv6Addr(), "::1");
    EXPECT_EQ(AdLocalStorge::GetAdInstanceId(), 4711u);

    // EndRun destroys the client that ads refers to but keeps the preference store, which is how
    // 4711 reaches the next run. Use again, not ads, from here on.
    EndRun();
    KivoAds& again = Init();
    // The fake server keeps the first run's request, so the second run's is number 2, at index 1.
    ASSERT_TRUE(RunUntil([&] { return adServer.Requests(AdWire::GET_ADS).size() == 2; }));
    EXPECT_EQ(adServer.Requests(AdWire::GET_ADS)[1].ads.instanceId, 4711u);
    EXPECT_EQ(again.pInstanceId(), 4711u);
}

TEST_F(KivoAdsNetTest, WithThisConnectTheAdListIsAskedOnTheDirectoryConnection)
{
    NetSettings::instance().mReachability = "always";
    netpeer::FakeAdDirectory::Script script;
    script.isThisConnect = true;
    script.port = 1;  // a port the client must not use
    directory.SetScript(script);
    KivoAds& ads = Init();
    ASSERT_TRUE(RunUntil([&] { return !adServer.Requests(AdWire::GET_ADS).empty(); }));
    // No connection reaches the ad server's own port, yet the request is recorded there, because
    // the directory was built with a pointer to that server.
    EXPECT_EQ(adServer.Peer().WaitForConnection(1, std::chrono::milliseconds(100)), nullptr);
    const auto frames = directory.Peer().Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].frame.msgId, AdWire::GET_SERVER_ADDR);
    EXPECT_EQ(frames[1].frame.msgId, AdWire::GET_ADS);
    EXPECT_EQ(frames[1].connection, frames[0].connection);
    KivoAdsNet& net = KivoAdsNet::instance();
    // The open connection changes its role: its id leaves m_DirConn, which goes back to 0, and
    // m_ASConn is set from then on.
    EXPECT_EQ(net.m_DirConn, 0u);
    EXPECT_NE(net.m_ASConn, 0u);
    EXPECT_TRUE(ads.m_GetServerAddSuccess);
}

TEST_F(KivoAdsNetTest, OfflineTheAddressRequestIsTriedEveryThreeScaledSecondsAndNeverAtTimeScaleZero)
{
    KivoAds& ads = Init();
    (void)ads;
    KivoAdsNet& net = KivoAdsNet::instance();
    Frames(80);  // 4 s: tries at 0 and 3 found the network unreachable
    NetSettings::instance().mReachability = "always";
    // 118 frames make 5.9 s, just short of the try due at 6 s. This shows that regaining the
    // network does not itself trigger a try.
    Frames(38);  // 5.9 s
    EXPECT_EQ(net.m_DirConn, 0u);
    Frames(4);  // 6.1 s: the third try sends
    EXPECT_NE(net.m_DirConn, 0u);
    ASSERT_TRUE(RunUntil([&] { return !DirectoryGot(AdWire::GET_SERVER_ADDR).empty(); }));

    // A new run at time scale 0: real time passes, no try comes.
    EndRun();
    NetSettings::instance().mReachability = "never";
    engine::Time::SetTimeScale(0.0f);
    Init();
    // These frames pass while the network is still unreachable, so a try made right at the start
    // cannot open a connection and spoil the check below.
    Frames(2);
    NetSettings::instance().mReachability = "always";
    // 200 frames move the real clock by 10 s and scaled time by nothing, more than three retry
    // intervals if real time counted.
    Frames(200, 0.0f, 0.05);
    EXPECT_EQ(KivoAdsNet::instance().m_DirConn, 0u);
    engine::Time::SetTimeScale(1.0f);
    // 62 frames are 3.1 scaled seconds, just over one interval.
    Frames(62);
    EXPECT_NE(KivoAdsNet::instance().m_DirConn, 0u);
}

TEST_F(KivoAdsNetTest, StatusUploadsSendTheCountsSinceTheLastOneAndKeepTheTotals)
{
    NetSettings::instance().mReachability = "always";
    KivoAds& ads = Init();
    ASSERT_TRUE(RunUntil([&] { return !adServer.Requests(AdWire::GET_ADS).empty(); }));
    for (int i = 0; i < 3; ++i) ads.AddAdShowCnt(12);
    ads.AddAdClickCnt(12);
    ads.AddAdShowCnt(13);
    // Five counted events give two uploads, because counts are gathered per ad: 3 shows and 1
    // click for ad 12, 1 show for ad 13.
    ASSERT_TRUE(RunUntil([&] { return adServer.Requests(AdWire::UPLOAD_ADS_STATUS).size() == 2; }));
    const auto uploads = adServer.Requests(AdWire::UPLOAD_ADS_STATUS);
    EXPECT_TRUE(uploads[0].wellFormed);
    EXPECT_EQ(uploads[0].status.adId, 12);
    EXPECT_EQ(uploads[0].status.showCnt, 3);
    EXPECT_EQ(uploads[0].status.clickCnt, 1);
    EXPECT_EQ(uploads[0].status.gameId, GAME_ID);
    EXPECT_EQ(uploads[1].status.adId, 13);
    EXPECT_EQ(uploads[1].status.showCnt, 1);
    // Ad 12 was counted first and so sits at index 0. Sending empties its pending counts but not
    // its totals, so the next upload carries just what came after.
    const AdStatusUnit& unit = ads.m_AdStatusList[0];
    EXPECT_EQ(unit.m_ShowCnt, 0);
    EXPECT_EQ(unit.m_ClickCnt, 0);
    EXPECT_EQ(unit.m_ShowTotalCnt, 3);
    EXPECT_EQ(unit.m_ClickTotalCnt, 1);
    EXPECT_FALSE(unit.m_NeedUpload);
    // Nothing new: the next rounds send nothing; unreachable, the counts wait and grow.
    Frames(30);
    NetSettings::instance().mReachability = "never";
    ads.AddAdClickCnt(12);
    Frames(30);
    ads.AddAdClickCnt(12);
    EXPECT_EQ(adServer.Requests(AdWire::UPLOAD_ADS_STATUS).size(), 2u);
    NetSettings::instance().mReachability = "always";
    ASSERT_TRUE(RunUntil([&] { return adServer.Requests(AdWire::UPLOAD_ADS_STATUS).size() == 3; }));
    // Both clicks made while offline arrive in one upload; with the click sent earlier the total
    // is 1 + 2 = 3.
    EXPECT_EQ(adServer.Requests(AdWire::UPLOAD_ADS_STATUS)[2].status.clickCnt, 2);
    EXPECT_EQ(ads.GetTotalClickCount(12), 3);
}

TEST_F(KivoAdsNetTest, RepliesCountOnlyOnTheirOwnConnectionWithTheirOwnId)
{
    KivoAds& ads = Init();
    KivoAdsNet& net = KivoAdsNet::instance();
    // Made-up connection ids, set without running a frame, so that no real connection takes part.
    // 7 and 9 below belong to neither.
    net.m_DirConn = 5;
    net.m_ASConn = 6;
    const std::vector<uint8_t> addr = AdWire::ServerAddrReply({10, 0, 0, 9}, 4000, false, "h", "");
    const std::vector<uint8_t> list = AdWire::AdsReply(99, {{40, 1, 0, "N", "p", "a", "http://h/x"}});
    net.OnRecv(6, Message(AdWire::GET_SERVER_ADDR, addr), Head(AdWire::GET_SERVER_ADDR));
    net.OnRecv(7, Message(AdWire::GET_SERVER_ADDR, addr), Head(AdWire::GET_SERVER_ADDR));
    net.OnRecv(5, Message(AdWire::GET_ADS, list), Head(AdWire::GET_ADS));
    net.OnRecv(7, Message(AdWire::GET_ADS, list), Head(AdWire::GET_ADS));
    net.OnRecv(5, Message(5001, addr), Head(5001));
    net.OnRecv(6, Message(6502, list), Head(6502));
    // 0 is what the id fields hold when there is no connection, so a message under it must not
    // count as the ad server's.
    net.OnRecv(0, Message(AdWire::GET_ADS, list), Head(AdWire::GET_ADS));
    EXPECT_FALSE(net.pASAddr());
    EXPECT_FALSE(ads.m_GetServerAddSuccess);
    EXPECT_TRUE(ads.m_VideoAdList.empty());
    EXPECT_EQ(ads.pInstanceId(), 0u);

    // The same bytes that were ignored above are now accepted, which shows that the connection and
    // message id were the cause, not the payload. The empty last argument of the reply is why no
    // IPv6 address is set.
    net.OnRecv(5, Message(AdWire::GET_SERVER_ADDR, addr), Head(AdWire::GET_SERVER_ADDR));
    EXPECT_EQ(net.pASAddr(), "10.0.0.9");
    EXPECT_FALSE(net.pASIpv6Addr());
    EXPECT_TRUE(ads.m_GetServerAddSuccess);
    net.OnRecv(6, Message(AdWire::GET_ADS, list), Head(AdWire::GET_ADS));
    EXPECT_EQ(Ids(ads.m_VideoAdList), std::vector<int32_t>{40});
    // A disconnect clears only its own id.
    net.OnDiscon(9, "DisConn");
    EXPECT_EQ(net.m_ASConn, 6u);
    net.OnDiscon(6, "DisConn");
    EXPECT_EQ(net.m_ASConn, 0u);
    EXPECT_EQ(net.m_DirConn, 5u);
}

}  // namespace

namespace {

TEST_F(KivoAdsNetTest, ADirectoryThatRefusesClosesOrStaysSilentLeavesTheRunWithoutAdsAndIsNotTriedAgain)
{
    NetSettings::instance().mReachability = "always";
    struct Case {
        const char* name;
        netpeer::FakePeer::AcceptMode accept;
        netpeer::FakeAdDirectory::Mode mode;
        bool refused;
    } cases[] = {
        {"refused", netpeer::FakePeer::AcceptMode::Normal, netpeer::FakeAdDirectory::Mode::Answer, true},
        {"closed at once", netpeer::FakePeer::AcceptMode::CloseAtOnce, netpeer::FakeAdDirectory::Mode::Answer, false},
        {"closed on the request", netpeer::FakePeer::AcceptMode::Normal, netpeer::FakeAdDirectory::Mode::Close, false},
        {"silent", netpeer::FakePeer::AcceptMode::Normal, netpeer::FakeAdDirectory::Mode::Silent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        netpeer::FakePeer::Options options;
        options.accept = c.accept;
        // A directory for each case starts with no frames or connections, so the counts below
        // belong to that case alone.
        netpeer::FakeAdDirectory other(&adServer, options);
        netpeer::FakeAdDirectory::Script script;
        script.mode = c.mode;
        other.SetScript(script);
        AdsSettings::instance().mDirPort = c.refused ? netpeer::FakePeer::UnusedPort() : other.Port();
        KivoAds& ads = Init();
        // 6 s covers two of the three-second intervals at which an offline client tries again, so
        // a repeated request would show up here.
        Frames(120);  // 6 s of both clocks
        EXPECT_FALSE(ads.m_GetServerAddSuccess);
        EXPECT_TRUE(adServer.Requests().empty());
        // At most one, not exactly one: a refused client delivers nothing, while the silent
        // directory can receive the single request.
        EXPECT_LE(other.Peer().Frames().size(), 1u);
        EXPECT_EQ(other.Peer().WaitForConnection(2, std::chrono::milliseconds(50)), nullptr);
        // A refused request stays queued for a later connection; one that went out is not sent again.
        EXPECT_EQ(KivoAdsNet::instance().m_MsgToSendDir.size(), c.refused ? 1u : 0u);
        // Resets the client before the next case, so that the request left queued by the refused
        // one is not carried over, and closes its connections while the directory still exists.
        EndRun();
    }
}

TEST_F(KivoAdsNetTest, AnAdServerThatStaysSilentOrClosesGivesNoListAndTheWindowNeverPlays)
{
    NetSettings::instance().mReachability = "always";
    for (netpeer::FakeAdServer::Mode mode : {netpeer::FakeAdServer::Mode::Silent, netpeer::FakeAdServer::Mode::Close}) {
        netpeer::FakeAdServer::Script script;
        script.mode = mode;
        script.ads = {{31, 1, 0, "Moto", "com.kivo.moto", "https://s", "http://127.0.0.1:9/moto.kvid"}};
        adServer.SetScript(script);
        KivoAds& ads = Init();
        ASSERT_TRUE(RunUntil([&] { return !adServer.Requests(AdWire::GET_ADS).empty(); }));
        // Two more seconds give a late list or a retry time to appear before the window is asked
        // for.
        Frames(40);
        ads.ShowSmallWindowsAds();
        Frames(5);
        // With an empty list the show request has nothing to play: the window stays hidden, no
        // current ad is chosen, and the client does not remain in a loading state.
        EXPECT_TRUE(ads.m_VideoAdList.empty());
        EXPECT_EQ(ads.m_CurrVideoAd, nullptr);
        EXPECT_FALSE(ads.m_SmallWindowsAdsVisible);
        EXPECT_FALSE(ads.IsLoading());
        EndRun();
    }
}

}  // namespace
