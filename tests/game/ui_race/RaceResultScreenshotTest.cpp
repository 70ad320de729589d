// The pages after a race under Xvfb, over the map 1 road: the result page of a won mission (ribbon, rank
// badge, one star lit of three, the reward boxes, the buttons and the double offer) and of a lost one, and
// the card draw after a pick. The pictures stay in the build's pictures/ folder.
#include "RacePagesTestEnv.h"

#include <filesystem>

#include "game/race/ShippedTrack.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Instantiate.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "meta/MetaHooks.h"
#include "ui/UIBlockOP.h"
#include "ui_race/UIPFinishMission.h"
#include "ui_race/UIPRandomReward.h"
#include "ui_shop/UIPGetReward.h"

namespace race_pages_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector3;
using engine::testing::CountNear;
using engine::testing::Png;

class RaceResultScreenshotTest : public RacePagesTest {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        RacePagesTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig("CHS");
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        kivo::testing::LoadShippedTrack(1);
        ASSERT_FALSE(HasFatalFailure());
        LogicGame& game = LogicGame::instance();
        UseMission(4);
        game.ReadCheckPointList();
        ASSERT_GT(game.mCheckPointList.size(), 12u);
        // The chase camera a little above the road, looking along it.
        engine::GameObject* chase = engine::Instantiate("Camera/MainCamera");
        ASSERT_NE(chase, nullptr);
        objects.emplace_back(chase);
        const CheckPoint& from = *game.mCheckPointList[3];
        const CheckPoint& to = *game.mCheckPointList[10];
        chase->transform()->SetPosition(from.GetPoint() + Vector3::Up() * 3.0f);
        chase->transform()->SetRotation(engine::Quaternion::LookRotation(to.GetPoint() - chase->transform()->Position()));
        CameraMgr::instance().mMainCamera = engine::Handle<engine::Camera>(chase->GetComponent<engine::Camera>());
        AddRacer(NPC::DRIVER_PLAYER, from.GetPoint());
        game.mBattleMode = EBattleMode::MissionMode;
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        MetaHooks::Current() = MetaHooks();
        LogicGame::instance().mBattleMode = EBattleMode::None;
        LogicGame::instance().mStarCnt = 0;
        CameraMgr::instance().mMainCamera = {};
        RacePagesTest::TearDown();
    }
    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }
    UIPFinishMission* Result(uint8_t stars, int32_t rank) {
        LogicGame::instance().mStarCnt = stars;
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPFinishMission>("QyxUI/Page/");
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->AnimationShow();
        page->SetScoreDelay(1.0f, true, stars > 0, stars, rank, 35, 120, 0, 4, 6, 1, 0, 2);
        for (int k = 0; k < 300; ++k) Frame(0.02f);
        return page;
    }

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

const Color kGold(1.0f, 0.77f, 0.18f);
const Color kWhite = Color::White();

// One window for every picture: GPU copies of the sprites stay with the window that made them.
TEST_F(RaceResultScreenshotTest, TheResultPageOfAWinAndOfADefeatAndTheCardDrawAfterAPick) {
    UIPFinishMission* won = Result(1, 2);
    ASSERT_NE(won, nullptr);
    Png win = Shot("race_result_win.png");
    ASSERT_EQ(win.w, 1600);
    // The gold ribbon with its white word, the silver 2ND badge left of it.
    EXPECT_GT(CountNear(win, Rect(560, 580, 480, 120), kGold, 0.12f), 480 * 120 / 4);
    EXPECT_GT(CountNear(win, Rect(660, 600, 280, 80), kWhite, 0.1f), 800);
    EXPECT_GT(CountNear(win, Rect(312, 597, 176, 96), Color(0.77f, 0.81f, 0.87f), 0.1f), 1500);
    // One gold star, two dark ones.
    EXPECT_GT(CountNear(win, Rect(650, 400, 80, 80), kGold, 0.12f), 1500);
    EXPECT_LT(CountNear(win, Rect(760, 415, 80, 80), kGold, 0.2f), 50);
    EXPECT_LT(CountNear(win, Rect(870, 400, 80, 80), kGold, 0.2f), 50);
    // The buttons along the bottom: blue continue, green replay, orange next (kit buttons, their faces darkening
    // towards the lip); the orange double offer.
    EXPECT_GT(CountNear(win, Rect(360, 15, 240, 70), Color(0.25f, 0.55f, 0.92f), 0.08f), 240 * 70 / 4);
    EXPECT_GT(CountNear(win, Rect(680, 15, 240, 70), Color(0.24f, 0.68f, 0.29f), 0.08f), 240 * 70 / 4);
    EXPECT_GT(CountNear(win, Rect(1000, 15, 240, 70), Color(0.95f, 0.62f, 0.16f), 0.08f), 240 * 70 / 4);
    // A won race holds taps for 8.5 s while the card draw waits; the page under the wait stays as bright.
    const uint32_t wait = UISystem::pUIBlockOP().Begin(8.5f, nullptr);
    ASSERT_NE(wait, 0u);
    RunFor(0.5f);
    ASSERT_TRUE(UISystem::pUIBlockOP().IsBlock());
    Png waiting = Shot("race_result_win_waiting.png");
    EXPECT_LT(engine::testing::CountChanged(win, waiting, Rect(0, 0, 1600, 740)), 1600 * 740 / 100) << "not dimmed";
    UISystem::pUIBlockOP().End(wait);
    RunFor(0.3f);
    won->Hide();

    UIPFinishMission* lost = Result(0, 5);
    ASSERT_NE(lost, nullptr);
    Png lose = Shot("race_result_defeat.png");
    // The grey ribbon, no gold anywhere on the page, the defeat text in white.
    EXPECT_GT(CountNear(lose, Rect(560, 580, 480, 120), Color(0.47f, 0.53f, 0.63f), 0.1f), 480 * 120 / 4);
    EXPECT_LT(CountNear(lose, Rect(280, 90, 1040, 620), kGold, 0.1f), 200);
    EXPECT_GT(CountNear(lose, Rect(400, 310, 800, 60), kWhite, 0.1f), 1000);
    lost->Hide();

    // The same deal every run.
    engine::Random::InitState(7);
    auto* cards = UISystem::instance().CreateAndGetUIPage<UIPRandomReward>("QyxUI/Page/");
    ASSERT_NE(cards, nullptr);
    cards->AnimationShow();
    for (int k = 0; k < 20; ++k) Frame(0.02f);
    engine::PointerEventData data;
    cards->UIPointerClick(data, cards->pCard(4).mBG.Get());
    for (int k = 0; k < 30; ++k) Frame(0.02f);
    if (auto* popup = UISystem::instance().GetUIPage<UIPGetReward>()) popup->Hide();
    for (int k = 0; k < 10; ++k) Frame(0.02f);
    Png picked = Shot("race_card_draw.png");
    // The chosen card (bottom middle) shows its cream face in its frame; the others show their blue backs
    // or, turned, their faces.
    EXPECT_GT(CountNear(picked, Rect(700, 130, 200, 80), Color(0.98f, 0.96f, 0.89f), 0.06f), 200 * 80 / 4);
    EXPECT_GT(CountNear(picked, Rect(420, 400, 160, 200), Color(0.28f, 0.70f, 1.0f), 0.12f) +
                  CountNear(picked, Rect(420, 400, 160, 200), Color(0.98f, 0.96f, 0.89f), 0.06f),
              160 * 200 / 5);
}

}  // namespace
}  // namespace race_pages_test
