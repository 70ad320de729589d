// The race HUD's tips, banners and HP bars.
#include "RacePagesTestEnv.h"

#include <algorithm>

#include "engine/math/Random.h"

#include "ui/PlayTween.h"

namespace race_pages_test {
namespace {

// Fixture for the HUD's timed tips and HP bars. SetUp opens a HUD page for each test, and the
// helpers add the race-side steps to a plain UI frame. Tests that wait only for a tip's own timer
// use RunFor, while tests on HP bars use RaceFor, which also moves race time on and updates every
// bar.
class RaceMenuTipsTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        hud = OpenHud();
    }
    /// A frame of the race: the UI, then the HUD's per-frame race steps on scaled time.
    void RaceFrame(float dt = kDt) {
        // The UI frame runs first, so the delta read next is the one the bars and race time are
        // then moved by.
        Frame(dt);
        float scaled = engine::Time::DeltaTime();
        LogicGame& game = LogicGame::instance();
        // Race time counts only once the race has started, so frames run before StartRace do not
        // use up the bars' opening window.
        if (game.mStartRace) game.mTimeEscape += scaled;
        hud->UpdateHpTipsPos(scaled);
        for (const auto& racer : game.mPlayersList)
            if (racer->pIsAi() && racer->mAI_id != 0) hud->UpdateEnemyHpTipsPos(racer->mAI_id, racer.get(), scaled);
    }
    void RaceFor(float seconds) {
        // The small tolerance keeps rounding in the summed t from adding an extra frame when
        // seconds is a whole number of kDt steps.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) RaceFrame();
    }
    bool EnemyBarShown(int32_t k) {
        // A bar that was never created counts as hidden, so a test that depends on the bar's
        // existence checks EnemyHpTip itself.
        engine::RectTransform* bar = hud->EnemyHpTip(k);
        return bar && bar->gameObject()->ActiveSelf();
    }

    // Points at the page now open. A test that deletes the page must assign the new one before it
    // calls a helper.
    UIPRaceMenu* hud = nullptr;
};

TEST_F(RaceMenuTipsTest, ARankThatComesBackWithinTheDelayShowsNoBadge) {
    hud->ShowRankTip(3);
    RunFor(0.6f);
    EXPECT_EQ(hud->pLastShowRank(), 3);
    EXPECT_EQ(SpriteAt(hud, "ImgRankTip"), "3RD");
    // This name matches no badge, so any later write to the image shows up as a change.
    Ctrl<engine::Image>(hud, "ImgRankTip")->SetSprite("untouched");

    hud->ShowRankTip(2);
    RunFor(0.2f);
    hud->ShowRankTip(3);
    // Rank 3 is the one already shown, so coming back to it drops the pending change to 2 at once
    // instead of letting the delay run out.
    EXPECT_EQ(hud->pRankBlockId(), 0u);
    RunFor(0.6f);
    EXPECT_EQ(SpriteAt(hud, "ImgRankTip"), "untouched");
    EXPECT_EQ(hud->pLastShowRank(), 3);
}

TEST_F(RaceMenuTipsTest, TheDelayShowsTheLatestRankHalfASecondAfterTheFirstChange) {
    hud->ShowRankTip(3);
    RunFor(0.6f);
    hud->ShowRankTip(2);
    RunFor(0.2f);
    hud->ShowRankTip(1);
    // Now 0.4 s after the change to 2, still inside the half second, so the old badge stands.
    RunFor(0.2f);
    EXPECT_EQ(hud->pLastShowRank(), 3);
    // This makes 0.55 s since the change to 2 but only 0.35 s since the change to 1. The badge is
    // due now only because the second change did not restart the delay; a restart would put it at
    // 0.7 s.
    RunFor(0.15f);
    EXPECT_EQ(hud->pLastShowRank(), 1);
    EXPECT_EQ(SpriteAt(hud, "ImgRankTip"), "1ST");
    EXPECT_TRUE(Shown(hud, "ImgRankTip"));

    // A rank past the sixth shows the last badge.
    hud->ShowRankTip(7);
    RunFor(0.55f);
    EXPECT_EQ(SpriteAt(hud, "ImgRankTip"), "6TH");
}

