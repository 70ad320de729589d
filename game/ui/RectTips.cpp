/*
 * Turns UI events, enabling and disabling into requests to open or close a tip. The handlers pass
 * their trigger to OnEvent, which compares it with the effective show and hide triggers. Opening
 * is offered to the delegate first and goes to TipsData if the delegate does not take it; closing
 * goes straight to TipsData.
 */
#include "ui/RectTips.h"

#include "engine/resources/ComponentRegistry.h"
#include "ui/TipsData.h"
#include "ui/UISystem.h"

namespace {
// Shared by the show and hide trigger fields; the numbers must stay equal to the values of
// Trigger.
const std::vector<std::pair<std::string, int64_t>> kTriggerNames = {
    {"OnPointerClick", 0}, {"OnPointerEnter", 1}, {"OnPointerExit", 2}, {"OnPointerDown", 3},
    {"OnPointerUp", 4},    {"OnSelect", 5},       {"OnDeselect", 6},    {"OnEnable", 7},
    {"OnDisable", 8},      {"OnHideTimeover", 9}, {"Custom", 10}};
}  // namespace

KIVO_REGISTER_COMPONENT(RectTips, "RectTips") {
    type.Field("mTarget", &RectTips::mTarget)
        .Enum("mDir", &RectTips::mDir, {{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3}})
        .Field("mContent", &RectTips::mContent)
        .Enum("mHorizontalWrapMode", &RectTips::mHorizontalWrapMode, {{"Wrap", 0}, {"Overflow", 1}})
        .Field("mWrapModeMaxWidth", &RectTips::mWrapModeMaxWidth)
        .Field("mDesktopOnly", &RectTips::mDesktopOnly)
        .Field("mOverrideTrigger", &RectTips::mOverrideTrigger)
        .Enum("mShowTrigger", &RectTips::mShowTrigger, kTriggerNames)
        .Field("mShowTrigger_Delay", &RectTips::mShowTrigger_Delay)
        .Enum("mHideTrigger", &RectTips::mHideTrigger, kTriggerNames)
        .Field("mHideTrigger_Timeover", &RectTips::mHideTrigger_Timeover);
}

namespace {
// A function-local static is initialized on first use, so it can be read whatever the order of
// static initialization. It is false until SetMobilePlatform changes it.
bool& MobilePlatform() {
    static bool mobile = false;
    return mobile;
}
}  // namespace

bool RectTips::IsMobilePlatform() { return MobilePlatform(); }

void RectTips::SetMobilePlatform(bool mobile) { MobilePlatform() = mobile; }

RectTips::Trigger RectTips::GetFinalShowTrigger() const {
    return mOverrideTrigger ? mShowTrigger : mDefaultShowTrigger;
}

RectTips::Trigger RectTips::GetFinalHideTrigger() const {
    return mOverrideTrigger ? mHideTrigger : mDefaultHideTrigger;
}

bool RectTips::CanTrigger() const { return !(mDesktopOnly && IsMobilePlatform()); }

bool RectTips::RaiseOnShowTips() {
    // An empty delegate and one that returns false both lead on to TipsData.
    if (mOnShowTipsDelegate && mOnShowTipsDelegate(this)) return true;
    UISystem::pTipsData().ShowTips(this);
    return false;
}

void RectTips::RaiseOnHideTips() { UISystem::pTipsData().HideTips(this); }

void RectTips::OnEvent(Trigger trigger) {
    // Blocks hiding as well as showing.
    if (!CanTrigger()) return;
    // The two tests are independent: an event that matches both triggers asks to show first and
    // then to hide.
    if (GetFinalShowTrigger() == trigger) RaiseOnShowTips();
    if (GetFinalHideTrigger() == trigger) RaiseOnHideTips();
}

void RectTips::Start() {
    // A target from the template or the setter wins; otherwise the tip points at its own rect.
    if (!mTarget.Get()) mTarget = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
}

void RectTips::OnPointerClick(engine::PointerEventData&) { OnEvent(Trigger::OnPointerClick); }
void RectTips::OnPointerEnter(engine::PointerEventData&) { OnEvent(Trigger::OnPointerEnter); }
void RectTips::OnPointerExit(engine::PointerEventData&) { OnEvent(Trigger::OnPointerExit); }
void RectTips::OnPointerDown(engine::PointerEventData&) { OnEvent(Trigger::OnPointerDown); }
void RectTips::OnPointerUp(engine::PointerEventData&) { OnEvent(Trigger::OnPointerUp); }
void RectTips::OnSelect(engine::BaseEventData&) { OnEvent(Trigger::OnSelect); }
void RectTips::OnDeselect(engine::BaseEventData&) { OnEvent(Trigger::OnDeselect); }
void RectTips::OnEnable() { OnEvent(Trigger::OnEnable); }
void RectTips::OnDisable() { OnEvent(Trigger::OnDisable); }
