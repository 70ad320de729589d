/*
 * Drives the endless logic through real loopback sockets: a fixture points the network singletons
 * at a fake game server, and helper functions build the binary answers that server gives. A test
 * scripts an answer per message id, calls one of the logic's entry points, then steps frames until
 * the blocking wait ends and checks tips, pages, cached lists and what the server received. The
 * logic, the settings and the network managers are process-wide, so the fixture sets them up in a
 * fixed order and puts them back afterwards. Game time and wall time run separately here, which
 * lets ten-second time-outs finish quickly.
 */
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/config/SysParamMgr.h"
#include "foundation/Common.h"
#include "foundation/StringEx.h"
#include "net/NetCodeMgr.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "netpeer/FakeGameServer.h"
#include "race/LogicEndless.h"
#include "race/RaceMetaServices.h"
#include "tests/game/race/EndlessPages.h"
#include "tests/game/race/RaceTestEnv.h"

// The endless logic's leaderboard client against the scripted fake game server on loopback.
namespace endless_net_test {

using namespace endless_pages;
using netpeer::FakeGameServer;
using netpeer::FakePeer;
using netpeer::WireWriter;
using race_test::Text;

// Used both as the device id the client reports and as the user id in scripted rows; the two must
// agree for a row to count as the player's own.
constexpr const char* kDevice = "0a1b2c3d4e5f60718293";
// Given to the client settings and to the server script alike, so check values match unless a test
// changes one side.
constexpr const char* kSalt = "testsalt00000042";

/// One row of a scripted top list or winner list.
struct Row {
    std::string device;
    std::string name;
    uint32_t score = 0;
    uint32_t rank = 0;
    // Written by WinnerRecord only; a top list row has no such field.
    bool claimed = false;
};

// Builds a message 5012 answer: the player's own block first, then exactly 30 rows, then the map
// id. Field order and widths are the wire format, so a change here has to follow the client's
// reader.
std::vector<uint8_t> TopListRecord(uint32_t mapId, uint32_t myScore, uint32_t myRank, const std::vector<Row>& rows) {
    WireWriter out;
    out.Utf8Fixed(kDevice, 42).U32(0).U32(myRank).Bytes(std::array<uint8_t, 30>{}).Utf16Fixed("Hero.me", 34).U32(myScore);
    for (size_t i = 0; i < 30; ++i) {
        // Missing rows are written as blank strings and zeros, so the record keeps its length;
        // rows past the thirtieth are dropped.
        const Row row = i < rows.size() ? rows[i] : Row{};
        out.Utf8Fixed(row.device, 42).Utf16Fixed(row.name, 34).U32(row.score).U32(row.rank);
    }
    // The map id comes last, and the client files the list under this value rather than under the
    // map it asked for.
    out.U32(mapId);
    return out.Take();
}

// Builds a message 5013 answer. Its rows use another field order than the top list's: rank, name,
// device, score and then the claimed flag as a 32-bit 0 or 1.
std::vector<uint8_t> WinnerRecord(uint32_t mapId, const std::vector<Row>& rows) {
    WireWriter out;
    out.Utf8Fixed(kDevice, 42).U32(0).I32(1).U32(mapId);
    for (size_t i = 0; i < 30; ++i) {
        const Row row = i < rows.size() ? rows[i] : Row{};
        out.U32(row.rank).Utf16Fixed(row.name, 34).Utf8Fixed(row.device, 42).U32(row.score).U32(row.claimed ? 1 : 0);
    }
    return out.Take();
}

/// A prize record: up to five goods as item id and count.
std::vector<uint8_t> PrizeRecord(const std::string& name, const std::vector<std::pair<uint32_t, int32_t>>& goods) {
    WireWriter out;
    out.Utf8Fixed(kDevice, 42).U32(0).U32(1).U32(1).Utf8Fixed(name, 52);
    // All five ids come first and all five counts after them, not in pairs. Unused slots hold id
    // 0, which the client takes as the end of the goods.
    for (size_t i = 0; i < 5; ++i) out.U32(i < goods.size() ? goods[i].first : 0);
    for (size_t i = 0; i < 5; ++i) out.I32(i < goods.size() ? goods[i].second : 0);
    return out.Take();
}

class EndlessNetTest : public race_test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        endless_pages::AddPages(templates);

