#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/Common.h"
#include "net/DNSResolver.h"
#include "net/NetCodeMgr.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "race/LogicEndless.h"
#include "race/RaceMetaServices.h"
#include "tests/game/race/EndlessPages.h"
#include "tests/game/race/RaceTestEnv.h"
#include "tools/localserver/support/ServerProcess.h"

// The endless leaderboards of several games against the local server as a child process on free ports. Each
// game is this process's network client over a data folder of its own (its device id and player id),
// started, run and quit one at a time.
namespace endless_local_server_test {

using namespace endless_pages;
using localserver::testing::ServerProcess;
using race_test::Text;

constexpr const char* kSalt = "e2esalt000000007";
constexpr const char* kOtherSalt = "othersalt0000009";

class EndlessAgainstLocalServer : public race_test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        AddPages(templates);
        NetSettings& settings = NetSettings::instance();
        mOldSettings = settings;
        settings.mReachability = "always";
        settings.mScoreSalt = kSalt;
        settings.mDirHost = "127.0.0.1";
        settings.mDirFallback = "127.0.0.1";
        DNSResolver::CURR_FRAME = -1;
        NetMgr::instance().DoInit();
        RaceMetaServices::Current().showReward = [this](const std::string&, const std::string&,
                                                        const std::vector<RaceMetaServices::RewardItem>& items) {
            calls.push_back("Reward of " + std::to_string(items.size()));
        };
    }
    void TearDown() override {
        QuitGame();
        RaceMetaServices::Reset();
        NetMgr::instance().DoDestroy();
        NetSettings::instance() = mOldSettings;
        engine::PreferenceStore::SetLocation({});
        KivoUtility::Common::IMEICode.clear();
        SysParamMgr::instance().SetDeviceId("");
        RaceTest::TearDown();
    }

    static LogicEndless& Endless() { return LogicEndless::instance(); }
    static bool Waiting() { return Endless().mBlockPageId != 0; }

    /// Frames with network ticks until the condition holds or 20 s of wall time pass; whether it held. The
    /// frames keep the wall clock's pace, so the game's request time-outs never run out before a slow reply.
    bool RunUntil(const std::function<bool()>& done) {
        const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(race_test::kDt));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            const auto start = std::chrono::steady_clock::now();
            if (start > until) return false;
            Frame();
            NetMgr::instance().DoUpdate(race_test::kDt);
            std::this_thread::sleep_until(start + frame);
        }
        return true;
    }
    /// Starts the game of the data folder against the server's directory and runs its start-up exchange; the
    /// player id the server gave or confirmed.
    uint32_t StartGame(const std::filesystem::path& folder, uint16_t dirPort) {
        QuitGame();
        engine::PreferenceStore::SetLocation(folder / "preferences.db");
        KivoUtility::Common::IMEICode.clear();
        SysParamMgr::instance().SetDeviceId("");
        NetSettings::instance().mDirPort = dirPort;
        NetCodeMgr::Init();
        LogicEndless::instance() = LogicEndless();
        Endless().pSelectedMapId(1);
        Endless().pMyName();
        const bool started = RunUntil([] {
            const NetCodeMgr* codes = NetCodeMgr::instance();
            return codes && codes->pGSAddr() && !codes->m_SwitchValueNumbers.empty();
        });
        EXPECT_TRUE(started) << "no switch reply";
        return started ? NetCodeMgr::instance()->pPlayerId() : 0;
    }
    void QuitGame() {
        if (Endless().mGSConnId != 0) NetMgr::instance().DisConn(Endless().mGSConnId);
        LogicEndless::instance() = LogicEndless();
        if (NetCodeMgr* codes = NetCodeMgr::instance()) engine::GameObject::DestroyImmediate(codes->gameObject());
        UISystem::pFloatTips().PopAllTips();
    }
    /// The player's top list of map 1 as the choose page asks for it.
    std::shared_ptr<G2C_TopList> FetchTopList() {
        Endless().BeginGetMyInfo();
        EXPECT_TRUE(RunUntil([] { return !Waiting(); }));
        return Endless().GetTopListData(1);
    }
    std::shared_ptr<G2C_EndlessWinnerList> FetchWinners() {
        Endless().ShowWinnersPage();
        EXPECT_TRUE(RunUntil([] { return !Waiting(); }));
        return Endless().GetWinnerData(1);
    }
    /// Uploads the score after a look at the top list; the tip it ended with.
    std::string Upload(uint32_t score) {
        FetchTopList();
        UISystem::pFloatTips().PopAllTips();
        Endless().pCurScore(score);
        Endless().BeginUploadScore();
        EXPECT_TRUE(Waiting()) << "nothing sent";
        EXPECT_TRUE(RunUntil([] { return !Waiting(); }));
        const std::vector<std::string> tips = Tips();
        return tips.empty() ? std::string() : tips.back();
    }

private:
    NetSettings mOldSettings;
};

