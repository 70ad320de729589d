/*
 * Builds and fills one achievement row. Create instantiates the template, adds the component and
 * runs Init, which binds the children to handles; the setters then write through those handles and
 * skip any that are empty. The three SetState_ methods choose which of the reward preview, the
 * claim button and the claimed mark is visible.
 */
#include "ui_shop/UIAchiBar.h"

#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"
#include "ui_shop/EventPageTools.h"

KIVO_REGISTER_CELL(UIAchiBar, UIAchiBar::TEMPLATE_PATH);

using Tools = EventPageTools;

namespace {

// Lets the setters pass a handle's content untested: a row whose template lacks a text simply does
// not show it.
void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

UIAchiBar* UIAchiBar::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* row = go->AddComponent<UIAchiBar>();
    // Has to run before the setters: until then the handles are empty and the written values would
    // be lost.
    row->Init();
    return row;
}

void UIAchiBar::Init() {
    mName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TextLayout/Text_Name"));
    mContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TextLayout/Text_Content"));
    mPoints = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img_Logo/Text_Points"));
    mStep = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TextLayout/Text_Step"));
    mSlider = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("Slider_Progress/Slider"));
    mProgress = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Slider_Progress/Text_Progress"));
    // The claim button and the reward preview are built the same way, so one loop fills both
    // fields through their addresses. If no widget is created, the field gets an empty handle.
    for (auto [field, path] : {std::pair{&mBtnGet, "Btn_Get"}, std::pair{&mReward, "Reward"}}) {
        UIUpgradeButton* button = UIUpgradeButton::Create(GetChildCtrl(path));
        if (button) button->Init();
        *field = engine::Handle<UIUpgradeButton>(button);
    }
    mRewardCount = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Reward/Cost/Text_Cost"));
    engine::RectTransform* pass = GetChildCtrl("AchiPass");
    mAchiPass = engine::Handle<engine::GameObject>(pass ? pass->gameObject() : nullptr);
}

void UIAchiBar::SetName(const std::string& text) { Write(mName.Get(), text); }

void UIAchiBar::SetContent(const std::string& text) { Write(mContent.Get(), text); }

void UIAchiBar::SetPoints(uint32_t points) { Write(mPoints.Get(), std::to_string(points)); }

void UIAchiBar::SetStep(uint32_t left, uint32_t right) { Write(mStep.Get(), Tools::Text("Achievement.Step", left, right)); }

void UIAchiBar::SetProgress(uint32_t left, uint32_t right) {
    Write(mProgress.Get(), Tools::Text("Achievement.Progress", left, right));
    if (engine::Slider* slider = mSlider.Get()) {
        // The maximum goes first because a slider limits its value to its range: with an old
        // maximum of 10, setting 30 of 50 in the other order would cut it to 10. Counts above
        // 16777216 may be rounded as floats; the text keeps the exact integers.
        slider->SetMaxValue(static_cast<float>(right));
        slider->SetValue(static_cast<float>(left));
    }
}

void UIAchiBar::SetAward(ECostType type, uint32_t count) {
    // Both widgets get the same award although one state shows at most one of them, so a later
    // state change needs no refill.
    if (UIUpgradeButton* get = mBtnGet.Get()) get->SetCost(type, 0, count);
    if (UIUpgradeButton* reward = mReward.Get()) reward->SetCost(type, 0, count);
    Write(mRewardCount.Get(), Tools::Text("Achievement.Reward", count));
}

// Each state sets all three objects, so the states can follow one another in any order, whatever
// the template had visible at first.
void UIAchiBar::SetState_None() {
    Tools::SetShown(mReward.Get(), true);
    Tools::SetShown(mBtnGet.Get(), false);
    Tools::SetShown(mAchiPass.Get(), false);
}

void UIAchiBar::SetState_Finish() {
    Tools::SetShown(mBtnGet.Get(), true);
    Tools::SetShown(mReward.Get(), false);
    Tools::SetShown(mAchiPass.Get(), false);
}

void UIAchiBar::SetState_HasGetAward() {
    Tools::SetShown(mAchiPass.Get(), true);
    Tools::SetShown(mBtnGet.Get(), false);
    Tools::SetShown(mReward.Get(), false);
}
