// The race HUD over the map 1 track under Xvfb: the counters, flags, power-ups, HP bars and tips over
// three cars on the road, in tilt and in touch mode, the pause page over it, and the revive offer over the
// paused race in Chinese and English. The pictures stay in the build's pictures/ folder.
#include "RacePagesTestEnv.h"

#include <filesystem>

#include "game/race/ShippedTrack.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Instantiate.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenRect.h"
#include "engine/support/ScreenshotWindow.h"
#include "race/CameraMgr.h"
#include "race/CheckPoint.h"
#include "race/IFinishTip.h"
#include "ui_race/UIPMissionPause.h"
#include "ui_shop/UIPGiftRevive.h"

namespace race_pages_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector3;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

class RaceHudScreenshotTest : public RacePagesTest {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        RacePagesTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig("CHS");
        BuildRace();
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        CameraMgr::instance().mMainCamera = {};
        CameraMgr::instance().mMainCameraTrans = {};
        RacePagesTest::TearDown();
    }

    /// Map 1 with the player two checkpoints past the start and two rivals ahead, seen from behind.
    void BuildRace() {
        kivo::testing::LoadShippedTrack(1);
        ASSERT_FALSE(HasFatalFailure());
        LogicGame& game = LogicGame::instance();
        UseMission(1);
        game.ReadCheckPointList();
        ASSERT_GT(game.mCheckPointList.size(), 12u);
        auto place = [&](const char* model, int cp, float side, int driver) {
            const CheckPoint& at = *game.mCheckPointList[static_cast<size_t>(cp)];
            Vector3 p = at.GetPoint() + at.GetRightDir() * side;
            std::shared_ptr<NPC> racer = AddRacer(driver, p, cp);
            engine::GameObject* car = engine::Instantiate(model);
            objects.emplace_back(car);
            car->transform()->SetPosition(p);
            car->transform()->SetRotation(at.mRotation);
            racer->mBodyTransform = engine::Handle<engine::Transform>(car->transform());
            return racer;
        };
        std::shared_ptr<NPC> player = place("Car/13001", 4, 0.0f, NPC::DRIVER_PLAYER);
        std::shared_ptr<NPC> first = place("Car/13003", 5, -3.5f, NPC::DRIVER_AI);
        std::shared_ptr<NPC> second = place("Car/13005", 6, 3.0f, NPC::DRIVER_AI);
        first->mAI_id = 1;
        second->mAI_id = 2;
        player->mMaxHp = 300;
        player->mHp = 240;
        second->mHp = 55;

        engine::GameObject* chase = engine::Instantiate("Camera/MainCamera");
        ASSERT_NE(chase, nullptr);
        objects.emplace_back(chase);
        const CheckPoint& behind = *game.mCheckPointList[3];
        Vector3 look = player->mBodyTransform->Position() - behind.GetPoint();
        chase->transform()->SetPosition(behind.GetPoint() + Vector3::Up() * 3.2f - look.Normalized() * 4.0f);
        chase->transform()->SetRotation(engine::Quaternion::LookRotation(
            player->mBodyTransform->Position() + at(look) - chase->transform()->Position()));
        CameraMgr::instance().mMainCamera = engine::Handle<engine::Camera>(chase->GetComponent<engine::Camera>());
        CameraMgr::instance().mMainCameraTrans = engine::Handle<engine::Transform>(chase->transform());
    }
    static Vector3 at(Vector3 look) { return look.Normalized() * 12.0f + Vector3::Up() * 0.5f; }

    /// The HUD as a race shows it a minute in: counters, flags, power-ups, bars, a pick-up and the badge.
    UIPRaceMenu* RaceHud(int32_t ctrMode) {
        SetCount(PlayerArchiveMgr::RACE_NO2_ITEM_ID, 3);
        SetCount(PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, 2);
        SetCount(PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID, 1);
        SetCount(PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID, 5);
        UIPRaceMenu* hud = OpenHud(ERaceMode::JingSuSaiMode);
        hud->SetLapTotalCntAndUI(3, ERaceMode::JingSuSaiMode);
        hud->ChangeCtrMode(ctrMode);
        hud->RefreshLapCntUI(2);
        hud->RefreshRankingUI(3, 6);
        hud->RefreshSpeedUI(142);
        hud->RefreshCoinUI(380);
        hud->RefreshTimeUI(61.37f);
        hud->RefreshRaceProgress(0.46f, 0.62f, 0.51f, 0.38f, 0.3f, 0.12f);
        LogicGame::instance().mPlayerHost->curPropItem = EPropBoxItem::DanQi;
        hud->RefreshPropUI();
        StartRace(1.0f);
        hud->initHpTips();
        hud->pEHpTipsCnt(0);
        hud->initEnemyHpTips(1);
        hud->initEnemyHpTips(2);
        hud->ShowRankTip(3);
        for (int k = 0; k < 45; ++k) {
            Frame(0.02f);
            hud->UpdateHpTipsPos(0.02f);
            for (const auto& racer : LogicGame::instance().mPlayersList)
                if (racer->mAI_id) hud->UpdateEnemyHpTipsPos(racer->mAI_id, racer.get(), 0.02f);
        }
        return hud;
    }

    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

