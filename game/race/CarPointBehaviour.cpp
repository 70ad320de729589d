/*
 * Rescales a marker every frame by its distance from the chase camera, and leaves the size alone
 * while there is no such camera.
 */
#include "race/CarPointBehaviour.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "race/CameraMgr.h"

void CarPointBehaviour::Awake() { mTransform = transform(); }

void CarPointBehaviour::Update() {
    engine::Transform* camera = CameraMgr::instance().mMainCameraTrans.Get();
    engine::Transform* self = mTransform.Get();
    if (!camera || !self) return;
    // At 75 units f is 0.5, so the default sizes give 3.5 on every axis.
    float f = std::min(engine::Vector3::Distance(self->Position(), camera->Position()) / FULL_SIZE_DISTANCE, 1.0f);
    self->SetLocalScale(mMinSize + (mMaxSize - mMinSize) * f);
}

KIVO_REGISTER_COMPONENT(CarPointBehaviour, "CarPointBehaviour") {
    type.Field("mMinSize", &CarPointBehaviour::mMinSize).Field("mMaxSize", &CarPointBehaviour::mMaxSize);
}