// The race gives the panel every frame's rank and the badge each change, as its frame does; over a seeded run of
// overtakes the two may differ only within the badge's half-second delay.
TEST_F(RaceMenuTipsTest, OnceTheDelayHasPassedAShownBadgeAgreesWithTheRankPanel) {
    static const char* const kBadges[] = {"1ST", "2ND", "3RD", "4TH", "5TH", "6TH"};
    // A fixed seed makes the run of overtakes repeat exactly, so a failing frame number can be
    // found again.
    engine::Random::InitState(6);
    int32_t rank = 4, checked = 0;
    float stable = 0.0f;
    for (int frame = 0; frame < 6000; ++frame) {
        const int32_t before = rank;
        // Bursts of overtakes, now and then a quick swap back.
        if (engine::Random::Range(0, 100) < 4) rank = std::clamp(rank + (engine::Random::Range(0, 2) == 0 ? -1 : 1), 1, 6);
        hud->RefreshRankingUI(rank, 6);
        // A clamped step can leave the rank as it was, for example +1 at rank 6. That is no
        // change, so no badge is asked for and the stable time goes on.
        if (rank != before) {
            hud->ShowRankTip(rank);
            stable = 0.0f;
        }
        Frame();
        stable += kDt;
        // Two frames are added to the half second to allow for frame rounding at the end of the
        // delay. Frames with a hidden badge are skipped because there is nothing to compare.
        if (stable <= 0.5f + 2 * kDt || !Shown(hud, "ImgRankTip")) continue;
        ++checked;
        ASSERT_EQ(SpriteAt(hud, "ImgRankTip"), kBadges[rank - 1]) << "frame " << frame;
        ASSERT_EQ(TextAt(hud, "TxtRanking"), std::to_string(rank) + "  6");
    }
    // Without this floor the test would also pass if the badge hardly ever showed and the loop
    // compared nothing.
    EXPECT_GT(checked, 500);
}

TEST_F(RaceMenuTipsTest, TheBadgeHidesAfterTwoSecondsOfGameTime) {
    hud->ShowRankTip(2);
    RunFor(0.55f);
    ASSERT_TRUE(Shown(hud, "ImgRankTip"));
    // Paused, the badge stays.
    engine::Time::SetTimeScale(0.0f);
    // Three seconds is longer than the badge's two, so a timer on unscaled time would have hidden
    // it here.
    RunFor(3.0f);
    EXPECT_TRUE(Shown(hud, "ImgRankTip"));
    engine::Time::SetTimeScale(1.0f);
    RunFor(2.0f);
    // "HideRankTip" fades it out and hides it.
    RunFor(0.6f);
    EXPECT_FALSE(Shown(hud, "ImgRankTip"));
}

