#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// A content rect moved inside a viewport by dragging and the scroll wheel, with inertia after a
/// release and an elastic or clamped stop at the edges.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    /// Told the normalized position whenever the content moved.
    UiEvent<Vector2> onValueChanged;

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    /// The visible window (this object's rect when none).
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return mHorizontal; }
    void SetHorizontal(bool on) { mHorizontal = on; }
    bool Vertical() const { return mVertical; }
    void SetVertical(bool on) { mVertical = on; }
    MovementType GetMovementType() const { return mMovement; }
    void SetMovementType(MovementType m) { mMovement = m; }
    /// Seconds the elastic return takes, roughly.
    float Elasticity() const { return mElasticity; }
    void SetElasticity(float e) { mElasticity = e; }
    bool Inertia() const { return mInertia; }
    void SetInertia(bool on) { mInertia = on; }
    /// Share of the speed kept after one second.
    float DecelerationRate() const { return mDecelerationRate; }
    void SetDecelerationRate(float r) { mDecelerationRate = r; }
    float ScrollSensitivity() const { return mScrollSensitivity; }
    void SetScrollSensitivity(float s) { mScrollSensitivity = s; }
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);

    /// Content speed in canvas units per second.
    Vector2 Velocity() const { return mVelocity; }
    void SetVelocity(Vector2 v) { mVelocity = v; }
    void StopMovement() { mVelocity = Vector2::Zero(); }
    bool IsDragging() const { return mDragging; }
    /// 0 shows the left or bottom end of the content, 1 the right or top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
    /// The content's bounds in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetNormalizedAxis(float v, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void UpdateScrollbars(Vector2 normalized);
    static float RubberDelta(float overStretching, float viewSize);

    Handle<RectTransform> mContent, mViewport;
    Handle<Scrollbar> mHorizontalBar, mVerticalBar;
    int mHorizontalBarListener = 0, mVerticalBarListener = 0;
    bool mHorizontal = true, mVertical = true;
    MovementType mMovement = MovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    float mScrollSensitivity = 1.0f;

    Vector2 mVelocity;
    bool mDragging = false;
    Vector2 mPointerStartLocal;
    Vector2 mContentStartPosition;
    Vector2 mPrevPosition;
    Rect mPrevContentBounds, mPrevViewBounds;
    bool mHasPrev = false;
};

}  // namespace engine
