/*
 * Fills the combo banner and restarts its show animation for each action. ShowAction shows the
 * name alone and ShowCombo adds the mark and the count. Both set the mark and the count on or off
 * themselves, so the banner never depends on what the last action left, and both end in Replay
 * once the contents are in place.
 */
#include "ui_race/UIPCombo.h"

#include "ui/PlayTween.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPCombo);

void UIPCombo::OnCreateChild() {
    mTxtComboName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TxtComboName"));
    mTxtComboNumber = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TxtNumber"));
    mImgCombo = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Image"));
    mComboSound = engine::Handle<PlaySound>(GetChildCtrl<PlaySound>(""));
}

void UIPCombo::ShowAction(const std::string& actionName) {
    if (engine::Text* name = mTxtComboName.Get()) name->SetText(actionName);
    if (engine::Image* mark = mImgCombo.Get()) mark->gameObject()->SetActive(false);
    if (engine::Text* count = mTxtComboNumber.Get()) count->gameObject()->SetActive(false);
    Replay();
}

void UIPCombo::ShowCombo(const std::string& actionName, uint32_t combo) {
    if (engine::Text* name = mTxtComboName.Get()) name->SetText(actionName);
    if (engine::Image* mark = mImgCombo.Get()) mark->gameObject()->SetActive(true);
    if (engine::Text* count = mTxtComboNumber.Get()) {
        count->gameObject()->SetActive(true);
        count->SetText(std::to_string(combo));
    }
    Replay();
}

// The rewind comes before AnimationShow, so that it does not reset an animation just started;
// AnimationShow runs even when no tween of that name is found.
void UIPCombo::Replay() {
    // From its start every time, also while the banner is still up from the last action.
    if (PlayTween* show = PlayTween::GetPlayTween(pSceneObject(), ANIMATION_SHOW_TWEEN_NAME)) show->ResetToBeginning(true);
    AnimationShow();
}
