#pragma once

#include "engine/core/Component.h"

/// Turns its object to face the chase camera every frame, as a scenery card does.
class ScreenBillboard : public engine::Component {
protected:
    void Update() override;
};
