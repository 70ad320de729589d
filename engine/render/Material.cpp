/*
 * Keeps the shader name and its kind in step, and holds named colours and numbers in maps, apart
 * from "_Color", which goes to the public colour field.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName) { SetShader(std::move(shaderName)); }

void Material::SetShader(std::string shaderName) {
    mShaderName = std::move(shaderName);
    mKind = Shader::Find(mShaderName);
    // Replaces a queue set earlier, so a caller wanting its own value must assign it after this
    // call.
    renderQueue = Shader::IsTransparent(mKind) ? 3000 : 2000;
}

Color Material::GetColor(const std::string& key) const {
    if (key == "_Color") return color;
    auto it = mColors.find(key);
    return it == mColors.end() ? Color::White() : it->second;
}

void Material::SetColor(const std::string& key, Color c) {
    if (key == "_Color") {
        color = c;
        return;
    }
    mColors[key] = c;
}

float Material::GetFloat(const std::string& key, float fallback) const {
    auto it = mFloats.find(key);
    return it == mFloats.end() ? fallback : it->second;
}

}  // namespace engine
