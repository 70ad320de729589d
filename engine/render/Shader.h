#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The built-in shaders, picked by name. An unknown name falls back to the lit one.
class Shader {
public:
    enum class Kind {
        Unlit,       // colour x texture x vertex colour
        Lit,         // the above under one directional light
        Reflective,  // lit, plus a view-dependent tint (the "reflect colour")
        UIDefault,   // UI: colour x texture
        UIGrey,      // UI: the texture's luminance (disabled looks)
        Particle,    // additive-free alpha blended, unlit, no depth write
        Text,        // 3D text: colour x atlas alpha
    };

    /// The kind a shader name selects.
    static Kind Find(std::string_view name);
    /// The names every kind answers to (first is the canonical one).
    static std::vector<std::string> NamesOf(Kind kind);
    /// Whether the kind is drawn with alpha blending and without depth writes.
    static bool IsTransparent(Kind kind) { return kind == Kind::Particle || kind == Kind::Text; }
};

}  // namespace engine
