// The card draw: the deal's ranges, the weighted pick over many seeded picks with the tapped card always
// showing what it gave, the reveal driven by the tweens through the reward popup, and the buy-all grant.
#include "RacePagesTestEnv.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/math/Random.h"
#include "meta/MetaHooks.h"
#include "ui_race/UIPRandomReward.h"
#include "ui_shop/UIPGetReward.h"

namespace race_pages_test {
namespace {

// Fixture for the card draw. It connects the page to the reward popup through MetaHooks, so a pick
// can run its whole reveal, and it fixes the random seed so that deals and picks repeat. Open
// gives a page ready to tap, and UnitOf turns what a card shows back into the unit behind it.
class RandomRewardTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        // Seeded after the base SetUp, so random draws made there do not shift the sequence the
        // tests see.
        engine::Random::InitState(20261227);
    }
    void TearDown() override {
        // The hooks outlive a single test, so they are put back to empty before the next one runs.
        MetaHooks::Current() = MetaHooks();
        RacePagesTest::TearDown();
    }
    UIPRandomReward* Open() {
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPRandomReward>("QyxUI/Page/");
        // ASSERT_NE cannot be used in a function that returns a value, so a failed creation is
        // reported here and the null check below keeps the helper from using it.
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        RunFor(0.3f);
        return page;
    }
    /// The unit a card shows, found by its item and count (no two units can share both).
    static int32_t UnitOf(UIPRandomReward* page, int32_t card) {
        // Item and count are both needed. Units 1 and 4 draw from the same four items, but their
        // counts are 2 to 3 and 10 to 12.
        for (int32_t u = 0; u < UIPRandomReward::CARD_CNT; ++u)
            if (page->pCard(card).giftId == page->pUnit(u).mRewardId && page->pCard(card).count == page->pUnit(u).mCount)
                return u;
        // No unit has index -1, so a card that matches none fails the caller's comparison.
        return -1;
    }
};

TEST_F(RandomRewardTest, TheDealStaysInsideItsRanges) {
    UIPRandomReward* page = Open();
    std::map<int32_t, std::set<uint32_t>> items;
    // So many deals are made that each possible item of a unit should turn up, which the set
    // comparisons at the end rely on.
    for (int k = 0; k < 2000; ++k) {
        page->RandomCard();
        for (int32_t u = 0; u < UIPRandomReward::CARD_CNT; ++u) {
            const RandomRewardUnit& unit = page->pUnit(u);
            items[u].insert(unit.mRewardId);
            bool coins = unit.mRewardId == PlayerArchiveMgr::COIN_ITEM_ID;
            bool fragments = unit.mRewardId == PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID;
            // Both ends are included.
            auto in = [&](int32_t low, int32_t high) { return unit.mCount >= low && unit.mCount <= high; };
            switch (u) {
                // Coins come in two separate bands, so 250 and 450 pass but 350 fails. The other
                // item of this unit comes as 1 to 3.
                case 0: EXPECT_TRUE(coins ? in(190, 299) || in(400, 599) : in(1, 3)) << unit.mCount; break;
                case 1: EXPECT_TRUE(in(2, 3)) << unit.mCount; break;
                case 2: EXPECT_TRUE(in(90000, 109999)) << unit.mCount; break;
                case 3: EXPECT_TRUE(in(130, 179)) << unit.mCount; break;
                case 4: EXPECT_TRUE(in(10, 12)) << unit.mCount; break;
                default: EXPECT_TRUE(fragments ? in(1, 2) : in(4, 11)) << unit.mCount; break;
            }
        }
    }
    // Equal sets prove two things: each listed item was dealt at least once, and no other item
    // was.
    EXPECT_EQ(items[0], (std::set<uint32_t>{PlayerArchiveMgr::COIN_ITEM_ID, PlayerArchiveMgr::DIAMOND_ITEM_ID}));
    EXPECT_EQ(items[1], (std::set<uint32_t>{50005, 50006, 50007, 50008}));
    EXPECT_EQ(items[4], items[1]);
    EXPECT_EQ(items[5], (std::set<uint32_t>{PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID, PlayerArchiveMgr::CRYSTAL_ITEM_ID}));
}

