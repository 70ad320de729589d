// The pages of the endless wave mode, created directly since nothing in the game opens them: the battle
// HUD's HP bar and wave flags, the next-wave tip's texts and the result page's stars.
#include "EndlessPagesTestEnv.h"

#include "app/GameConfig.h"
#include "engine/render/Material.h"
#include "ui_race/UIPEndlessBattleTop.h"
#include "ui_race/UIPEndlessNextTips.h"
#include "ui_race/UIPFinishEndless.h"

namespace race_pages_test {
namespace {

using EndlessDormantPagesTest = EndlessPagesTest;

template <typename T>
T* OpenPage() {
    // Failing to create the page is reported here but does not end the test, so each caller
    // asserts on the result before using it.
    T* page = UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
    EXPECT_NE(page, nullptr);
    if (page) page->Show();
    return page;
}

TEST_F(EndlessDormantPagesTest, TheHpBarClampsBetweenZeroAndTheMaximum) {
    auto* hud = OpenPage<UIPEndlessBattleTop>();
    ASSERT_NE(hud, nullptr);
    hud->InitHp(100.0f, 100);
    struct Case {
        float change;
        uint32_t max;
        // Each case starts from the HP the one before left: 100 - 30.5 = 69.5, then 69.5 - 80
        // stops at 0, then 0 + 250 stops at the new maximum of 120, and 120 - 0.25 = 119.75.
        float hp;
        const char* text;
    } cases[] = {{-30.5f, 100, 69.5f, "69/100"}, {-80.0f, 100, 0.0f, "0/100"}, {250.0f, 120, 120.0f, "120/120"},
                 {-0.25f, 120, 119.75f, "119/120"}};
    for (const Case& c : cases) {
        hud->UpdateHp(c.change, c.max);
        EXPECT_FLOAT_EQ(hud->pCurHp(), c.hp) << c.change;
        // The slider gets the exact HP. Only the text drops the fraction, so 69.5 reads as 69.
        EXPECT_FLOAT_EQ(hud->pSliderGas()->Value(), c.hp);
        EXPECT_FLOAT_EQ(hud->pSliderGas()->MaxValue(), static_cast<float>(c.max));
        EXPECT_EQ(hud->pTextGas()->GetText(), c.text);
    }
}

TEST_F(EndlessDormantPagesTest, WaveFlagsAndTheMarkerStandAtTheirShareOfTheBar) {
    auto* hud = OpenPage<UIPEndlessBattleTop>();
    ASSERT_NE(hud, nullptr);
    // Positions are measured against this width, and a width of zero would make every check below
    // pass without meaning.
    const float width = hud->pMaxWaveWidth();
    ASSERT_GT(width, 0.0f);
    engine::Transform* bar = hud->pImgMonsterWave()->transform()->Parent();
    hud->SetMWaveFlag(1, 4);
    hud->SetMWaveFlag(3, 4);
    // A total of zero waves gives no share to place a flag at, so the call is ignored and the
    // count stays at 2.
    hud->SetMWaveFlag(1, 0);
    EXPECT_EQ(hud->pTotalWave(), 2);
    // Flags are named by the order they were added, not by their wave: the flag of wave 3 is
    // MWaveFlag2. They hang under the same parent as the marker.
    auto* first = dynamic_cast<engine::RectTransform*>(bar->Find("MWaveFlag1"));
    auto* second = dynamic_cast<engine::RectTransform*>(bar->Find("MWaveFlag2"));
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->AnchoredPosition().x, width / 4.0f);
    EXPECT_FLOAT_EQ(second->AnchoredPosition().x, width * 3.0f / 4.0f);
    EXPECT_FLOAT_EQ(first->AnchorMin().y, 0.5f);

    auto* marker = dynamic_cast<engine::RectTransform*>(hud->pImgMonsterWave()->transform());
    // Wave 2 of 4 puts the marker at half the width and the slider at half of its maximum.
    hud->RefreshMonsterWaveFlag(2, 4);
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, width / 2.0f);
    EXPECT_FLOAT_EQ(hud->pSliderProgress()->Value(), 0.5f * hud->pSliderProgress()->MaxValue());
    hud->RefreshMonsterWaveFlag(9, 4);
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, width) << "past the last wave the marker stays at the end";
    // With a total of zero the marker keeps its last place, which is the end of the bar.
    hud->RefreshMonsterWaveFlag(1, 0);
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, width);
}