TEST_F(EndlessAgainstLocalServer, TwoGamesRankEachOtherAndTheWinnersPrizeIsGrantedOnce) {
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path a = folder.Path() / "a";
    const std::filesystem::path b = folder.Path() / "b";
    const std::filesystem::path c = folder.Path() / "c";
    const std::filesystem::path db = folder.Path() / "server.db";
    const std::vector<std::string> serverArgs{"--set", std::string("net.score_salt=") + kSalt};
    engine::LogCapture gameLog;
    std::string serverLog;
    std::string nameA;
    std::string nameB;
    {
        ServerProcess server(db, serverArgs);
        ASSERT_TRUE(server.Serving()) << server.Process().Output();
        EXPECT_EQ(StartGame(a, server.DirPort()), 1000u);
        nameA = Endless().pMyName();
        EXPECT_EQ(Upload(500), Text("Endless.UploadScoreSuccess"));
        EXPECT_EQ(StartGame(b, server.DirPort()), 1001u);
        nameB = Endless().pMyName();
        EXPECT_EQ(Upload(800), Text("Endless.UploadScoreSuccess"));
        serverLog += server.Stop().output;
    }

    ServerProcess server(db, serverArgs);
    ASSERT_TRUE(server.Serving()) << server.Process().Output();
    // After a restart of the server and the games both scores stand in order, with each asker's rank.
    const std::tuple<std::filesystem::path, uint32_t, uint32_t, uint32_t> askers[] = {{a, 1000, 2, 500}, {b, 1001, 1, 800}};
    for (const auto& [data, playerId, rank, score] : askers) {
        SCOPED_TRACE(playerId);
        EXPECT_EQ(StartGame(data, server.DirPort()), playerId);
        const auto list = FetchTopList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->mRank, rank);
        EXPECT_EQ(list->mScore, score);
        EXPECT_EQ(list->mTopList[0].GetName(), nameB);
        EXPECT_EQ(list->mTopList[0].mScore, 800u);
        EXPECT_EQ(list->mTopList[0].mRanking, 1u);
        EXPECT_EQ(list->mTopList[1].GetName(), nameA);
        EXPECT_EQ(list->mTopList[1].mScore, 500u);
        EXPECT_EQ(list->mTopList[1].mRanking, 2u);
        EXPECT_EQ(list->mTopList[2].mScore, 0u);
    }

    // Game b is the map's winner: the winners hold both, and its claim pays rank 1's prize.
    const auto winners = FetchWinners();
    ASSERT_NE(winners, nullptr);
    EXPECT_EQ(winners->mWinnerList[0].GetName(), nameB);
    EXPECT_EQ(winners->mWinnerList[1].GetName(), nameA);
    EXPECT_EQ(winners->mWinnerList[2].mRanking, 0u);
    ASSERT_NE(winners->GetMyWinnerUnit(), nullptr);
    EXPECT_FALSE(winners->GetMyWinnerUnit()->GetIfGetAward());
    const uint32_t coins = PlayerArchiveMgr::instance().GetCoin();
    const uint32_t diamonds = PlayerArchiveMgr::instance().GetDiamond();
    Endless().BeginGetEndlessAward();
    ASSERT_TRUE(RunUntil([] { return !Waiting(); }));
    EXPECT_EQ(PlayerArchiveMgr::instance().GetCoin(), coins + 1000);
    EXPECT_EQ(PlayerArchiveMgr::instance().GetDiamond(), diamonds + 20);
    EXPECT_EQ(calls.back(), "Reward of 2");

    // Started again, game b finds its entry awarded and sends no claim.
    EXPECT_EQ(StartGame(b, server.DirPort()), 1001u);
    const auto again = FetchWinners();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->GetMyWinnerUnit(), nullptr);
    EXPECT_TRUE(again->GetMyWinnerUnit()->GetIfGetAward());
    Endless().BeginGetEndlessAward();
    EXPECT_FALSE(Waiting());

    // A game with another salt is refused.
    NetSettings::instance().mScoreSalt = kOtherSalt;
    EXPECT_EQ(StartGame(c, server.DirPort()), 1002u);
    EXPECT_EQ(Upload(300), Text("Endless.UploadScoreFail"));
    QuitGame();
    serverLog += server.Stop().output;

    size_t claims = 0;
    for (size_t at = serverLog.find("5015 prize claim"); at != std::string::npos; at = serverLog.find("5015 prize claim", at + 1))
        ++claims;
    EXPECT_EQ(claims, 1u) << serverLog;
    EXPECT_NE(serverLog.find("check value does not match"), std::string::npos) << serverLog;
    for (const char* salt : {kSalt, kOtherSalt}) {
        EXPECT_EQ(serverLog.find(salt), std::string::npos);
        for (const auto& line : gameLog.Entries()) EXPECT_EQ(line.text.find(salt), std::string::npos) << line.text;
    }
}

}  // namespace endless_local_server_test
