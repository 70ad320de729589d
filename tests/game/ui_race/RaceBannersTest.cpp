// The mode tip card, the combo banner and the finish banner.
#include "RacePagesTestEnv.h"

#include "race/IComboBanner.h"
#include "race/IFinishTip.h"
#include "race/IMissionTip.h"
#include "ui_race/UIPCombo.h"
#include "ui_race/UIPFinishTip.h"
#include "ui_race/UIPMissionTip.h"

namespace race_pages_test {
namespace {

using RaceBannersTest = RacePagesTest;

/// The tip card as the race opens it: by class name, with its step, shown with its animation.
UIPageCore* OpenMissionTip(std::vector<std::string>& calls) {
    // The page comes back as a plain UIPageCore, so the cast to IMissionTip is what gives access
    // to the hide step. A failed cast is recorded with EXPECT and gives null, since ASSERT cannot
    // be used in a function that returns a value; callers therefore check the result themselves.
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPMissionTip");
    auto* tip = dynamic_cast<IMissionTip*>(page);
    EXPECT_NE(tip, nullptr);
    if (!tip) return nullptr;
    // The step holds calls by reference, so the vector has to outlive the page.
    tip->pHideFun([&calls] {
        calls.push_back("Show321GO");
        return 1;
    });
    page->AnimationShow();
    return page;
}

TEST_F(RaceBannersTest, TheTipCardShowsThePanelOfTheMode) {
    const char* panels[] = {"JingSuTips", "TaoTaiTips", "DuiKangTips", "XianShiTips", "TiaoZhanTips"};
    struct Case {
        ERaceMode mode;
        const char* panel;
    };
    // The None row pairs with an empty name that equals no entry of panels, so all five must be
    // hidden. For TaoTaiSaiMode the comparison is true for TaoTaiTips alone and false for the
    // other four.
    const Case cases[] = {{ERaceMode::JingSuSaiMode, "JingSuTips"}, {ERaceMode::TaoTaiSaiMode, "TaoTaiTips"},
                          {ERaceMode::DuiKangSaiMode, "DuiKangTips"}, {ERaceMode::XianShiSaiMode, "XianShiTips"},
                          {ERaceMode::TiaoZhanSaiMode, "TiaoZhanTips"}, {ERaceMode::None, ""}};
    for (const Case& c : cases) {
        // The mode has to be set before the card opens, because OpenMissionTip passes none to the
        // page.
        LogicGame::instance().mRaceMode = c.mode;
        UIPageCore* page = OpenMissionTip(calls);
        ASSERT_NE(page, nullptr);
        for (const char* panel : panels) EXPECT_EQ(Shown(page, panel), std::string(panel) == c.panel) << panel;
        EXPECT_FALSE(Shown(page, "FirstTip"));
        EXPECT_FALSE(Shown(page, "ImgEnemyBG"));
        // Each card is deleted and given a frame, so the next mode does not meet the panels of
        // this one.
        UISystem::instance().DeleteUIPage(page);
        Frame();
    }
}

TEST_F(RaceBannersTest, GoHidesTheCardStartsTheCountdownAndTheNextOpeningIsFresh) {
    // The second pass needs a new page with its own hide step. Exactly one Show321GO in each pass
    // shows that the step of the first card does not fire again.
    for (ERaceMode mode : {ERaceMode::TiaoZhanSaiMode, ERaceMode::None}) {
        LogicGame::instance().mRaceMode = mode;
        UIPageCore* page = OpenMissionTip(calls);
        ASSERT_NE(page, nullptr);
        RunFor(0.3f);
        Click(static_cast<UIPMissionTip*>(page)->pBtnGo());
        // The hide animation runs first.
        EXPECT_TRUE(Take().empty());
        RunFor(0.3f);
        EXPECT_EQ(Take(), std::vector<std::string>{"Show321GO"});
        // The lookup waits one more frame: the page must be gone by then, not at the very moment
        // the step runs.
        Frame();
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPMissionTip>(), nullptr);
    }
}

// Here ShowTip is called directly and no hide step is ever set, which the closing check relies on.
TEST_F(RaceBannersTest, TheNewRivalFormIsBuiltButDormant) {
    UIPMissionTip* page = UISystem::instance().CreateAndGetUIPage<UIPMissionTip>("QyxUI/Page/");
    ASSERT_NE(page, nullptr);
    page->Show();
    page->ShowTip(true, std::nullopt, 0);
    EXPECT_TRUE(Shown(page, "FirstTip"));
    EXPECT_FALSE(Shown(page, "ImgEnemyBG"));
    EXPECT_EQ(TextAt(page, "ImgBG/TxtTitle"), Text("MissionTips.Title.FirstGame"));

    // Dropping the first-game flag alone does not hide FirstTip; the panels swap only once a rival
    // is named.
    page->ShowTip(false, std::nullopt, 0);
    EXPECT_FALSE(page->pFirstGame());
    EXPECT_TRUE(Shown(page, "FirstTip"));

    page->ShowTip(false, std::string("BOSS1"), 2);
    EXPECT_TRUE(Shown(page, "ImgEnemyBG"));
    EXPECT_FALSE(Shown(page, "FirstTip"));
    EXPECT_EQ(TextAt(page, "ImgBG/TxtTitle"), Text("MissionTips.Title.NewEnemy"));
    EXPECT_EQ(SpriteAt(page, "ImgEnemyBG/Name/EnemyPic"), "boss");
    ASSERT_NE(page->pEnemyObj(), nullptr);
    ASSERT_NE(page->pEnemyObj1(), nullptr);
    EXPECT_NEAR(page->pEnemyObj()->transform()->LocalScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(page->pEnemyObj1()->transform()->LocalPosition().z, -0.6f, 1e-5f);
    ASSERT_TRUE(page->pRenderTextureUnit());
    EXPECT_EQ(page->pRenderTextureUnit()->rt->Width(), 512);
    // The image must show the very texture the page holds, not merely one of the same size.
    EXPECT_EQ(Ctrl<engine::RawImage>(page, "ImgEnemyBG/PlayerRawImage")->GetTexture(), page->pRenderTextureUnit()->rt);

    // A second rival on the open page replaces the first: the picture goes from boss to xiaoguai
    // and the scale from 0.5 to 0.9.
    page->ShowTip(false, std::string("KGA"), 1);
    EXPECT_EQ(SpriteAt(page, "ImgEnemyBG/Name/EnemyPic"), "xiaoguai");
    EXPECT_NEAR(page->pEnemyObj()->transform()->LocalScale().x, 0.9f, 1e-5f);
    // Closing without a step starts nothing and leaves nothing behind.
    engine::Handle<engine::GameObject> stage(page->pEnemyPos());
    // The handle was taken beforehand because the page may not be used once it is gone; it turns
    // false when the stage object is destroyed.
    page->Hide();
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(stage);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMissionTip>(), nullptr);
}

TEST_F(RaceBannersTest, TheComboBannerShowsTheNameAloneThenTheCount) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPCombo");
    auto* combo = dynamic_cast<IComboBanner*>(page);
    ASSERT_NE(combo, nullptr);
    // No Show call comes before this: ShowAction makes the page visible by itself.
    combo->ShowAction("Drift");
    EXPECT_TRUE(page->pVisible());
    EXPECT_EQ(TextAt(page, "TxtComboName"), "Drift");
    EXPECT_FALSE(Shown(page, "TxtNumber"));
    EXPECT_FALSE(Shown(page, "Image"));
    RunFor(0.5f);

