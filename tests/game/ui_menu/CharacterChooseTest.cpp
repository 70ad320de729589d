/*
 * Opens the driver screen on the menu test environment, taps its cells and buttons, and reads the
 * result back from labels, sliders and the save data. Config edits and ownership are put in place
 * before the page is opened, so that it is built from them. The logic singleton is replaced for
 * each test, so a selection does not carry over. One test takes a driver from an empty purse to
 * being equipped, and then reopens the page.
 */
#include <gtest/gtest.h>

#include "data/config/CharacterCfg.h"
#include "engine/ui/Slider.h"
#include "meta/LogicCharacterChoose.h"
#include "tests/game/ui_menu/MenuFrameTestEnv.h"
#include "ui_menu/UIAttrBarForDirver.h"
#include "ui_menu/UICharacterButton.h"
#include "ui_menu/UIPCharacterChoose.h"
#include "ui_menu/UIPCharacterTeach.h"

// The driver screen: the level shown owned or not, the rows at the top level, the third row's maximum by its
// key, the idle clips, buying and equipping, the teaching card, and the three-decimal cut.
namespace {

using menu_frame_test::MenuFrameTest;

constexpr const char* ROW3 = "DirverState/DirverAttrList/DirverAttr_Three";

class CharacterChooseTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        // Assigning a fresh object resets the singleton, which otherwise keeps its state from the
        // test before.
        LogicCharacterChoose::instance() = LogicCharacterChoose();
        // The last test turns this off to bring up the teaching card; the others tap cells without
        // having to close it first.
        Info().pIsFirstInGame(true);
        Menu().DoInit();
    }
    // Changes the config record itself, so the page sees the new value. Call it before the driver
    // is viewed.
    static CharacterCfg& Edit(uint32_t id) { return const_cast<CharacterCfg&>(*Item(id)->characterCfg); }
    // Works whether or not the driver is owned yet: a missing record is created first, then the
    // level is set on it.
    static void Own(uint32_t id, uint32_t level) {
        auto record = Archive().GetItemArchiveInfo(id);
        if (!record) record = Archive().CreateAndAddItemArchive(id, 1, false);
        record->pCharacterLevel(level);
    }
    UIPCharacterChoose* Page() { return Open<UIPCharacterChoose>(); }
    // Selects the way a player does, by tapping the cell. Cells without data are passed over, and
    // an id with no cell is recorded as a failure without stopping the test.
    void View(UIPCharacterChoose* page, uint32_t id) {
        for (UICharacterButton* cell : page->pCharacterBtnList())
            if (cell->pData && cell->pData->mItemId == id) return Tap(cell->gameObject());
        ADD_FAILURE() << "no cell " << id;
    }
    static UIAttrBarForDirver* Row(UIPCharacterChoose* page, const std::string& path) {
        return page->GetChildCtrl(path)->gameObject()->GetComponent<UIAttrBarForDirver>();
    }
    static bool Enabled(UIPCharacterChoose* page, const std::string& path) {
        return Node(page, path)->GetComponent<engine::Selectable>()->IsInteractable();
    }
};

TEST_F(CharacterChooseTest, TheThreeDecimalCut) {
    // Digits are cut, not rounded. 2.8f is 2.79999995 as a double and so becomes 2.799, while
    // 0.15f is slightly above 0.15 and keeps it.
    const std::pair<double, double> cases[] = {
        {12.25, 12.25}, {0.123456, 0.123}, {static_cast<double>(2.8f), 2.799}, {static_cast<double>(0.15f), 0.15},
        {4.5, 4.5}, {7.0, 7.0}};
    for (auto [value, cut] : cases) EXPECT_DOUBLE_EQ(UIPCharacterChoose::Substring_Double(value, 3), cut) << value;
}

TEST_F(CharacterChooseTest, NotOwnedShowsLevelOneAgainstTheTopWithGreyButtons) {
    const CharacterCfg& cfg = *Item(20002)->characterCfg;
    // With a single level both sliders would show the same value, and the comparison below would
    // prove nothing.
    ASSERT_GT(cfg.mMaxLevel, 1u);
    UIPCharacterChoose* page = Page();
    View(page, 20002);
    EXPECT_EQ(page->GetSelectCharacter(), 20002u);
    EXPECT_EQ(TextAt(page, "DirverState/CharacterRankBg/Level"), std::to_string(cfg.GetLevelInfo(1).mPowerValue));
    UIAttrBarForDirver* one = Row(page, "DirverState/DirverAttrList/DirverAttr_One");
    // The expected value is limited to 200 as well, since a slider does not go past its maximum.
    EXPECT_FLOAT_EQ(one->pSlider_Top()->Value(), std::min(200.0f, static_cast<float>(cfg.GetLevelInfo(1).mSkillOneValue)));
    EXPECT_FLOAT_EQ(one->pSlider_Bottom()->Value(),
                    std::min(200.0f, static_cast<float>(cfg.GetLevelInfo(cfg.mMaxLevel).mSkillOneValue)));
    // Not owning the driver leaves the buttons visible but disabled, with a material set to grey
    // them.
    for (const char* button : {"DirverState/UpgradeAndMax/Btn_Upgrade", "DirverState/UpgradeAndMax/Btn_UpgradeMax"}) {
        EXPECT_TRUE(Shown(page, button)) << button;
        EXPECT_FALSE(Enabled(page, button)) << button;
        EXPECT_FALSE(Node(page, button)->GetComponent<engine::Image>()->Material().empty()) << button << " grey";
    }
    EXPECT_FALSE(Shown(page, "DirverState/Img_Max"));
    EXPECT_TRUE(Shown(page, "BottomBar/Btn_Buy"));
}

