#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Position, rotation and scale of an object relative to its parent; the hierarchy itself is the object's.
class Transform : public Component {
public:
    /// Marks transform types so AddComponent can swap the object's transform.
    static constexpr bool kIsTransform = true;

    Vector3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s);
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return mLocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// World scale, ignoring skew.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    /// Local to world matrix, parents included.
    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;
    /// The local TRS matrix of this transform alone.
    const Matrix4x4& LocalMatrix() const;
    /// Changes whenever the world placement of this transform may have changed (its own local values, an
    /// ancestor's or its parent), so a reader can tell that what it took from it is still current.
    uint64_t WorldVersion() const { return mWorldVersion; }

    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformVector(Vector3 v) const { return WorldToLocalMatrix().MultiplyVector(v); }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }

    /// Move by a vector, in world space or in local axes.
    void Translate(Vector3 delta, bool worldSpace = false);
    /// Rotate by Euler degrees, about local axes or world axes.
    void Rotate(Vector3 eulers, bool worldSpace = false);
    /// Turn so that forward points at the target.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    // Hierarchy, forwarded to the object.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    /// A descendant by slash path, inactive included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    Transform* Root() const;

protected:
    bool WantsFrameCallbacks() const override { return false; }
    /// Called after any local value changed.
    virtual void OnLocalChanged() {}

private:
    friend class GameObject;
    // The world values are computed on first use and kept until this transform, an ancestor or the
    // hierarchy above changes; each is computed exactly as from scratch.
    enum Stale : uint8_t {
        kWorldMatrix = 1,
        kWorldInverse = 2,
        kWorldPosition = 4,
        kWorldRotation = 8,
        kWorldScale = 16,
        kAllWorld = 31,
    };
    /// The local values changed: the local matrix and the world values here and below go stale.
    void LocalChanged();
    /// The world values here and below go stale. A transform whose world values are all stale has all of
    /// its descendants' stale too (a value is only computed from its parent's), so the walk stops there.
    void WorldChanged();

    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::One();
    mutable uint8_t mStale = kAllWorld;
    mutable bool mLocalMatrixStale = true;
    uint64_t mWorldVersion = 0;
    mutable Matrix4x4 mLocalMatrix;
    mutable Matrix4x4 mWorldMatrix;
    mutable Matrix4x4 mWorldInverse;
    mutable Vector3 mWorldPosition;
    mutable Quaternion mWorldRotation;
    mutable Vector3 mWorldScale;
};

}  // namespace engine
