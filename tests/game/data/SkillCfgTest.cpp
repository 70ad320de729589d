/*
 * Checks how skill entries of the item table are read and how their values and prices follow from
 * the level. The fixture loads the whole item table before each test, and the tests reach a skill
 * through the item record that carries it. The last test skips that load and hands documents of
 * its own to the skill loader, to see which outcome closes the caller's document.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/ItemSystem.h"
#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"

namespace {

class SkillCfgTest : public ::testing::Test {
protected:
    void SetUp() override { items.DoInitialize(); }
    // Both the item and its skillCfg are dereferenced unchecked, so the id has to name a loaded
    // item that has a skill config.
    const SkillCfg& Skill(uint32_t id) { return *items.GetItemInfo(id)->skillCfg; }
    DataTestEnv env;
    ItemSystem items;
};

TEST_F(SkillCfgTest, ValuesAndPricesPerLevel) {
    const SkillCfg& s = Skill(11001);
    // Growth compounds by 1.1 a level: 5 x 1.1 = 5.5, then 5.5 x 1.1 = 6.05. A fixed step of 0.5
    // would give 6.0 at level 3.
    EXPECT_FLOAT_EQ(s.GetDuraTimeOrDamage_SiWangOrYuanSu(1), 5.0f);
    EXPECT_FLOAT_EQ(s.GetDuraTimeOrDamage_SiWangOrYuanSu(2), 5.5f);
    EXPECT_FLOAT_EQ(s.GetDuraTimeOrDamage_SiWangOrYuanSu(3), 6.05f);
    EXPECT_FLOAT_EQ(s.GetDuraTimeOrDamage(3), 5.2f);
    EXPECT_FLOAT_EQ(s.GetCdTime(1), 10.0f);
    EXPECT_FLOAT_EQ(s.GetCdTime(3), 9.0f);
    // Learning (level 0) costs the init values; each level after grows by the factor, cut.
    EXPECT_EQ(s.GetUpgradeCostCoin(0), 100u);
    EXPECT_EQ(s.GetUpgradeCostCrystal(0), 3u);
    EXPECT_EQ(s.GetUpgradeCostCoin(1), 150u);
    EXPECT_EQ(s.GetUpgradeCostCoin(2), 225u);
    // 225 x 1.5 is 337.5, and the fraction is dropped, not rounded up.
    EXPECT_EQ(s.GetUpgradeCostCoin(3), 337u);
    EXPECT_EQ(s.GetUpgradeCostCrystal(2), 12u);
}

TEST_F(SkillCfgTest, ElementsAreReadStrictlyInOrder) {
    const SkillCfg& s = Skill(11001);
    EXPECT_EQ(items.GetItemInfo(11001)->mName, "Skill.Name");
    EXPECT_EQ(items.GetItemInfo(11001)->mIconPath, "skill_1");
    EXPECT_EQ(s.mIconBtnPath, "skill_btn_1");
    EXPECT_EQ(s.mRank, 2u);
    EXPECT_EQ(s.mMaxLvl, 10u);
    EXPECT_EQ(s.mCDTimeName, "Skill.CD");
    // A skill has no maximum count, even with the element.
    EXPECT_EQ(items.GetItemInfo(11001)->mMaxCount, 0u);
    // Rank stood before IconBtn: never seen; MaxLvl after it still is.
    EXPECT_EQ(Skill(11002).mRank, 0u);
    EXPECT_EQ(Skill(11002).mIconBtnPath, "skill_btn_2");
    EXPECT_EQ(Skill(11002).mMaxLvl, 5u);
}

TEST_F(SkillCfgTest, LabelsShowTheirTextOrTheKey) {
    EXPECT_EQ(Skill(11001).pRealParamName(), "Speed bonus");
    EXPECT_EQ(Skill(11002).pRealParamName(), "Skill.Param.Missing");
    EXPECT_EQ(Skill(11001).pRealCDTimeName(), "Skill.CD");
}

TEST(SkillCfgLoad, TheCallersDocumentStaysOpenOnTrueAndIsClosedOnFalse) {
    DataTestEnv env;
    ItemSystem items;
    ConfigXml doc("Config/ItemInfo/ItemInfo");
    EXPECT_TRUE(items.pSkillCfgMgr().LoadConfig(doc));
    EXPECT_TRUE(doc.IsValid());
    ConfigXml noSkills("Config/Items/NoCharacters");
    engine::LogCapture log;
    EXPECT_FALSE(items.pSkillCfgMgr().LoadConfig(noSkills));
    EXPECT_TRUE(log.Has("can not find node: SkillCfg"));
    EXPECT_FALSE(noSkills.IsValid());
    // The failed second load leaves the count from the first one as it was.
    EXPECT_EQ(items.pSkillCfgMgr().GetSkillList().size(), 2u);
}

}  // namespace
