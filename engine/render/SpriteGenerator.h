#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The one place where art comes from while the game has no art files: a sprite asked for by name is a
/// PNG under the resource root's UISprites/ folder when there is one (its nine-slice border, if it has one,
/// a line "NAME LEFT BOTTOM RIGHT TOP" of UISprites/Slices.txt, in pixels), otherwise a rounded shape whose
/// colour and corner follow from the name (the same name always gives the same look).
class SpriteGenerator {
public:
    /// Sprite by name (cached); never nullptr.
    static std::shared_ptr<const Sprite> Get(std::string_view name);
    /// The same sprite made anew and not kept, for a caller that keeps its own copy of the pixels (the atlas).
    static std::shared_ptr<Sprite> Make(std::string_view name);
    /// The colour a generated sprite of that name gets.
    static Color ColorFor(std::string_view name);
    /// Build the generated shape without the cache or the PNG lookup.
    static std::shared_ptr<Sprite> Generate(std::string_view name);
    /// A plain white texture (untextured quads, solid fills).
    static std::shared_ptr<Texture> White();
    /// A white dot whose alpha falls off softly to its rim (particles with no texture of their own).
    static std::shared_ptr<Texture> SoftDot();
    /// The borders of a slice table's lines by sprite name; comment lines (#) and malformed lines are skipped.
    static std::unordered_map<std::string, Vector4> ParseSlices(std::string_view text);
    /// Drop the cache (tests, resource root changes).
    static void Clear();
};

}  // namespace engine
