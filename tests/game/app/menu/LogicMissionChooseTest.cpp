/*
 * Drives the mission-choose logic through the menu fixture: starting a race from a mission,
 * jumping from the mission map to other screens, and offering the mission unlock for sale. The
 * jump tests check what the call changes at once, then run 0.35 s of frames and check what the
 * delayed part has done. The unlock test replaces the offer page's data hook with a lambda that
 * keeps the texts and the price. The game data and the state manager are singletons, so passes of
 * one loop share them and what one case leaves behind is there for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/state/GSBlank.h"
#include "data/config/MissionCfg.h"
#include "game/app/menu/MenuTestFixture.h"
#include "race/LogicGame.h"

namespace {

using MissionChooseTest = MenuTest;

// A mission of its own: the scene, race mode, laps and the offer's fields.
ItemInfoPtr Mission(const std::string& scene, uint32_t chapter = 2, uint32_t showId = 5, bool boss = false,
                    uint32_t stars = 0) {
    auto cfg = std::make_shared<MissionCfg>();
    cfg->pSceneName(scene);
    // The mode goes in as text, and the race test expects it back as ERaceMode::TaoTaiSaiMode, so
    // this string and that enum value belong together.
    cfg->pRaceModeString("TaoTaiSai");
    cfg->pTotalLap(3);
    cfg->pChapterID(chapter);
    cfg->pMissionShowId(showId);
    cfg->pIsBoss(boss);
    cfg->pNeedStarCnt(stars);
    // Each call makes a new item although the id is 15 every time, so two missions can be told
    // apart by pointer but not by id.
    auto item = std::make_shared<ItemInfo>();
    item->mItemId = 15;
    item->mType = EItemType::Mission;
    item->missionCfg = cfg;
    return item;
}

TEST_F(MissionChooseTest, ARaceTakesTheMissionAtOnceAndItsTrackAfterTheBlock) {
    struct Case {
        std::string scene;
        std::string checkPoints;
        int32_t mapId;
    };
    // The order counts: OtherScene expects map 5 only because shouji05 ran just before it. With
    // shouji04 last, the same call would leave map 4.
    const std::vector<Case> cases = {
        {"shouji01", "CheckPoints/Map01_CheckPoint", 1}, {"shouji02", "CheckPoints/Map02_CheckPoint", 2},
        {"shouji03", "CheckPoints/Map03_CheckPoint", 3}, {"shouji04", "CheckPoints/Map04_CheckPoint", 4},
        {"shouji05", "CheckPoints/Map05_CheckPoint", 5},
        // Another scene keeps the track of the race before.
        {"OtherScene", "CheckPoints/Map05_CheckPoint", 5},
    };
    MainObj* main = BackKeyMainObj();
    LogicGame& game = LogicGame::instance();
    for (const Case& c : cases) {
        GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
        // Mode and laps are cleared so that the values seen after the block must come from this
        // pass. The track path and map id are not cleared, because the OtherScene case reads what
        // the pass before left in them.
        game.mRaceMode = ERaceMode::None;
        game.mTotalLap = 0;
        ItemInfoPtr mission = Mission(c.scene);
        LogicMissionChoose::instance().AnimationJumpToMissionBattle(mission);
        // Comparing shared pointers compares addresses, so this asks for the very item passed in
        // and not an equal copy.
        EXPECT_EQ(game.mCurMissionInfo, mission) << c.scene;
        EXPECT_TRUE(main->pDoNotEscape()) << c.scene;
        EXPECT_EQ(game.mTotalLap, 0) << "the rest waits for the block";
        // The run has to outlast the block. If the delay grew beyond 0.35 s, the escape flag would
        // still be set and the lap count still 0 below.
        Run(0.35f);
        EXPECT_FALSE(main->pDoNotEscape()) << c.scene;
        EXPECT_EQ(game.mRaceMode, ERaceMode::TaoTaiSaiMode) << c.scene;
        EXPECT_EQ(game.mTotalLap, 3) << c.scene;
        EXPECT_EQ(game.mCPPrefabPath, c.checkPoints) << c.scene;
        EXPECT_EQ(game.mMapId, c.mapId) << c.scene;
        // The race state is entered once the scene is loaded behind the loading page (a scene that does not
        // exist fails there and goes back to the menu).
        auto* blank = static_cast<GSBlank*>(GameStateMgr::instance().GetGameState("GSBlank"));
        if (c.scene != "OtherScene") {
            EXPECT_EQ(CurrentState(), "GSBlank") << c.scene;
            EXPECT_EQ(blank->mDstGSName, "GSRace") << c.scene;
            EXPECT_EQ(blank->mDstSceneName, c.scene) << c.scene;
        }
        // The scene switch begun in this pass is ended here, so it does not run on into the next
        // case.
        SceneMgr::instance().DoTerminate();
    }
    // The game singleton outlives the test and would otherwise keep the last mission alive.
    game.mCurMissionInfo.reset();
}

TEST_F(MissionChooseTest, TheJumpsFromTheMissionMapGoToTheirScreens) {
    using Jump = void (LogicMissionChoose::*)();
    const std::vector<std::pair<Jump, std::string>> jumps = {
        {&LogicMissionChoose::AnimationJumpToMainMenu, "GSMainMenu"},
        {&LogicMissionChoose::AnimationJumpToGunChoose, "GSGunChoose"},
        {&LogicMissionChoose::AnimationJumpToCharChoose, "GSCharacterChoose"},
        {&LogicMissionChoose::AnimationJumpToPetChoose, "GSPet"},
    };
    MainObj* main = BackKeyMainObj();
    UseStandInPages({"UIPMissionChoose", "UIPMainTop", "UIPMissionInfo"});
    for (const auto& [jump, target] : jumps) {
        GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
        // The jump of the pass before hid these pages, so they are shown again each time;
        // otherwise the hidden check would hold without the jump doing anything.
        std::vector<UIPageCore*> pages = {ShowStandIn("UIPMissionChoose"), ShowStandIn("UIPMainTop"),
                                          ShowStandIn("UIPMissionInfo")};
        (LogicMissionChoose::instance().*jump)();
        // Checked before any frame has run: hiding the pages is part of the call itself, while the
        // target state is looked at only after the delay.
        for (UIPageCore* page : pages) EXPECT_FALSE(page->pVisible()) << target;
        EXPECT_TRUE(main->pDoNotEscape());
        Run(0.35f);
        EXPECT_FALSE(main->pDoNotEscape());
        EXPECT_EQ(CurrentState(), target);
    }
}

TEST_F(MissionChooseTest, TheUnlockOfferNamesTheMissionAndWhatUnlocksIt) {
    struct Case {
        ItemInfoPtr mission;
        std::string title;
        std::string reason;
    };
    // All three use the same scene, so the texts differ only by chapter, show id, boss flag and
    // stars. Show id 5 of chapter 2 gives "2-5" with the first tip, show id 1 gives the second
    // tip, and the boss mission gets its own tip with the 24 stars filled in.
    const std::vector<Case> cases = {
        {Mission("shouji01", 2, 5), "Unlock Mission 2-5", Text("Mission.UnlockTip1")},
        {Mission("shouji01", 3, 1), "Unlock Mission 3-1", Text("Mission.UnlockTip2")},
        {Mission("shouji01", 1, 10, true, 24), "Unlock Mission 1-10",
         TextSystem::instance().pGameText().GetData("Mission.UnlockBossTip", 24u)},
    };
    struct Offer {
        std::string title, freeDesc, payDesc, button;
        uint32_t price;
    };
    std::vector<Offer> offers;
    // The lambda refers to a local vector, so this hook must not be called after the test body has
    // returned.
    MetaHooks::Current().mUIPUnlockAllMissionBuySetData = [&offers](const std::string& title, const std::string& freeDesc,
                                                                    const std::string& payDesc, uint32_t price,
                                                                    const std::string& button) {
        // The hook passes the price before the button text, while Offer has the button first,
        // hence the changed order.
        offers.push_back({title, freeDesc, payDesc, button, price});
    };
    // No mission means no offer: the call has to return without reaching the hook.
    LogicMissionChoose::instance().ShowBuyMissionUnlock(nullptr);
    EXPECT_TRUE(offers.empty());
    for (const Case& c : cases) {
        offers.clear();
        LogicMissionChoose::instance().ShowBuyMissionUnlock(c.mission);
        // Stops the test here when nothing was offered, since the lines below read offers[0].
        ASSERT_EQ(offers.size(), 1u) << c.title;
        EXPECT_EQ(offers[0].title, c.title);
        EXPECT_EQ(offers[0].freeDesc, Text("UnlockAllMission.Buy.FreeDesc") + c.reason) << c.title;
        EXPECT_EQ(offers[0].payDesc, Text("UnlockAllMission.Buy.PayDesc"));
        EXPECT_EQ(offers[0].button, Text("UnlockAllMission.Buy.BuyBtnTxt"));
        EXPECT_EQ(offers[0].price, 500u);
        UIPageCore* page = UISystem::instance().GetUIPage("UIPUnlockAllMissionBuy");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->pVisible());
    }
    // The expected boss text comes from the same text lookup as the real one, so the two would
    // match even if the number were missing from both. This makes sure 24 really is in it.
    EXPECT_NE(cases[2].reason.find("24"), std::string::npos);
}

}  // namespace
