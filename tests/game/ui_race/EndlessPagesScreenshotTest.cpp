// The endless screens under Xvfb against the local server holding two players' scores on map 1, reached
// from the main menu the way its endless button goes: the choose page with the player's name, score and
// rank, the top list with both rows and the own mark, the winners page with its claim button, and the
// page after the claim; and the endless result page, filled as a wave run would fill it, in each language. The
// pictures stay in the build's pictures/ folder.
#include "EndlessPagesTestEnv.h"

#include <filesystem>

#include "app/AppMetaHooks.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/GSEndlessChoose.h"
#include "app/state/GameStateMgr.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Text.h"
#include "foundation/TextSystem.h"
#include "meta/Reward00.h"
#include "race/RaceMetaServices.h"
#include "ui_menu/UIPMainBottom.h"
#include "ui_race/UIPEndlessTopList.h"
#include "ui_race/UIPEndlessWinners.h"
#include "ui_race/UIPFinishEndless.h"

namespace race_pages_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

constexpr const char* kOther = "ffeeddccbbaa99887766";

class EndlessPagesScreenshotTest : public EndlessPagesTest {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        EndlessPagesTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        GoOnline();
        server->Score(kOther, 1, 15870, "Hero.KLMN", 1001);
        server->Score(kDevice, 1, 12040, "Hero.me", 1002);
        GameStateMgr& states = GameStateMgr::instance();
        states.DoTerminate();
        states.RegisterState(std::make_unique<GSBase>("GSMainMenu"));
        states.RegisterState(std::make_unique<GSEndlessChoose>());
        states.ChangeToGameState("GSMainMenu");
        // The prize goes to the reward popup as the shell connects it.
        AppMetaHooks::Install();
        RaceMetaServices::Current().showReward = [](const std::string& title, const std::string& text,
                                                    const std::vector<RaceMetaServices::RewardItem>& items) {
            std::vector<Reward00::Item> list;
            for (const auto& item : items) list.emplace_back(item.mItemCfg, static_cast<uint32_t>(item.mItemCount));
            Reward00::instance().Show(title, text, list, nullptr, false, Reward00::EShowTime::None);
        };
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        GameStateMgr::instance().DoTerminate();
        RaceMetaServices::Reset();
        MetaHooks::Current() = MetaHooks();
        EndlessPagesTest::TearDown();
    }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) Step(0.02f);
    }
    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

const Color kGreen(0.24f, 0.68f, 0.29f);
const Color kBadge(0.376f, 0.863f, 0.47f);
const Color kOrange(1.0f, 0.55f, 0.2f);
const Color kGold(0.98f, 0.80f, 0.30f);

// One window for every picture: GPU copies of the sprites stay with the window that made them.
TEST_F(EndlessPagesScreenshotTest, TheChoosePageTheTopListAndTheWinnersBeforeAndAfterAClaim) {
    DriveGunOfPower(5400);
    SetCount(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID, 3);
    Archive().pMap1BestScore(12040);
    auto* bottom = UISystem::instance().CreateAndGetUIPage<UIPMainBottom>("QyxUI/Page/");
    ASSERT_NE(bottom, nullptr);
    bottom->Show();
    Click(bottom->pBtnChallenge());
    Wait(0.5f);
    ASSERT_EQ(GameStateMgr::instance().GetTopActiveGameState()->name(), "GSEndlessChoose");
    auto* choose = Page<UIPEndlessChoose>();
    ASSERT_NE(choose, nullptr);
    ASSERT_TRUE(Settle());
    // The endless state holds input for 1.5 s after its entry.
    Wait(1.6f);
    Png rules = Shot("endless_rule.png");
    // The first visit opens the rules over the page: the blue title bar and the green back button.
    EXPECT_GT(CountTinted(rules, Rect(360, 590, 880, 70), Color(0.20f, 0.50f, 0.85f)), 880 * 70 / 2);
    EXPECT_GT(CountTinted(rules, Rect(690, 125, 220, 56), kGreen), 240 * 60 / 2);
    Endless().Return();
    Wait(0.4f);
    ASSERT_TRUE(choose->pVisible());
    EXPECT_EQ(choose->pTxtMyScore()->GetText(), "12040");
    EXPECT_EQ(choose->pTxtMyRank()->GetText(), "2");
    Png page = Shot("endless_choose.png");
    ASSERT_EQ(page.w, 1600);
    // The green GO button bottom right, the selection badge on map 1, the gold name on the player's card.
    EXPECT_GT(CountTinted(page, Rect(1270, 20, 280, 70), kGreen), 280 * 70 / 2);
    EXPECT_GT(CountNear(page, Rect(607, 510, 56, 56), kBadge, 0.1f), 600);
    EXPECT_GT(CountNear(page, Rect(180, 536, 160, 40), kGold, 0.15f), 150);

    Click(choose->pBtnTopList());
    ASSERT_TRUE(Settle());
    Wait(0.4f);
    auto* list = Page<UIPEndlessTopList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->pTopListUnitList().size(), 2u);
    Png top = Shot("endless_toplist.png");
    // The own row's orange mark, the first row's gold medal.
    EXPECT_GT(CountNear(top, Rect(820, 340, 160, 100), kOrange, 0.12f), 300);
    EXPECT_GT(CountNear(top, Rect(380, 410, 80, 80), Color(1.0f, 0.77f, 0.18f), 0.12f), 300);
    EXPECT_FALSE(list->pTxtEmpty()->ActiveSelf());

    // A map nobody has scored on yet says so in the middle of its list, in each language.
    for (const char* lang : {"ENG", "CHS"}) {
        SCOPED_TRACE(lang);
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        Endless().Return();
        Wait(0.4f);
        Endless().pCurMapId(3);
        Click(choose->pBtnTopList());
        ASSERT_TRUE(Settle());
        Wait(0.4f);
        list = Page<UIPEndlessTopList>();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->pTopListUnitList().empty());
        ASSERT_TRUE(list->pTxtEmpty()->ActiveInHierarchy());
        auto* line = list->pTxtEmpty()->GetComponent<engine::Text>();
        EXPECT_EQ(line->GetText(), Text("EndlessPage.NoEntries"));
        Png empty = Shot(std::string("endless_toplist_empty_") + lang + ".png");
        EXPECT_GT(CountNear(empty, Rect(400, 220, 800, 120), Color(0.62f, 0.70f, 0.85f), 0.1f), 400) << "the line";
    }
    TextSystem::instance().ClearAll();
    TextSystem::instance().LoadGameTextFromConfig("ENG");
    Endless().pCurMapId(1);

    Endless().Return();
    Wait(0.4f);
    Click(choose->pBtnWinners());
    ASSERT_TRUE(Settle());
    Wait(0.4f);
    auto* winners = Page<UIPEndlessWinners>();
    ASSERT_NE(winners, nullptr);
    Png before = Shot("endless_winners.png");
    const Rect button(1020, 70, 220, 56);
    EXPECT_GT(CountTinted(before, button, kGreen), 220 * 56 / 2) << "the claim button is lit";

    Click(winners->pBtnGetAward());
    ASSERT_TRUE(RunUntil([&] { return winners->pAwardLabel()->GetText() == Text("EndlessAward.Btn.HasGot"); }));
    Wait(0.4f);
    Wait(0.6f);
    Png after = Shot("endless_winners_claimed.png");
    UIPageCore* reward = UISystem::instance().GetUIPage(std::string("UIPGetReward"));
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->pVisible()) << "the prize shows in the reward popup";
    // The popup's green OK button in the middle; the claim button dimmed under its backdrop.
    EXPECT_GT(CountTinted(after, Rect(690, 180, 220, 60), kGreen), 220 * 60 / 2);
    EXPECT_LT(CountNear(after, button, kGreen, 0.08f), 220 * 56 / 10);
    EXPECT_EQ(server->Count(5015), 1);
}

