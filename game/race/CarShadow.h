#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

/// A shadow caster held one unit above a vehicle, looking straight down along its heading; nothing
/// creates one (the vehicles have blob shadows of their own).
class CarShadow {
public:
    /// A copy of the template follows the vehicle.
    CarShadow(engine::Transform* craftToAttach, const std::string& templatePath);

    /// Put the caster over the vehicle, turned to its heading and looking down.
    void UpdateShadowPos();
    /// Activate or deactivate the caster.
    void Show(bool show);
    /// Destroy the caster and forget the vehicle.
    void Destroy();

    engine::Handle<engine::GameObject> mShadowCaster;
    engine::Handle<engine::Transform> mShadowCasterTrans;
    engine::Handle<engine::Transform> mCraftToAttach;
};