TEST_F(RandomRewardTest, TenThousandPicksGiveUnitZeroOneAndFiveByTheirWeightsAndTheTappedCardShowsIt) {
    UIPRandomReward* page = Open();
    std::map<int32_t, int> won;
    constexpr int kPicks = 10000;
    for (int k = 0; k < kPicks; ++k) {
        // The tapped card goes round all six, so the outcome is checked for each position.
        int32_t tapped = k % UIPRandomReward::CARD_CNT;
        int32_t unit = page->GetSuitableReward(tapped);
        ++won[unit];
        ASSERT_EQ(UnitOf(page, tapped), unit) << k;
        // Every card shows the shuffle's arrangement but the tapped one and the one where the shuffle had put
        // the won unit, which shows what the tapped card would have shown.
        const auto& arrangement = page->pRankArr();
        // For example, take the arrangement 3, 0, 5, 1, 2, 4 with card 0 tapped and unit 5 won.
        // Then b is 2, card 0 shows 5, card 2 shows 3, and the rest stay. If b is the tapped card
        // itself, nothing moves.
        int32_t b = static_cast<int32_t>(std::find(arrangement.begin(), arrangement.end(), unit) - arrangement.begin());
        for (int32_t card = 0; card < UIPRandomReward::CARD_CNT; ++card) {
            int32_t expected = card == tapped ? unit : card == b ? arrangement[static_cast<size_t>(tapped)]
                                                                 : arrangement[static_cast<size_t>(card)];
            ASSERT_EQ(UnitOf(page, card), expected) << k << " card " << card;
        }
    }
    // Over 10000 picks the share of a unit near one half has a standard deviation of about 0.005,
    // so 0.02 leaves room for chance but not for a changed weight.
    EXPECT_NEAR(won[0] / double(kPicks), 0.47, 0.02);
    EXPECT_NEAR(won[1] / double(kPicks), 0.03, 0.01);
    EXPECT_NEAR(won[5] / double(kPicks), 0.50, 0.02);
    // The three counts add up to all picks, so units 2, 3 and 4 were never won.
    EXPECT_EQ(won[0] + won[1] + won[5], kPicks);
}

