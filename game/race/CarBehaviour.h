#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

class NPC;

/// The component on a racer's root object that hears the vehicle's contacts and triggers and reports
/// them to its racer.
class CarBehaviour : public engine::Component {
public:
    /// The racer reported to, or null once it is gone.
    std::shared_ptr<NPC> pCar() const { return mCar.lock(); }
    void pCar(const std::shared_ptr<NPC>& car) { mCar = car; }

    std::weak_ptr<NPC> mCar;
    /// Bits 1, 2 and 4 for contacts with "Ground001", "Ground002" and "Ground003".
    int32_t mGroundEnter = 0;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};
