#pragma once

#include <string>

#include "engine/core/Component.h"

/// A stored asset holding one sprite: a template whose root carries a SpriteHolder.
class SpriteHolder : public engine::Component {
public:
    /// The sprite's name.
    std::string _Sprite;

    /// The sprite of the SpriteHolder asset at path; empty when the asset or its holder is missing.
    static std::string LoadSprite(const std::string& path);

protected:
    bool WantsFrameCallbacks() const override { return false; }
};