        NetSettings& settings = NetSettings::instance();
        // Copied before the first change, because settings refers to the singleton itself and
        // TearDown needs the values from before the test.
        mOldSettings = settings;
        settings.mReachability = "always";
        settings.mScoreSalt = kSalt;
        // The start-up exchange finds no directory; the game server's address is set below as if it had.
        settings.mDirHost = "127.0.0.1";
        settings.mDirFallback = "127.0.0.1";
        settings.mDirPort = FakePeer::UnusedPort();
        // The settings above must be in place before this call, since the start-up exchange reads
        // them.
        NetMgr::instance().DoInit();
        NetCodeMgr::Init();
        NetCodeMgr& codes = *NetCodeMgr::instance();
        // Set after Init, on the instance it leaves behind; port 4711 below is not an address but
        // the player id the upload test expects in the frame header.
        codes.m_GSAddr = "127.0.0.1";
        codes.m_GSPort = server.Port();
        codes.m_PlayerId = 4711;
        KivoUtility::Common::IMEICode = kDevice;
        SysParamMgr::instance().SetDeviceId(kDevice);

        // The logic outlives a single test, so a fresh value drops cached lists, wait tags and the
        // connection id left by an earlier one.
        LogicEndless::instance() = LogicEndless();
        LogicEndless::instance().pSelectedMapId(1);
        RaceHooks& hooks = RaceHooks::Current();
        hooks.setDoNotEscape = [this](bool on) { doNotEscape = on; };
        hooks.refreshCoinDiamond = [this] { calls.push_back("RefreshCoinDiamond"); };
        // Turns a reward popup into one line of text, for example "Reward title | text |
        // 10001x500", so its items and its place among the other calls can be compared as strings.
        RaceMetaServices::Current().showReward = [this](const std::string& title, const std::string& text,
                                                        const std::vector<RaceMetaServices::RewardItem>& items) {
            std::string line = "Reward " + title + " | " + text;
            for (const auto& item : items) line += " | " + std::to_string(item.mItemCfg->mItemId) + "x" + std::to_string(item.mItemCount);
            calls.push_back(line);
        };
        // The fake checks uploads with this salt; the script is handed over by SetScript, so later
        // changes to the member need another SetScript to take effect.
        script.scoreSalt = kSalt;
        server.SetScript(script);
    }
    void TearDown() override {
        // The logic is reset while the network manager still exists, and the manager is destroyed
        // before the old settings return.
        LogicEndless::instance() = LogicEndless();
        RaceMetaServices::Reset();
        NetMgr::instance().DoDestroy();
        NetSettings::instance() = mOldSettings;
        KivoUtility::Common::IMEICode.clear();
        SysParamMgr::instance().SetDeviceId("");
        RaceTest::TearDown();
    }

    static LogicEndless& Endless() { return LogicEndless::instance(); }

    /// One frame with a network tick.
    void Step(float dt = race_test::kDt) {
        Frame(dt);
        NetMgr::instance().DoUpdate(dt);
        // The pause gives the loopback sockets real time to deliver data; frames alone advance
        // only game time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// Frames until the condition holds or 10 s of wall time pass; whether it held.
    bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first frame, so one that already holds returns
        // without advancing the game. The limit is wall time, so a missing answer fails the test
        // instead of hanging it.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Step();
        }
        return true;
    }
    /// Frames of 0.1 s for that many seconds of game time.
    void RunFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame count: 0.3 s gives 3.5, cut to 3 frames, and 10.5
        // s gives 105 frames, which need little more than a tenth of a second of sleep.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) Step(0.1f);
    }
    /// The answer the fake gives to requests of that id from now on.
    void Answer(uint32_t msgId, std::vector<uint8_t> payload, int32_t result = 0, bool hold = false, bool close = false) {
        // Replaces an earlier answer for the same id and leaves other ids alone. A held answer
        // stays with the server until SendHeld releases it; close makes it drop the connection
        // instead.
        script.endless[msgId] = FakeGameServer::EndlessAnswer{std::move(payload), result, hold, close};
        server.SetScript(script);
    }
    /// Requests of that id the fake received.
    size_t Sent(uint32_t msgId) const {
        size_t n = 0;
        // Adds one per matching frame, as the comparison converts to 0 or 1. The const_cast only
        // lets this counting function stay const.
        for (const auto& received : const_cast<FakeGameServer&>(server).Peer().Frames()) n += received.frame.msgId == msgId;
        return n;
    }
    // A nonzero block page id means a request is in progress and input is blocked; it returns to 0
    // however the wait ends.
    static bool Waiting() { return Endless().mBlockPageId != 0; }
    /// A top list of map 1 cached with the player's listed score, fresh or stale.
    static void CacheTopList(uint32_t listedScore, bool fresh) {
        auto list = std::make_shared<G2C_TopList>();
        list->mMapId = 1;
        list->mScore = listedScore;
        Endless().mMap1TopListData = list;
        // The lowest float makes the list older than any age limit, whatever the clock shows; the
        // current time makes it brand new.
        Endless().mLastGetMap1TopListDataTime = fresh ? engine::Time::RealtimeSinceStartup() : std::numeric_limits<float>::lowest();
    }
    /// A stale winner list of map 1 with the player as rank 1, claimed or not.
    static void CacheWinners(bool claimed) {
        auto list = std::make_shared<G2C_EndlessWinnerList>();
        list->mMapId = 1;
        WinnerInfoUnit& mine = list->mWinnerList[0];
        mine.mRanking = 1;
        mine.mIfGetAward = claimed ? 1 : 0;
        // The entry needs the player's device id, because the award flow looks for the player's
        // own row.
        KivoUtility::StringEx::ToUTF8Byte(kDevice, mine.mUserId);
        Endless().mMap1WinnerData = list;
    }

    FakeGameServer server;
    FakeGameServer::Script script;
    bool doNotEscape = false;

