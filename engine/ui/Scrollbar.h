/*
 * Declares a draggable scrollbar whose stored value stays continuous while the value it reports
 * may be stepped. Direction is split into an axis and a reversal, which drawing and dragging both
 * use, so the two stay mirror images of each other.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A handle of a given size sliding along a track; value 0 to 1 (optionally in steps).
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    UiEvent<float> onValueChanged;

    float Value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The handle's share of the track, 0 to 1.
    float Size() const { return mSize; }
    void SetSize(float s);
    /// 0 or 1 means continuous.
    int NumberOfSteps() const { return mSteps; }
    void SetNumberOfSteps(int steps);
    Direction GetDirection() const { return mDirection; }
    void SetDirection(Direction d);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    // Common path of both value setters; notify false still redraws but keeps onValueChanged
    // silent.
    void Set(float v, bool notify);
    void UpdateVisuals();
    int AxisIndex() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom; }

    // Raw position before stepping, kept within 0 to 1 by Set.
    float mValue = 0.0f;
    float mSize = 0.2f;
    int mSteps = 0;
    Direction mDirection = Direction::LeftToRight;
    Handle<RectTransform> mHandleRect;
    // Grip point relative to the handle's centre, rewritten at each drag start.
    Vector2 mGrabOffset;
};

}  // namespace engine