TEST_F(EndlessDormantPagesTest, TheNextWaveTitleNamesTheBossTheSmallBossOrTheMonsterOfTheWave) {
    auto* tips = OpenPage<UIPEndlessNextTips>();
    ASSERT_NE(tips, nullptr);
    // Builds the expected title: the format text with the wave number put in, followed by the
    // enemy's own text.
    auto title = [](int32_t wave, const char* key) {
        return GameConfig::GetString("UI.EndlessNextTips.Title", {wave}) + Text(key);
    };
    struct Case {
        int32_t wave;
        uint32_t code1, code2, boss;
        const char* first;
        const char* second;
        // Waves 0, 10 and 20 name a boss picked by the third code. Waves 5 and 15 show the small
        // boss whatever the codes are. On the other waves the second code picks the monster, for
        // example 2 gives M4 and 7 gives M2. The first code picks the first enemy's text, except
        // on the small boss waves.
        const char* enemy1;
    } cases[] = {
        {0, 1, 3, 1, "Endless.Boss1.Desc.1", "Endless.Boss1.Desc.2", "Endless.L1.Desc"},
        {10, 2, 3, 2, "Endless.Boss2.Desc.1", "Endless.Boss2.Desc.2", "Endless.L2.Desc"},
        {20, 3, 1, 1, "Endless.Boss1.Desc.1", "Endless.Boss1.Desc.2", "Endless.L4.Desc"},
        {5, 4, 2, 2, "Endless.LittleBoss.Desc.1", "Endless.LittleBoss.Desc.2", "Endless.Mission_5_Tips.Desc"},
        {15, 1, 7, 1, "Endless.LittleBoss.Desc.1", "Endless.LittleBoss.Desc.2", "Endless.Mission_5_Tips.Desc"},
        {1, 4, 1, 2, "Endless.M1.Desc.1", "Endless.M1.Desc.2", "Endless.L5.Desc"},
        {2, 1, 2, 1, "Endless.M4.Desc.1", "Endless.M4.Desc.2", "Endless.L1.Desc"},
        {3, 1, 3, 1, "Endless.M7.Desc.1", "Endless.M7.Desc.2", "Endless.L1.Desc"},
        {4, 1, 4, 1, "Endless.M8.Desc.1", "Endless.M8.Desc.2", "Endless.L1.Desc"},
        {6, 1, 5, 1, "Endless.M5.Desc.1", "Endless.M5.Desc.2", "Endless.L1.Desc"},
        {7, 1, 6, 1, "Endless.M3.Desc.1", "Endless.M3.Desc.2", "Endless.L1.Desc"},
        {8, 1, 7, 1, "Endless.M2.Desc.1", "Endless.M2.Desc.2", "Endless.L1.Desc"},
    };
    LogicEndless& endless = Endless();
    for (const Case& c : cases) {
        // The page takes no arguments and reads these four values from the shared endless logic,
        // so they must be set before the refresh.
        endless.mCurMonsterWave = c.wave;
        endless.mRandomEnemy_1_Code = c.code1;
        endless.mRandomEnemy_2_Code = c.code2;
        endless.mRandomEnemy_2_1_Code = c.boss;
        tips->RefreshTexts();
        EXPECT_EQ(tips->pTxtTitle()->GetText(), title(c.wave, c.first)) << c.wave;
        EXPECT_EQ(tips->pTxtEnemy2()->GetText(), Text(c.second)) << c.wave;
        EXPECT_EQ(tips->pTxtEnemy1()->GetText(), Text(c.enemy1)) << c.wave;
    }
    // Unknown codes leave every text as it was.
    endless.mCurMonsterWave = 30;
    // Wave 30 is a boss wave, but boss code 3 and enemy code 9 have no text, so the title still
    // shows wave 8 from the last case.
    endless.mRandomEnemy_1_Code = 9;
    endless.mRandomEnemy_2_1_Code = 3;
    tips->RefreshTexts();
    EXPECT_EQ(tips->pTxtTitle()->GetText(), title(8, "Endless.M2.Desc.1"));
    EXPECT_EQ(tips->pTxtEnemy1()->GetText(), Text("Endless.L1.Desc"));
    // Wave 9 takes its monster from the second code, and 8 is one past the known ones. Even the
    // wave number in the title stays at 8.
    endless.mCurMonsterWave = 9;
    endless.mRandomEnemy_2_Code = 8;
    tips->RefreshTexts();
    EXPECT_EQ(tips->pTxtTitle()->GetText(), title(8, "Endless.M2.Desc.1"));
    EXPECT_EQ(tips->pTxtEnemy2()->GetText(), Text("Endless.M2.Desc.2"));
}

TEST_F(EndlessDormantPagesTest, ATapBesideTheCloseButtonClosesTheTipAndBringsTheMusicBack) {
    auto* tips = OpenPage<UIPEndlessNextTips>();
    ASSERT_NE(tips, nullptr);
    // Set by hand so that the test can see the closing clear it.
    Endless().mIsShowingNextTipPage = true;
    Click(tips->pBtnClose());
    RunFor(0.3f);
    EXPECT_TRUE(tips->pVisible()) << "the close button itself does nothing";
    // The click goes to the page's own object and not to the button, and that is what closes the
    // tip.
    Click(tips->pSceneObject());
    RunFor(0.3f);
    EXPECT_FALSE(tips->pVisible());
    EXPECT_FALSE(Endless().mIsShowingNextTipPage);
}

TEST_F(EndlessDormantPagesTest, StarsLightUpByRankAndGreyAgainOnHiding) {
    auto* result = OpenPage<UIPFinishEndless>();
    ASSERT_NE(result, nullptr);
    // A star counts as grey when its material carries this shader name, so lit() draws the three
    // stars as text, with a dash for grey.
    const std::string grey = GameConfig::MATERIAL_UI_GRAY()->ShaderName();
    auto lit = [&] {
        std::string out;
        for (uint32_t i = 0; i < UIPFinishEndless::STAR_COUNT; ++i) out += result->pStar(i)->Material() == grey ? "-" : "*";
        return out;
    };
    EXPECT_EQ(lit(), "---");
    // The first entry spells out std::pair to give the list its type; the others follow it. A rank
    // of n lights the first n stars.
    for (auto [count, expected] : {std::pair{0u, "---"}, {1u, "*--"}, {2u, "**-"}, {3u, "***"}}) {
        result->SetStarByRank(count);
        EXPECT_EQ(lit(), expected) << count;
    }
    // Hiding must put the stars back, or the next showing would start with the old result.
    result->Hide();
    EXPECT_EQ(lit(), "---");
    EXPECT_FALSE(result->pBtnUpload()->ActiveSelf());
}

}  // namespace
}  // namespace race_pages_test