private:
    NetSettings mOldSettings;
};

// Runs the upload gate case by case from a fresh logic object: without a fetched list, on a tie,
// below, above and on an unknown map. Only a score above the listed one may reach the server, so
// 101 against 100 is sent while 100 and 99 are not.
TEST_F(EndlessNetTest, AScoreGoesUpOnlyAboveTheListedOneWithTheCheckValueOfTheSalt) {
    struct Case {
        const char* what;
        bool fetched;
        uint32_t listed;
        uint32_t score;
        int32_t map;
        bool sent;
    };
    const Case cases[] = {
        {"no top list fetched in this run", false, 0, 500, 1, false},
        {"the listed score again", true, 100, 100, 1, false},
        {"below the listed score", true, 100, 99, 1, false},
        {"one point more", true, 100, 101, 1, true},
        {"a map outside 1 to 3", true, 100, 500, 4, false},
    };
    // An empty payload with result 0 is enough for the client to treat the upload as accepted.
    Answer(5014, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogicEndless::instance() = LogicEndless();
        Endless().pSelectedMapId(1);
        if (c.fetched) {
            Answer(5012, TopListRecord(1, c.listed, 7, {{kDevice, "Hero.me", c.listed, 7}}));
            const size_t before = Sent(5012);
            Endless().BeginGetMyInfo();
            // Waits for the list and for the end of the block, so the upload below doesn't meet a
            // request still in progress.
            ASSERT_TRUE(RunUntil([&] { return Endless().GetTopListData(1) && !Waiting(); }));
            EXPECT_EQ(Sent(5012), before + 1);
        }
        // Clears tips left by the fetch or by the case before, since the checks compare the whole
        // tip list.
        UISystem::pFloatTips().PopAllTips();
        auto* result = Page<UIPFinishMission>();
        result->hides = 0;
        // Set only after the fetch: map 4 has no list of its own, and the list fetched for map 1
        // must not let its score through.
        Endless().pSelectedMapId(c.map);
        Endless().pCurScore(c.score);
        Endless().pMyName();
        const size_t before = Sent(5014);
        Endless().BeginUploadScore();
        if (!c.sent) {
            // Three frames give a request sent against the rule the chance to show up; checking at
            // once would prove nothing.
            RunFor(0.3f);
            EXPECT_EQ(Sent(5014), before);
            EXPECT_TRUE(Tips().empty());
            continue;
        }
        EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetwork")});
        ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
        const auto frames = server.Peer().Frames();
        // The last frame is the upload, because the wait for its answer has just ended and nothing
        // else was asked in between.
        const netpeer::ScoreUpload upload = netpeer::ScoreUpload::Read(frames.back().frame.payload);
        ASSERT_TRUE(upload.ok);
        EXPECT_EQ(frames.back().frame.playerId, 4711u);
        EXPECT_EQ(upload.score, c.score);
        EXPECT_EQ(upload.mapId, 1u);
        EXPECT_EQ(upload.userId, kDevice);
        EXPECT_EQ(KivoUtility::StringEx::FromUnicodeByte(upload.name), Endless().pMyName());
        EXPECT_EQ(upload.heroId, 20001u) << "the archive's driver";
        EXPECT_EQ(upload.battleTime, 0u);
        // Recomputes the check value from the received fields and the salt, so it covers the
        // content of the upload and not just its arrival.
        EXPECT_TRUE(upload.VerifyMatches(kSalt));
        EXPECT_EQ(Tips(), std::vector<std::string>{Text("Endless.UploadScoreSuccess")});
        EXPECT_EQ(result->hides, 1);
        EXPECT_EQ(Endless().mUploadScoreBlockPageId, 0u);
        // The lists are stale now: the choose page asks again.
        const size_t lists = Sent(5012);
        Endless().BeginGetMyInfo();
        ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
        EXPECT_EQ(Sent(5012), lists + 1);
    }
}

