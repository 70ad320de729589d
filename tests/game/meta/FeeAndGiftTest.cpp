/*
 * Buys packs through the fee and gift systems and checks what reaches the player: goods, purchase
 * total, grade, tips and the state of a race. A request goes through RequestFee or a RequestBuy
 * method, while some tests hand a result straight to ResponseFee to reach failures and
 * cancellations. The archive, the game and both systems are shared instances, so the order of
 * purchases within a test matters, and NewPlayer gives a fresh save in the middle of one. The ends
 * of a race are recorded as text instead of being run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ActivityRows.h"
#include "WalletFixture.h"
#include "data/config/FeeCfg.h"
#include "data/config/GiftGoodsCfg.h"
#include "data/config/MissionCfg.h"
#include "race/IRaceMenu.h"
#include "race/RaceHooks.h"

namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;

class FeeTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        RaceHooks::Reset();
        // Both hooks write to this fixture's list, so a test can tell a lost race from the end of
        // an endless one.
        RaceHooks::Current().finishGame = [this](bool win) { race.push_back(win ? "FinishGame win" : "FinishGame lose"); };
        RaceHooks::Current().finishEndless = [this] { race.push_back("FinishEndless"); };
        LogicGame::instance().mRaceOver = false;
    }
    void TearDown() override {
        // The hooks hold a pointer to this fixture and must be gone before it is destroyed. The
        // mission and the HUD are dropped as well, because the shared game would carry them into
        // the next test.
        RaceHooks::Reset();
        LogicGame::instance().mCurMissionInfo.reset();
        LogicGame::instance().mUIPage.reset();
        WalletTest::TearDown();
    }
    static LogicFeeSystem& Fee() { return LogicFeeSystem::instance(); }
    static LogicGiftSystem& Gifts() { return LogicGiftSystem::instance(); }
    static std::string Name(uint32_t id) { return Item(id)->pRealName(); }
    // What the pack's goods list in the detail tip.
    static std::string Detail(const std::vector<std::pair<uint32_t, uint32_t>>& goods) {
        // Each entry is the name, an x, the count and a space, the last one included, so {COIN,
        // 30000} becomes the coin's name followed by "x30000 ". The order has to match the order
        // in which the pack grants its goods.
        std::string text;
        for (auto [id, count] : goods) text += Name(id) + "x" + std::to_string(count) + " ";
        return MetaTips::Text("Fee.Succ.Detail", {text});
    }
    std::vector<std::string> race;
};

TEST_F(FeeTest, APackPurchaseTipsItsNameThenItsGoodsThenTheNewGrade) {
    // Calls recorded during set-up are thrown away, so that the first entry read later belongs to
    // the first purchase.
    recorder.Take();
    EXPECT_TRUE(Gifts().RequestBuyKiller());
    // The second driver finishes the first driver-count achievement.
    EXPECT_EQ(Tips(), (std::vector<std::string>{MetaTips::Text("Fee.Succ", {Name(10011)}), Detail({{COIN, 30000}, {20002, 1}}),
                                                Text("Finish.Achievement.FloatTips"), MetaTips::Text("VIP.Upgrade.Tips", {1})}))
        << "120 rounds up to the first grade's 200";
    EXPECT_EQ(Info().pPurchaseAccCnt(), 120u);
    EXPECT_TRUE(Archive().IsOwnItem(20002));
    EXPECT_TRUE(Gifts().IsEverBuy(EGiftID::Killer));
    ClearTips();
    EXPECT_TRUE(Gifts().RequestBuyHeroVel());
    EXPECT_EQ(Tips(), (std::vector<std::string>{MetaTips::Text("Fee.Succ", {Name(10014)}),
                                                Detail({{COIN, 50000}, {DIAMOND, 100}, {20004, 1}}),
                                                Text("Finish.Achievement.FloatTips")}))
        << "420 stays at the first grade";
    // The second pack adds 300 to the 120 of the first. The grade was already reached with the
    // first pack, so no upgrade tip appears this time.
    EXPECT_EQ(Info().pVIPGrade(), 1);
    // This list spans both purchases: its front comes from the first pack and its back from the
    // second.
    std::vector<std::string> calls = recorder.Take();
    EXPECT_EQ(calls.front(), "MainObj::mDoNotEscape") << "the flag is cleared first";
    EXPECT_EQ(calls.back(), "Sound::PlaySound") << "the sound comes last";
    // A one-time pack is refused once bought.
    EXPECT_FALSE(Gifts().RequestBuyKiller());
    // The total is still 420, so the refusal happened before anything was charged.
    EXPECT_EQ(Info().pPurchaseAccCnt(), 420u);
}

TEST_F(FeeTest, TheFreeCoinPackRaisesTheTotalAndTheGradeOnly) {
    // Its price is 0 in the shipped table; a priced one shows the rule.
    const_cast<FeeCfg&>(*Item(10020)->giftGoodsCfg->feeCfg).mPriceForFee = 250;
    uint32_t coins = CountOf(COIN);
    // The result is delivered without a request. The 250 exceeds the 200 of the first grade and
    // lifts the player to grade 1, yet neither coins nor an owned item come with it.
    Fee().ResponseFee(static_cast<EFeePointID>(10020), EFeeResultCode::FeeSucc, "");
    EXPECT_EQ(Info().pPurchaseAccCnt(), 250u);
    EXPECT_EQ(Info().pVIPGrade(), 1);
    EXPECT_EQ(CountOf(COIN), coins);
    EXPECT_FALSE(Archive().IsOwnItem(10020));
    EXPECT_EQ(Tips(), (std::vector<std::string>{MetaTips::Text("Fee.Succ", {Name(10020)}), MetaTips::Text("VIP.Upgrade.Tips", {1})}));
}

TEST_F(FeeTest, TheFirstCurrencyPackIsDoubledAndLaterOnesAreNot) {
    // The activity must be loaded and accepted before the purchase, since it is the payment itself
    // that moves it from Accept to Finish.
    LoadServerActivities({ServerActivity(7, EActivityType::FirstPay, 1)});
    ASSERT_EQ(Archive().GetActivitiesArchive(7)->mActivitiesState, ETaskState::Accept);
    uint32_t coinPack = Item(10003)->currencyGoodsCfg->mCurrencyCount;
    uint32_t diamondPack = Item(10006)->currencyGoodsCfg->mCurrencyCount;
    EXPECT_TRUE(Fee().RequestFee(EFeePointID::CoinsGoods_1));
    // A new player holds 20000 coins, and the first currency purchase pays the pack twice on top
    // of them.
    EXPECT_EQ(CountOf(COIN), 20000u + 2 * coinPack);
    EXPECT_FALSE(Info().pIsNonePay());
    EXPECT_EQ(Archive().GetActivitiesArchive(7)->mActivitiesState, ETaskState::Finish) << "the first payment";
    std::vector<std::string> tips = Tips();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[1], Text("Finish.Activities.FloatTips"));
    EXPECT_EQ(tips[2], Text("Recharge.First.Coin"));
    ClearTips();
    EXPECT_TRUE(Fee().RequestFee(EFeePointID::DiamondGoods_1));
    // Coins and diamonds share one first-purchase flag. The coin pack used it up, so the diamonds
    // arrive once, although this is the first diamond pack.
    EXPECT_EQ(CountOf(DIAMOND), diamondPack);
    tips = Tips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips[0], MetaTips::Text("Fee.Succ", {Name(10006)}));
    EXPECT_EQ(std::count(tips.begin(), tips.end(), Text("Recharge.First.Diamond")), 0) << "not doubled";
    // A gift pack leaves the first-purchase flag alone.
    NewPlayer();
    // The flag was cleared by the coin pack above, so only a fresh player can show that a gift
    // pack does not touch it.
    Gifts().RequestBuyNewPlayer();
    EXPECT_TRUE(Info().pIsNonePay());
}

TEST_F(FeeTest, RequestsRefuseWhatIsNoPaidGoodAndOtherResultsTipOrFail) {
    // Both ids are turned down silently: the caller gets false and the player sees no tip.
    EXPECT_FALSE(Fee().RequestFee(EFeePointID::UnKnow));
    EXPECT_FALSE(Fee().RequestFee(static_cast<EFeePointID>(50005)));
    EXPECT_TRUE(Tips().empty());
    std::vector<EFeeResultCode> told;
    // The listener notes each code it is given. Three results follow, but only the first gets
    // through to it, so whoever wants to hear of a later result has to set it again.
    Fee().mNotifyFeeResult = [&told](EFeePointID, EFeeResultCode code, const std::string&) {
        told.push_back(code);
        return true;
    };
    Fee().ResponseFee(EFeePointID::GiftKiller, EFeeResultCode::FeeFail, "");
    EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text("Fee.Fail", {Name(10011)})});
    Fee().ResponseFee(EFeePointID::GiftKiller, EFeeResultCode::FeeCancel, "");
    Fee().ResponseFee(EFeePointID::GiftKiller, EFeeResultCode::UnKnow, "");
    EXPECT_EQ(Tips().back(), Text("Fee.UnKnow"));
    EXPECT_EQ(told, std::vector<EFeeResultCode>{EFeeResultCode::FeeFail}) << "the listener is told once";
    EXPECT_EQ(Info().pPurchaseAccCnt(), 0u);
    // A failed revive pack ends the race as lost.
    Fee().ResponseFee(EFeePointID::GiftRevive, EFeeResultCode::FeeCancel, "");
    EXPECT_EQ(race, std::vector<std::string>{"FinishGame lose"});
}

TEST_F(FeeTest, TheMainMenuPopsUpTheFirstPackNotBoughtAtMostFiveTimesARun) {
    UseStandInPages({"UIPGiftNewPlayer", "UIPGiftInvincible"});
    EXPECT_EQ(Gifts().ShowGiftPageOnMainMenu(EGiftID::None), EGiftID::None) << "the switches name no pack";
    // Only calls that open a page use up the limit. This one, the Invincible page after it and the
    // three in the loop make five; the calls that return None are free.
    EXPECT_EQ(Gifts().ShowGiftPageOnMainMenu(EGiftID::NewPlayer), EGiftID::NewPlayer);
    Gifts().RequestBuyNewPlayer();
    // With the preferred pack already bought, the choice moves on to the next one not yet owned.
    EXPECT_EQ(Gifts().ShowGiftPageOnMainMenu(EGiftID::NewPlayer), EGiftID::Invincible);
    Gifts().RequestBuyInvincible();
    EXPECT_EQ(Gifts().ShowGiftPageOnMainMenu(EGiftID::NewPlayer), EGiftID::None) << "both bought";
    NewPlayer();
    // A new player clears what was bought but not the pop count, which belongs to the run; hence
    // three more pages reach five.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Gifts().ShowGiftPageOnMainMenu(EGiftID::Invincible), EGiftID::Invincible);
    EXPECT_EQ(Gifts().mPopTimes, 5);
    EXPECT_EQ(Gifts().ShowGiftPageOnMainMenu(EGiftID::Invincible), EGiftID::None) << "the sixth in a run";
    // Without a game state no page opens.
    Gifts().mPopTimes = 0;
    // The count is back at 0, so the limit cannot be the reason for the refusal that follows.
    state.clear();
    EXPECT_EQ(Gifts().ShowGiftPage(EGiftID::Invincible, EGiftID::None), EGiftID::None);
}

TEST_F(FeeTest, TheFreeCoinPageIsToldItsFollowUpPack) {
    UseStandInPages({"UIPGiftFreeCoin"});
    std::vector<EGiftID> next;
    // The hook stands for the page and records the pack it is told to offer next, which is the
    // second argument of ShowGiftPage.
    MetaHooks::Current().mUIPGiftFreeCoinSetNextGift = [&next](EGiftID gift) { next.push_back(gift); };
    EXPECT_EQ(Gifts().ShowGiftPage(EGiftID::FreeCoin, EGiftID::Killer), EGiftID::FreeCoin);
    EXPECT_EQ(next, std::vector<EGiftID>{EGiftID::Killer});
    EXPECT_EQ(Gifts().ShowGiftPage(EGiftID::LvToMax_Gun, EGiftID::None), EGiftID::None) << "a pack without a page";
    EXPECT_EQ(Gifts().GetSuitableGift(EGiftID::NewPlayer), EGiftID::NewPlayer);
}

TEST_F(FeeTest, TheRevivePackIsAlwaysAcceptedAndRevives) {
    LogicGame& game = LogicGame::instance();
    game.m_ReLiveCnt = 0;
    // Unlike the one-time packs this one can be bought repeatedly, and each purchase adds one
    // revive: 0, 1, 2.
    EXPECT_TRUE(Gifts().RequestBuyRevive());
    EXPECT_TRUE(Gifts().RequestBuyRevive());
    EXPECT_EQ(game.m_ReLiveCnt, 2u);
    EXPECT_TRUE(Gifts().IsEverBuy(EGiftID::Revive));
    // Also when the fee system refuses the id: the registry has no pack left.
    ItemSystem::instance().DoTerminate();
    // The request still reports success, but the count stays at 2. The return value alone
    // therefore does not tell whether a revive took place.
    EXPECT_TRUE(Gifts().RequestBuyRevive());
    EXPECT_EQ(game.m_ReLiveCnt, 2u);
}

// The race HUD as the prop pack sees it.
class PropCounter : public IRaceMenu {
public:
    void RefreshPropCnt() override { ++refreshed; }
    int refreshed = 0;
};

TEST_F(FeeTest, APropPackBoughtInARaceRefreshesTheHudAndResumesTheRace) {
    // The local pointer keeps the HUD alive for the count below, whatever the game does with its
    // own reference.
    auto hud = std::make_shared<PropCounter>();
    LogicGame& game = LogicGame::instance();
    game.mUIPage = hud;
    // The race state and the pause must both be in place before the purchase, because the test
    // looks for the pack's effect on a race that is halted.
    state = "GSRace";
    game.PauseGame(true);
    ASSERT_TRUE(game.mPause);
    // Ten diamonds cover one pack, and what remains is too little for the second request at the
    // end.
    SetDiamonds(10);
    EXPECT_TRUE(Gifts().RequestBuyProp());
    EXPECT_FALSE(game.mPause);
    EXPECT_EQ(hud->refreshed, 1);
    EXPECT_EQ(CountOf(50008), 13u);
    EXPECT_EQ(Tips().back(), MetaTips::Text("Fee.Succ", {Name(10013)}));
    // Short of diamonds the request fails, paying nothing.
    EXPECT_FALSE(Gifts().RequestBuyProp());
}

TEST_F(FeeTest, ARevivePackNotBoughtEndsTheRaceAsLost) {
    LogicGame& game = LogicGame::instance();
    // The race is halted under the revive page. The failed purchase has to close that state,
    // resume the game and then finish the race as lost.
    game.m_IsReLiveUI = true;
    state = "GSRace";
    game.PauseGame(true);
    Gifts().HandleBuyGiftFail(EGiftID::FirstRevive);
    EXPECT_FALSE(game.m_IsReLiveUI);
    EXPECT_FALSE(game.mPause);
    // The same kind of failure in an endless mission takes the other ending, so the mission is set
    // only after the first case.
    game.mCurMissionInfo = Item(1000);
    ASSERT_TRUE(game.pCurMissionCfg() && game.pCurMissionCfg()->pIsEndless());
    game.mRaceOver = false;
    Gifts().HandleBuyGiftFail(EGiftID::Revive);
    // A pack that has nothing to do with reviving leaves the race alone: three failures, but only
    // two endings are recorded.
    Gifts().HandleBuyGiftFail(EGiftID::Killer);
    EXPECT_EQ(race, (std::vector<std::string>{"FinishGame lose", "FinishEndless"}));
}

TEST_F(FeeTest, OnlyGoodsTheArchiveTookAreListedInTheDetailTip) {
    // The new-player pack's nitro and missiles find stacks above their maximum, which the archive refuses.
    for (uint32_t id : {50005u, 50006u}) Archive().GetItemArchiveInfo(id)->mCount = 1000;
    // The pack is granted directly, without a payment. Its nitro and missiles are refused by the
    // archive and missing from the tip, while the remaining three goods are still paid.
    Gifts().GrantGift(EGiftID::NewPlayer);
    EXPECT_EQ(Tips().back(), Detail({{COIN, 20000}, {DIAMOND, 60}, {50001, 5}}));
    EXPECT_FALSE(Gifts().NormalGrantHandle(static_cast<EGiftID>(10003))) << "a coin pack is no gift pack";
}

TEST_F(FeeTest, TheUnlockPackOpensEveryMissionAndTellsThePageOfTheState) {
    std::vector<std::string> calls;
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPMissionChooseSetMissionUI = [&calls] { calls.push_back("SetMissionUI"); };
    hooks.mUIPMainBottomUnlockSkillPetEndless = [&calls] { calls.push_back("UnlockSkillPetEndless"); };
    // Both pages are open, so it is the game state and not visibility that decides which one is
    // told. In GSMissionChoose only the mission page hears of the unlock.
    UseStandInPages({"UIPMissionChoose", "UIPMainBottom"});
    ShowStandIn("UIPMissionChoose");
    ShowStandIn("UIPMainBottom");
    state = "GSMissionChoose";
    SetDiamonds(500);
    EXPECT_TRUE(Gifts().RequestBuyUnlockMap());
    EXPECT_FALSE(Archive().GetMissionArchive(2)->mIsLock);
    EXPECT_EQ(calls, std::vector<std::string>{"SetMissionUI"});
    // The furthest mission counts: the first mission achievement is reached.
    EXPECT_EQ(Archive().GetAchievementArchive(3040)->mAchiState, ETaskState::Finish);
    EXPECT_FALSE(Gifts().RequestBuyUnlockMap()) << "bought once";
}

}  // namespace
