/*
 * Scrolls content by changing its anchored position, with limits measured in the viewport's local
 * space. Drag, wheel and scrollbar input move the content at once; LateUpdate then applies the
 * elastic return or the glide, samples the velocity during a drag and reports changes.
 * CalculateOffset gives the correction back to the edges. Scrollbars are wired both ways: their
 * events set the normalized position, and LateUpdate writes size and value back to them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

RectTransform* ScrollRect::Content() const { return mContent.Get(); }
void ScrollRect::SetContent(RectTransform* content) { mContent = content; }

RectTransform* ScrollRect::Viewport() const {
    RectTransform* v = mViewport.Get();
    return v ? v : dynamic_cast<RectTransform*>(transform());
}
void ScrollRect::SetViewport(RectTransform* viewport) { mViewport = viewport; }

Scrollbar* ScrollRect::HorizontalScrollbar() const { return mHorizontalBar.Get(); }
Scrollbar* ScrollRect::VerticalScrollbar() const { return mVerticalBar.Get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // The old bar's listener must go first, or that bar would still scroll this content.
    if (Scrollbar* old = mHorizontalBar.Get()) old->onValueChanged.RemoveListener(mHorizontalBarListener);
    mHorizontalBar = bar;
    if (bar) mHorizontalBarListener = bar->onValueChanged.AddListener([this](float v) { SetNormalizedAxis(v, 0); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = mVerticalBar.Get()) old->onValueChanged.RemoveListener(mVerticalBarListener);
    mVerticalBar = bar;
    if (bar) mVerticalBarListener = bar->onValueChanged.AddListener([this](float v) { SetNormalizedAxis(v, 1); });
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    return v ? v->GetRect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = mContent.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return {};
    Matrix4x4 toView = v->WorldToLocalMatrix() * c->LocalToWorldMatrix();
    auto corners = c->GetLocalCorners();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const auto& k : corners) {
        Vector3 p = toView.MultiplyPoint3x4(k);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect b(lo, hi - lo);
    // Content smaller than the view is padded out around its pivot, so it rests where its pivot says.
    Rect view = ViewBounds();
    Vector2 pivot = c->Pivot();
    if (b.width < view.width) {
        float diff = view.width - b.width;
        b.x -= diff * pivot.x;
        b.width = view.width;
    }
    // With a view 300 high, content 100 high and pivot y at 1, the bottom drops by 200 and the top
    // edge stays put.
    if (b.height < view.height) {
        float diff = view.height - b.height;
        b.y -= diff * pivot.y;
        b.height = view.height;
    }
    return b;
}

// The correction that, added to delta, closes the gap between content and view. For content 0 to
// 500 in a view 0 to 200, a delta of 30 opens a gap on the left and gives -30; a delta of -350
// puts the right end at 150 and gives 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (mMovement == MovementType::Unrestricted) return offset;
    Rect c = ContentBounds(), v = ViewBounds();
    Vector2 min = c.Min() + delta, max = c.Max() + delta;
    if (mHorizontal) {
        if (min.x > v.XMin())
            offset.x = v.XMin() - min.x;
        else if (max.x < v.XMax())
            offset.x = v.XMax() - max.x;
    }
    if (mVertical) {
        if (max.y < v.YMax())
            offset.y = v.YMax() - max.y;
        else if (min.y > v.YMin())
            offset.y = v.YMin() - min.y;
    }
    return offset;
}

// Damps an overshoot so that it stays below the view size: 200 over in a view of 200 gives (1 - 1
// / 1.55) * 200, about 71. The sign of the overshoot is kept.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = mContent.Get();
    if (!c) return;
    Vector2 cur = c->AnchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller worked out.
    if (!mHorizontal) p.x = cur.x;
    if (!mVertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

// The share of the hidden length that lies before the view: content from -100 to 400 in a view 0
// to 200 hides 300 and gives 100 / 300, about 0.33. Scrollable content is not clamped, so an
// elastic overshoot reads below 0 or above 1.
Vector2 ScrollRect::NormalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vector2 out;
    if (c.width <= v.width + 1e-4f)
        out.x = v.XMin() > c.XMin() ? 1.0f : 0.0f;
    else
        out.x = (v.XMin() - c.XMin()) / (c.width - v.width);
    if (c.height <= v.height + 1e-4f)
        out.y = v.YMin() > c.YMin() ? 1.0f : 0.0f;
    else
        out.y = (v.YMin() - c.YMin()) / (c.height - v.height);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

// The inverse of NormalizedPosition: in its example a value of 0.5 asks for a left edge at -150,
// so the content moves by -50.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = mContent.Get();
    if (!content) return;
    Rect c = ContentBounds(), v = ViewBounds();
    float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    float boundsMin = axis == 0 ? c.XMin() : c.YMin();
    float target = (axis == 0 ? v.XMin() : v.YMin()) - value * hidden;
    Vector2 pos = content->AnchoredPosition();
    float moved = target - boundsMin;
    // Tiny differences are dropped, so setting the current value again does not stop a glide.
    if (std::fabs(moved) > 0.01f) {
        (axis == 0 ? pos.x : pos.y) += moved;
        content->SetAnchoredPosition(pos);
        (axis == 0 ? mVelocity.x : mVelocity.y) = 0.0f;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) mVelocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !mContent) return;
    mPointerStartLocal = Vector2::Zero();
    // Measured in the viewport's space, because the content's own space moves with the drag.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), data.position, mPointerStartLocal);
    mContentStartPosition = mContent->AnchoredPosition();
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!mDragging || data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !mContent) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), data.position, local)) return;
    // Worked out from the start of the drag and not from the last frame, so the damping below does
    // not build up.
    Vector2 position = mContentStartPosition + (local - mPointerStartLocal);
    Vector2 offset = CalculateOffset(position - mContent->AnchoredPosition());
    position += offset;
    // The position now rests at the edge. The offset points back inside, so subtracting its damped
    // size lets the content hang over by that much.
    if (mMovement == MovementType::Elastic) {
        Rect v = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) mDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !mContent) return;
    Vector2 delta = data.scrollDelta;
    // Wheel up shows what lies above: the content moves down.
    delta.y *= -1.0f;
    // With one free axis the stronger wheel direction drives it: a sideways 3 beats a vertical 1.
    if (mVertical && !mHorizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (mHorizontal && !mVertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = mContent->AnchoredPosition() + delta * mScrollSensitivity;
    // An elastic overshoot is left for LateUpdate to pull back.
    if (mMovement == MovementType::Clamped) position += CalculateOffset(position - mContent->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

// The first LateUpdate after enabling then refreshes the scrollbars without invoking
// onValueChanged.
void ScrollRect::OnEnable() { mHasPrev = false; }

void ScrollRect::OnDisable() {
    mDragging = false;
    mVelocity = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = mContent.Get();
    Runtime* rt = Runtime::Current();
    if (!content || !rt) return;
    float dt = rt->UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!mDragging && dt > 0.0f && (offset != Vector2::Zero() || mVelocity != Vector2::Zero())) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? mVelocity.x : mVelocity.y;
            float& p = axis == 0 ? position.x : position.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (mMovement == MovementType::Elastic && o != 0.0f) {
                float speed = v;
                // Eases towards p + o, the edge; the speed is kept between frames so the motion
                // carries on smoothly.
                p = Mathf::SmoothDamp(p, p + o, speed, mElasticity, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                v = speed;
            } else if (mInertia) {
                // Raising the rate to dt makes the loss independent of the frame rate: at 0.135 a
                // speed of 1000 is about 367 after half a second and 135 after one.
                v *= std::pow(mDecelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (mMovement == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (mDragging && mInertia && dt > 0.0f) {
        Vector2 fresh = (content->AnchoredPosition() - mPrevPosition) / dt;
        // Blending evens out jerky pointer steps: at a dt of 0.02 a fifth of the fresh speed is
        // taken in. What remains at release starts the glide.
        mVelocity = Vector2::Lerp(mVelocity, fresh, dt * 10.0f);
    }
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 pos = content->AnchoredPosition();
    if (!mHasPrev || !(cb == mPrevContentBounds) || !(vb == mPrevViewBounds) || pos != mPrevPosition) {
        Vector2 n = NormalizedPosition();
        UpdateScrollbars(n);
        if (mHasPrev) onValueChanged.Invoke(n);
    }
    // Stores the position read before the listeners ran, so content moved by a listener is noticed
    // in the next frame.
    mPrevPosition = pos;
    mPrevContentBounds = cb;
    mPrevViewBounds = vb;
    mHasPrev = true;
}

void ScrollRect::UpdateScrollbars(Vector2 n) {
    Rect c = ContentBounds(), v = ViewBounds();
    if (Scrollbar* h = mHorizontalBar.Get()) {
        // A view of 200 over content of 500 gives a bar size of 0.4.
        h->SetSize(c.width > 0 ? Mathf::Clamp01(v.width / c.width) : 1.0f);
        // Set without notifying, since the bar's event leads to SetNormalizedAxis, which can clear
        // the velocity in the middle of a glide.
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* b = mVerticalBar.Get()) {
        b->SetSize(c.height > 0 ? Mathf::Clamp01(v.height / c.height) : 1.0f);
        b->SetValueWithoutNotify(n.y);
    }
}

}  // namespace engine