// Only the client's salt changes, the server keeps the one from SetUp, so the check value no
// longer matches and the upload is refused. The finish page must then be shown again rather than
// hidden, so the player can retry.
TEST_F(EndlessNetTest, AnUploadWithAnotherSaltIsRefusedAndOffersTheButtonAgain) {
    NetSettings::instance().mScoreSalt = "anothersalt00000";
    Answer(5014, {});
    // A listed score of 10 lets the 50 below pass the client's own gate; otherwise nothing would
    // be sent and the refusal never reached.
    CacheTopList(10, true);
    auto* result = Page<UIPFinishMission>();
    Endless().pCurScore(50);
    Endless().BeginUploadScore();
    ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Endless.UploadScoreFail")});
    EXPECT_EQ(result->shows, 1);
    EXPECT_EQ(result->hides, 0);
    EXPECT_EQ(Endless().mUploadScoreBlockPageId, 0u);
    // The cached list stays fresh.
    auto* choose = Page<UIPEndlessChoose>();
    // The list is shown at once from the cache with no 5012 request, which shows that a refused
    // upload, unlike an accepted one, doesn't mark the lists stale.
    Endless().BeginGetMyInfo();
    EXPECT_EQ(choose->shown.size(), 1u);
    EXPECT_EQ(Sent(5012), 0u);
}

