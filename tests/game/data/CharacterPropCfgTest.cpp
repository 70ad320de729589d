/*
 * Tests character and prop records read from the test item config through ItemSystem. The fixture
 * loads the whole config anew for each test, and the tests then look records up by item id. Most
 * cases concern odd input: levels out of range, missing elements and unusual flag texts.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/ItemSystem.h"
#include "engine/core/Log.h"

namespace {

class CharacterCfgTest : public ::testing::Test {
protected:
    void SetUp() override { items.DoInitialize(); }
    // Dereferences without a check, so the id must belong to a character of the test data.
    const CharacterCfg& Chara(uint32_t id) { return *items.GetItemInfo(id)->characterCfg; }

    // Declared before items, so the test folder and texts are in place when items is built and
    // stay until it is destroyed.
    DataTestEnv env;
    ItemSystem items;
};

// Level n is the entry at index n - 1. The attribute is stored but takes no part in the lookup.
TEST_F(CharacterCfgTest, LevelsAreReadByPositionWhateverTheirLevelAttribute) {
    const CharacterCfg& c = Chara(20001);
    ASSERT_EQ(c.mLevelList.size(), 3u);
    // The first info says level 3, yet it is level 1's entry.
    EXPECT_EQ(c.GetLevelInfo(1).mLevel, 3u);
    EXPECT_EQ(c.GetLevelInfo(1).mSkillOneValue, 300u);
    EXPECT_EQ(c.GetLevelInfo(2).mSkillOneValue, 100u);
    EXPECT_EQ(c.GetLevelInfo(3).mUp2Next_Diamond, 7u);
    EXPECT_FLOAT_EQ(c.GetLevelInfo(1).mSkillThreeValue, 1.5f);
    // Level_Info stood first, the other elements after it are still read.
    EXPECT_EQ(c.mSkillThreeName, CharacterCfg::SKILL_NO2_ADD);
    EXPECT_EQ(c.mSkillThreeDesc, "Chara.Skill.Desc");
    EXPECT_EQ(c.mMaxLevel, 3u);
}

TEST_F(CharacterCfgTest, LevelAccessorBounds) {
    const CharacterCfg& c = Chara(20001);
    struct Case {
        uint32_t level;
        uint32_t skillOne;
        bool logged;
    };
    // Levels out of range are clamped and logged: 0 gives the first entry's 300, while 4 and 1000
    // give the last entry's 200. Level 3 is the last valid one and stays silent.
    for (const Case& k : {Case{0, 300, true}, Case{3, 200, false}, Case{4, 200, true}, Case{1000, 200, true}}) {
        engine::LogCapture log;
        EXPECT_EQ(c.GetLevelInfo(k.level).mSkillOneValue, k.skillOne) << k.level;
        EXPECT_EQ(!log.Entries().empty(), k.logged) << k.level;
    }
    engine::LogCapture log;
    // Without an entry to clamp to, the accessor logs and returns one full of zeros, so callers
    // still get a usable reference.
    const CharacterLevelInfo& none = Chara(20002).GetLevelInfo(1);
    EXPECT_EQ(none.mSkillOneValue, 0u);
    EXPECT_EQ(none.mUp2Next_Coin, 0u);
    EXPECT_FALSE(log.Entries().empty());
}

// The text is not parsed strictly: only "false", in whatever case, turns the flag off. An empty
// element counts as true, a missing one as false.
TEST_F(CharacterCfgTest, IsAIIsFalseOnlyForFalseOrNoElement) {
    EXPECT_TRUE(Chara(20001).mIsAI);   // "maybe"
    EXPECT_FALSE(Chara(20002).mIsAI);  // "FALSE"
    EXPECT_TRUE(Chara(20003).mIsAI);   // "True"
    EXPECT_TRUE(Chara(20004).mIsAI);   // empty element
    EXPECT_FALSE(items.GetItemInfo(20005)->characterCfg->mIsAI);  // no element
}

TEST_F(CharacterCfgTest, RankComparersReadTheRecord) {
    // Sets nothing but the rank, as the comparers need no loaded table.
    auto make = [](uint32_t rank) {
        auto item = std::make_shared<ItemInfo>();
        auto cfg = std::make_shared<CharacterCfg>();
        cfg->mRank = rank;
        item->characterCfg = cfg;
        return ItemInfoPtr(item);
    };
    // Owned characters sort from high rank to low, those not owned from low to high.
    EXPECT_TRUE(CharacterCfgMgr::CharacterRankOwnComparer()(make(4), make(1)));
    EXPECT_TRUE(CharacterCfgMgr::CharacterRankNotOwnComparer()(make(1), make(4)));
}

TEST_F(CharacterCfgTest, PropsAndRealItems) {
    const PropCfg& vial = *items.GetItemInfo(50001)->propCfg;
    EXPECT_EQ(vial.mPropType, 1u);
    EXPECT_FLOAT_EQ(vial.mPropParam_1, 0.5f);
    EXPECT_EQ(vial.mCost_Diamond, 2u);
    // No PropType element: kind 0 and parameter 0.
    const PropCfg& plain = *items.GetItemInfo(50002)->propCfg;
    EXPECT_EQ(plain.mPropType, 0u);
    EXPECT_EQ(plain.mPropParam_1, 0.0f);
    EXPECT_EQ(items.GetItemInfo(50002)->mMaxCount, 99u);
    // A real item with MaxCount 5 is registered with its own kind.
    ItemInfoPtr real = items.GetItemInfo(60001);
    ASSERT_TRUE(real);
    EXPECT_EQ(real->mType, EItemType::RealItem);
    EXPECT_EQ(real->mMaxCount, 5u);
    EXPECT_EQ(PropCfgMgr::HP_VIAL_LIMIT_MAX, 999u);
    EXPECT_EQ(PropCfgMgr::HP_VIAL_GAME_MAX, 3u);
}

}  // namespace