    // A count of 1 is displayed too, so the number is hidden only for a plain action.
    combo->ShowCombo("Nitro", 1);
    EXPECT_EQ(TextAt(page, "TxtComboName"), "Nitro");
    EXPECT_TRUE(Shown(page, "TxtNumber"));
    EXPECT_TRUE(Shown(page, "Image"));
    EXPECT_EQ(TextAt(page, "TxtNumber"), "1");
    // Each action pops the banner again.
    Frame();
    EXPECT_LT(page->GetChildCtrl("")->LocalScale().x, 1.0f + 0.4f);
    // A banner at rest has scale 1 and would fail here, so this proves the pop is under way one
    // frame after the call.
    EXPECT_GT(page->GetChildCtrl("")->LocalScale().x, 1.0f);
    combo->ShowCombo("Overtake", 2);
    EXPECT_EQ(TextAt(page, "TxtNumber"), "2");
    page->Hide();
    EXPECT_FALSE(page->pVisible());
}

TEST_F(RaceBannersTest, TheFinishBannerShowsItsOwnResultForThreeSeconds) {
    // The second pass meets the page the first left behind with Win showing, so the two hidden
    // checks after Show also prove that the old result is cleared.
    for (bool win : {true, false}) {
        UIPageCore* page = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPFinishTip");
        ASSERT_NE(page, nullptr);
        page->Show();
        EXPECT_FALSE(Shown(page, "FinishTip/Win"));
        EXPECT_FALSE(Shown(page, "FinishTip/Lose"));
        dynamic_cast<IFinishTip*>(page)->ShowWinOrLose(win);
        EXPECT_EQ(Shown(page, "FinishTip/Win"), win);
        EXPECT_EQ(Shown(page, "FinishTip/Lose"), !win);
        // On unscaled time: a paused game still sees it go.
        engine::Time::SetTimeScale(0.0f);
        // 2.9 and then 0.2 more bracket the three seconds: still visible at 2.9, gone by 3.1.
        RunFor(2.9f);
        EXPECT_TRUE(page->pVisible());
        RunFor(0.2f);
        EXPECT_FALSE(page->pVisible());
        // The time scale is global, so it is put back before the next pass and the tests that
        // follow.
        engine::Time::SetTimeScale(1.0f);
        // The same page serves the next race.
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPFinishTip>(), page);
    }
}

}  // namespace
}  // namespace race_pages_test