TEST_F(RaceMenuTipsTest, ThePlayersBarShowsFromHalfASecondForFiveSecondsThenAfterAHurt) {
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {2.0f, 0.0f, 0.0f});
    // The HP values are set before initHpTips because the slider's maximum is checked straight
    // after it, before any frame has run.
    player->mMaxHp = 250;
    player->mHp = 250;
    hud->initHpTips();
    engine::RectTransform* bar = hud->HpTip();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject()->Name(), "HpTips");
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    engine::Slider* slider = Ctrl<engine::Slider>(hud, "HpTips_BG/HpTips/hp");
    EXPECT_FLOAT_EQ(slider->MaxValue(), 250.0f);

    // Not before the start.
    RaceFor(1.0f);
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    StartRace();
    RaceFor(0.4f);
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    // Race time is now about 0.6 s, past the half-second start.
    RaceFor(0.2f);
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
    player->mHp = 120;
    // This brings race time to about 4.9 s, just inside the window; the next 0.2 s takes it to 5.1
    // s and out of it.
    RaceFor(4.3f);
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(slider->Value(), 120.0f);
    // It eases toward the car's point (1.4 above a car), at a fraction dt per frame.
    engine::Vector2 target{20.0f, 14.0f};
    // The car is at x = 2 and the point is 1.4 above it; at ten canvas units per world unit that
    // gives (20, 14). The bar is still easing, so the test asks only that it is nearer than the
    // origin is.
    EXPECT_LT((bar->AnchoredPosition() - target).Magnitude(), (engine::Vector2{} - target).Magnitude());
    RaceFor(0.2f);
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());

    // The opening window is over, so from here only the hurt time can show the bar, and it hides
    // again when those two seconds are used up.
    player->mHpShowTime = 2.0f;
    RaceFrame();
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
    RaceFor(2.1f);
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
}

TEST_F(RaceMenuTipsTest, AnEnemyBarShowsForARacerAheadAndNearerThanEighty) {
    struct Case {
        float distance;
        bool ahead;
        bool shown;
    };
    // The distance limit is exclusive: 79 shows and 80 does not. The third racer is well within
    // range, so only being behind can hide its bar.
    const Case cases[] = {{79.0f, true, true}, {80.0f, true, false}, {20.0f, false, false}};
    for (const Case& c : cases) {
        // Each case needs a new race and a new page, or the racers and bars of the case before
        // would still be there.
        ResetRace();
        UISystem::instance().DeleteUIPage(hud);
        Frame();
        hud = OpenHud();
        AddRacer(NPC::DRIVER_PLAYER, {}, 4);
        // Ahead or behind comes from the last argument, 5 or 3 against the player's 4, not from
        // the position: the racer behind also stands at positive z.
        std::shared_ptr<NPC> ai = AddRacer(NPC::DRIVER_AI, {0.0f, 0.0f, c.distance}, c.ahead ? 5 : 3);
        ai->mAI_id = 1;
        hud->pEHpTipsCnt(0);
        hud->initEnemyHpTips(1);
        // A second call for the same id must reuse the bar, so the count stays 1.
        hud->initEnemyHpTips(1);
        EXPECT_EQ(hud->pEHpTipsCnt(), 1u);
        StartRace();
        RaceFor(1.0f);
        EXPECT_EQ(EnemyBarShown(1), c.shown) << c.distance << (c.ahead ? " ahead" : " behind");
    }
}

TEST_F(RaceMenuTipsTest, EnemyBarsAfterTheFirstFiveSecondsShowOnlyAfterAHurt) {
    AddRacer(NPC::DRIVER_PLAYER, {}, 2);
    std::shared_ptr<NPC> first = AddRacer(NPC::DRIVER_AI, {0.0f, 0.0f, 30.0f}, 3);
    std::shared_ptr<NPC> second = AddRacer(NPC::DRIVER_AI, {0.0f, 0.0f, 50.0f}, 4);
    first->mAI_id = 1;
    second->mAI_id = 2;
    // The two racers get different HP setups so that the slider checks prove bar 2 reads its own
    // racer.
    second->mMaxHp = 300;
    second->mHp = 90;
    hud->pEHpTipsCnt(0);
    hud->initEnemyHpTips(1);
    hud->initEnemyHpTips(2);
    ASSERT_NE(hud->EnemyHpTip(2), nullptr);
    StartRace();
    RaceFor(1.0f);
    // In the first five seconds every bar ahead and near shows, hurt or not.
    EXPECT_TRUE(EnemyBarShown(1));
    EXPECT_TRUE(EnemyBarShown(2));
    // The node's name ends in the racer's id, which ties the bar to mAI_id 2.
    engine::Slider* slider = Ctrl<engine::Slider>(hud, "HpTips_BG/EnemyHpTips2/hp");
    EXPECT_FLOAT_EQ(slider->MaxValue(), 300.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 90.0f);
    // Race time goes from 1.0 to about 5.2 s, past the opening window, and neither racer has been
    // hurt.
    RaceFor(4.2f);
    EXPECT_FALSE(EnemyBarShown(1));
    EXPECT_FALSE(EnemyBarShown(2));
    second->mHpShowTime = 2.0f;
    // One of the two hurt seconds is used, so bar 2 is still up when HideEnemyHpTips is called.
    // Bar 1 stays hidden because the hurt time belongs to each racer.
    RaceFor(1.0f);
    EXPECT_FALSE(EnemyBarShown(1));
    EXPECT_TRUE(EnemyBarShown(2));
    hud->HideEnemyHpTips(2, second.get());
    EXPECT_FALSE(EnemyBarShown(2));
    RaceFor(1.2f);
    EXPECT_FALSE(EnemyBarShown(2));
}