TEST_F(CharacterChooseTest, AtTheTopBothButtonsGoAndEachRowRepeatsItsValue) {
    const CharacterCfg& cfg = *Item(20002)->characterCfg;
    // Owned at the top level before the page opens, so there is no next level to compare with.
    Own(20002, cfg.mMaxLevel);
    UIPCharacterChoose* page = Page();
    View(page, 20002);
    EXPECT_FALSE(Shown(page, "DirverState/UpgradeAndMax/Btn_Upgrade"));
    EXPECT_FALSE(Shown(page, "DirverState/UpgradeAndMax/Btn_UpgradeMax"));
    EXPECT_TRUE(Shown(page, "DirverState/Img_Max"));
    for (const char* path : {"DirverState/DirverAttrList/DirverAttr_One", "DirverState/DirverAttrList/DirverAttr_Two"}) {
        UIAttrBarForDirver* row = Row(page, path);
        EXPECT_FLOAT_EQ(row->pSlider_Top()->Value(), row->pSlider_Bottom()->Value()) << path;
        // Equal values give a text without an arrow, and such a text goes whole into both halves.
        EXPECT_EQ(row->nowParamString, row->nextParamString) << path;
    }
}

TEST_F(CharacterChooseTest, AnUnknownThirdKeyKeepsRowThreesMaximumAndIncrement) {
    Edit(20002).mSkillThreeName = "Character.Skill.Other";
    Edit(20003).mSkillThreeName = "Character.Skill.No2Add";
    UIPCharacterChoose* page = Page();
    // The driver with the known key is viewed first, so that there is a maximum and a text to be
    // kept.
    View(page, 20003);
    UIAttrBarForDirver* three = Row(page, ROW3);
    EXPECT_FLOAT_EQ(three->pSlider_Top()->MaxValue(), 2.8f);
    const std::string increment = three->pIncrement()->GetText();
    // Without this, two empty texts would also count as unchanged.
    ASSERT_FALSE(increment.empty());
    View(page, 20002);
    EXPECT_FLOAT_EQ(three->pSlider_Top()->MaxValue(), 2.8f);
    EXPECT_EQ(three->pIncrement()->GetText(), increment);
}

TEST_F(CharacterChooseTest, TheIdleClipsAreTwoToFour) {
    UIPCharacterChoose* page = Page();
    View(page, 20002);
    ASSERT_NE(page->pCharaObj(), nullptr);
    ASSERT_FALSE(clips.empty());
    EXPECT_NE(clips.back().find("idle2 then idle"), std::string::npos) << clips.back();
    // Drops the clip started by viewing the driver, so the count below covers the 40 frames alone.
    clips.clear();
    // Each frame of 6.1 s is long enough to bring exactly one new clip.
    for (int i = 0; i < 40; ++i) Frame(6.1f);
    ASSERT_EQ(clips.size(), 40u);
    for (const std::string& clip : clips) {
        const size_t at = clip.find(" idle");
        ASSERT_NE(at, std::string::npos) << clip;
        // Takes the word after the space. In "X idle3 then idle" at is 1 and the next space is 7,
        // so 7 - 1 - 1 = 5 characters give "idle3".
        const std::string name = clip.substr(at + 1, clip.find(' ', at + 1) - at - 1);
        EXPECT_TRUE(name == "idle2" || name == "idle3" || name == "idle4") << clip;
    }
}

TEST_F(CharacterChooseTest, BuyThenEquipAndTheTeachingCardOnce) {
    // Has to come before the page is opened, because opening is what shows the card.
    Info().pIsFirstInGame(false);
    UIPCharacterChoose* page = Page();
    auto* teach = UISystem::instance().GetUIPage<UIPCharacterTeach>();
    ASSERT_NE(teach, nullptr);
    // The flag is already set while the card is up, before its button is tapped.
    EXPECT_TRUE(Info().pIsCharacterTeach());
    // The card is closed before the cells behind it are tapped.
    Tap(teach, "Panel/BtnGO");
    Run(0.5f);
    View(page, 20003);
    Tap(page, "BottomBar/Btn_Buy");
    EXPECT_FALSE(Archive().IsOwnItem(20003)) << "no money";
    EXPECT_TRUE(Shown(page, "BottomBar/Btn_Buy"));
    // Both balances are raised, so the purchase goes through whichever of the two the price is in.
    Archive().UpdateCoin(10'000'000, false);
    Archive().UpdateDiamond(100'000, false);
    Tap(page, "BottomBar/Btn_Buy");
    EXPECT_TRUE(Archive().IsOwnItem(20003));
    EXPECT_TRUE(Shown(page, "BottomBar/Btn_Select"));
    EXPECT_TRUE(Enabled(page, "DirverState/UpgradeAndMax/Btn_Upgrade"));
    Tap(page, "BottomBar/Btn_Select");
    EXPECT_EQ(Info().pCurCharacterId(), 20003u);
    EXPECT_TRUE(Shown(page, "BottomBar/Btn_Equiped"));
    // Hidden and opened again to show that the card stays away and that the page starts on the
    // equipped driver.
    page->Hide();
    page = Page();
    EXPECT_FALSE(teach->pVisible()) << "once per save";
    EXPECT_EQ(page->GetSelectCharacter(), 20003u) << "the equipped driver";
}

}  // namespace
