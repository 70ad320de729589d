/*
 * Tests currencies, paid packs and gift packs read from the test item config, and how the store
 * lists pick from them. The fixture loads everything through ItemSystem; the reward parser is
 * tested alone, since ReadItemReward is static and needs no config. Several expectations depend on
 * the text table that DataTestEnv fills.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/ItemSystem.h"
#include "engine/core/Log.h"

namespace {

// Leaves the order as it is, so the store list tests check the order as well.
std::vector<uint32_t> Ids(const std::vector<ItemInfoPtr>& items) {
    std::vector<uint32_t> ids;
    for (const auto& item : items) ids.push_back(item->mItemId);
    return ids;
}

class FeeGoodsCfgTest : public ::testing::Test {
protected:
    void SetUp() override { items.DoInitialize(); }
    // Must come before items: the config is read from the folder and texts it sets up.
    DataTestEnv env;
    ItemSystem items;
};

TEST_F(FeeGoodsCfgTest, CurrenciesKeepTheirKindAndKeys) {
    ItemInfoPtr coin = items.GetItemInfo(10001);
    EXPECT_EQ(coin->mType, EItemType::Coin);
    EXPECT_EQ(coin->mName, "Currency.Coin");
    EXPECT_EQ(coin->mMaxCount, 99999999u);
    EXPECT_EQ(coin->currencyCfg->mRateExchange, 100u);
    EXPECT_EQ(items.GetItemType(10002), EItemType::Diamond);
}

TEST_F(FeeGoodsCfgTest, CurrencyPacksAndGiftPacksWithTheirPrices) {
    ItemInfoPtr diamonds = items.GetItemInfo(10003);
    ASSERT_TRUE(diamonds->currencyGoodsCfg);
    // A pack fills just the record of its own kind; the other pointer stays null.
    EXPECT_FALSE(diamonds->giftGoodsCfg);
    const FeeCfg& fee = *diamonds->currencyGoodsCfg->feeCfg;
    // The shown price is looked up in the text table at load, unlike the item's name, which stays
    // a key. The amount to charge is a separate number, 6.
    EXPECT_EQ(fee.mPriceForShow, "6.00");
    EXPECT_EQ(fee.mDiscount, "");  // its key is missing from the text table
    EXPECT_EQ(fee.mPriceForFee, 6u);
    EXPECT_EQ(fee.mSPFeeCode, "P006");
    EXPECT_EQ(diamonds->mName, "Goods.Diamond.60");  // kept as a key
    EXPECT_EQ(diamonds->currencyGoodsCfg->mCurrencyCount, 60u);
    // Without CostType a pack is exchanged for diamonds.
    EXPECT_EQ(diamonds->currencyGoodsCfg->mCostType, 1u);
    EXPECT_EQ(items.GetItemInfo(10005)->currencyGoodsCfg->mCostType, 2u);
    // This flag decides which store list a pack appears in: 10004 is found only when asking for
    // packs not in the store.
    EXPECT_FALSE(items.GetItemInfo(10004)->currencyGoodsCfg->feeCfg->mIsInStore);

    // A Prop row in the paid goods is skipped; the gift pack after it loads.
    EXPECT_FALSE(items.IsValid(10007));
    const GiftGoodsCfg& gift = *items.GetItemInfo(10010)->giftGoodsCfg;
    EXPECT_EQ(gift.mCoinsReward, 1000u);
    EXPECT_EQ(gift.mDiamondReward, 20u);
    EXPECT_EQ(gift.feeCfg->mPriceForFee, 30u);
    ASSERT_EQ(gift.mItemReward.size(), 2u);
    EXPECT_EQ(gift.mItemReward[0].itemId, 50005u);
    EXPECT_EQ(gift.mItemReward[1].itemNum, 2u);
}

TEST_F(FeeGoodsCfgTest, StoreListsServeOnlyThePaidKinds) {
    FeeGoodsCfgMgr& goods = items.pFeeGoodsCfgMgr();
    EXPECT_EQ(Ids(goods.GetItemInfoListIsInStore(EItemType::GoodsCurrencyDiamond, true)),
              (std::vector<uint32_t>{10003, 10006}));
    EXPECT_EQ(Ids(goods.GetItemInfoListIsInStore(EItemType::GoodsCurrencyDiamond, false)), std::vector<uint32_t>{10004});
    EXPECT_EQ(Ids(goods.GetItemInfoListIsInStore(EItemType::GoodsCurrencyCoin, true)), std::vector<uint32_t>{10005});
    EXPECT_EQ(Ids(goods.GetItemInfoListIsInStore(EItemType::GoodsGift, false)), std::vector<uint32_t>{10010});
    // Kinds other than the paid ones give an empty list, even though the config holds such items.
    EXPECT_TRUE(goods.GetItemInfoListIsInStore(EItemType::Coin, true).empty());
    EXPECT_TRUE(goods.GetItemInfoListIsInStore(EItemType::Prop, true).empty());
}

TEST(FeeGoodsItemReward, PiecesPairedByPosition) {
    struct Case {
        const char* ids;
        const char* nums;
        std::vector<std::pair<uint32_t, uint32_t>> units;
        bool logged;
    };
    // Both texts are split at the commas, and unequal piece counts give no rewards, silently. An
    // empty id is skipped together with its number: "50005,,50006" with "3,1,2" drops the 1. An id
    // that is no number, or an empty number as in "3,", skips that pair with a message.
    const std::vector<Case> cases = {
        {"50005,50006", "3,2", {{50005, 3}, {50006, 2}}, false},
        {"50005,,50006", "3,1,2", {{50005, 3}, {50006, 2}}, false},
        {"50005,50006", "3", {}, false},
        {"", "", {}, false},
        {"50005,x,50006", "3,1,2", {{50005, 3}, {50006, 2}}, true},
        {"50005,50006", "3,", {{50005, 3}}, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so one case's message does not count for the next.
        engine::LogCapture log;
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const RewardUnit& u : FeeGoodsCfgMgr::ReadItemReward(c.ids, c.nums)) got.emplace_back(u.itemId, u.itemNum);
        EXPECT_EQ(got, c.units) << c.ids << " / " << c.nums;
        EXPECT_EQ(!log.Entries().empty(), c.logged) << c.ids << " / " << c.nums;
    }
}

}  // namespace
