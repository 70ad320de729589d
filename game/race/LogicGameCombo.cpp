/*
 * Counts a chain of the player's actions during a race and shows it on a banner page.
 * RunComboAction starts or extends the chain and restarts its clock; TickCombo adds the frame time
 * and ends the chain once COMBO_TIME passes without a new action. Both rest on mIsBeginCombo,
 * mCount and mComboElapseTime, which StopAndResetCombo clears together. The notify methods fetch
 * the banner and do nothing when its page is not available.
 */
#include <array>

#include "foundation/TextSystem.h"
#include "race/IComboBanner.h"
#include "race/LogicGame.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
constexpr const char* BANNER_CLASS = "UIPCombo";

/// The live banner, created when create is set; none until the page class exists.
UIPageCore* BannerPage(bool create) {
    if (!create) return UISystem::instance().GetUIPage(std::string(BANNER_CLASS));
    if (!UIPageRegistry::Has(BANNER_CLASS)) return nullptr;
    return UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, BANNER_CLASS);
}

}  // namespace

void LogicGame::RunComboAction(EComboAction action) {
    if (!mStartRace || mRaceOver) return;
    mComboElapseTime = 0.0f;
    if (!mIsBeginCombo) {
        mIsBeginCombo = true;
        // The opening action counts as zero, so the third action in a row shows 2.
        mCount.pValue(0);
        NotifyComboBegin(action);
    } else {
        mCount.pValue(mCount.pValue() + 1);
        NotifyComboAdd(action);
    }
}

void LogicGame::TickCombo(float deltaTime) {
    if (!mStartRace || !mIsBeginCombo) return;
    mComboElapseTime += deltaTime;
    if (mComboElapseTime >= COMBO_TIME) StopComboNow();
}

void LogicGame::StopComboNow() {
    // The state is cleared before the banner is hidden, and this also works when no combo is
    // running, as at the end of a race.
    StopAndResetCombo();
    NotifyComboEnd();
}

void LogicGame::StopAndResetCombo() {
    mIsBeginCombo = false;
    mCount.pValue(0);
    mComboElapseTime = 0.0f;
}

void LogicGame::NotifyComboBegin(EComboAction action) {
    if (!mShowToUI) return;
    if (auto* banner = dynamic_cast<IComboBanner*>(BannerPage(true))) banner->ShowAction(GetComboNameString(action));
}

void LogicGame::NotifyComboAdd(EComboAction action) {
    if (!mShowToUI) return;
    if (auto* banner = dynamic_cast<IComboBanner*>(BannerPage(true)))
        banner->ShowCombo(GetComboNameString(action), mCount.pValue());
}

void LogicGame::NotifyComboEnd() {
    // Passing false looks up an existing banner, so ending a combo does not create a page just to
    // hide it.
    if (UIPageCore* page = BannerPage(false)) page->Hide();
}

std::string LogicGame::GetComboNameString(EComboAction action) {
    static constexpr std::array<const char*, 10> KEYS = {
        "",
        "Combo.Drift.Desc",
        "Combo.NoCollide.Desc",
        "Combo.OverOther.Desc",
        "Combo.PassOther.Desc",
        "Combo.PickItem.Desc",
        "Combo.UseNo2.Desc",
        "Combo.UseYinShen.Desc",
        "Combo.UseMaFengWo.Desc",
        "Combo.UseHuDun.Desc",
    };
    auto index = static_cast<int32_t>(action);
    // Index 0 has no text, and values outside the table give an empty string instead of reading
    // past its end.
    if (index <= 0 || index >= static_cast<int32_t>(KEYS.size())) return {};
    return TextSystem::instance().pGameText().GetData(KEYS[static_cast<size_t>(index)]);
}
