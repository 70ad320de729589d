#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a mesh or a UI graphic is drawn: a built-in shader by name, a colour, a texture with offset and
/// scale (the game scrolls the offset for moving surfaces), and named extra colours and numbers.
class Material {
public:
    explicit Material(std::string shaderName = "Diffuse");

    const std::string& ShaderName() const { return mShaderName; }
    Shader::Kind ShaderKind() const { return mKind; }
    /// Swap the shader (an unknown name draws lit).
    void SetShader(std::string shaderName);

    /// A named colour ("_Color" is the main colour, "_ReflectColor" the reflective tint); white when unset.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color c);
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    void SetFloat(const std::string& name, float v) { mFloats[name] = v; }

    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1.0f, 1.0f};
    /// Draw order among transparent things (higher later).
    int32_t renderQueue = 2000;

private:
    std::string mShaderName;
    Shader::Kind mKind;
    std::map<std::string, Color> mColors;
    std::map<std::string, float> mFloats;
};

}  // namespace engine