TEST_F(EndlessNetTest, AListYoungerThan180SecondsIsShownWithoutAsking) {
    Answer(5012, TopListRecord(1, 300, 2, {{"other", "Hero.A", 900, 1}, {kDevice, "Hero.me", 300, 2}}));
    auto* choose = Page<UIPEndlessChoose>();
    Endless().BeginGetMyInfo();
    EXPECT_TRUE(doNotEscape);
    ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
    EXPECT_FALSE(doNotEscape);
    EXPECT_TRUE(Tips().empty());
    ASSERT_EQ(choose->shown.size(), 1u);
    EXPECT_EQ(choose->shown[0]->mRank, 2u);
    EXPECT_EQ(choose->shown[0]->mTopList[0].mScore, 900u);

    // Moves the clock without a network tick. The list is now about 179 s old, below the limit, so
    // the page gets it a second time while the request count stays at 1.
    runtime.Step(179.0f);
    Endless().BeginGetMyInfo();
    EXPECT_EQ(choose->shown.size(), 2u);
    EXPECT_EQ(Sent(5012), 1u);
    // 179 + 1.5 = 180.5 s, just past the limit, so the next call asks the server again.
    runtime.Step(1.5f);
    Endless().BeginGetMyInfo();
    ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
    EXPECT_EQ(Sent(5012), 2u);
}

// Crosses three ways for a wait to fail with five operations, 15 runs in all. Each must release
// the block and show the time-out tip; what else happens depends on the operation's tag, and for
// the two list pages also on the kind of failure.
TEST_F(EndlessNetTest, ATimeOutAFailedConnectAndADisconnectEndTheWaitByItsTag) {
    enum class Path { TimeOut, ConnectFails, Disconnect };
    struct Op {
        const char* tag;
        uint32_t msgId;
        std::function<void()> run;
    };
    const Op ops[] = {
        {"my info", 5012, [] { Endless().BeginGetMyInfo(); }},
        {"ShowTopListPage", 5012, [] { Endless().ShowTopListPage(); }},
        {"ShowWinnersPage", 5013, [] { Endless().ShowWinnersPage(); }},
        {"BeginUploadScore", 5014, [] { Endless().BeginUploadScore(); }},
        {"BeginGetEndlessAward", 5015, [] { Endless().BeginGetEndlessAward(); }},
    };
    // Each run starts from a new logic object and sets its own port and answer, so the outcome
    // doesn't depend on the order of the runs.
    for (Path path : {Path::TimeOut, Path::ConnectFails, Path::Disconnect}) {
        for (const Op& op : ops) {
            SCOPED_TRACE(std::string(op.tag) + " path " + std::to_string(static_cast<int>(path)));
            LogicEndless::instance() = LogicEndless();
            Endless().pSelectedMapId(1);
            Endless().pCurScore(50);
            // The stale list makes the page requests go to the server, while its score of 10 still
            // lets the upload of 50 through.
            CacheTopList(10, false);
            // An unclaimed entry is needed for the award request; a claimed one would end it
            // before anything is sent.
            CacheWinners(false);
            NetCodeMgr::instance()->m_GSPort = path == Path::ConnectFails ? FakePeer::UnusedPort() : server.Port();
            // Time-out holds the answer back, disconnect closes on the request, and a failed
            // connect never gets as far as an answer.
            Answer(op.msgId, {}, 0, path == Path::TimeOut, path == Path::Disconnect);
            auto* list = Page<UIPEndlessTopList>();
            auto* winners = Page<UIPEndlessWinners>();
            auto* result = Page<UIPFinishMission>();
            list->shown.clear();
            winners->shown.clear();
            result->shows = 0;

            op.run();
            ASSERT_TRUE(Waiting());
            if (path == Path::TimeOut) {
                // 95 frames of 0.1 s stay under the 10 s limit and the ten after them cross it,
                // which pins the length from both sides.
                RunFor(9.5f);
                EXPECT_TRUE(Waiting()) << "the wait lasts 10 s";
                RunFor(1.0f);
            }
            // Returns at once after a time-out; the other two paths need real time for the
            // socket's result.
            ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
            EXPECT_EQ(UISystem::pUIBlockOP().pCount(), 0u);
            EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetworkTimeout")});
            EXPECT_FALSE(doNotEscape);
            const std::string tag = op.tag;
            const bool timeOut = path == Path::TimeOut;
            // Only a time-out opens the page, and it opens with a null list although a stale one
            // is cached. After a failed connect or a disconnect the page stays closed.
            EXPECT_EQ(list->shown.size(), timeOut && tag == "ShowTopListPage" ? 1u : 0u);
            EXPECT_EQ(winners->shown.size(), timeOut && tag == "ShowWinnersPage" ? 1u : 0u);
            for (const auto& shown : list->shown) EXPECT_EQ(shown, nullptr) << "opened empty";
            for (const auto& shown : winners->shown) EXPECT_EQ(shown, nullptr) << "opened empty";
            // The finish page comes back on all three paths, but only for the upload.
            EXPECT_EQ(result->shows, tag == "BeginUploadScore" ? 1 : 0);
            // A dead connection must be forgotten so that the next request opens a new one.
            if (path != Path::TimeOut) {
                EXPECT_EQ(Endless().mGSConnId, 0u);
            }
            UISystem::pFloatTips().PopAllTips();
        }
    }
}