TEST_F(RaceMenuTipsTest, BarsStandStillWhileThePlayerIsMissingOrTheRaceHasNotStarted) {
    hud->initHpTips();
    // There is no player in the race yet, and the update must cope with that.
    hud->UpdateHpTipsPos(kDt);
    std::shared_ptr<NPC> ai = AddRacer(NPC::DRIVER_AI, {0.0f, 0.0f, 10.0f}, 3);
    ai->mAI_id = 1;
    hud->initEnemyHpTips(1);
    float showTime = ai->mHpShowTime;
    hud->UpdateEnemyHpTipsPos(1, ai.get(), kDt);
    // Before the start the update returns without counting down the racer's hurt time.
    EXPECT_FLOAT_EQ(ai->mHpShowTime, showTime);
    // A null racer is accepted and leaves the bar hidden.
    hud->UpdateEnemyHpTipsPos(1, nullptr, kDt);
    EXPECT_FALSE(EnemyBarShown(1));
}

TEST_F(RaceMenuTipsTest, APickUpTipNamesTheItemAndItsCountAndFollowsThePlayer) {
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    StartRace();
    hud->ShowGetPropTips("Coin", 300);
    EXPECT_TRUE(Shown(hud, "GetPropTips"));
    EXPECT_EQ(SpriteAt(hud, "GetPropTips/Image"), "Icon_Coin");
    // The tip takes its name from item 10001 for "Coin", and the count carries a × sign in front.
    std::vector<KivoUtility::FormatArg> args{Text("Item.10001.Name"), "×300"};
    EXPECT_EQ(TextAt(hud, "GetPropTips/Text"),
              TextSystem::instance().pGameText().GetData("Prop.GetPropTips.Text", std::span<const KivoUtility::FormatArg>(args)));
    // The comparison above builds its text by the same formatter, so this one checks separately
    // that the count really appears in the result.
    EXPECT_NE(TextAt(hud, "GetPropTips/Text").find("×300"), std::string::npos);
    RunFor(1.2f);
    EXPECT_TRUE(Shown(hud, "GetPropTips"));
    // Easing toward 4 units above the player.
    EXPECT_GT(hud->GetChildCtrl("GetPropTips")->AnchoredPosition().y, 0.0f);
    // The tip is still up at 1.2 s and gone at 1.4 s.
    RunFor(0.2f);
    EXPECT_FALSE(Shown(hud, "GetPropTips"));

    // For "PropBox" the icon comes from the item the player holds, so curPropItem must be set
    // before the call.
    player->curPropItem = EPropBoxItem::MaFendWo;
    hud->ShowGetPropTips("PropBox", 1);
    EXPECT_EQ(SpriteAt(hud, "GetPropTips/Image"), "Icon_Prop_50006");
    Ctrl<engine::Image>(hud, "GetPropTips/Image")->SetSprite("untouched");
    // A name with no tip of its own leaves the image as it was.
    for (const char* name : {"Star", ""}) hud->ShowGetPropTips(name, 1);
    EXPECT_EQ(SpriteAt(hud, "GetPropTips/Image"), "untouched");
}

