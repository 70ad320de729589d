/*
 * Maps shader names to the kinds the engine can draw, through one constant table read in both
 * directions: Find goes from name to kind, and NamesOf from kind to names.
 */
#include "engine/render/Shader.h"

#include <array>
#include <utility>

namespace engine {
namespace {

struct Named {
    std::string_view name;
    Shader::Kind kind;
};

// Order matters within a kind, because NamesOf lists names as they stand here and its first is the
// canonical one. A new alias belongs after it.
constexpr std::array kNames{
    Named{"Unlit/Color", Shader::Kind::Unlit},        Named{"Unlit/Texture", Shader::Kind::Unlit},
    Named{"Unlit", Shader::Kind::Unlit},              Named{"Diffuse", Shader::Kind::Lit},
    Named{"Standard", Shader::Kind::Lit},             Named{"Legacy Shaders/Diffuse", Shader::Kind::Lit},
    Named{"Reflective/Tint", Shader::Kind::Reflective}, Named{"Legacy Shaders/Reflective/Diffuse", Shader::Kind::Reflective},
    Named{"UI/Default", Shader::Kind::UIDefault},     Named{"UI/Grey", Shader::Kind::UIGrey},
    Named{"UI/Gray", Shader::Kind::UIGrey},           Named{"Particles/Alpha Blended", Shader::Kind::Particle},
    Named{"UISprites/DefaultGray", Shader::Kind::UIGrey},
    Named{"Particles/Additive", Shader::Kind::Particle}, Named{"GUI/Text Shader", Shader::Kind::Text},
    Named{"Reflective/Diffuse", Shader::Kind::Reflective}, Named{"BlinkShader", Shader::Kind::Particle},
};

}  // namespace

// The match is exact, including case: "unlit" is not in the table and gives Lit, not Unlit.
Shader::Kind Shader::Find(std::string_view name) {
    for (const auto& n : kNames)
        if (n.name == name) return n.kind;
    return Kind::Lit;
}

// UIGrey gives "UI/Grey", "UI/Gray" and "UISprites/DefaultGray", in that order.
std::vector<std::string> Shader::NamesOf(Kind kind) {
    std::vector<std::string> out;
    for (const auto& n : kNames)
        if (n.kind == kind) out.emplace_back(n.name);
    return out;
}

}  // namespace engine
