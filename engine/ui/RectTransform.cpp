/*
 * Places a rectangle in its parent's rectangle and keeps the local position in step with the
 * stored anchors, pivot, anchored position and size delta. Size and rect are worked out on demand
 * by walking up the parents, so neither is cached. Setters write their values, SyncLocalPosition
 * derives the local position, and a changed rect is announced by DimensionsChanged to the object's
 * components and the child rects. Moves made directly on the transform run the other way, through
 * OnLocalChanged.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TypeCache.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    if (!object) return nullptr;
    if (parent) object->SetLayer(parent->Layer());
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    return Create(std::move(name), parent ? parent->gameObject() : nullptr);
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = Parent();
    return p ? TypeCache<RectTransform>::As(p) : nullptr;
}

Vector2 RectTransform::Size() const {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2::Zero();
    return Vector2::Scale(parentSize, mAnchorMax - mAnchorMin) + mSizeDelta;
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return Rect(Vector2::Scale(-mPivot, size), size);
}

// The point in the parent's local space that the anchored position counts from: the pivot's share
// of the way between the anchors. A parent 800 wide with a centred pivot starts at -400, so
// anchors 0 and 0.5 with pivot 0.5 give 0.25 of the width, or -200.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent) return Vector2::Zero();
    Rect pr = parent->GetRect();
    Vector2 anchor = mAnchorMin + Vector2::Scale(mAnchorMax - mAnchorMin, mPivot);
    return pr.Position() + Vector2::Scale(pr.Size(), anchor);
}

void RectTransform::SyncLocalPosition() {
    if (!gameObject()) return;
    Vector2 ref = AnchorReference();
    // The flag makes OnLocalChanged ignore this write, which it would otherwise take for an
    // outside move.
    mSyncing = true;
    SetLocalPosition({ref.x + mAnchoredPosition.x, ref.y + mAnchoredPosition.y, mAnchoredPosition.z});
    mSyncing = false;
}

void RectTransform::OnLocalChanged() {
    if (mSyncing || !gameObject()) return;
    if (!mPlaced) {
        // Taking over from a plain transform: its offset from the parent becomes the anchored position.
        mPlaced = true;
        mAnchoredPosition = LocalPosition();
        SyncLocalPosition();
        return;
    }
    // Someone moved the local position directly: the anchored position follows it.
    Vector3 p = LocalPosition();
    Vector2 ref = AnchorReference();
    mAnchoredPosition = {p.x - ref.x, p.y - ref.y, p.z};
}

void RectTransform::OnTransformParentChanged() {
    SyncLocalPosition();
    DimensionsChanged();
}

void RectTransform::DimensionsChanged() {
    if (!gameObject()) return;
    auto comps = gameObject()->Components();
    for (const auto& c : comps)
        if (c.get() != this && !c->IsGone()) c->OnRectTransformDimensionsChange();
    for (size_t i = 0; i < gameObject()->ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(gameObject()->Child(i)->transform()))
            child->ParentDimensionsChanged();
}

// The position can shift with any change of the parent, but the size follows only when the anchors
// are apart, so the notification stops at children of fixed size.
void RectTransform::ParentDimensionsChanged() {
    SyncLocalPosition();
    if (mAnchorMin != mAnchorMax) DimensionsChanged();
}

// Each setter compares the rectangle before and after, so unchanged values notify nobody.
#define KIVO_RECT_CHANGE(body)                        \
    do {                                              \
        Rect before = GetRect();                      \
        body;                                         \
        SyncLocalPosition();                          \
        if (!(GetRect() == before)) DimensionsChanged(); \
    } while (0)

void RectTransform::SetAnchorMin(Vector2 v) { KIVO_RECT_CHANGE(mAnchorMin = v); }
void RectTransform::SetAnchorMax(Vector2 v) { KIVO_RECT_CHANGE(mAnchorMax = v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) { KIVO_RECT_CHANGE(mAnchorMin = min; mAnchorMax = max); }
// The anchored position stays, so the rectangle shifts around it: at width 100, going from pivot
// 0.5 to 0 moves the local left edge from -50 to 0, which counts as a change and notifies.
void RectTransform::SetPivot(Vector2 v) { KIVO_RECT_CHANGE(mPivot = v); }
void RectTransform::SetSizeDelta(Vector2 v) { KIVO_RECT_CHANGE(mSizeDelta = v); }

#undef KIVO_RECT_CHANGE

void RectTransform::SetAnchoredPosition(Vector2 v) {
    mAnchoredPosition.x = v.x;
    mAnchoredPosition.y = v.y;
    SyncLocalPosition();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    mAnchoredPosition = v;
    SyncLocalPosition();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(mSizeDelta, mPivot); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(mSizeDelta, Vector2::One() - mPivot);
}

// Moves the lower-left corner and keeps the upper-right one. From position 10, size delta 100 and
// pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size delta 80 and
// position 20, so the maximum is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    Vector2 sizeDelta = mSizeDelta - offset;
    Vector2 pos = AnchoredPosition() + Vector2::Scale(offset, Vector2::One() - mPivot);
    // Written before SetSizeDelta, so that its notification already sees the new position.
    mAnchoredPosition.x = pos.x;
    mAnchoredPosition.y = pos.y;
    SetSizeDelta(sizeDelta);
    SyncLocalPosition();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Vector2 sizeDelta = mSizeDelta + offset;
    Vector2 pos = AnchoredPosition() + Vector2::Scale(offset, mPivot);
    mAnchoredPosition.x = pos.x;
    mAnchoredPosition.y = pos.y;
    SetSizeDelta(sizeDelta);
    SyncLocalPosition();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 m = LocalToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

// Solves the formula in Size for the size delta. For a width of 300 in a parent 800 wide with
// anchors at 0.25 and 0.75 it is 300 - 400 = -100; a negative value is normal.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2::Zero();
    Vector2 sd = mSizeDelta;
    if (axis == Axis::Horizontal)
        sd.x = size - parentSize.x * (mAnchorMax.x - mAnchorMin.x);
    else
        sd.y = size - parentSize.y * (mAnchorMax.y - mAnchorMin.y);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromMax = edge == Edge::Top || edge == Edge::Right;
    int axis = horizontal ? 0 : 1;
    float anchor = fromMax ? 1.0f : 0.0f;
    Vector2 amin = mAnchorMin, amax = mAnchorMax, pos = AnchoredPosition(), sd = mSizeDelta;
    float& aminA = axis == 0 ? amin.x : amin.y;
    float& amaxA = axis == 0 ? amax.x : amax.y;
    float& posA = axis == 0 ? pos.x : pos.y;
    float& sdA = axis == 0 ? sd.x : sd.y;
    float pivotA = axis == 0 ? mPivot.x : mPivot.y;
    aminA = anchor;
    amaxA = anchor;
    sdA = size;
    // It is the pivot that gets placed: for size 50, inset 10 and pivot 0.5 it lands at 35 from
    // the left or bottom edge, or at -35 from the right or top one.
    posA = fromMax ? -inset - size * (1.0f - pivotA) : inset + size * pivotA;
    mAnchoredPosition.x = pos.x;
    mAnchoredPosition.y = pos.y;
    Rect before = GetRect();
    mAnchorMin = amin;
    mAnchorMax = amax;
    mSizeDelta = sd;
    SyncLocalPosition();
    if (!(GetRect() == before)) DimensionsChanged();
}

}  // namespace engine
