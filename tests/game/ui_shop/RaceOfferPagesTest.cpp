// The race offers on their shipped templates over a paused race: the revive offer by death count, its
// countdown stopped behind a video or the recharge prompt and restarted after, its end losing the race; the
// first-revive pack; the prop offer's video paying the pack and the time scale around it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedVideo.h"
#include "data/config/GiftGoodsCfg.h"
#include "game/meta/WalletFixture.h"
#include "race/RaceHooks.h"
#include "race/RaceMetaServices.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPGiftFirstRevive.h"
#include "ui_shop/UIPGiftProp.h"
#include "ui_shop/UIPGiftRevive.h"
#include "ui_shop/UIPReChargePrompt.h"

namespace {

// Each test pauses a race, opens an offer page through LogicGame or LogicGiftSystem, taps its
// nodes by path and moves time on with Run. The surroundings of the pages are replaced by
// recorders: the video ends only when a test calls Finish, the race's end is written to a list,
// and the recharge prompt is reduced to its stored callback unless a test asks for the real one.
// Results are read from that list, the diamond count and the state of LogicGame. Much of this
// lives in singletons and global hooks, so SetUp puts it in a known state and TearDown clears the
// hooks.
class RaceOfferTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        auto video = std::make_unique<ScriptedVideo>();
        // Taken before the move, which leaves the unique_ptr empty; ownership passes to
        // SysMsgDlgServices.
        mVideo = video.get();
        SysMsgDlgServices::Install(std::move(video));
        RaceHooks::Reset();
        // The hook captures the fixture, so TearDown has to reset the hooks before the fixture is
        // gone.
        RaceHooks::Current().finishGame = [this](bool win) { race.push_back(win ? "win" : "lose"); };
        // The race side passes pack ids as plain numbers; this converts them to EGiftID and the
        // shown pack's id back.
        RaceMetaServices::Current().showGiftPage = [](uint32_t pack, uint32_t next) {
            return static_cast<uint32_t>(
                LogicGiftSystem::instance().ShowGiftPage(static_cast<EGiftID>(pack), static_cast<EGiftID>(next)));
        };
        MetaHooks::Current().mUIPReChargePromptShow_RC =
            [this](EBuyTargetType, LogicCurrencySystem::Dele_ReChargeDlgHide callback, uint32_t, EPayType, uint32_t,
                   EFeePointID, std::any) { prompt = std::move(callback); };
        // The game is a singleton, so values from an earlier test would carry over: a m_ReLiveCnt
        // left at 2 would make the first death final.
        LogicGame& game = LogicGame::instance();
        game.mRaceOver = false;
        game.m_ReLiveCnt = 0;
        game.m_IsReLiveUI = false;
        state = "GSRace";
        // With no diamonds, the first tap on a revive's buy button falls short and leads to the
        // recharge prompt.
        SetDiamonds(0);
    }
    void TearDown() override {
        SysMsgDlgServices::Install(nullptr);
        RaceHooks::Reset();
        RaceMetaServices::Reset();
        LogicGame::instance().mCurMissionInfo.reset();
        WalletTest::TearDown();
    }

    /// The racer is out: the race pauses and offers the revive (none from the third death on).
    UIPGiftRevive* Die() {
        // The checks below expect an offer, so this helper suits only deaths with fewer than two
        // revives used; the third death is played by hand in its own test.
        LogicGame& game = LogicGame::instance();
        game.PauseGame(true);
        game.ShowReLive();
        EXPECT_TRUE(game.m_IsReLiveUI);
        auto* page = UISystem::instance().GetUIPage<UIPGiftRevive>();
        EXPECT_TRUE(page && page->pVisible());
        Run(0.3f);
        return page;
    }
    UIPGiftProp* OpenProp() {
        EXPECT_EQ(LogicGiftSystem::instance().ShowGiftPage(EGiftID::Prop, EGiftID::None), EGiftID::Prop);
        // Paused after the page is open, so the page works at time scale 0, as it would over a
        // stopped race.
        LogicGame::instance().PauseGame(true);
        auto* page = UISystem::instance().GetUIPage<UIPGiftProp>();
        EXPECT_TRUE(page && page->pVisible());
        Run(0.3f);
        return page;
    }
    static engine::GameObject* Node(UIComponent* page, const std::string& path) {
        engine::RectTransform* node = page->GetChildCtrl(path);
        return node ? node->gameObject() : nullptr;
    }
    // Calls the click handler directly, without a hit test, so it does not show that a button is
    // visible or uncovered; tests check that separately. The ASSERT ends only this helper, not the
    // calling test.
    static void Tap(UIComponent* page, const std::string& path) {
        engine::GameObject* go = Node(page, path);
        ASSERT_TRUE(go) << path;
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    static std::string TextAt(UIComponent* page, const std::string& path) {
        return page->GetChildCtrl<engine::Text>(path)->GetText();
    }
    static engine::Vector2 PlaceOf(UIComponent* page, const std::string& path) {
        return page->GetChildCtrl(path)->AnchoredPosition();
    }
    /// Long enough for any countdown of the page asset to end.
    void OutlastCountdown() { Run(30.0f, 0.25f); }

    /// The recharge prompt itself instead of the recorded call.
    void UseRealPrompt() {
        // Passes every argument on, including the callback through which the revive page learns
        // that the prompt closed.
        MetaHooks::Current().mUIPReChargePromptShow_RC =
            [](EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide callback, uint32_t itemId, EPayType payType,
               uint32_t price, EFeePointID fee, std::any userData) {
                UIPReChargePrompt::Show_RC(target, std::move(callback), itemId, payType, price, fee, std::move(userData));
            };
    }

    // Not owned; usable only while the video service installed in SetUp stays in place.
    ScriptedVideo* mVideo = nullptr;
    // Empty until a page asks for the recharge prompt, so testing it tells whether one was opened.
    // Calling it plays the prompt's close with the given result.
    LogicCurrencySystem::Dele_ReChargeDlgHide prompt;
    // One entry for each call of finishGame, so comparing the whole list also catches a race ended
    // twice.
    std::vector<std::string> race;
};

