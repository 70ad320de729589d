// The skill screen: the list, the viewed skill's panel at level 0, in between and at the top, upgrades that
// succeed or are refused, the level-to-max grant and leaving.

#include <cstdio>

#include "MenuFrameTestEnv.h"
#include "data/ItemSystem.h"
#include "data/archive/SkillArchiveInfo.h"
#include "data/config/SkillCfg.h"
#include "meta/EFeePointID.h"
#include "meta/EFeeResultCode.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicSkill.h"
#include "meta/MetaTips.h"
#include "ui_menu/UIPSkill.h"
#include "ui_menu/UISkillBlock.h"
#include "ui_shop/UIEffectPlayer.h"

namespace menu_frame_test {
namespace {

constexpr uint32_t CRYSTAL = PlayerArchiveMgr::CRYSTAL_ITEM_ID;

// Gives each test a fresh LogicSkill and the configured skills in list order. Levels and counts
// are written straight to the archive, so a test sets them before it opens the page or before the
// tap that should read them.
class SkillScreenTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        // The singleton outlives a test. Without a new one, the selected skill and the count of
        // granted levels would carry over into the next.
        LogicSkill::instance() = LogicSkill();
        skills = ItemSystem::instance().pSkillCfgMgr().GetSkillList();
        // The tests use skills[1] without checking, and a failed ASSERT in SetUp keeps the test
        // body from running.
        ASSERT_GE(skills.size(), 2u);
    }
    static void SetCount(uint32_t itemId, uint32_t count) {
        uint32_t now = 0;
        if (auto record = Archive().GetItemArchiveInfo(itemId)) now = record->mCount;
        // UpdateItem takes a signed change and not a total, so the difference is passed: 1000 held
        // and 0 wanted gives -1000. An item without a record counts as 0, and an equal count makes
        // no call.
        if (count != now) Archive().UpdateItem(itemId, static_cast<int32_t>(count) - static_cast<int32_t>(now), false);
    }
    static std::string Value(float v) {
        char buffer[48];
        // Two decimals and a percent sign without any scaling, so 5 becomes "5.00%".
        std::snprintf(buffer, sizeof buffer, "%.2f%%", static_cast<double>(v));
        return buffer;
    }
    // Sets the level without paying for it. The record must exist, as the result is used
    // unchecked.
    static void SetLevel(uint32_t skillId, uint32_t level) { Archive().GetSkillArchive(skillId)->mLvl = level; }
    const SkillCfg& First() const { return *skills.front()->pSkillCfg(); }
    uint32_t FirstId() const { return skills.front()->pItemId(); }

    std::vector<ItemInfoPtr> skills;
};

TEST_F(SkillScreenTest, ListsEverySkillInOrderAndViewsTheFirstAtLevelZeroWithTheInitPrices) {
    SetLevel(FirstId(), 0);
    UIPSkill* page = Open<UIPSkill>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pSkillBlockList().size(), skills.size());
    for (size_t i = 0; i < skills.size(); ++i) {
        EXPECT_EQ(page->pSkillBlockList()[i]->pData(), skills[i]);
        EXPECT_FALSE(Shown(page->pSkillBlockList()[i], "Lock")) << "every configured skill has a record";
    }
    EXPECT_EQ(page->pCurViewSkill(), page->pSkillBlockList().front());
    EXPECT_TRUE(Shown(page, "Info"));
    EXPECT_EQ(TextAt(page, "Info/Text_Name"), skills.front()->pRealName());
    EXPECT_EQ(TextAt(page, "Info/Bar_Name/Text_Level"),
              MetaTips::Text("PlayerInfo.Level") + " 0/" + std::to_string(First().pMaxLvl()));
    // At level 0 there is no current value to look up, so the left side is a bare 0 without
    // decimals or a percent sign.
    EXPECT_EQ(TextAt(page, "Info/Bar_Effect_2/TxtNow"), "0 -> " + Value(First().GetDuraTimeOrDamage_SiWangOrYuanSu(1)));
    EXPECT_EQ(TextAt(page, "Info/Cost/TxtCoinCost"), std::to_string(First().pCostCoin_init()));
    EXPECT_EQ(TextAt(page, "Info/Cost/TxtCrystalCost"), std::to_string(First().mCostCrystal_init));
    EXPECT_FALSE(Shown(page, "Info/LV_MAX"));
    EXPECT_TRUE(Shown(page, "Info/UpgradeAndMax/Btn_Upgrade"));
    EXPECT_TRUE(Shown(page, "Info/UpgradeAndMax/Btn_UpgradeMax"));
}