TEST_F(RaceMenuTipsTest, ThePetBubbleSitsOnThePetForThreeSeconds) {
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    objects.emplace_back(pet);
    pet->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    hud->ShowPetSkillTip(pet->transform(), "Double coins!");
    EXPECT_EQ(TextAt(hud, "ImgPetSkillTip/TxtTip"), "Double coins!");
    // Only while the race runs.
    RunFor(3.5f);
    EXPECT_TRUE(Shown(hud, "ImgPetSkillTip"));
    StartRace();
    Frame();
    // Exactly on the point 1.62 up and 0.58 right of the pet.
    engine::Vector2 at = hud->GetChildCtrl("ImgPetSkillTip")->AnchoredPosition();
    // The pet is at x = 5, so the point is (5.58, 1.62), and ten canvas units per world unit give
    // (55.8, 16.2). One frame is enough because the bubble is placed there without easing.
    EXPECT_NEAR(at.x, 55.8f, 0.05f);
    EXPECT_NEAR(at.y, 16.2f, 0.05f);
    // The 3.5 s before the start did not count, so the bubble's three seconds run from StartRace.
    RunFor(3.0f);
    EXPECT_FALSE(Shown(hud, "ImgPetSkillTip"));
}

TEST_F(RaceMenuTipsTest, TheDefenceMarkAndTheUseTipHideByTheirTweens) {
    AddRacer(NPC::DRIVER_PLAYER, {});
    StartRace();
    hud->ShowDefenseTip();
    // Item id 0 opens no tip. It is tried before the real item, while the tip is still hidden.
    hud->ShowUsePropTips(0);
    EXPECT_FALSE(Shown(hud, "UsePropTips"));
    hud->ShowUsePropTips(PlayerArchiveMgr::RACE_HUDUN_ITEM_ID);
    EXPECT_TRUE(Shown(hud, "Defense"));
    EXPECT_TRUE(Shown(hud, "UsePropTips"));
    RunFor(1.5f);
    EXPECT_FALSE(Shown(hud, "Defense"));
    EXPECT_FALSE(Shown(hud, "UsePropTips"));
}

TEST_F(RaceMenuTipsTest, TheWrongWayFlagActsOnlyOnAChange) {
    PlayTween* blink = PlayTween::GetPlayTween(Node(hud, "ImgWrongSide"), 0);
    ASSERT_NE(blink, nullptr);
    hud->HideWrongSideFlag();
    EXPECT_FALSE(Shown(hud, "ImgWrongSide"));
    hud->ShowWrongSideFlag();
    Frame();
    EXPECT_TRUE(Shown(hud, "ImgWrongSide"));
    EXPECT_TRUE(blink->IsPlaying());
    // A second call every frame does not restart it.
    blink->Stop();
    // The tween was stopped by hand, so a repeated call that played it again would be seen at
    // once.
    hud->ShowWrongSideFlag();
    EXPECT_FALSE(blink->IsPlaying());
    hud->HideWrongSideFlag();
    EXPECT_FALSE(hud->pWrongSideFlagShowing());
    EXPECT_FALSE(Shown(hud, "ImgWrongSide"));
}

TEST_F(RaceMenuTipsTest, TheLastLapBannerByLanguageForFiveSecondsOfGameTime) {
    hud->ShowLastRoundTips();
    EXPECT_TRUE(Shown(hud, "ImgLastRound"));
    EXPECT_EQ(SpriteAt(hud, "ImgLastRound"), "最后一圈");
    engine::Time::SetTimeScale(0.0f);
    // Six paused seconds outlast the banner's five, which shows that its timer follows game time.
    RunFor(6.0f);
    EXPECT_TRUE(Shown(hud, "ImgLastRound"));
    engine::Time::SetTimeScale(1.0f);
    RunFor(5.1f);
    EXPECT_FALSE(Shown(hud, "ImgLastRound"));

    // ZHT also gets the _ENG picture, so that suffix is not for English alone.
    LogicMainMenu::instance().mLanguageType = ELangType::ZHT;
    hud->ShowLastRoundTips();
    EXPECT_EQ(SpriteAt(hud, "ImgLastRound"), "最后一圈_ENG");
    // A new show of the page hides it.
    hud->Hide();
    hud->Show();
    EXPECT_FALSE(Shown(hud, "ImgLastRound"));
}