// No race opens this page yet; drawn anyway, it is on the kit like the rest, its texts in their boxes.
TEST_F(EndlessPagesScreenshotTest, TheEndlessResultPageIsDrawnFromTheKitInEveryLanguage) {
    const Color kTitle(0.95f, 0.62f, 0.16f), kPurple(0.55f, 0.33f, 0.85f);
    for (const char* lang : {"CHS", "ZHT", "ENG"}) {
        SCOPED_TRACE(lang);
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPFinishEndless>("QyxUI/Page/");
        ASSERT_NE(page, nullptr);
        page->Show();
        page->SetStarByRank(2);
        for (const char* path : {"BtnUpload", "BtnReplay", "BtnContinue", "ItemRoot/Btn_LookVip", "ItemRoot/ImgCoin",
                                 "ItemRoot/ImgCoin/Num_RankScore/VipImage", "ItemRoot/ImgKill", "ItemRoot/ImgCrystal",
                                 "ItemRoot/ImgCheat", "ItemRoot/ImgFragment", "ItemRoot/CtrWin/ImgWin", "ItemRoot/CtrWin/ImgWingL",
                                 "ItemRoot/CtrWin/ImgWingR", "ItemRoot/CtrWin/NewScore", "ItemRoot/Title2/MapName",
                                 "ItemRoot/Title2/WaveCnt"})
            page->GetChildCtrl(path)->gameObject()->SetActive(true);
        auto write = [&](const char* path, const std::string& text) { page->GetChildCtrl<engine::Text>(path)->SetText(text); };
        write("ItemRoot/Title2/MapName", Text("Endless.Map1Name"));
        write("ItemRoot/Title2/WaveCnt", Text("EndlessPage.Wave") + " 12");
        write("ItemRoot/CtrWin/ImgWin/Score", "15870");
        write("ItemRoot/ImgCoin/Num_RankScore", "2450");
        write("ItemRoot/ImgCoin/Num_RankScore/VipImage/TxtVipLevel", "3");
        write("ItemRoot/ImgKill/Num", "86");
        write("ItemRoot/ImgCrystal/Num", "12");
        write("ItemRoot/ImgCheat/Num", "2");
        write("ItemRoot/ImgFragment/Num", "5");
        Wait(0.5f);
        Png shot = Shot(std::string("endless_result_") + lang + ".png");
        // The orange title bar across the top of the panel, and the panel's rounded corner showing what is behind.
        EXPECT_GT(CountTinted(shot, Rect(340, 632, 920, 56), kTitle), 920 * 56 / 3);
        EXPECT_TRUE(engine::testing::ColorNear(shot.At(302, 102), shot.At(296, 96), 0.03f)) << "a square panel corner";
        // The upload button is a kit button: its face tinted, its corner rounded away.
        EXPECT_GT(CountTinted(shot, Rect(370, 24, 220, 40), kPurple), 220 * 40 / 3);
        EXPECT_FALSE(engine::testing::ColorNear(shot.At(358, 16), kPurple, 0.15f)) << "a square button corner";
        UISystem::instance().DeleteUIPage(page);
    }
}

}  // namespace
}  // namespace race_pages_test
