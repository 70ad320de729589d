/*
 * Announces the coming wave and its enemies. OnShow has LogicEndless draw the enemy codes, then
 * RefreshTexts turns the wave number and those codes into text keys. The last digit of the wave
 * number chooses the kind of enemy: 0 for a boss, 5 for the little boss, anything else for an
 * ordinary one. No wave or code is stored here, so RefreshTexts can be called again without a new
 * draw.
 */
#include "ui_race/UIPEndlessNextTips.h"

#include <string>

#include "app/GameConfig.h"
#include "app/audio/AudioSystem.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPEndlessNextTips);

namespace {

/// The two texts of an enemy on the tip: the title's tail and the second enemy line.
struct EnemyKeys {
    const char* first;
    const char* second;
};

// Used on waves divisible by 10, with the code from pRandomEnemy_2_1_Code counted from 1.
constexpr EnemyKeys BOSS[] = {{"Endless.Boss1.Desc.1", "Endless.Boss1.Desc.2"},
                              {"Endless.Boss2.Desc.1", "Endless.Boss2.Desc.2"}};
constexpr EnemyKeys LITTLE_BOSS = {"Endless.LittleBoss.Desc.1", "Endless.LittleBoss.Desc.2"};
// By the ordinary wave's code 1 to 7.
constexpr EnemyKeys MONSTER[] = {{"Endless.M1.Desc.1", "Endless.M1.Desc.2"}, {"Endless.M4.Desc.1", "Endless.M4.Desc.2"},
                                 {"Endless.M7.Desc.1", "Endless.M7.Desc.2"}, {"Endless.M8.Desc.1", "Endless.M8.Desc.2"},
                                 {"Endless.M5.Desc.1", "Endless.M5.Desc.2"}, {"Endless.M3.Desc.1", "Endless.M3.Desc.2"},
                                 {"Endless.M2.Desc.1", "Endless.M2.Desc.2"}};
// The first enemy line by its code 1 to 4.
constexpr const char* FIRST_LINE[] = {"Endless.L1.Desc", "Endless.L2.Desc", "Endless.L4.Desc", "Endless.L5.Desc"};
// Takes the place of the drawn first line on waves ending in 5.
constexpr const char* FIFTH_WAVE_LINE = "Endless.Mission_5_Tips.Desc";

// Turns a code counted from 1 into a table entry. For MONSTER, code 3 gives the third row (the M7
// keys), while 0 and 8 give null. N comes from the array itself, so an added row widens the
// accepted range.
template <size_t N, typename T>
const T* ByCode(const T (&table)[N], uint32_t code) {
    return code >= 1 && code <= N ? &table[code - 1] : nullptr;
}

}  // namespace

void UIPEndlessNextTips::OnCreateChild() {
    engine::RectTransform* close = GetChildCtrl("Img_Bg/Btn_Close");
    mBtnClose = engine::Handle<engine::GameObject>(close ? close->gameObject() : nullptr);
    mTxtTitle = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img_Bg/Text_Title"));
    mTxtEnemy1 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img_Bg/Text_enemy1"));
    mTxtEnemy2 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img_Bg/Text_enemy2"));
    // The page's own root object listens as well, which is how a tap beside the close button
    // reaches the handler.
    for (engine::GameObject* go : {mBtnClose.Get(), pSceneObject()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

void UIPEndlessNextTips::OnShow() {
    UIPageCore::OnShow();
    // The draw must come before RefreshTexts, which would otherwise show the codes of an earlier
    // draw.
    LogicEndless::instance().RandomEndlessEnemy();
    RefreshTexts();
}

void UIPEndlessNextTips::RefreshTexts() {
    const LogicEndless& endless = LogicEndless::instance();
    const int32_t wave = endless.pCurMonsterWave();
    const bool fifth = wave % 10 == 5;
    // Wave 20 gives 0 and reads BOSS, wave 15 gives 5 and takes LITTLE_BOSS without any code, and
    // wave 13 gives 3 and reads MONSTER.
    const EnemyKeys* enemy = wave % 10 == 0 ? ByCode(BOSS, endless.pRandomEnemy_2_1_Code())
                             : fifth       ? &LITTLE_BOSS
                                           : ByCode(MONSTER, endless.pRandomEnemy_2_Code());
    if (enemy) {
        if (engine::Text* title = mTxtTitle.Get())
            title->SetText(GameConfig::GetString("UI.EndlessNextTips.Title", {wave}) + GameConfig::GetString(enemy->first));
        if (engine::Text* second = mTxtEnemy2.Get()) second->SetText(GameConfig::GetString(enemy->second));
    }
    // The first line is chosen apart from the enemy above, so it can still change when the enemy
    // code was unknown, and the other way round.
    const char* firstKey = fifth ? FIFTH_WAVE_LINE : nullptr;
    if (!fifth)
        if (const char* const* key = ByCode(FIRST_LINE, endless.pRandomEnemy_1_Code())) firstKey = *key;
    if (firstKey)
        if (engine::Text* first = mTxtEnemy1.Get()) first->SetText(GameConfig::GetString(firstKey));
}

void UIPEndlessNextTips::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The close button is left to the tap outside it.
    if (!clicked || clicked == mBtnClose.Get()) return;
    AnimationHide();
    // This handler is the only place in the class that clears the flag in LogicEndless and
    // restarts the music; hiding the page by another way runs neither.
    LogicEndless::instance().pIsShowingNextTipPage(false);
    AudioSystem::instance().pBGMusic().Play(LogicGame::instance().pBgMusic());
}
