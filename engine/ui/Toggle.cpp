/*
 * Implements an on/off switch and the group that keeps its members exclusive. Clicks, submits and
 * setters all end in Set(), which stores the value, has the group switch the others off, updates
 * the check graphic and then tells the listeners. The group calls back into Set() for those other
 * members. A toggle joins its group's list when enabled and leaves it when disabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::Group() const { return mGroup.Get(); }

Graphic* Toggle::CheckGraphic() const { return mGraphic.Get(); }

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == mIsOn) return;
    ToggleGroup* group = mGroup.Get();
    // The last toggle on in a group that forbids switching off stays on.
    if (!on && group && !group->AllowSwitchOff() && IsActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* t : group->Toggles()) otherOn = otherOn || (t != this && t->IsOn());
        if (!otherOn) return;
    }
    // Stored before the group is told, so listeners of the toggles being switched off already see
    // this one on.
    mIsOn = on;
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(mIsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.Get()) old->UnregisterToggle(this);
    mGroup = group;
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (mIsOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    mGraphic = graphic;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = mGraphic.Get()) {
        Color t = g->Tint();
        // Only alpha changes, so the red, green and blue of the tint are kept.
        t.a = mIsOn ? 1.0f : 0.0f;
        g->SetTint(t);
    }
}

void Toggle::InternalToggle() {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = mGroup.Get()) g->RegisterToggle(this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = mGroup.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // SetGroup and OnEnable can both register the same toggle, so duplicates are dropped here.
    if (std::find(mToggles.begin(), mToggles.end(), toggle) == mToggles.end()) mToggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(mToggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Iterates over a copy, because switching a toggle off runs listeners that may change the
    // list.
    auto toggles = mToggles;
    for (Toggle* t : toggles)
        if (t != toggle && t->IsOn()) {
            // Switch the others off even when switching off is not allowed: one of them stays on.
            bool allow = mAllowSwitchOff;
            mAllowSwitchOff = true;
            t->SetIsOn(false);
            mAllowSwitchOff = allow;
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(mToggles.begin(), mToggles.end(), [](Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = mAllowSwitchOff;
    // Raised for the whole loop, so the last toggle goes off even in a group that forbids it; the
    // earlier value is put back afterwards.
    mAllowSwitchOff = true;
    auto toggles = mToggles;
    for (Toggle* t : toggles) t->SetIsOn(false);
    mAllowSwitchOff = allow;
}

}  // namespace engine
