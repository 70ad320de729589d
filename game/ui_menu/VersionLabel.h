#pragma once

#include "engine/core/Component.h"

/// Writes the game's version ("v1.0.1") into the text on its object, so the title page's corner always shows the
/// version the build carries.
class VersionLabel : public engine::Component {
protected:
    void Awake() override;
};