const Color kWhite = Color::White();
const Color kGold(1.0f, 0.77f, 0.18f);
const Color kBlue(0.28f, 0.70f, 1.0f);
const Color kRed(0.94f, 0.30f, 0.27f);

/// Pixels of the region that differ between two pictures.
int Changed(const Png& a, const Png& b, Rect region) {
    int n = 0;
    for (int y = int(region.y); y < int(region.y + region.height); ++y)
        for (int x = int(region.x); x < int(region.x + region.width); ++x)
            if (!engine::testing::ColorNear(a.At(x, y), b.At(x, y), 0.08f)) ++n;
    return n;
}

// One window for every picture: GPU copies of the sprites stay with the window that made them.
TEST_F(RaceHudScreenshotTest, TheHudOverTheRaceInBothControlModesThePausePageAndTheFinishBanner) {
    UIPRaceMenu* hud = RaceHud(0);
    Png tilt = Shot("race_hud_tilt.png");
    ASSERT_EQ(tilt.w, 1600);
    // Rank and lap panels top left: their coloured top edges and white figures.
    EXPECT_GT(CountNear(tilt, Rect(40, 711, 168, 4), kGold), 600);
    EXPECT_GT(CountNear(tilt, Rect(40, 599, 168, 4), kBlue), 600);
    EXPECT_GT(CountNear(tilt, Rect(24, 620, 200, 70), kWhite, 0.1f), 300);
    // The lap bar's rival flags, the race time under it.
    EXPECT_GT(CountNear(tilt, Rect(450, 640, 700, 60), kRed, 0.15f), 100);
    EXPECT_GT(CountNear(tilt, Rect(675, 600, 250, 50), kWhite, 0.1f), 200);
    // The nitro button's blue canister, bottom right; the HP bars over the cars.
    EXPECT_GT(CountNear(tilt, Rect(1415, 33, 150, 150), kBlue, 0.12f), 800);
    EXPECT_GT(CountNear(tilt, Rect(500, 250, 600, 250), Color(0.38f, 0.86f, 0.47f), 0.08f), 300);
    EXPECT_GT(CountNear(tilt, Rect(500, 250, 600, 250), kRed, 0.08f), 100);

    hud->ChangeCtrMode(1);
    hud->ShowGetPropTips("Coin", 20);
    for (int k = 0; k < 5; ++k) Frame(0.02f);
    Png touch = Shot("race_hud_touch.png");
    // The steering hints stand left and right of the middle; the pick-up tip names the coins.
    for (float x : {85.0f, 1365.0f}) EXPECT_GT(Changed(tilt, touch, Rect(x, 315, 150, 150)), 2000) << x;
    EXPECT_GT(Changed(tilt, touch, Rect(620, 330, 360, 110)), 5000);

    Click(hud->pBtnPause());
    for (int k = 0; k < 20; ++k) Frame(0.02f);
    ASSERT_TRUE(LogicGame::instance().mPause);
    Png pause = Shot("race_pause.png");
    // The orange title bar with the white title, the red quit and green continue buttons, both marks on.
    EXPECT_GT(CountTinted(pause, Rect(480, 520, 640, 80), Color(0.95f, 0.62f, 0.16f)), 640 * 80 / 2);
    EXPECT_GT(CountNear(pause, Rect(480, 520, 640, 80), kWhite, 0.1f), 300);
    // A kit button's lit face covers a little under half its rect: its margins hold the shadow and the lip.
    EXPECT_GT(CountTinted(pause, Rect(820, 180, 260, 80), Color(0.24f, 0.68f, 0.29f)), 260 * 80 * 2 / 5);
    EXPECT_GT(CountTinted(pause, Rect(520, 180, 260, 80), Color(0.80f, 0.31f, 0.29f)), 260 * 80 * 2 / 5);
    EXPECT_GT(CountNear(pause, Rect(618, 380, 104, 104), Color(0.38f, 0.86f, 0.47f), 0.1f), 300);
    // The race under the backdrop is dimmed.
    EXPECT_LT(CountNear(tilt, Rect(40, 711, 168, 4), kGold) / 2, CountNear(tilt, Rect(40, 711, 168, 4), kGold));
    EXPECT_EQ(CountNear(pause, Rect(40, 711, 168, 4), kGold), 0);

    Click(UISystem::instance().GetUIPage<UIPMissionPause>()->pBtnContinue());
    for (int k = 0; k < 20; ++k) Frame(0.02f);
    UIPageCore* finish = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPFinishTip");
    ASSERT_NE(finish, nullptr);
    finish->AnimationShow();
    dynamic_cast<IFinishTip*>(finish)->ShowWinOrLose(true);
    for (int k = 0; k < 20; ++k) Frame(0.02f);
    Png won = Shot("race_finish_win.png");
    // The gold ribbon with its white word in the middle.
    EXPECT_GT(CountNear(won, Rect(520, 320, 560, 160), Color(1.0f, 0.77f, 0.18f), 0.1f), 560 * 160 / 3);
    EXPECT_GT(CountNear(won, Rect(520, 320, 560, 160), kWhite, 0.1f), 1500);
}

