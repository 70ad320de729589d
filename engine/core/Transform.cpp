/*
 * Stores local position, rotation and scale and derives the world values from them on demand. A
 * local setter writes its value, marks the caches stale here and below, then calls the
 * OnLocalChanged hook; a world getter recomputes a stale value from the parent's and clears its
 * bit. World setters convert into the parent's space and go through the local setters, so
 * invalidation has one path. Hierarchy calls are passed to the game object.
 */
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    mLocalPosition = p;
    LocalChanged();
    OnLocalChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Rotate feeds products of rotations back in here; normalizing each time keeps rounding errors
    // from building up in the length.
    mLocalRotation = q.Normalized();
    LocalChanged();
    OnLocalChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    mLocalScale = s;
    LocalChanged();
    OnLocalChanged();
}

// Only this transform's own values enter its local matrix, so the descendants keep theirs and lose
// just their world values.
void Transform::LocalChanged() {
    mLocalMatrixStale = true;
    WorldChanged();
}

void Transform::WorldChanged() {
    // The version stays put here too: several changes without a world read between them raise it
    // at most once. A reader comparing versions must therefore also have read a world value, or a
    // later change goes unnoticed.
    if (mStale == kAllWorld) return;
    mStale = kAllWorld;
    ++mWorldVersion;
    if (GameObject* o = gameObject())
        for (const auto& child : o->mChildren) child->mTransform->WorldChanged();
}

const Matrix4x4& Transform::LocalMatrix() const {
    if (mLocalMatrixStale) {
        mLocalMatrix = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
        mLocalMatrixStale = false;
    }
    return mLocalMatrix;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (mStale & kWorldMatrix) {
        Transform* parent = Parent();
        // The parent's matrix stands on the left, so a point goes through the local matrix first.
        // The recursion climbs only as far as the first ancestor whose matrix is still current.
        mWorldMatrix = parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        mStale &= ~kWorldMatrix;
    }
    return mWorldMatrix;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    if (mStale & kWorldInverse) {
        mWorldInverse = LocalToWorldMatrix().Inverse();
        mStale &= ~kWorldInverse;
    }
    return mWorldInverse;
}

Vector3 Transform::Position() const {
    if (mStale & kWorldPosition) {
        Transform* parent = Parent();
        // The local matrix maps the origin to the local position, so this transform's own world
        // matrix can stay stale.
        Vector3 local = LocalMatrix().MultiplyPoint3x4(Vector3::Zero());
        mWorldPosition = parent ? parent->TransformPoint(local) : local;
        mStale &= ~kWorldPosition;
    }
    return mWorldPosition;
}

void Transform::SetPosition(Vector3 p) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    if (mStale & kWorldRotation) {
        Transform* parent = Parent();
        mWorldRotation = parent ? (parent->Rotation() * mLocalRotation).Normalized() : mLocalRotation;
        mStale &= ~kWorldRotation;
    }
    return mWorldRotation;
}

void Transform::SetRotation(Quaternion q) {
    Transform* parent = Parent();
    // Solves parent * local = q for local, which puts the inverse on the left.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    if (mStale & kWorldScale) {
        Transform* parent = Parent();
        mWorldScale = parent ? Vector3::Scale(parent->LossyScale(), mLocalScale) : mLocalScale;
        mStale &= ~kWorldScale;
    }
    return mWorldScale;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // TransformDirection only rotates, so a local step keeps its length whatever the scale.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulers, bool worldSpace) {
    Quaternion r = Quaternion::Euler(eulers);
    // A world turn multiplies from the left, after the present rotation; a local one from the
    // right, before it.
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(mLocalRotation * r);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - Position();
    // The limit is on the squared length: a target closer than about 1e-6 units gives no usable
    // direction, and the rotation stays as it is.
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

// Null for a root and for a transform without an object; the world getters then take the local
// values as world values.
Transform* Transform::Parent() const {
    GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const { return gameObject()->ChildCount(); }

Transform* Transform::GetChild(size_t index) const {
    GameObject* c = gameObject()->Child(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }
Transform* Transform::Root() const { return gameObject()->Root()->transform(); }

}  // namespace engine
