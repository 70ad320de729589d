/*
 * Declares a slider that keeps its value in its own units and derives the 0 to 1 fraction when
 * needed. Drawing and dragging share that fraction along with the axis and reversal taken from the
 * direction.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill
/// and the handle follow it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    // Raised after the value is stored and the visuals are updated, so a listener sees the new
    // state.
    UiEvent<float> onValueChanged;

    float MinValue() const { return mMin; }
    void SetMinValue(float v);
    float MaxValue() const { return mMax; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return mWholeNumbers; }
    // Turning this on rounds the current value right away and may raise onValueChanged.
    void SetWholeNumbers(bool on);
    float Value() const { return mValue; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0 to 1 between min and max.
    float NormalizedValue() const;
    // On a range of 0 to 10, 0.3 sets 3; the result still passes through clamping and rounding.
    void SetNormalizedValue(float v);
    Direction GetDirection() const { return mDirection; }
    void SetDirection(Direction d);
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    // Clamps first and rounds second, whichever way round the limits are.
    float ClampValue(float v) const;
    bool Reversed() const { return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom; }
    // 0 selects x and 1 selects y.
    int AxisIndex() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1; }

    float mMin = 0.0f, mMax = 1.0f, mValue = 0.0f;
    bool mWholeNumbers = false;
    Direction mDirection = Direction::LeftToRight;
    // Either may be unset; UpdateVisuals simply skips the missing one.
    Handle<RectTransform> mFillRect, mHandleRect;
    // Grip point relative to the handle's centre, zero when the press was not on the handle.
    Vector2 mOffset;
};

}  // namespace engine