/// The mean brightness of the region, 0 to 1.
float Brightness(const Png& png, Rect region) {
    double sum = 0.0;
    int n = 0;
    for (int y = int(region.y); y < int(region.y + region.height); ++y)
        for (int x = int(region.x); x < int(region.x + region.width); ++x, ++n) {
            Color c = png.At(x, y);
            sum += (c.r + c.g + c.b) / 3.0;
        }
    return n ? static_cast<float>(sum / n) : 0.0f;
}

// The first death of a race: the offer over the paused race, the race dimmed behind it; in both languages
// the price, the free button's caption and the title stand on their buttons and banner.
TEST_F(RaceHudScreenshotTest, TheReviveOfferOverThePausedRaceInChineseAndEnglish) {
    RaceHud(0);
    UISystem::pFloatTips().PopAllTips();
    Frame(0.02f);
    Png race = Shot("race_before_revive.png");
    LogicGame& game = LogicGame::instance();
    game.m_ReLiveCnt = 0;
    game.PauseGame(true);
    for (const char* lang : {"CHS", "ENG"}) {
        SCOPED_TRACE(lang);
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        auto* offer = dynamic_cast<UIPGiftRevive*>(UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPGiftRevive"));
        ASSERT_NE(offer, nullptr);
        offer->AnimationShow();
        for (int k = 0; k < 25; ++k) Frame(0.02f);
        ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
        Png png = Shot(std::string("race_revive_offer_") + lang + ".png");
        auto rect = [offer](const char* path) { return engine::testing::ScreenRectOf(offer->GetChildCtrl(path)); };

        // The race behind: the same picture, at about 40 % of its brightness, left and right of the card.
        Rect card = rect("Bg");
        EXPECT_NEAR(card.x + card.width / 2, 800.0f, 1.0f);
        for (Rect side : {Rect(40, 120, 300, 500), Rect(1260, 120, 300, 500)}) {
            const float before = Brightness(race, side), after = Brightness(png, side);
            EXPECT_GT(before, 0.15f);
            EXPECT_NEAR(after / before, 0.4f, 0.06f) << side.x;
        }
        // The gold frame, the orange banner with its white title.
        EXPECT_GT(CountTinted(png, Rect(card.x + 11, card.y + 20, 4, card.height - 40), kGold), int(card.height) - 60);
        Rect title = rect("Bg/TitleBar");
        EXPECT_GT(CountTinted(png, title, Color(0.95f, 0.62f, 0.16f)), int(title.width * title.height / 3));
        EXPECT_GT(CountNear(png, title, kWhite, 0.1f), 300);
        // The first death: "20" in white on the green buy button at the left place, the free button beside it.
        EXPECT_EQ(offer->GetChildCtrl<engine::Text>("Btn_Buy/TxtPrice")->GetText(), "20");
        Rect price = rect("Btn_Buy/TxtPrice");
        EXPECT_GT(CountNear(png, price, kWhite, 0.1f), 80);
        EXPECT_GT(CountTinted(png, price, Color(0.24f, 0.68f, 0.29f)), int(price.width * price.height / 3));
        Rect buy = rect("Btn_Buy"), free = rect("Btn_Free");
        EXPECT_LT(buy.x + buy.width, free.x) << "buy at the left, free at the right";
        EXPECT_GT(CountTinted(png, free, Color(0.20f, 0.50f, 0.86f)), int(free.width * free.height / 2));
        EXPECT_GT(CountNear(png, free, kWhite, 0.1f), 150);
        // The countdown's red fill runs across its bar; the three lines carry text.
        Rect bar = rect("Countdown/Slider_Bottom");
        EXPECT_GT(CountTinted(png, bar, Color(0.93f, 0.33f, 0.27f)), int(bar.width * bar.height / 3));
        const std::pair<const char*, Color> lines[] = {{"Gift/Gift_2/Gift_Desc", Color(0.55f, 0.85f, 1.0f)},
                                                       {"Gift/Gift_3/Gift_Desc", kWhite},
                                                       {"Gift/Gift_4/Gift_Desc", Color(1.0f, 0.85f, 0.30f)}};
        for (const auto& [line, colour] : lines) EXPECT_GT(CountNear(png, rect(line), colour, 0.1f), 150) << line;
        UISystem::instance().DeleteUIPage(offer);
        Frame(0.02f);
    }
}

}  // namespace
}  // namespace race_pages_test
