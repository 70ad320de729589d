#pragma once

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

/// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
/// The anchored position and the size delta are the stored values; the local position follows them.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    /// Create an object with a rect transform under parent (or as a root).
    static RectTransform* Create(std::string name, GameObject* parent = nullptr);
    static RectTransform* Create(std::string name, RectTransform* parent);

    Vector2 AnchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 v);
    /// Both anchors at once (one notification).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return mPivot; }
    void SetPivot(Vector2 v);
    /// Position of the pivot relative to the anchors' reference point.
    Vector2 AnchoredPosition() const { return mAnchoredPosition.XY(); }
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const { return mAnchoredPosition; }
    void SetAnchoredPosition3D(Vector3 v);
    /// Size beyond the anchors' span.
    Vector2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 v);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    /// The rectangle in local space: position -pivot * size, then the size.
    Rect GetRect() const;
    /// parentSize * (anchorMax - anchorMin) + sizeDelta.
    Vector2 Size() const;
    /// World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Local corners in the same order.
    std::array<Vector3, 4> GetLocalCorners() const;

    /// Change sizeDelta so the size along axis becomes size, anchors untouched.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchor to one edge of the parent at inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent's rect transform, or nullptr.
    RectTransform* ParentRect() const;

protected:
    void OnLocalChanged() override;
    void OnTransformParentChanged() override;

private:
    friend class GameObject;
    Vector2 AnchorReference() const;
    void SyncLocalPosition();
    /// Our size may have changed: tell our components, then the children that depend on us.
    void DimensionsChanged();
    /// The parent's rect changed: recompute placement and, where the size follows, tell below.
    void ParentDimensionsChanged();

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector3 mAnchoredPosition;
    Vector2 mSizeDelta{100.0f, 100.0f};
    bool mSyncing = false;
    bool mPlaced = false;
};

}  // namespace engine
