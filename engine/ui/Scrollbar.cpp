/*
 * Places a handle along a track by its anchors and turns drags on it back into a value. Value
 * changes from code and from drags meet in Set, which clamps, redraws and then reports.
 * OnBeginDrag has to run before OnDrag, because it records the grip offset that OnDrag subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Scrollbar::HandleRect() const { return mHandleRect.Get(); }
void Scrollbar::SetHandleRect(RectTransform* rect) { mHandleRect = rect; UpdateVisuals(); }
void Scrollbar::SetSize(float s) { mSize = Mathf::Clamp01(s); UpdateVisuals(); }
void Scrollbar::SetNumberOfSteps(int steps) { mSteps = steps; Set(mValue, true); }
void Scrollbar::SetDirection(Direction d) { mDirection = d; UpdateVisuals(); }
void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

float Scrollbar::Value() const {
    // Five steps make four intervals, so a raw 0.6 becomes round(2.4) / 4 = 0.5.
    if (mSteps > 1) return Mathf::Round(mValue * (mSteps - 1)) / (mSteps - 1);
    return mValue;
}

void Scrollbar::Set(float v, bool notify) {
    // Old and new are compared after stepping, so a move within one step raises no event.
    float before = Value();
    mValue = Mathf::Clamp01(v);
    UpdateVisuals();
    if (notify && Value() != before) onValueChanged.Invoke(Value());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = mHandleRect.Get();
    if (!handle) return;
    int axis = AxisIndex();
    // Only the track left over by the handle is travelled: value 0.5 with size 0.2 starts at 0.4
    // and ends at 0.6.
    float start = Value() * (1.0f - mSize);
    if (Reversed()) start = 1.0f - start - mSize;
    Vector2 amin{0, 0}, amax{1, 1};
    (axis == 0 ? amin.x : amin.y) = start;
    (axis == 0 ? amax.x : amax.y) = start + mSize;
    handle->SetAnchors(amin, amax);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    // Stays zero when the press missed the handle, which then centres on the pointer.
    mGrabOffset = Vector2::Zero();
    RectTransform* handle = mHandleRect.Get();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.pressPosition) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.pressPosition, local))
        mGrabOffset = local - handle->GetRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* handle = mHandleRect.Get();
    RectTransform* track = handle ? handle->ParentRect() : nullptr;
    Vector2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, data.position, local)) return;
    Rect r = track->GetRect();
    int axis = AxisIndex();
    // Pointer minus grip gives the handle's centre; half its size less is its lower corner,
    // measured from the track's corner.
    Vector2 handleCorner = local - mGrabOffset - r.Position() - handle->GetRect().Size() * 0.5f;
    float free = (axis == 0 ? r.width : r.height) * (1.0f - mSize);
    // A handle as large as the track has nowhere to go, and dividing by zero must be avoided.
    if (free <= 0.0f) return;
    float v = (axis == 0 ? handleCorner.x : handleCorner.y) / free;
    SetValue(Reversed() ? 1.0f - v : v);
}

}  // namespace engine