TEST_F(RaceOfferTest, ThePriceTheFreeButtonAndThePlaceFollowTheRevivesUsed) {
    struct Case {
        uint32_t revivesUsed;
        const char* price;
        bool free;
        const char* place;
    };
    for (const Case& c : {Case{0, "20", true, "BtnPosLeft"}, Case{1, "40", false, "BtnPosMiddle"}}) {
        SCOPED_TRACE(c.revivesUsed);
        // Set before the page opens: 0 revives used gives the price 20 and the free button, 1
        // gives 40 and no free button.
        LogicGame::instance().m_ReLiveCnt = c.revivesUsed;
        UIPGiftRevive* page = Die();
        EXPECT_EQ(TextAt(page, "Btn_Buy/TxtPrice"), c.price);
        EXPECT_EQ(Node(page, "Btn_Free")->ActiveSelf(), c.free);
        // The page moves the buy button onto a marker node: left when the free button stands
        // beside it, middle when it is alone.
        EXPECT_EQ(PlaceOf(page, "Btn_Buy"), PlaceOf(page, c.place));
        EXPECT_FALSE(Node(page, "Txt_FeeTips")->ActiveSelf()) << "no second confirmation by default";
        EXPECT_EQ(TextAt(page, "Btn_Buy/Text"), MetaTips::Text("Gift.Button.Buy"));
        EXPECT_TRUE(page->pCountingDown());
        // The pause holds the time scale at 0, so a countdown that followed it would never end.
        EXPECT_TRUE(page->pTweenerSlider()->ignoreTimeScale);
        page->Hide();
        // Cleared by hand so that the check in the next Die sees the flag set by the new offer,
        // not the old one.
        LogicGame::instance().m_IsReLiveUI = false;
    }
}

TEST_F(RaceOfferTest, TheCountdownEndLosesTheRaceOnlyWhileNothingElseIsUp) {
    UIPGiftRevive* page = Die();
    Tap(page, "Btn_Buy");
    ASSERT_TRUE(prompt) << "no diamonds: the recharge prompt opened";
    EXPECT_FALSE(page->pCountingDown());
    OutlastCountdown();
    EXPECT_TRUE(race.empty()) << "the countdown ran out behind the prompt";
    EXPECT_TRUE(page->pVisible());
    // Stands in for the player cancelling the prompt. The countdown must run again at once,
    // without any time passing.
    EXPECT_TRUE(prompt(EFeeResultCode::FeeCancel, {}));
    EXPECT_TRUE(page->pCountingDown()) << "the prompt's close restarts it";

    Tap(page, "Btn_Free");
    EXPECT_FALSE(page->pCountingDown());
    OutlastCountdown();
    EXPECT_TRUE(race.empty()) << "the countdown ran out behind the video";
    // A skipped video counts as a failed one: the player gets the no-ad tip and no revive, and the
    // offer stays open.
    mVideo->Finish(EAdRes::Skip);
    EXPECT_EQ(Tips().back(), MetaTips::Text("AD.Tips.NoAd"));
    EXPECT_TRUE(page->pCountingDown()) << "a failed video restarts it";

    // Neither prompt nor video is up any more, so the same wait that did nothing twice above now
    // ends the race, once.
    OutlastCountdown();
    EXPECT_EQ(race, (std::vector<std::string>{"lose"}));
    EXPECT_FALSE(page->pVisible());
    EXPECT_FALSE(LogicGame::instance().m_IsReLiveUI);
}

TEST_F(RaceOfferTest, ARevivePaidOrWatchedResumesTheRace) {
    LogicGame& game = LogicGame::instance();
    UIPGiftRevive* page = Die();
    Tap(page, "Btn_Free");
    mVideo->Finish(EAdRes::Success);
    Run(0.5f);
    EXPECT_EQ(game.m_ReLiveCnt, 1u);
    EXPECT_FALSE(game.m_IsReLiveUI);
    EXPECT_FALSE(game.mPause);
    EXPECT_FALSE(page->pVisible());

    // One revive is already used, so this death costs 40 and has no free button: 50 - 40 leaves
    // 10.
    SetDiamonds(50);
    page = Die();
    EXPECT_FALSE(Node(page, "Btn_Free")->ActiveSelf());
    Tap(page, "Btn_Buy");
    Run(0.5f);
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 10u) << "the second revive costs 40";
    EXPECT_EQ(game.m_ReLiveCnt, 2u);
    EXPECT_FALSE(game.mPause);
    // The game runs again here; a countdown still alive from either offer would add a "lose"
    // during this wait.
    OutlastCountdown();
    EXPECT_TRUE(race.empty()) << "a paid revive leaves no countdown behind";
}

TEST_F(RaceOfferTest, TheCloseLosesTheRaceAfterItsHideAnimation) {
    UIPGiftRevive* page = Die();
    Tap(page, "Btn_Close");
    // Nothing is lost at the tap itself; the loss is reported only once time has passed for the
    // page to hide.
    EXPECT_TRUE(race.empty());
    Run(0.5f);
    EXPECT_EQ(race, (std::vector<std::string>{"lose"}));
    EXPECT_FALSE(page->pVisible());
}