// With the network reported as absent, the upload and the list page give up before sending. The
// score of 50 against a listed 10 would otherwise qualify, so reachability alone stops it.
TEST_F(EndlessNetTest, WithoutNetworkNothingIsSentAndThePagesOpenEmpty) {
    NetSettings::instance().mReachability = "never";
    CacheTopList(10, false);
    auto* result = Page<UIPFinishMission>();
    Endless().pCurScore(50);
    Endless().BeginUploadScore();
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.NotConnect")});
    EXPECT_EQ(result->shows, 1);
    Endless().ShowTopListPage();
    auto* list = UISystem::instance().GetUIPage<UIPEndlessTopList>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->pVisible());
    // The braces build a list of one null pointer: the page was opened exactly once, without data.
    EXPECT_EQ(list->shown, std::vector<std::shared_ptr<const G2C_TopList>>{nullptr});
    EXPECT_EQ(Endless().pPageState(), 2);
    EXPECT_FALSE(Waiting());
    RunFor(0.3f);
    // Checked after a few frames, so a request queued by mistake would have had time to arrive.
    EXPECT_TRUE(server.Peer().Frames().empty());
}

// Lets one wait time out with its answer held, starts a second wait for another message and only
// then releases the first answer. The late list must go into the cache without ending the second
// wait or opening its page again.
TEST_F(EndlessNetTest, ALateTopListDuringAWinnersWaitIsCachedAndLeavesTheWaitRunning) {
    Answer(5012, TopListRecord(1, 300, 2, {{kDevice, "Hero.me", 300, 2}}), 0, true);
    auto* list = Page<UIPEndlessTopList>();
    Endless().ShowTopListPage();
    // Past the 10 s limit, so the first wait ends and the page opens once with no list.
    RunFor(10.5f);
    ASSERT_FALSE(Waiting());
    ASSERT_EQ(list->shown.size(), 1u);

    Answer(5013, WinnerRecord(1, {{kDevice, "Hero.me", 300, 1}}), 0, true);
    auto* winners = Page<UIPEndlessWinners>();
    UISystem::pFloatTips().PopAllTips();
    Endless().ShowWinnersPage();
    // The late answer is released only after the server has the second request, so it surely
    // arrives during that wait.
    ASSERT_TRUE(RunUntil([&] { return Sent(5013) == 1; }));
    EXPECT_EQ(server.SendHeld(5012), 1u);
    ASSERT_TRUE(RunUntil([&] { return Endless().GetTopListData(1) != nullptr; }));
    EXPECT_EQ(Endless().GetTopListData(1)->mScore, 300u);
    EXPECT_TRUE(Waiting()) << "the winners wait goes on";
    EXPECT_TRUE(doNotEscape);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetwork")});
    // Still the one empty opening from the time-out; the late list didn't show the page again.
    EXPECT_EQ(list->shown.size(), 1u);
    EXPECT_TRUE(winners->shown.empty());

    EXPECT_EQ(server.SendHeld(5013), 1u);
    ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
    ASSERT_EQ(winners->shown.size(), 1u);
    ASSERT_NE(winners->shown[0], nullptr);
    EXPECT_EQ(winners->shown[0]->mWinnerList[0].mRanking, 1u);
    EXPECT_EQ(Endless().pPageState(), 3);
    EXPECT_TRUE(Endless().isAlreadyGetWinnerListData);
    EXPECT_FALSE(doNotEscape);
    EXPECT_TRUE(Tips().empty());
}