TEST_F(SkillScreenTest, AnUpgradeRaisesTheLevelAndARefusedOneChangesNothingShown) {
    SetLevel(FirstId(), 1);
    // Coins are plentiful and crystals are at 0, so the refusal can come from the crystals alone.
    SetCount(PlayerArchiveMgr::COIN_ITEM_ID, 100000);
    SetCount(CRYSTAL, 0);
    UIPSkill* page = Open<UIPSkill>();
    ASSERT_NE(page, nullptr);
    const std::string level = TextAt(page, "Info/Bar_Name/Text_Level");
    const std::string value = TextAt(page, "Info/Bar_Effect_2/TxtNow");
    EXPECT_EQ(value, Value(First().GetDuraTimeOrDamage_SiWangOrYuanSu(1)) + " -> " +
                         Value(First().GetDuraTimeOrDamage_SiWangOrYuanSu(2)));
    Tap(page, "Info/UpgradeAndMax/Btn_Upgrade");
    EXPECT_EQ(Archive().GetSkillArchive(FirstId())->mLvl, 1u);
    EXPECT_EQ(TextAt(page, "Info/Bar_Name/Text_Level"), level);
    EXPECT_EQ(TextAt(page, "Info/Bar_Effect_2/TxtNow"), value);
    // The effect is made by a successful upgrade. Being null here, it must come from the second
    // tap when it is found below.
    EXPECT_EQ(page->pUpgradeUIEffect(), nullptr);

    SetCount(CRYSTAL, 1000);
    Tap(page, "Info/UpgradeAndMax/Btn_Upgrade");
    EXPECT_EQ(Archive().GetSkillArchive(FirstId())->mLvl, 2u);
    EXPECT_EQ(TextAt(page, "Info/Bar_Name/Text_Level"),
              MetaTips::Text("PlayerInfo.Level") + " 2/" + std::to_string(First().pMaxLvl()));
    // Two levels are in play after the upgrade from 1 to 2: the cost label shows the price at the
    // new level 2, while the crystals left are 1000 less the price at the old level 1.
    EXPECT_EQ(TextAt(page, "Info/Cost/TxtCoinCost"), std::to_string(LogicSkill::CoinPrice(First(), 2)));
    EXPECT_EQ(TextAt(page, "ImgCrystalYE/ImgCrystal/TxtNum"), std::to_string(1000 - LogicSkill::CrystalPrice(First(), 1)));
    ASSERT_NE(page->pUpgradeUIEffect(), nullptr);
    EXPECT_EQ(page->pUpgradeUIEffect()->pResPath(), UIPSkill::UPGRADE_EFFECT_RES_PATH);
}

TEST_F(SkillScreenTest, LevelToMaxRaisesTheViewedSkillCountsTheLevelsAndShowsTheTop) {
    const uint32_t max = First().pMaxLvl();
    // Five levels below the top, so the grant must count 5. The level is unsigned, so this needs a
    // skill with at least five levels.
    SetLevel(FirstId(), max - 5);
    UIPSkill* page = Open<UIPSkill>();
    ASSERT_NE(page, nullptr);
    Tap(page, "Info/UpgradeAndMax/Btn_UpgradeMax");
    EXPECT_EQ(Archive().GetSkillArchive(FirstId())->mLvl, max);
    EXPECT_EQ(LogicSkill::instance().LvToMax_LvCnt, 5u);
    EXPECT_NE(page->pUpgradeUIEffect(), nullptr);
    EXPECT_EQ(TextAt(page, "Info/Cost/TxtCoinCost"), "-");
    EXPECT_EQ(TextAt(page, "Info/Cost/TxtCrystalCost"), "-");
    EXPECT_TRUE(Shown(page, "Info/LV_MAX"));
    EXPECT_FALSE(Shown(page, "Info/UpgradeAndMax/Btn_Upgrade"));
    EXPECT_FALSE(Shown(page, "Info/UpgradeAndMax/Btn_UpgradeMax"));
    EXPECT_EQ(TextAt(page, "Info/Bar_Effect_2/TxtNow"), Value(First().GetDuraTimeOrDamage_SiWangOrYuanSu(max)))
        << "no next value at the top";

    // A grant for a skill that is not viewed leaves the panel alone.
    SetLevel(skills[1]->pItemId(), 0);
    LogicSkill::instance().curSelectId = skills[1]->pItemId();
    LogicFeeSystem::instance().ResponseFee(EFeePointID::GiftLvToMax_Skill, EFeeResultCode::FeeSucc, "");
    EXPECT_EQ(page->pCurViewSkill(), page->pSkillBlockList().front());
    EXPECT_TRUE(Shown(page, "Info/LV_MAX"));
}

TEST_F(SkillScreenTest, ACellClickViewsItLeavingReachesTheMainMenuAndTheNextVisitStartsAtTheFirstSkill) {
    // Leaving runs through this hook, so the test connects it to the real jump. The state is set
    // to GSSkill first, so that there is something to leave.
    MetaHooks::Current().mLogicSkillAnimationJumpToMainMenu = [] { LogicSkill::instance().AnimationJumpToMainMenu(); };
    GameStateMgr::instance().ChangeToGameState("GSSkill");
    Frame();
    UIPSkill* page = Open<UIPSkill>();
    ASSERT_NE(page, nullptr);
    UISkillBlock* second = page->pSkillBlockList()[1];
    Tap(second->gameObject());
    EXPECT_EQ(page->pCurViewSkill(), second);
    EXPECT_EQ(TextAt(page, "Info/Text_Name"), skills[1]->pRealName());

    Tap(page, "BottomBarMain/BtnReturn");
    Run(0.25f);
    // At 0.25 seconds the jump is still held back, and by 0.35 it is done.
    EXPECT_EQ(CurrentState(), "GSSkill") << "held through the block";
    Run(0.1f);
    EXPECT_EQ(CurrentState(), "GSMainMenu");
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPSkill>(), nullptr) << "the page deletes itself";
    // The first page is gone by now, so page and second must not be used any more. The new page
    // starts at the first skill, although the second was viewed last.
    UIPSkill* again = Open<UIPSkill>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pCurViewSkill(), again->pSkillBlockList().front());
}

}  // namespace
}  // namespace menu_frame_test
