/*
 * Maps a value in a range to anchors on a fill and a handle, and maps pointer positions back to a
 * value. Code and pointer input both end in Set, which clamps, stores, redraws and then notifies.
 * A press sets mOffset, and the drags that follow subtract it in UpdateDrag.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Slider::FillRect() const { return mFillRect.Get(); }
RectTransform* Slider::HandleRect() const { return mHandleRect.Get(); }

void Slider::SetFillRect(RectTransform* rect) { mFillRect = rect; UpdateVisuals(); }
void Slider::SetHandleRect(RectTransform* rect) { mHandleRect = rect; UpdateVisuals(); }
// Setting the current value again pulls it into the new range, and notifies if that changed it.
void Slider::SetMinValue(float v) { mMin = v; Set(mValue, true); }
void Slider::SetMaxValue(float v) { mMax = v; Set(mValue, true); }
void Slider::SetWholeNumbers(bool on) { mWholeNumbers = on; Set(mValue, true); }
void Slider::SetDirection(Direction d) { mDirection = d; UpdateVisuals(); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::ClampValue(float v) const {
    // Sorting the ends lets a slider run backwards, with its minimum above its maximum.
    float lo = std::fmin(mMin, mMax), hi = std::fmax(mMin, mMax);
    v = Mathf::Clamp(v, lo, hi);
    return mWholeNumbers ? Mathf::Round(v) : v;
}

// A range of no width has no meaningful fraction, so it reads as 0.
float Slider::NormalizedValue() const { return Mathf::Approximately(mMin, mMax) ? 0.0f : Mathf::InverseLerp(mMin, mMax, mValue); }

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(mMin, mMax, v)); }

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    // Compared after clamping, so pushing past an end where the value already sits raises no
    // event.
    bool changed = clamped != mValue;
    mValue = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(mValue);
}

void Slider::UpdateVisuals() {
    int axis = AxisIndex();
    float n = NormalizedValue();
    if (RectTransform* fill = mFillRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Reversed, the fill grows from the far end: n = 0.3 spans 0.7 to 1.
        if (Reversed())
            (axis == 0 ? amin.x : amin.y) = 1.0f - n;
        else
            (axis == 0 ? amax.x : amax.y) = n;
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = mHandleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors meet at one point along the axis, so the handle's anchors do not stretch
        // with the value.
        float at = Reversed() ? 1.0f - n : n;
        (axis == 0 ? amin.x : amin.y) = at;
        (axis == 0 ? amax.x : amax.y) = at;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The handle's parent is the preferred drag area; a slider without a handle measures against
    // the fill's parent.
    RectTransform* area = mHandleRect ? mHandleRect->ParentRect() : (mFillRect ? mFillRect->ParentRect() : nullptr);
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, local)) return;
    local -= mOffset;
    Rect r = area->GetRect();
    int axis = AxisIndex();
    float span = axis == 0 ? r.width : r.height;
    if (span <= 0.0f) return;
    // In an area 200 wide starting at x = -100, a local x of -50 gives 50 / 200 = 0.25.
    float n = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / span);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call handles selection and the pressed look, which this override would otherwise
    // suppress.
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) return;
    // Without the reset, a press beside the handle would inherit the grip of an earlier one.
    mOffset = Vector2::Zero();
    RectTransform* handle = mHandleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.position)) {
        // Pressed on the handle: keep the grip point, so the value does not jump.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position, local)) mOffset = local - handle->GetRect().Center();
    } else {
        // A press away from the handle moves the value at once, without waiting for a drag.
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(data);
}

// Lets the value follow the first movement instead of waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine
