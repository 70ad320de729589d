#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    mLocalPosition = p;
    OnLocalChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    mLocalRotation = q.Normalized();
    OnLocalChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    mLocalScale = s;
    OnLocalChanged();
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalMatrix().MultiplyPoint3x4(Vector3::Zero())) : LocalMatrix().MultiplyPoint3x4(Vector3::Zero());
}

void Transform::SetPosition(Vector3 p) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? (parent->Rotation() * mLocalRotation).Normalized() : mLocalRotation;
}

void Transform::SetRotation(Quaternion q) {
    Transform* parent = Parent();
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    if (!parent) return mLocalScale;
    return Vector3::Scale(parent->LossyScale(), mLocalScale);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulers, bool worldSpace) {
    Quaternion r = Quaternion::Euler(eulers);
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(mLocalRotation * r);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - Position();
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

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
