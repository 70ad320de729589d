#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

/// A racer's marker that grows with its distance from the chase camera: from mMinSize at the camera to
/// mMaxSize at 150 units and beyond, so it stays readable far ahead.
class CarPointBehaviour : public engine::Component {
public:
    /// The distance at which the marker reaches its largest size.
    static constexpr float FULL_SIZE_DISTANCE = 150.0f;

    engine::Vector3 mMinSize{1.5f, 1.5f, 1.5f};
    engine::Vector3 mMaxSize{5.5f, 5.5f, 5.5f};
    engine::Handle<engine::Transform> mTransform;

protected:
    void Awake() override;
    void Update() override;
};
