/*
 * Tests the gun table: single fields, the grids of values per bullet kind and level, and the car
 * values computed from them. The fixture loads only the gun part of the item config. The
 * malformed-grid test does its own loading, because its log capture has to start before the load.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DataTestEnv.h"
#include "data/ItemSystem.h"
#include "data/config/CfgLevel.h"
#include "engine/core/Log.h"

namespace {

class GunCfgTest : public ::testing::Test {
protected:
    void SetUp() override { items.pGunCfg().LoadConfig(ItemSystem::ITEM_CONFIG_PATH); }
    const GunCfg& Gun(uint32_t id) { return *items.GetItemInfo(id)->gunCfg; }

    DataTestEnv env;
    ItemSystem items;
};

TEST_F(GunCfgTest, PerLevelValuesGrowByAFactorInFloat) {
    const GunCfg& gun = Gun(30001);
    // Level 1 is the initial value, and each further level multiplies by the same factor, here
    // 1.1: 2.0, 2.2, 2.42.
    EXPECT_FLOAT_EQ(CfgLevel::Grow(gun.mSpeedParam_Init, gun.mSpeedParam_Inc, 1), 2.0f);
    EXPECT_FLOAT_EQ(CfgLevel::Grow(gun.mSpeedParam_Init, gun.mSpeedParam_Inc, 2), 2.2f);
    EXPECT_FLOAT_EQ(CfgLevel::Grow(gun.mSpeedParam_Init, gun.mSpeedParam_Inc, 3), 2.42f);
}

TEST_F(GunCfgTest, FieldsInAnyOrderAndDefaultsOfMissingOnes) {
    const GunCfg& gun = Gun(30001);
    EXPECT_EQ(items.GetItemInfo(30001)->mIconPath, "gun_1");
    EXPECT_EQ(items.GetItemInfo(30001)->mMaxCount, 1u);
    // The list keeps the order of the config and is not sorted.
    EXPECT_EQ(gun.mBulletTypeArr, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_FLOAT_EQ(gun.mR_LiveTime, 2.5f);
    EXPECT_EQ(gun.mR_MaxLv, 10u);
    EXPECT_EQ(gun.mUpLevel_Coin_Init, 500u);
    EXPECT_FLOAT_EQ(gun.mUpLevel_Coin_Inc, 0.25f);
    // Declared but never read from the row.
    EXPECT_EQ(gun.mID, 0u);
    EXPECT_EQ(gun.mR_SpeedMaxLv, 0u);
    EXPECT_TRUE(gun.mName.empty());
    // No R_MaxLv: maximum level 0, so nothing can be raised; an untouched bullet list keeps its ten zeros.
    EXPECT_EQ(Gun(30003).mR_MaxLv, 0u);
    EXPECT_EQ(Gun(30003).mRank, 2u);
    EXPECT_EQ(Gun(30003).mBulletTypeArr, std::vector<int32_t>(10, 0));
}

TEST_F(GunCfgTest, GridsFillOneRowPerBulletKind) {
    const GunCfg& gun = Gun(30001);
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 4; ++j) EXPECT_EQ(gun.mBulletPrefabId[i][j], 1 + i + 3 * j) << i << "," << j;
    // Kinds the config does not list keep zeros at each level.
    for (int32_t i = 3; i < GunCfg::mBulletType_SIZE; ++i)
        EXPECT_EQ(gun.mBulletPrefabId[i], (std::array<int32_t, 4>{0, 0, 0, 0})) << i;
    EXPECT_FLOAT_EQ(gun.mFireDamage[0][3], 4.5f);
    EXPECT_FLOAT_EQ(gun.mFireDamage[1][0], 0.0f);
}

TEST(GunCfgLoad, AMalformedGridLoadsWithZerosAndOneMessageWhileItsNeighboursLoad) {
    DataTestEnv env;
    ItemSystem items;
    engine::LogCapture log;
    items.pGunCfg().LoadConfig(ItemSystem::ITEM_CONFIG_PATH);
    const GunCfg& gun = *items.GetItemInfo(30002)->gunCfg;
    // lv1 "1,x,3", lv2 "4,5", lv3 "", lv4 "7,8,9": what converts is kept, the rest is 0.
    EXPECT_EQ(gun.mBindCnt[0], (std::array<uint32_t, 4>{1, 4, 0, 7}));
    EXPECT_EQ(gun.mBindCnt[1], (std::array<uint32_t, 4>{0, 5, 0, 8}));
    EXPECT_EQ(gun.mBindCnt[2], (std::array<uint32_t, 4>{3, 0, 0, 9}));
    // Twelve kinds: the first ten are read.
    EXPECT_FLOAT_EQ(gun.mBulletScale[9][2], 10.0f);
    EXPECT_EQ(gun.mR_Range, 5u);
    const std::vector<std::string> texts = log.Texts();
    // Several levels of this grid are bad, yet the gun is reported once. Counting by its name
    // leaves out messages about other rows.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("Gun 30002") != std::string::npos; }),
              1);
    EXPECT_TRUE(items.IsValid(30001));
    EXPECT_TRUE(items.IsValid(30003));
}

TEST_F(GunCfgTest, CarBaseValuesFromTheTrialLevelOrTheOwnedLevels) {
    const GunCfg& gun = Gun(30001);
    // A trial ignores the levels passed in and uses the gun's maximum, 10, hence nine steps of
    // growth. The second drift value starts at 1 and doubles: 2^9 = 512.
    CarBaseParam trial = gun.GetCarBaseParam(true, false, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(trial.mBaseSpeed, 10.0f * std::pow(1.1f, 9.0f));
    EXPECT_FLOAT_EQ(trial.mBaseNo2, 2.0f * std::pow(1.5f, 9.0f));
    EXPECT_FLOAT_EQ(trial.mBaseAcc, 4.0f);
    EXPECT_FLOAT_EQ(trial.mBaseDrift_2, 512.0f);

    // Speed from lv1, nitro lv2, acceleration lv3, both steering values lv4.
    CarBaseParam owned = gun.GetCarBaseParam(false, true, {1, 2, 3, 4});
    EXPECT_FLOAT_EQ(owned.mBaseSpeed, 10.0f);
    EXPECT_FLOAT_EQ(owned.mBaseNo2, 3.0f);
    EXPECT_FLOAT_EQ(owned.mBaseAcc, 4.0f);
    EXPECT_FLOAT_EQ(owned.mBaseDrift_1, 90.0f * 1.2f * 1.2f * 1.2f);
    EXPECT_FLOAT_EQ(owned.mBaseDrift_2, 8.0f);

    // Neither on trial nor owned: every value is 0, whatever the levels say.
    CarBaseParam none = gun.GetCarBaseParam(false, false, {5, 5, 5, 5});
    EXPECT_EQ(none.mBaseSpeed + none.mBaseNo2 + none.mBaseAcc + none.mBaseDrift_1 + none.mBaseDrift_2, 0.0f);
}

TEST(GunRankComparers, OrderByRankBothWays) {
    GunCfg low, high;
    low.mRank = 1;
    high.mRank = 3;
    // Owned guns put the higher rank first, guns not owned the lower. These comparers take the gun
    // records themselves, not items.
    EXPECT_TRUE(GunCfgCollector::GunRankOwnComparer()(high, low));
    EXPECT_FALSE(GunCfgCollector::GunRankOwnComparer()(low, high));
    EXPECT_TRUE(GunCfgCollector::GunRankNotOwnComparer()(low, high));
}

}  // namespace