TEST_F(RaceOfferTest, ThePropVideoPaysThePackAndRestoresTheTimeScaleFirst) {
    UIPGiftProp* page = OpenProp();
    EXPECT_EQ(TextAt(page, "Text_Title"), MetaTips::Text("Gift.Prop.Title"));
    EXPECT_EQ(TextAt(page, "gifts/Gift_4/Img_Num/Txt_Num"), MetaTips::Text("Gift.Prop.4.Desc"));
    Tap(page, "BtnAd");
    // Puts the clock at 1 while the game is still paused, so the page has to deal with a changed
    // time scale when the video ends.
    engine::Time::SetTimeScale(1.0f);  // the video player ran the clock
    mVideo->Finish(EAdRes::Success);
    Run(0.5f);
    // The count started at 0 and is 0 again, so what the video paid was spent in full on the pack.
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 0u) << "the video's diamonds went into the pack";
    EXPECT_TRUE(LogicGiftSystem::instance().IsEverBuy(EGiftID::Prop)) << "the pack was bought";
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGiftProp>(), nullptr) << "deleted on hide";
    EXPECT_FALSE(LogicGame::instance().mPause) << "the grant resumes the race";
}

TEST_F(RaceOfferTest, AFailedPropVideoKeepsThePageAndThePause) {
    UIPGiftProp* page = OpenProp();
    Tap(page, "BtnAd");
    engine::Time::SetTimeScale(1.0f);
    mVideo->Finish(EAdRes::NoAd);
    // Checked with no Run in between: the scale is back at 0 as soon as the failure is reported.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Tips().back(), MetaTips::Text("AD.Tips.NoAd"));
    EXPECT_TRUE(page->pVisible());
    // The video button stays, so the player can try again.
    EXPECT_TRUE(Node(page, "BtnAd")->ActiveSelf());
}

TEST_F(RaceOfferTest, ClosingThePropOfferResumesOnlyARace) {
    struct Case {
        const char* state;
        float timeScaleAfter;
    };
    for (const Case& c : {Case{"GSRace", 1.0f}, Case{"GSMainMenu", 0.0f}}) {
        SCOPED_TRACE(c.state);
        // The page opens in a race both times and the state changes only before the close, so it
        // is the state at closing that decides whether time resumes.
        state = "GSRace";
        UIPGiftProp* page = OpenProp();
        state = c.state;
        Tap(page, "Btn_Close");
        Run(0.5f);
        EXPECT_EQ(engine::Time::TimeScale(), c.timeScaleAfter);
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPGiftProp>(), nullptr);
        // The main menu case leaves the time scale at 0; this releases the pause before the next
        // round or the end of the test.
        LogicGame::instance().PauseGame(false);
    }
}

TEST_F(RaceOfferTest, TheThirdDeathEndsTheRaceWithoutAnOffer) {
    LogicGame& game = LogicGame::instance();
    // Two revives used means the limit is reached. Die is not used because it expects the offer
    // page.
    game.m_ReLiveCnt = 2;
    game.PauseGame(true);
    game.ShowReLive();
    // No time has to pass: with no page to hide, the loss comes straight from ShowReLive.
    EXPECT_EQ(race, (std::vector<std::string>{"lose"}));
    EXPECT_FALSE(game.m_IsReLiveUI);
    auto* page = UISystem::instance().GetUIPage<UIPGiftRevive>();
    // The page may be absent or merely hidden; both count as no offer.
    EXPECT_FALSE(page && page->pVisible());
}

TEST_F(RaceOfferTest, TheRechargePromptHoldsTheCountdownAndItsPurchaseLetsTheRevivePay) {
    // Has to come before the tap on the buy button, which goes through the hook replaced here.
    UseRealPrompt();
    LogicGame& game = LogicGame::instance();
    UIPGiftRevive* page = Die();
    Tap(page, "Btn_Buy");
    // This local page hides the fixture's callback of the same name, which stays empty in this
    // test.
    auto* prompt = UISystem::instance().GetUIPage<UIPReChargePrompt>();
    ASSERT_TRUE(prompt && prompt->pVisible()) << "no diamonds";
    EXPECT_TRUE(Node(prompt, "BtnAd")->ActiveSelf()) << "a revive shortfall offers the video";
    EXPECT_FALSE(page->pCountingDown());
    OutlastCountdown();
    EXPECT_TRUE(race.empty()) << "the countdown ran out behind the prompt";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the race stays paused";

    // The purchase is granted and the revive page told within the tap itself, while the prompt
    // needs the following Run to disappear.
    Tap(prompt, "Button_OK");
    EXPECT_GE(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 20u) << "the pack was granted";
    EXPECT_TRUE(page->pCountingDown()) << "its close restarts the countdown";
    Run(0.5f);
    EXPECT_FALSE(prompt->pVisible());
    // The size of the granted pack is not fixed here, so the count is saved and only the price of
    // the first revive, 20, is checked against it.
    const uint32_t diamonds = CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID);
    Tap(page, "Btn_Buy");
    Run(0.5f);
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), diamonds - 20);
    EXPECT_EQ(game.m_ReLiveCnt, 1u);
    EXPECT_FALSE(game.mPause);
    OutlastCountdown();
    EXPECT_TRUE(race.empty());
}