TEST_F(RaceMenuTipsTest, EliminationTips) {
    // The first argument picks the stage: 1 is the notice, 2 the countdown with its digit in the
    // second argument, and 3 the result with the rank in the third.
    hud->ShowNextTaoTai(1, 0, 0);
    EXPECT_TRUE(Shown(hud, "CtrlTaotaiTips"));
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "20秒后淘汰最后一名");
    EXPECT_FALSE(Shown(hud, "CtrlTaotaiTips/taotaiRank"));

    hud->ShowNextTaoTai(2, 5, 0);
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "shuzi5");
    EXPECT_EQ(hud->pProDaoshuTi(), 5);
    Ctrl<engine::Image>(hud, "CtrlTaotaiTips/ImgTaoTai")->SetSprite("untouched");
    // The digit last drawn is kept in pProDaoshuTi, so the same digit again does not set the
    // sprite, while 4 does.
    hud->ShowNextTaoTai(2, 5, 0);
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "untouched");
    hud->ShowNextTaoTai(2, 4, 0);
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "shuzi4");

    hud->ShowNextTaoTai(3, 0, 6);
    EXPECT_TRUE(Shown(hud, "CtrlTaotaiTips/taotaiRank"));
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/taotaiRank"), "shuzi6");
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "第N名已被淘汰");

    LogicMainMenu::instance().mLanguageType = ELangType::ENG;
    hud->ShowNextTaoTai(1, 0, 0);
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "20秒后淘汰最后一名 _ENG");
    hud->ShowNextTaoTai(3, 0, 2);
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "第N名已被淘汰_ENG");
    Ctrl<engine::Image>(hud, "CtrlTaotaiTips/ImgTaoTai")->SetSprite("untouched");
    // A stage outside 1 to 3 changes nothing on the image.
    hud->ShowNextTaoTai(4, 1, 1);
    EXPECT_EQ(SpriteAt(hud, "CtrlTaotaiTips/ImgTaoTai"), "untouched");

    // Every show of the page draws the next digit afresh.
    hud->Hide();
    hud->Show();
    EXPECT_EQ(hud->pProDaoshuTi(), 0);
}

TEST_F(RaceMenuTipsTest, TheShieldAlertStopsWithTheShieldButtonNotWithTheBoxShield) {
    PlayTween* alert = PlayTween::GetPlayTween(hud->pBtnHudun(), "HudunBtnTip");
    ASSERT_NE(alert, nullptr);
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    StartRace();
    hud->PlayHundunBtnTipAnim();
    Frame();
    EXPECT_TRUE(alert->IsPlaying());
    player->curPropItem = EPropBoxItem::HuDun;
    hud->RefreshPropUI();
    // This uses the shield from the prop box, which must leave the shield button's alert running.
    Click(hud->pPropItem());
    EXPECT_TRUE(alert->IsPlaying());
    // The button needs a shield item in stock for its click to be a real use.
    SetCount(PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, 1);
    Click(hud->pBtnHudun());
    EXPECT_FALSE(alert->IsPlaying());
    // A missile hit stops it the same way; stopping a stopped alert does nothing.
    hud->PlayHundunBtnTipAnim();
    hud->StopHundunBtnTipAnim();
    hud->StopHundunBtnTipAnim();
    EXPECT_FALSE(alert->IsPlaying());
}

}  // namespace
}  // namespace race_pages_test
