/*
 * Checks what the network code learns from the shell, and what it orders there, through
 * AppNetCodeServices. The service reads KivoGame, the guide manager and the state manager at each
 * call, so the tests change those objects and ask the same service again. Server replies go the
 * other way, into AdsMgr and the online award table, which the archive hooks then read. The order
 * matters: before the game object, ad manager or award table exists, the calls must give neutral
 * answers or do nothing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdsMgr.h"
#include "app/AppMetaHooks.h"
#include "app/AppNetCodeServices.h"
#include "app/KivoGame.h"
#include "app/state/GameStateMgr.h"
#include "data/archive/ArchiveHooks.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "meta/LogicOnlineAward.h"
#include "meta/MetaHooks.h"
#include "meta/NewbieGuideMgr.h"
#include "race/RaceMetaServices.h"

// The start-up exchange sees the shell's counters, rating answer and state through the installed services.
TEST(AppNetCodeServices, CountersRatingAndStateComeFromTheShell) {
    engine::Runtime runtime;
    // The process id keeps test processes running side by side out of each other's store.
    auto folder = std::filesystem::temp_directory_path() / ("kivo_netcode_services_" + std::to_string(::getpid()));
    // Set before KivoGame is created, so its counters are read from this folder and not from the
    // player's save.
    engine::PreferenceStore::SetLocation(folder / "preferences.db");
    AppNetCodeServices services;
    EXPECT_EQ(services.GetPlayCounters().mPlayCount, 0);  // no KivoGame yet
    KivoGame::DoInit();
    KivoGame* game = KivoGame::instance();
    ASSERT_NE(game, nullptr);
    // Three different values, so a counter copied into the wrong field would show.
    game->m_ReviveAdCount = 1;
    game->m_FacebookAdShowCount = 7;
    game->m_EnterGameCount = 10;
    // A dislike still counts as having rated: mIsRate becomes true while mIsRateLike stays false.
    game->RateUnlike();
    NetCodeServices::PlayCounters counters = services.GetPlayCounters();
    EXPECT_EQ(counters.mReviveAdCount, 1);
    EXPECT_EQ(counters.mFacebookAdShowCount, 7);
    EXPECT_EQ(counters.mEnterGameCount, 10);
    EXPECT_TRUE(counters.mIsRate);
    EXPECT_FALSE(counters.mIsRateLike);
    EXPECT_FALSE(services.IsBootPageVisible());  // no main object
    // A running guide holds the video ads back.
    EXPECT_FALSE(services.IsNewbieGuiding());
    NewbieGuideMgr::Init();
    EXPECT_TRUE(services.IsNewbieGuiding());
    NewbieGuideMgr::DoDestroy();
    EXPECT_FALSE(services.IsNewbieGuiding());

    GameStateMgr& states = GameStateMgr::instance();
    states.DoTerminate();
    // With no current state the name is empty, so the caller needs no special case during
    // start-up.
    EXPECT_EQ(services.GetTopGameStateName(), "");
    states.RegisterState(std::make_unique<GSBase>("GSMainMenu"));
    states.ChangeToGameState("GSMainMenu");
    runtime.Step(0.016f);
    EXPECT_EQ(services.GetTopGameStateName(), "GSMainMenu");
    states.DoTerminate();
    // The store leaves the folder before the folder is deleted.
    engine::PreferenceStore::SetLocation({});
    std::filesystem::remove_all(folder);
}

// The switch reply's ad steps reach the ad glue: the ids while its networks wait, then their start.
TEST(AppNetCodeServices, TheReplysAdIdsAndStartGoToTheAdGlue) {
    engine::Runtime runtime;
    AppNetCodeServices services;
    services.InitAdsSDK();  // no manager yet: nothing
    AdsMgr::Init();
    // The ids are kept in static members of AdsMgr. They are handed over before InitAdsSDK,
    // because the networks start with the ids set by then.
    services.SetAdIds("game", "banner", "inter", "rewarded");
    EXPECT_EQ(AdsMgr::VidnetGameId, "game");
    EXPECT_EQ(AdsMgr::AdmobBannerAdUnitId, "banner");
    EXPECT_EQ(AdsMgr::AdmobInterstitialAdUnitId, "inter");
    EXPECT_EQ(AdsMgr::AdmobRewardedAdUnitId, "rewarded");
    services.InitAdsSDK();
    EXPECT_TRUE(AdsMgr::instance()->inited);
}

TEST(AppNetCodeServices, TheSwitchReplyBuildsTheOnlineAwardsAndTheRaceReadsTheSwitches) {
    // A fresh value replaces the shared one, so a table built by an earlier test cannot make the
    // check before the reply fail.
    LogicOnlineAward::instance() = LogicOnlineAward();
    AppMetaHooks::Install();
    ArchiveHooks& archive = ArchiveHooks::Current();
    EXPECT_EQ(archive.mOnlineAwardFirstInterval(), std::nullopt) << "no table before the reply";
    AppNetCodeServices().BeginGetOnlineAwardList();
    // The table is ready when the call above returns; no frame is run. The first award then has an
    // interval of 60.
    EXPECT_EQ(archive.mOnlineAwardFirstInterval(), 60);
    RaceMetaServices& race = RaceMetaServices::Current();
    EXPECT_FALSE(race.showLuckyChest()) << "no start-up exchange, no lucky chest";
    EXPECT_FALSE(race.showPet());
    EXPECT_FALSE(race.endlessBtnShow());
    // The three tables are global, so each is put back to its empty form for the tests that
    // follow.
    ArchiveHooks::Current() = {};
    MetaHooks::Current() = MetaHooks();
    RaceMetaServices::Reset();
}
