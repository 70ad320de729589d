// The daily-task, achievement and activity pages under Xvfb, in Chinese and in English, on the shipped tables:
// the claim button's white label, the unfinished task's yellow one and the grey claimed button; the achievement
// rows with their claim button, reward preview and claimed mark; the activity list with its gift pictures,
// the red point and the claim button. The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/ScreenRect.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Image.h"
#include "game/ui_shop/EventPagesTestEnv.h"
#include "meta/LogicActivities.h"
#include "meta/MetaPages.h"
#include "ui_shop/UIPAchievement.h"
#include "ui_shop/UIPActivities.h"
#include "ui_shop/UIPDailyTask.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

// Renders three shop pages in a 1600 by 740 window and judges them by counting pixels of expected
// colours inside the screen rectangles of their controls. Each page helper first switches the
// language, which closes open pages and reloads the tables, then writes its own archive records,
// opens the page, runs time forward, saves a picture and measures it. That order matters, since
// table rows are read only after the reload and rectangles only once the layout has run. The
// records live in shared singletons, so each helper clears the list it is about to fill.
class EventPagesScreenshotTest : public EventPagesTest {
protected:
    // The window comes first so that a non-empty skip reason ends the set-up before the base
    // fixture builds its world. GoogleTest then leaves out the test body but still calls
    // TearDown().
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        EventPagesTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        auto* camera = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
        camera->backgroundColor = Color(0.30f, 0.34f, 0.42f, 1.0f);
        // With an empty mask the camera draws no scene objects and supplies only the flat
        // backdrop, a colour distinct from the ones counted below.
        camera->cullingMask = 0;
        background = engine::Handle<engine::GameObject>(camera->gameObject());
    }
    // Returns early after a skip, because the base SetUp() never ran and has nothing to undo. The
    // handle can also be empty, when the font assertion stopped the set-up before the camera was
    // made. The activity rows are cleared because Activities() adds them to a singleton that
    // outlives this fixture.
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        if (background.Get()) engine::GameObject::DestroyImmediate(background.Get());
        ItemSystem::instance().pActCfgCollector().Clear();
        EventPagesTest::TearDown();
    }

    /// The texts and the tables' display texts in the language.
    void UseLanguage(const char* lang) {
        // Pages close before their texts go, so none from the previous language is still open when
        // the next helper asks for its page. This also tidies up after a helper that a fatal
        // assertion ended before its Hide().
        UISystem::instance().CloseAllPage();
        Frame();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        // Must follow the loading of the texts, since the tables take their display texts from
        // them. Callers fetch or add table rows only after this function has returned.
        ItemSystem::instance().DoInitialize();
    }

    // A failed save is reported with EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value. The helpers check the width of their first picture before they trust
    // its pixels.
    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }
    static Rect On(engine::GameObject* go) {
        return engine::testing::ScreenRectOf(go->GetComponent<engine::RectTransform>());
    }
    static Rect On(engine::Component* c) { return On(c->gameObject()); }
    // Drops the fraction, so 10.5 by 5.5 gives 57. The thresholds below multiply before they
    // divide, which keeps the rounding loss under one pixel.
    static int Area(Rect r) { return static_cast<int>(r.width * r.height); }

    // An ASSERT in here returns from this helper only. After a fatal failure the test still goes
    // on to the achievement page.
    void DailyTasks(const std::string& lang) {
        UseLanguage(lang.c_str());
        PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
        archive.ClearTaskArchiveList();
        const auto rows = ItemSystem::instance().pTaskCfgCollector().GetAllList();
        ASSERT_GE(rows.size(), 3u);
        const ETaskState states[] = {ETaskState::Finish, ETaskState::Accept, ETaskState::GetAward};
        for (size_t i = 0; i < 3; ++i) {
            auto record = std::make_shared<TaskArchiveInfo>();
            record->mId = rows[i]->mId;
            record->mTaskState = states[i];
            record->mDenProgress = 5;
            // The claimable and the claimed task stand at 5 of 5 and the unfinished one at 2 of 5,
            // so progress and state agree in each record.
            record->mNumProgress = states[i] == ETaskState::Accept ? 2 : 5;
            archive.AddTaskArchiveInList(record);
        }
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPDailyTask>(MetaPages::PAGE_FOLDER);
        ASSERT_NE(page, nullptr);
        page->ShowWithData();
        Run(0.5f);  // the card faded in, the bar dropped in
        Png bar = Shot("daily_tasks_" + lang + "_highlight.png");
        ASSERT_EQ(bar.w, 1600);
        ASSERT_TRUE(Shown(page->pAnimBar()));
        // Measured now, while the bar is active. The second picture is taken 3 seconds after the
        // showing, when the bar is hidden, and needs this height to prove that the gold has left
        // the same line.
        Rect barRect = On(page->pAnimBar());
        Run(2.5f);
        Png png = Shot("daily_tasks_" + lang + ".png");
        ASSERT_FALSE(Shown(page->pAnimBar()));
        // While the input is blocked the screen keeps its brightness: the title banner gives the factor.
        Rect title = On(page->GetChildCtrl("Img_Bg/Title"));
        // Samples one point 8 pixels inside the banner's corner in both pictures. The red of the
        // first divided by the red of the second is the dimming factor, so equal brightness gives
        // 1.0 and the check allows 0.95 to 1.05.
        const int tx = static_cast<int>(title.x + 8), ty = static_cast<int>(title.y + 8);
        const float dim = bar.At(tx, ty).r / png.At(tx, ty).r;
        EXPECT_NEAR(dim, 1.0f, 0.05f);
        const Color dimmedGold(kGold.r * dim, kGold.g * dim, kGold.b * dim, 1.0f);
        // Looks at a strip 4 pixels high starting at half the bar's height. A bar 800 wide gives
        // 3200 pixels, of which more than 400 must be gold, so the bar may be partly covered or
        // faded at its ends.
        EXPECT_GT(CountTinted(bar, Rect(barRect.x, barRect.y + barRect.height / 2, barRect.width, 4), dimmedGold),
                  static_cast<int>(barRect.width / 2))
            << "the gold highlight over the list";
        Rect list = On(page->GetChildCtrl("Img_Bg/TaskScrollList"));
        // The same line after the block holds no more gold than a row's star.
        EXPECT_LT(CountNear(png, Rect(list.x, barRect.y + barRect.height / 2, list.width, 4), kGold, 0.08f),
                  static_cast<int>(barRect.width / 4))
            << "and gone after its block";
        const auto& blocks = page->pTaskBolckList();
        // The checks below rely on the blocks standing in the order of the states array: 0
        // claimable, 1 unfinished, 2 claimed. Another sort order on the page would make them
        // measure the wrong buttons.
        ASSERT_EQ(blocks.size(), 3u);

        // Claimable: the green button with its white label.
        Rect claim = On(blocks[0]->pBtnGet());
        // A kit button's lit face covers a little under half its rect: its margins hold the shadow and the lip.
        EXPECT_GT(CountTinted(png, claim, kGreen), Area(claim) * 2 / 5) << lang;
        EXPECT_GT(CountNear(png, claim, Color::White(), 0.12f), 60) << lang;
        // Not finished: the yellow label (255, 235, 4) on the flat, striped face of a button that is not pressable yet.
        Rect busy = On(blocks[1]->pBtnGet());
        // The two faces are told apart by sprite name, as the striped one has no colour count of
        // its own here. For the unfinished task only the label is measured in pixels.
        EXPECT_EQ(blocks[0]->pBtnGet()->GetComponent<engine::Image>()->Sprite(), "Kit/Button") << lang;
        EXPECT_EQ(blocks[1]->pBtnGet()->GetComponent<engine::Image>()->Sprite(), "Kit/ButtonBusy") << lang;
        EXPECT_GT(CountNear(png, busy, kYellow, 0.12f), 60) << lang;
        // The counterpart of the check above: a claimable button must not hold a single pixel of
        // the unfinished label's yellow.
        EXPECT_EQ(CountNear(png, claim, kYellow, 0.12f), 0) << lang;
        // Claimed: the button drawn grey.
        Rect claimed = On(blocks[2]->pBtnHasGet());
        // The expected grey is the button colour's weighted brightness: 0.299 * 0.55 + 0.587 *
        // 0.58 + 0.114 * 0.62 is about 0.576, used for all three channels.
        EXPECT_GT(CountTinted(png, claimed, kClaimedGrey), Area(claimed) * 2 / 5) << lang;
        EXPECT_EQ(CountNear(png, claimed, kGreen, 0.08f), 0) << lang;
        // Every row shows its description and its award count.
        for (UITaskBlock* block : blocks) {
            EXPECT_GT(CountNear(png, On(block->pContent()), Color::White(), 0.12f), 80) << block->pTaskId();
            EXPECT_GT(CountNear(png, On(block->pCntReward()), kCountGold, 0.12f), 20) << block->pTaskId();
        }
        page->Hide();
    }

    void Achievements(const std::string& lang) {
        UseLanguage(lang.c_str());
        PlayerArchiveInfo& info = *PlayerArchiveMgr::instance().pPlayerArchiveInfo();
        info.ClearAchievementArchiveList();
        // The first steps of three chains: claimable, under way and claimed (a chain of one step).
        std::vector<std::shared_ptr<const AchievementCfg>> firsts;
        // Takes the first three rows with step 1 in table order. The ids come from the shipped
        // table, so the test does not depend on fixed achievement numbers.
        for (const auto& row : ItemSystem::instance().pAchievementCfgCollector().GetAllList())
            if (row->mStep == 1 && firsts.size() < 3) firsts.push_back(row);
        ASSERT_EQ(firsts.size(), 3u);
        const ETaskState states[] = {ETaskState::Finish, ETaskState::Accept, ETaskState::GetAward};
        for (size_t i = 0; i < 3; ++i) {
            auto record = std::make_shared<AchievementArchiveInfo>();
            record->mId = firsts[i]->mId;
            record->mAchiType = firsts[i]->mType;
            record->mAchiState = states[i];
            record->mDenProgress = 10;
            record->mNumProgress = states[i] == ETaskState::Accept ? 4 : 10;
            PlayerArchiveMgr::instance().AddAchievementDataInList(record);
        }
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPAchievement>(MetaPages::PAGE_FOLDER);
        ASSERT_NE(page, nullptr);
        page->AnimationShow();
        Run(3.0f);
        Png png = Shot("achievements_" + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        const auto& rows = page->pAchmBarList();
        ASSERT_EQ(rows.size(), 3u);
        // Each role is found by the control its row shows, not by its place in the list, so the
        // page is free to sort its rows. The assertion after the loop stops the helper if one role
        // is missing, before the pointers are used.
        UIAchiBar* claimable = nullptr;
        UIAchiBar* underWay = nullptr;
        UIAchiBar* done = nullptr;
        for (UIAchiBar* row : rows) {
            if (Shown(row->pBtnGet())) claimable = row;
            if (Shown(row->pReward())) underWay = row;
            if (Shown(row->pAchiPass())) done = row;
        }
        ASSERT_TRUE(claimable && underWay && done);
        Rect claim = On(claimable->pBtnGet());
        EXPECT_GT(CountTinted(png, claim, kGreen), Area(claim) / 3) << lang;
        EXPECT_GT(CountNear(png, claim, Color::White(), 0.12f), 40) << lang;
        EXPECT_GT(CountNear(png, On(underWay->pRewardCount()), kCountGold, 0.12f), 20) << lang;
        EXPECT_GT(CountNear(png, On(done->pAchiPass()), kPassGreen, 0.12f), 20) << lang;
        // The progress bar of the row under way is filled to 4 of 10.
        Rect slider = On(underWay->pSlider());
        // Both strips keep clear of the fill's edge at 40 percent. On a slider 200 wide the fill
        // ends at 80, the left strip runs from 2 to 72 and the right one from 100 to 190. The left
        // must be over three quarters green and the right must have none.
        Rect leftPart(slider.x + 2, slider.y + slider.height / 2, slider.width * 0.35f, 2);
        Rect rightPart(slider.x + slider.width * 0.5f, slider.y + slider.height / 2, slider.width * 0.45f, 2);
        EXPECT_GT(CountTinted(png, leftPart, kGreen), Area(leftPart) * 3 / 4) << lang;
        EXPECT_EQ(CountNear(png, rightPart, kGreen, 0.08f), 0) << lang;
        for (UIAchiBar* row : rows) EXPECT_GT(CountNear(png, On(row->pName()), Color::White(), 0.12f), 60) << row->pAchiID();
        // The header: the points of the claimable and the claimed step.
        EXPECT_GT(CountNear(png, On(page->GetChildCtrl("Img_Bg/TopBar/Text_L/Text_TotalPoints")), kCountGold, 0.12f), 15);
        page->Hide();
    }

    void Activities(const std::string& lang) {
        UseLanguage(lang.c_str());
        ItemSystem::instance().pActCfgCollector().Clear();
        PlayerArchiveMgr::instance().ClearActivitiesArchiveList();
        const bool chinese = lang == "CHS";
        struct Row {
            uint32_t id;
            EActivityType type;
            BtnActionType kind;
            ETaskState state;
            const char* name;
            const char* tips;
        };
        // Only 7001 is finished, so it is the one with something to claim, and the checks expect
        // it in the first cell. The other two bring further button kinds and stay unfinished.
        const Row rows[] = {
            {7001, EActivityType::CanGet, BtnActionType::AcptReward, ETaskState::Finish, chinese ? "周末礼包" : "Weekend gift",
             chinese ? "登录即可领取" : "Sign in to claim"},
            {7002, EActivityType::CheckIn, BtnActionType::OnlyShow, ETaskState::Accept, chinese ? "七日签到" : "Seven-day sign-in",
             chinese ? "连续签到七天" : "Sign in seven days"},
            {7003, EActivityType::UnlockGun, BtnActionType::JumpTo, ETaskState::Accept, chinese ? "解锁新车" : "Unlock a car",
             chinese ? "解锁任意新车" : "Unlock any new car"},
        };
        for (const Row& r : rows) {
            auto row = std::make_shared<ActivityCfg>();
            row->mId = r.id;
            row->mType = r.type;
            row->mName = r.name;
            row->mTitleTips = r.tips;
            row->mText = chinese ? "活动期间完成条件即可领取奖励。" : "Meet the goal while the event runs to claim its reward.";
            row->mBtnActionType = r.kind;
            // The single reward is 500 coins in slot 0, which gives the claim below something to
            // pay out.
            row->mItemID[0] = LogicActivities::REWARD_COIN_ID;
            row->mItemCount[0] = 500;
            ItemSystem::instance().pActCfgCollector().AddCfg(row);
            auto record = std::make_shared<ActivitiesArchiveInfo>();
            record->mId = r.id;
            record->mActivitiesState = r.state;
            record->mNumProgress = 3;
            record->mDenProgress = 7;
            PlayerArchiveMgr::instance().AddActivitiesArchiveInList(record);
        }
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPActivities>(MetaPages::PAGE_FOLDER);
        ASSERT_NE(page, nullptr);
        page->AnimationShow();
        Run(1.0f);
        Png png = Shot("activities_" + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        const auto& cells = page->pBtnList();
        ASSERT_EQ(cells.size(), 3u);
        for (UIActivityLeft* cell : cells) {
            Rect icon = On(cell->pImaItem());
            // Counts what is not the cell's own background. For an icon of 64 by 64, 4096 pixels,
            // more than 1024 must differ from the cell colour, so an empty or missing picture
            // fails whatever the picture shows.
            EXPECT_GT(Area(icon) - CountNear(png, icon, kCell, 0.04f), Area(icon) / 4) << "a gift picture in its place";
            EXPECT_GT(CountNear(png, On(cell->pTexName()), Color::White(), 0.12f), 60) << lang;
        }
        EXPECT_TRUE(Shown(cells[0]->pImaRedPoint()));
        EXPECT_GT(CountNear(png, On(cells[0]->pImaRedPoint()), kRed, 0.12f), 20);
        // This button belongs to the page and not to a cell, so the check relies on the claimable
        // first activity being the one shown when the page opens.
        Rect claim = On(page->pBtnGet());
        EXPECT_GT(CountTinted(png, claim, kGreen), Area(claim) * 2 / 5) << lang;
        EXPECT_GT(CountNear(png, claim, Color::White(), 0.12f), 60) << lang;
        EXPECT_GT(CountNear(png, On(page->pTextRight()), Color::White(), 0.12f), 100) << lang;

        // Claimed: the grey button, and the red point gone.
        Tap(page->pBtnGet());
        // Closes the activity page along with the popup, hence the new lookup and showing below.
        // The records are not written again in between, so the grey button can only come from the
        // claim that the tap made.
        UISystem::instance().CloseAllPage();  // the reward popup
        page = UISystem::instance().CreateAndGetUIPage<UIPActivities>(MetaPages::PAGE_FOLDER);
        ASSERT_NE(page, nullptr);
        page->AnimationShow();
        Run(1.0f);
        Png after = Shot("activities_" + lang + "_claimed.png");
        Rect claimed = On(page->pBtnHasGet());
        EXPECT_GT(CountTinted(after, claimed, kClaimedGrey), Area(claimed) * 2 / 5) << lang;
        EXPECT_EQ(CountNear(after, claimed, kGreen, 0.08f), 0) << lang;
        // Counts pixels where the point would be, on the list of the page as it stands now, so a
        // point that is still drawn is caught.
        EXPECT_EQ(CountNear(after, On(page->pBtnList()[0]->pImaRedPoint()), kRed, 0.12f), 0);
        page->Hide();
    }

    static constexpr Color kGold{0.98f, 0.74f, 0.18f, 1.0f};
    static constexpr Color kGreen{0.24f, 0.68f, 0.29f, 1.0f};
    // The label's bytes divided by 255: 235 / 255 is 0.92156863 and 4 / 255 is 0.015686275.
    static constexpr Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // The claimed button's (0.55, 0.58, 0.62) as its luminance.
    static constexpr Color kClaimedGrey{0.576f, 0.576f, 0.576f, 1.0f};
    static constexpr Color kCountGold{1.0f, 0.84f, 0.30f, 1.0f};
    static constexpr Color kPassGreen{0.70f, 0.95f, 0.70f, 1.0f};
    static constexpr Color kCell{0.16f, 0.22f, 0.36f, 1.0f};
    static constexpr Color kRed{0.94f, 0.30f, 0.27f, 1.0f};

    // Created in SetUp() and read again in TearDown(), where its skip reason tells whether the
    // base fixture was ever set up.
    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
    engine::Handle<engine::GameObject> background;
};

// One window per process: the three pages in one test.
TEST_F(EventPagesScreenshotTest, TheThreePagesInChineseAndEnglish) {
    // The code picks the texts to load and becomes part of the picture names, so the second round
    // does not overwrite the first. Activities() also compares it with "CHS" to choose its own
    // wording.
    for (const char* lang : {"CHS", "ENG"}) {
        DailyTasks(lang);
        Achievements(lang);
        Activities(lang);
    }
}

}  // namespace
