/*
 * Reduces pointer, selection and interactable flags to one visual state and shows it on the target
 * graphic. The event handlers change a flag and call Refresh, which asks CurrentState for the
 * state and then swaps a sprite, sets a tint or starts a fade. Update carries a running fade
 * forward and polls the canvas groups. Setters that change the look refresh instantly, while
 * interaction changes may fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

Graphic* Selectable::TargetGraphic() const { return mTargetGraphic.Get(); }

void Selectable::Awake() {
    // A graphic assigned earlier wins; otherwise the one on the same object is used.
    if (!mTargetGraphic) mTargetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    if (on == mInteractable) return;
    mInteractable = on;
    if (!on) {
        EventSystem* es = EventSystem::Current();
        // The selection is dropped only if this object holds it. mInteractable is already false
        // here, so a refresh caused by the deselection shows Disabled.
        if (es && es->CurrentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    }
    Refresh();
}

bool Selectable::IsInteractable() const { return mInteractable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTransition(Transition t) {
    mTransition = t;
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    mColors = colors;
    Refresh(true);
}

void Selectable::SetSprites(const SpriteState& sprites) {
    mSprites = sprites;
    Refresh(true);
}

void Selectable::SetPressedSprite(std::string name) {
    mSprites.pressedSprite = std::move(name);
    Refresh(true);
}

void Selectable::SetDisabledSprite(std::string name) {
    mSprites.disabledSprite = std::move(name);
    Refresh(true);
}

void Selectable::SetHighlightedSprite(std::string name) {
    mSprites.highlightedSprite = std::move(name);
    Refresh(true);
}

void Selectable::SetSelectedSprite(std::string name) {
    mSprites.selectedSprite = std::move(name);
    Refresh(true);
}

void Selectable::SwapSprite(State state) {
    // The cast gives null for a missing graphic as well as for one that is not an Image, and
    // neither can swap sprites.
    auto* image = dynamic_cast<Image*>(mTargetGraphic.Get());
    if (!image) return;
    switch (state) {
    case State::Highlighted: image->SetOverrideSprite(mSprites.highlightedSprite); break;
    case State::Pressed: image->SetOverrideSprite(mSprites.pressedSprite); break;
    case State::Selected: image->SetOverrideSprite(mSprites.selectedSprite); break;
    case State::Disabled: image->SetOverrideSprite(mSprites.disabledSprite); break;
    case State::Normal:
    default: image->SetOverrideSprite({}); break;
    }
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    mTargetGraphic = graphic;
    Refresh(true);
}

// The order of the tests is the priority: a selected widget under the pointer shows Selected, not
// Highlighted, and a press outranks both.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (mPointerDown) return State::Pressed;
    if (mHasSelection) return State::Selected;
    if (mPointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // Skips the request while the event system is in the middle of changing the selection.
    if (es && !es->AlreadySelecting()) es->SetSelectedGameObject(gameObject());
}

// The instant flag matters only for the tint, as sprites change at once in either case.
void Selectable::Refresh(bool instant) {
    Graphic* g = mTargetGraphic.Get();
    if (g && mTransition == Transition::SpriteSwap) {
        SwapSprite(IsActiveAndEnabled() ? CurrentState() : State::Normal);
        return;
    }
    if (!g || mTransition != Transition::ColorTint) return;
    Color target;
    switch (CurrentState()) {
    case State::Highlighted: target = mColors.highlighted; break;
    case State::Pressed: target = mColors.pressed; break;
    case State::Selected: target = mColors.selected; break;
    case State::Disabled: target = mColors.disabled; break;
    case State::Normal:
    default: target = mColors.normal; break;
    }
    target = target * mColors.colorMultiplier;
    // A zero duration has to end here, because Update divides by fadeDuration.
    if (instant || mColors.fadeDuration <= 0.0f || !IsActiveAndEnabled()) {
        g->SetTint(target);
        mFading = false;
        return;
    }
    // Starting from the tint now on screen lets a new state interrupt a fade without a jump.
    mTintFrom = g->Tint();
    mTintTo = target;
    mTintTime = 0.0f;
    mFading = true;
}

void Selectable::Update() {
    // A canvas group above may change without telling us.
    bool allowed = CanvasGroup::AllowsInteraction(gameObject());
    if (allowed != mGroupAllowed) {
        mGroupAllowed = allowed;
        Refresh();
    }
    if (!mFading) return;
    Graphic* g = mTargetGraphic.Get();
    Runtime* rt = Runtime::Current();
    if (!g || !rt) {
        mFading = false;
        return;
    }
    mTintTime += rt->UnscaledDeltaTime();
    // With a fade of 0.1 s, 0.025 s of elapsed time gives a quarter of the way.
    float t = mTintTime / mColors.fadeDuration;
    g->SetTint(Color::Lerp(mTintFrom, mTintTo, t));
    if (t >= 1.0f) mFading = false;
}

void Selectable::OnDisable() {
    // Cleared so that a widget disabled under the pointer does not come back hovered or pressed
    // when enabled again.
    mPointerInside = mPointerDown = mHasSelection = false;
    Refresh(true);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when not interactable; CurrentState hides it behind Disabled until interaction is
    // allowed.
    mPointerDown = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    mPointerDown = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    mPointerInside = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press flag is left alone, so a held widget keeps its Pressed look when the pointer
    // slides off.
    mPointerInside = false;
    Refresh();
}

void Selectable::OnSelect(BaseEventData&) {
    mHasSelection = true;
    Refresh();
}

void Selectable::OnDeselect(BaseEventData&) {
    mHasSelection = false;
    Refresh();
}

}  // namespace engine