TEST_F(RandomRewardTest, APickGrantsAtOnceThenTheRevealRunsThroughThePopupToTheBuyAndCloseButtons) {
    UIPRandomReward* page = Open();
    EXPECT_EQ(TextAt(page, "Txt_FeeTips1"), Text("RandomCar.Text_2"));
    EXPECT_EQ(TextAt(page, "Txt_FeeTips"), Text("RandomCar.Text_3"));
    EXPECT_FALSE(page->pBtnClose()->ActiveSelf());
    EXPECT_FALSE(page->pBtnBuy()->ActiveSelf());
    EXPECT_FALSE(page->pRandomAgain()->ActiveSelf());
    // A face before the pick does nothing.
    Click(page->pCard(2).mDitu.Get());
    // The pick is still open, so the tap on a face did not use it up.
    EXPECT_TRUE(page->pClickOpen());

    std::map<uint32_t, uint32_t> before;
    // Which unit will be won is not known yet, so the stock of all six items is noted first.
    for (int32_t u = 0; u < UIPRandomReward::CARD_CNT; ++u) before[page->pUnit(u).mRewardId] = Count(page->pUnit(u).mRewardId);
    Click(page->pCard(2).mBG.Get());
    EXPECT_EQ(page->pCurSelectNum(), 2);
    EXPECT_FALSE(page->pClickOpen());
    const UIRandomRewardBlock& chosen = page->pCard(2);
    // No frame has run since the click, so the grant does not wait for the reveal or the popup.
    EXPECT_EQ(Count(chosen.giftId), before[chosen.giftId] + static_cast<uint32_t>(chosen.count));
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(chosen.giftId);
    EXPECT_EQ(TextAt(page, "Txt_FeeTips1"), Text("RandomCar.Text_get") + item->pRealName() + " ×" + std::to_string(chosen.count));
    EXPECT_EQ(TextAt(page, "Txt_FeeTips"), Text("RandomCar.Text_1"));
    // A second back tapped after the pick gives nothing.
    Click(page->pCard(4).mBG.Get());
    EXPECT_EQ(page->pCurSelectNum(), 2);

    // The chosen card turns, then the reward popup opens.
    RunFor(0.5f);
    EXPECT_FALSE(chosen.mBG->ActiveSelf());
    EXPECT_TRUE(chosen.mDitu->ActiveSelf());
    auto* popup = UISystem::instance().GetUIPage<UIPGetReward>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->pVisible());
    // The other cards keep their backs up while the popup is open.
    EXPECT_TRUE(page->pCard(0).mBG->ActiveSelf());
    // Closing the popup is what lets the reveal go on: the chosen card gets its mark, then the
    // others turn over.
    popup->Hide();
    EXPECT_TRUE(chosen.mChooseImg->ActiveSelf());
    RunFor(0.6f);
    for (int32_t card = 0; card < UIPRandomReward::CARD_CNT; ++card) {
        EXPECT_FALSE(page->pCard(card).mBG->ActiveSelf()) << card;
        EXPECT_TRUE(page->pCard(card).mDitu->ActiveSelf()) << card;
    }
    EXPECT_TRUE(page->pHaveOpenOtherCard());
    EXPECT_TRUE(page->pBtnClose()->ActiveSelf());
    EXPECT_TRUE(page->pBtnBuy()->ActiveSelf());

    // Buying all grants exactly the five other cards, the big coin and diamond cards among them.
    std::map<uint32_t, uint32_t> expected;
    // The stock of every item is read before anything is added, because two cards can hold the
    // same item. With 2 and 10 of item 50005 the expected rise is 12; reading and adding in one
    // pass would lose the first.
    for (int32_t card = 0; card < UIPRandomReward::CARD_CNT; ++card) expected[page->pCard(card).giftId] = Count(page->pCard(card).giftId);
    for (int32_t card = 0; card < UIPRandomReward::CARD_CNT; ++card)
        if (card != 2) expected[page->pCard(card).giftId] += static_cast<uint32_t>(page->pCard(card).count);
    ASSERT_TRUE(MetaHooks::Current().mUIPRandomRewardGrantToMax);
    // Called directly, so the test covers the grant without going through the steps that lead up
    // to it.
    MetaHooks::Current().mUIPRandomRewardGrantToMax();
    for (auto [id, count] : expected) EXPECT_EQ(Count(id), count) << id;
    // Unit 2 can't be won by a pick, so its 90000 or more coins are always among the five cards
    // bought.
    EXPECT_GE(Count(PlayerArchiveMgr::COIN_ITEM_ID), 90000u);
    RunFor(0.4f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPRandomReward>(), nullptr);
}

TEST_F(RandomRewardTest, ASecondDealAfterAPickAllowsASecondPick) {
    UIPRandomReward* page = Open();
    Click(page->pCard(0).mBG.Get());
    EXPECT_FALSE(page->pClickOpen());
    // The new deal is asked for straight after the pick, before any frame has moved the reveal on.
    Click(page->pRandomAgain());
    EXPECT_TRUE(page->pClickOpen());
    EXPECT_TRUE(page->pCard(0).mBG->ActiveSelf());
    // A different card is tapped this time, so the selected number must move from 0 to 5 and can't
    // be left over from the first pick.
    Click(page->pCard(5).mBG.Get());
    EXPECT_EQ(page->pCurSelectNum(), 5);
    EXPECT_EQ(UIPRandomReward::ValueText(20003), "Worth 120 diamonds");
    EXPECT_EQ(UIPRandomReward::ValueText(10001), "");
}

}  // namespace
}  // namespace race_pages_test
