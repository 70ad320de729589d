// The pack pages on their shipped templates: the title and the lines each fills with its pack's coins,
// diamonds or gun, the buy label and fee tips by the switches, a one-time pack refused once owned, the close
// acting only after its hide animation; the free coins drawn, added and followed by the next pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/config/GiftGoodsCfg.h"
#include "game/meta/WalletFixture.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPGiftFreeCoin.h"
#include "ui_shop/UIPGiftNewPlayer.h"

namespace {

// Opens the gift pages through the gift system and compares their texts, the wallet and the tips
// with values worked out from the tables. Open() shows a page and lets its animation pass, Tap()
// clicks a node by its path, and the tests then run time forward, because buying and closing take
// effect only when the hide animation is over. Switches, wallet and ownership are shared state, so
// the order of steps within a test matters.
class GiftPackPagesTest : public WalletTest {
protected:
    // ShowGiftPage() must answer with the gift asked for, and the page is then looked up by that
    // gift's page name. The 0.3 seconds let the showing settle before a test taps. The next
    // argument names the pack that should follow, with None for no successor.
    UIPageCore* Open(EGiftID gift, EGiftID next = EGiftID::None) {
        EXPECT_EQ(LogicGiftSystem::instance().ShowGiftPage(gift, next), gift);
        UIPageCore* page = UISystem::instance().GetUIPage(std::string(LogicGiftSystem::PageOf(gift)));
        EXPECT_TRUE(page && page->pVisible());
        Run(0.3f);
        return page;
    }
    static engine::GameObject* Node(UIComponent* page, const std::string& path) {
        engine::RectTransform* node = page->GetChildCtrl(path);
        return node ? node->gameObject() : nullptr;
    }
    // The assertion ends only this helper. A wrong path is reported by name, and the calling test
    // goes on.
    static void Tap(UIComponent* page, const std::string& path) {
        engine::GameObject* go = Node(page, path);
        ASSERT_TRUE(go) << path;
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    static std::string TextAt(UIComponent* page, const std::string& path) {
        auto* text = page->GetChildCtrl<engine::Text>(path);
        // A missing text yields a marker holding the path, so the failed comparison names the node
        // instead of crashing.
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    static std::string Name(uint32_t id) { return Item(id)->pRealName(); }
    static uint32_t Coins(uint32_t pack) { return Item(pack)->pGiftGoodsCfg()->pCoinsReward(); }
    static uint32_t Diamonds(uint32_t pack) { return Item(pack)->pGiftGoodsCfg()->pDiamondReward(); }
    static std::string Line(std::string_view key, uint32_t amount) { return MetaTips::Text(key, {amount}); }
};

TEST_F(GiftPackPagesTest, EveryPackPageShowsItsNameAndWhatThePackHolds) {
    struct Case {
        EGiftID gift;
        const char* title;
        const char* lines;
        std::vector<std::string> texts;
    };
    // The expected amounts are read from the pack's own table row, so a change of price or reward
    // in the table does not break the test. A null title means that the page has no title to
    // check.
    const std::vector<Case> cases{
        {EGiftID::NewPlayer, "Image_Bg/Image_Title/Text_Title", "gifts/",
         {Line("Gift.NewPlayer.1.Desc", Coins(10010)), Line("Gift.NewPlayer.2.Desc", Diamonds(10010)),
          Text("Gift.NewPlayer.3.Desc"), Text("Gift.NewPlayer.4.Desc")}},
        {EGiftID::Killer, nullptr, "", {Line("Gift.Killer.1.Desc", Coins(10011)), Text("Gift.Killer.2.Desc")}},
        {EGiftID::Experience, "Text_Title", "",
         {Text("Gift.Experience.1.Desc"), Line("Gift.Experience.2.Desc", Coins(10012))}},
        {EGiftID::HeroVel, nullptr, "",
         {Line("Gift.HeroVel.1.Desc", Coins(10014)), Line("Gift.HeroVel.2.Desc", Diamonds(10014)),
          Text("Gift.HeroVel.3.Desc"), Text("Gift.HeroVel.4.Desc")}},
        {EGiftID::AwesomeGun, "Text_Title", "",
         {Line("Gift.AwesomeGun.1.Desc", Coins(10015)), Line("Gift.AwesomeGun.2.Desc", Diamonds(10015)),
          Text("Gift.AwesomeGun.3.Desc"), Text("Gift.AwesomeGun.4.Desc")}},
        {EGiftID::Invincible, "Text_Title", "",
         {Line("Gift.Invincible.1.Desc", Coins(10016)), Line("Gift.Invincible.2.Desc", Diamonds(10016)),
          Text("Gift.Invincible.3.Desc"), MetaTips::Text("Gift.Invincible.4.Desc", {Name(30007)})}},
    };
    // The gift's enum value doubles as the item id of its pack, which is how the title is looked
    // up. Nodes count from 1 while texts count from 0: the first line of the new player pack is at
    // "gifts/Gift_1/Img_Num/Txt_Num".
    for (const Case& c : cases) {
        SCOPED_TRACE(LogicGiftSystem::PageOf(c.gift));
        UIPageCore* page = Open(c.gift);
        if (c.title) {
            EXPECT_EQ(TextAt(page, c.title), Name(static_cast<uint32_t>(c.gift)));
        }
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(TextAt(page, std::string(c.lines) + "Gift_" + std::to_string(i + 1) + "/Img_Num/Txt_Num"), c.texts[i]);
        EXPECT_FALSE(Node(page, "Txt_FeeTips")->ActiveSelf()) << "no second confirmation by default";
        EXPECT_EQ(TextAt(page, "Btn_Buy/Text"), Text("Gift.Button.Buy"));
        page->Hide();
    }
}

TEST_F(GiftPackPagesTest, TheSwitchesSetTheBuyLabelAndTheFeeTipsAtEveryShowing) {
    LogicSwitch::instance().mGiftPurchaseBtnTxt = 1;
    LogicSwitch::instance().mSecondConfirmShow = 1;
    for (EGiftID gift : {EGiftID::NewPlayer, EGiftID::HeroVel}) {
        SCOPED_TRACE(LogicGiftSystem::PageOf(gift));
        UIPageCore* page = Open(gift);
        EXPECT_EQ(TextAt(page, "Btn_Buy/Text"), Text("Gift.Button.Get"));
        EXPECT_TRUE(Node(page, "Txt_FeeTips")->ActiveSelf());
        page->Hide();
    }
    // Only the label switch goes back. The page opened next already showed the other label in the
    // loop, so this proves that the label is set at each showing and not just when the page is
    // created.
    LogicSwitch::instance().mGiftPurchaseBtnTxt = 0;
    UIPageCore* again = Open(EGiftID::HeroVel);
    EXPECT_EQ(TextAt(again, "Btn_Buy/Text"), Text("Gift.Button.Buy")) << "set again at the next showing";
}

TEST_F(GiftPackPagesTest, AnOwnedOneTimePackTappedAgainShowsTheTipAndChangesNothing) {
    struct Case {
        EGiftID gift;
        const char* titleKey;
    };
    for (const Case& c : {Case{EGiftID::NewPlayer, "Gift.NewPlayer.Title"}, Case{EGiftID::Invincible, "Gift.Invincible.Title"},
                          Case{EGiftID::Killer, "Gift.Killer.Title"}}) {
        SCOPED_TRACE(c.titleKey);
        UIPageCore* page = Open(c.gift);
        Tap(page, "Btn_Buy");
        EXPECT_TRUE(LogicGiftSystem::instance().IsEverBuy(c.gift));
        Run(0.5f);
        EXPECT_FALSE(page->pVisible()) << "bought: the page hides";
        // Taken after the first purchase, so the comparisons below see only what the refused taps
        // change. The tips are cleared for the same reason.
        const uint32_t coins = Archive().GetCoin(), diamonds = Archive().GetDiamond(), packs = CountOf(static_cast<uint32_t>(c.gift));
        ClearTips();
        page = Open(c.gift);
        // Two taps must give two equal tips, which shows that a refusal neither hides the page nor
        // blocks the next tap.
        for (int tap = 0; tap < 2; ++tap) Tap(page, "Btn_Buy");
        Run(0.3f);
        EXPECT_EQ(Tips(), std::vector<std::string>(2, MetaTips::Text("Buy.Gift.Exist", {Text(c.titleKey)})));
        EXPECT_TRUE(page->pVisible()) << "refused: the page stays";
        EXPECT_EQ(Archive().GetCoin(), coins);
        EXPECT_EQ(Archive().GetDiamond(), diamonds);
        EXPECT_EQ(CountOf(static_cast<uint32_t>(c.gift)), packs);
        page->Hide();
    }
}

TEST_F(GiftPackPagesTest, TheCloseActsOnlyOnceItsHideAnimationHasEnded) {
    UIPageCore* page = Open(EGiftID::AwesomeGun);
    Tap(page, "Btn_Close");
    EXPECT_TRUE(page->pIsAnimationHide()) << "the hide animation plays first";
    EXPECT_TRUE(page->pSceneObject()->ActiveSelf());
    // Both taps fall inside the hide animation. A buy that got through would mark the pack as
    // owned, which the last check rules out.
    Tap(page, "Btn_Close");
    Tap(page, "Btn_Buy");
    Run(0.5f);
    EXPECT_FALSE(page->pSceneObject()->ActiveSelf());
    EXPECT_FALSE(LogicGiftSystem::instance().IsEverBuy(EGiftID::AwesomeGun)) << "taps during the hide do nothing";
}

TEST_F(GiftPackPagesTest, FreeCoinsAreDrawnFrom150To199AtEveryShowing) {
    Open(EGiftID::FreeCoin);
    auto* page = UISystem::instance().GetUIPage<UIPGiftFreeCoin>();
    ASSERT_NE(page, nullptr);
    const uint32_t coinsBefore = Archive().GetCoin();
    int32_t low = 1000, high = 0;
    // One counter per amount from 0 to 199. The checks look at the last 50 of them, and the bounds
    // test in the loop keeps a wrong amount from writing outside the vector.
    std::vector<int32_t> seen(200, 0);
    // With 50 possible amounts and an even draw, each is expected about 200 times, so a missing
    // amount points to the range and not to chance.
    for (int i = 0; i < 10000; ++i) {
        page->Hide();
        page->Show();
        const int32_t coins = page->pGetCoinCnt();
        low = std::min(low, coins);
        high = std::max(high, coins);
        if (coins >= 0 && coins < 200) ++seen[static_cast<size_t>(coins)];
    }
    EXPECT_EQ(low, 150);
    EXPECT_EQ(high, 199);
    EXPECT_EQ(std::count(seen.begin() + 150, seen.end(), 0), 0) << "every amount comes up";
    // The texts are compared with the last amount drawn, so they must have been refreshed at that
    // showing too.
    EXPECT_EQ(TextAt(page, "Gift_1/Img_Num/Txt_Num"), std::to_string(page->pGetCoinCnt()));
    EXPECT_EQ(TextAt(page, "Txt_FeeTips"), MetaTips::Text("Gift.UI.FreeCoinTips", {page->pGetCoinCnt()}));
    EXPECT_EQ(Archive().GetCoin(), coinsBefore) << "showings alone add nothing";
}

TEST_F(GiftPackPagesTest, FreeCoinsAreAddedAndSavedWhenTheHideEndsThenTheNextPackOpens) {
    struct Case {
        EGiftID next;
        const char* nextPage;
    };
    for (const Case& c : {Case{EGiftID::Killer, "UIPGiftKiller"}, Case{EGiftID::None, nullptr}}) {
        SCOPED_TRACE(c.nextPage ? c.nextPage : "none");
        // Starting from zero makes the final balance equal to the drawn amount, so a double
        // payment would show at once.
        SetCoins(0);
        ClearTips();
        Open(EGiftID::FreeCoin, c.next);
        auto* page = UISystem::instance().GetUIPage<UIPGiftFreeCoin>();
        // Read before the taps, since the next showing draws a new amount.
        const int32_t coins = page->pGetCoinCnt();
        Tap(page, "Btn_Buy");
        Tap(page, "Btn_Buy");
        EXPECT_EQ(Archive().GetCoin(), 0u) << "not before the hide has ended";
        // The page may not exist yet in the first case. In the second it is left over from the
        // first, so visibility is what counts, not the pointer.
        UIPageCore* killer = UISystem::instance().GetUIPage("UIPGiftKiller");
        EXPECT_FALSE(killer && killer->pVisible());
        Run(0.5f);
        EXPECT_FALSE(page->pVisible());
        // Comes before the balance is read, so the coins must have been saved by the time the hide
        // ended and not merely held in memory.
        Crash();
        EXPECT_EQ(Archive().GetCoin(), static_cast<uint32_t>(coins)) << "added once and flushed";
        EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text("Gift.UI.FreeCoinGetTips", {coins})});
        UIPageCore* next = UISystem::instance().GetUIPage("UIPGiftKiller");
        EXPECT_EQ(next && next->pVisible(), c.nextPage != nullptr);
        // Without this the Killer page opened by the first case would still be visible in the
        // second, which expects no successor.
        if (next) next->Hide();
    }
}

}  // namespace
