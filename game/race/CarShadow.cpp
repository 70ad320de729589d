/*
 * Holds a caster object above a craft; the owner must call UpdateShadowPos to move it and Destroy
 * to remove it.
 */
#include "race/CarShadow.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"

using engine::Vector3;

CarShadow::CarShadow(engine::Transform* craftToAttach, const std::string& templatePath)
    : mCraftToAttach(craftToAttach) {
    mShadowCaster = engine::Instantiate(templatePath);
    if (engine::GameObject* caster = mShadowCaster.Get()) mShadowCasterTrans = caster->transform();
}

void CarShadow::UpdateShadowPos() {
    engine::Transform* caster = mShadowCasterTrans.Get();
    engine::Transform* craft = mCraftToAttach.Get();
    if (!caster || !craft) return;
    Vector3 heading = craft->Forward();
    heading.y = 0.0f;
    caster->SetRotation(engine::Quaternion::FromToRotation(Vector3::Forward(), heading));
    // The turn to the heading comes first; the local 90-degree pitch then points the caster's
    // forward straight down, so subtracting that forward lifts it one unit above the craft.
    caster->Rotate({90.0f, 0.0f, 0.0f});
    caster->SetPosition(craft->Position() - caster->Forward());
}

void CarShadow::Show(bool show) {
    if (engine::GameObject* caster = mShadowCaster.Get()) caster->SetActive(show);
}

void CarShadow::Destroy() {
    if (engine::GameObject* caster = mShadowCaster.Get()) engine::GameObject::Destroy(caster);
    // With the handles empty, later calls do nothing.
    mShadowCaster.Reset();
    mShadowCasterTrans.Reset();
    mCraftToAttach.Reset();
}