// Map 1 is selected, but the answer carries map 2. The list is filed under the id in the record,
// and the page receives that same object, as the pointer comparison shows.
TEST_F(EndlessNetTest, ATopListOfAnotherMapIsStoredAsThatMapAndShown) {
    Answer(5012, TopListRecord(2, 0, 0, {}));
    auto* list = Page<UIPEndlessTopList>();
    Endless().ShowTopListPage();
    ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
    EXPECT_EQ(Endless().GetTopListData(1), nullptr);
    ASSERT_NE(Endless().GetTopListData(2), nullptr);
    ASSERT_EQ(list->shown.size(), 1u);
    EXPECT_EQ(list->shown[0], Endless().GetTopListData(2));
    EXPECT_EQ(list->shown[0]->mTopList[0].mScore, 0u) << "an empty list";
}

TEST_F(EndlessNetTest, PrizeGoodsAreGrantedOnlyForKnownItemsWithCountsAboveZero) {
    struct Case {
        const char* what;
        int32_t result;
        std::vector<std::pair<uint32_t, int32_t>> goods;
        int32_t coins;
        int32_t diamonds;
        std::string popup;
    };
    const std::string title = Text("Endless.GetAwardTitle");
    const std::string body = TextSystem::instance().pGameText().GetData("Endless.GetAwardContent", std::string("Local prize"));
    // In the first case id 0 ends the list, so the 99 after it is never added and 500 coins and 10
    // diamonds remain. In the second only 10001 x 7 passes. The third has valid goods but a
    // nonzero result, so nothing is granted.
    const Case cases[] = {
        {"the list ends at id 0", 0, {{10001, 500}, {10002, 10}, {0, 0}, {10001, 99}}, 500, 10,
         "Reward " + title + " | " + body + " | 10001x500 | 10002x10"},
        {"unknown, zero and negative skipped", 0, {{99999, 5}, {10001, 0}, {10002, -3}, {10001, 7}}, 7, 0,
         "Reward " + title + " | " + body + " | 10001x7"},
        {"a refused claim", 5, {{10001, 1000}}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogicEndless::instance() = LogicEndless();
        Endless().pSelectedMapId(1);
        CacheWinners(false);
        calls.clear();
        UISystem::pFloatTips().PopAllTips();
        // Taken anew for each case, because the archive keeps the grants of the cases before.
        const uint32_t coins = PlayerArchiveMgr::instance().GetCoin();
        const uint32_t diamonds = PlayerArchiveMgr::instance().GetDiamond();
        Answer(5015, PrizeRecord("Local prize", c.goods), c.result);
        Endless().BeginGetEndlessAward();
        ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
        // The unsigned difference is cast to signed, so a balance that dropped would show as a
        // negative number.
        EXPECT_EQ(static_cast<int32_t>(PlayerArchiveMgr::instance().GetCoin() - coins), c.coins);
        EXPECT_EQ(static_cast<int32_t>(PlayerArchiveMgr::instance().GetDiamond() - diamonds), c.diamonds);
        if (c.popup.empty()) {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(Tips(), std::vector<std::string>{Text("GetTaskAward.Fail")});
            // After a refusal the entry stays unclaimed, so the player can try again.
            EXPECT_FALSE(Endless().GetWinnerData(1)->mWinnerList[0].GetIfGetAward());
        } else {
            // The comparison also fixes the order: the popup comes before the coin and diamond
            // display is refreshed.
            EXPECT_EQ(calls, (std::vector<std::string>{c.popup, "RefreshCoinDiamond"}));
            EXPECT_TRUE(Tips().empty());
            EXPECT_TRUE(Endless().GetWinnerData(1)->mWinnerList[0].GetIfGetAward());
        }
    }
}

// The claim times out while its answer is held, then the answer arrives with no wait running. The
// goods must still be granted, and the entry marked so that a second claim stops on the client.
TEST_F(EndlessNetTest, ALatePrizeIsStillGrantedAndAnAwardedEntryIsNotClaimedAgain) {
    CacheWinners(false);
    auto* winners = Page<UIPEndlessWinners>();
    Answer(5015, PrizeRecord("Local prize", {{10001, 1000}, {10002, 20}}), 0, true);
    const uint32_t coins = PlayerArchiveMgr::instance().GetCoin();
    Endless().BeginGetEndlessAward();
    RunFor(10.5f);
    ASSERT_FALSE(Waiting());
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetworkTimeout")});
    EXPECT_EQ(PlayerArchiveMgr::instance().GetCoin(), coins);

    EXPECT_EQ(server.SendHeld(5015), 1u);
    ASSERT_TRUE(RunUntil([&] { return PlayerArchiveMgr::instance().GetCoin() == coins + 1000; }));
    EXPECT_EQ(winners->awardLabels, std::vector<std::string>{Text("EndlessAward.Btn.HasGot")});
    EXPECT_TRUE(Endless().GetWinnerData(1)->mWinnerList[0].GetIfGetAward());

    Endless().BeginGetEndlessAward();
    EXPECT_FALSE(Waiting());
    RunFor(0.3f);
    // Still the single request from before: the claimed flag set by the late answer blocks the
    // second one.
    EXPECT_EQ(Sent(5015), 1u);
}

// Closes an idle connection from the server's side. The client must drop its connection id without
// showing a tip, and the next request that can't be served from the cache has to connect anew.
TEST_F(EndlessNetTest, TheServerClosingWhileNothingWaitsOnlyForgetsTheConnection) {
    Answer(5012, TopListRecord(1, 0, 0, {}));
    Endless().BeginGetMyInfo();
    ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
    ASSERT_NE(Endless().mGSConnId, 0u);
    // The argument counts connections from 1, so this is the one opened by the first request.
    server.Peer().WaitForConnection(1)->Close();
    ASSERT_TRUE(RunUntil([&] { return Endless().mGSConnId == 0; }));
    EXPECT_TRUE(Tips().empty());
    Endless().ShowTopListPage();  // the cache is fresh: no request
    EXPECT_FALSE(Waiting());
    // No winner list is cached, so this has to ask. No answer is scripted for it, and the test
    // only needs the request to arrive.
    Endless().ShowWinnersPage();
    ASSERT_TRUE(RunUntil([&] { return Sent(5013) == 1; }));
    EXPECT_NE(server.Peer().WaitForConnection(2), nullptr) << "a new connection";
}

// The last four characters are replaced one by one, and shorter ids are used whole. From the
// cases: 0 and a give K, 1 and b give L, 9 and j give X, while k, Z and the dash stay, so "kj90"
// becomes "kXXK".
TEST(EndlessName, IsHeroAndTheLastFourCharactersOfTheDeviceIdSubstituted) {
    const std::pair<const char*, const char*> cases[] = {
        {"0123456789abcdef", "Hero.MNPR"},
        {"a9", "Hero.KX"},
        {"beef", "Hero.LPPR"},
        {"xy-Z01", "Hero.-ZKL"},
        {"kj90", "Hero.kXXK"},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        SysParamMgr::instance().SetDeviceId(id);
        // A new object for each id, because the name is made on first use and then kept by the
        // object.
        LogicEndless endless;
        EXPECT_EQ(endless.pMyName(), name);
        SysParamMgr::instance().SetDeviceId("ffff");
        EXPECT_EQ(endless.pMyName(), name) << "made once";
    }
    // This test has no fixture to clean up, so the shared device id is cleared by hand.
    SysParamMgr::instance().SetDeviceId("");
}

}  // namespace endless_net_test