TEST_F(RaceOfferTest, TheFirstRevivePackRevivesOnceAndItsCountdownLosesTheRace) {
    LogicGame& game = LogicGame::instance();
    auto open = [&] {
        game.PauseGame(true);
        EXPECT_EQ(LogicGiftSystem::instance().ShowGiftPage(EGiftID::FirstRevive, EGiftID::None), EGiftID::FirstRevive);
        // ShowGiftPage is called directly instead of through ShowReLive, so the flag is set by
        // hand; otherwise the later checks that it was cleared would prove nothing.
        game.m_IsReLiveUI = true;
        auto* page = UISystem::instance().GetUIPage<UIPGiftFirstRevive>();
        EXPECT_TRUE(page && page->pVisible());
        Run(0.3f);
        return page;
    };
    UIPGiftFirstRevive* page = open();
    // The diamond amount in the expected line comes from the pack's own config, so a changed
    // reward does not break the test.
    EXPECT_EQ(TextAt(page, "Gift/Gift_2/Img_Num/Txt_Num"),
              MetaTips::Text("Gift.FirstRevive.2.Desc", {Item(10018)->pGiftGoodsCfg()->pDiamondReward()}));
    EXPECT_EQ(TextAt(page, "Gift/Gift_3/Img_Num/Txt_Num"), Text("Gift.Revive.3.Desc")) << "the asset's own text";
    EXPECT_TRUE(page->pCountingDown());
    // The purchase goes through although SetUp left no diamonds.
    Tap(page, "Btn_Buy");
    Run(0.5f);
    EXPECT_EQ(game.m_ReLiveCnt, 1u) << "the pack revives";
    EXPECT_FALSE(game.m_IsReLiveUI);
    EXPECT_FALSE(game.mPause);
    EXPECT_FALSE(page->pVisible());

    page = open();
    // The pack is already owned from the first round, so this buy grants nothing: it shows a tip
    // and stops the countdown for good, leaving the close button as the way out.
    Tap(page, "Btn_Buy");
    EXPECT_EQ(Tips().back(), MetaTips::Text("Buy.Gift.Exist", {Text("Gift.FirstRevive.Title")}));
    EXPECT_FALSE(page->pCountingDown());
    OutlastCountdown();
    EXPECT_TRUE(race.empty()) << "owned: only the close ends the page";
    EXPECT_TRUE(page->pVisible());
    Tap(page, "Btn_Close");
    EXPECT_TRUE(race.empty());
    Run(0.5f);
    EXPECT_EQ(race, (std::vector<std::string>{"lose"}));

    // Drops the loss just recorded and marks the race as running again, so the last round shows
    // only its own result.
    race.clear();
    game.mRaceOver = false;
    page = open();
    OutlastCountdown();
    EXPECT_EQ(race, (std::vector<std::string>{"lose"})) << "the countdown's end";
    // The countdown's end both unpauses the game and loses the race, unlike the wait above, where
    // the stopped countdown did neither.
    EXPECT_FALSE(game.mPause) << "in a race it resumes first";
    EXPECT_FALSE(game.m_IsReLiveUI);
    EXPECT_FALSE(page->pVisible());
}

}  // namespace
