// Registrations of the rendering components, so templates and scenes can carry meshes, cameras and lights.
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {

// The path is stored whatever the load returns, so a path that yields no mesh is still remembered;
// an empty path drops the mesh.
void MeshFilter::SetMeshPath(const std::string& path) {
    // Loaders are registered on the first path that needs one, before Load asks for them. An empty
    // path loads nothing and so does not trigger it.
    if (!path.empty() && !Resources::HasLoader<Mesh>()) RenderLoaders::Register();
    mesh = path.empty() ? nullptr : Resources::Load<Mesh>(path);
    mMeshPath = path;
}

}  // namespace engine

// Bound as a property with a setter rather than as a plain field, because writing the path has to
// load the mesh too.
KIVO_REGISTER_COMPONENT(engine::MeshFilter, "MeshFilter") {
    type.Property("mesh", &engine::MeshFilter::MeshPath, &engine::MeshFilter::SetMeshPath);
}

// The fields of the renderer's first material; a copy gets a material of its own.
KIVO_REGISTER_COMPONENT(engine::MeshRenderer, "MeshRenderer") {
    using engine::MeshRenderer;
    using engine::Material;
    // Getters read through this lambda, which gives nullptr for an empty list or an empty first
    // slot, so reading falls back to a default and creates no material. Setters go through
    // GetMaterial instead and write to what it returns. The accessors capture the lambda by value,
    // so they do not depend on this block's locals.
    auto material = [](const MeshRenderer& r) -> const Material* { return r.materials.empty() ? nullptr : r.materials[0].get(); };
    type.Accessor<std::string>(
            "shader", [material](const MeshRenderer& r) { return material(r) ? material(r)->ShaderName() : std::string("Diffuse"); },
            [](MeshRenderer& r, const std::string& v) { r.GetMaterial()->SetShader(v); })
        .Accessor<engine::Color>(
            "color", [material](const MeshRenderer& r) { return material(r) ? material(r)->color : engine::Color::White(); },
            [](MeshRenderer& r, const engine::Color& v) { r.GetMaterial()->color = v; })
        .Accessor<engine::Color>(
            "reflectColor", [material](const MeshRenderer& r) { return material(r) ? material(r)->GetColor("_ReflectColor") : engine::Color::White(); },
            [](MeshRenderer& r, const engine::Color& v) { r.GetMaterial()->SetColor("_ReflectColor", v); })
        .Accessor<std::string>(
            "texture", [](const MeshRenderer& r) { return r.texturePath; },
            [](MeshRenderer& r, const std::string& path) {
                // The same registration on demand as in MeshFilter::SetMeshPath; one Register call
                // installs the texture, sprite and mesh loaders together.
                if (!path.empty() && !engine::Resources::HasLoader<engine::Texture>()) engine::RenderLoaders::Register();
                // Kept on the renderer because the getter answers with this path and not with
                // anything read from the texture.
                r.texturePath = path;
                r.GetMaterial()->mainTexture = path.empty() ? nullptr : engine::Resources::Load<engine::Texture>(path);
            })
        .Accessor<engine::Texture::Wrap>(
            "textureWrap",
            [material](const MeshRenderer& r) {
                // The wrap mode belongs to the texture, not to the material, so without a texture
                // there is nothing to read and Clamp is reported.
                const Material* m = material(r);
                return m && m->mainTexture ? m->mainTexture->wrap : engine::Texture::Wrap::Clamp;
            },
            [](MeshRenderer& r, const engine::Texture::Wrap& v) {
                // Without a texture the value is dropped, so "texture" has to be set before
                // "textureWrap". The mode is written to the texture itself, so every material
                // pointing at that texture sees it.
                if (auto& t = r.GetMaterial()->mainTexture) t->wrap = v;
            })
        .Names({{"Clamp", 0}, {"Repeat", 1}})
        .Accessor<engine::Vector2>(
            "textureOffset", [material](const MeshRenderer& r) { return material(r) ? material(r)->mainTextureOffset : engine::Vector2(); },
            [](MeshRenderer& r, const engine::Vector2& v) { r.GetMaterial()->mainTextureOffset = v; })
        .Accessor<engine::Vector2>(
            "textureScale", [material](const MeshRenderer& r) { return material(r) ? material(r)->mainTextureScale : engine::Vector2(1, 1); },
            [](MeshRenderer& r, const engine::Vector2& v) { r.GetMaterial()->mainTextureScale = v; })
        .Accessor<int64_t>(
            "renderQueue", [material](const MeshRenderer& r) { return static_cast<int64_t>(material(r) ? material(r)->renderQueue : 2000); },
            [](MeshRenderer& r, const int64_t& v) { r.GetMaterial()->renderQueue = static_cast<int32_t>(v); });
}

// Plain fields are enough here: Renderer::RenderCameras reads the camera afresh each frame, so a
// changed value needs no setter to take effect.
KIVO_REGISTER_COMPONENT(engine::Camera, "Camera") {
    using C = engine::Camera;
    // The numbers given for clearFlags have to match the values of Camera::ClearFlags, since the
    // names are mapped through them.
    type.Field("fieldOfView", &C::fieldOfView)
        .Field("orthographic", &C::orthographic)
        .Field("orthographicSize", &C::orthographicSize)
        .Field("nearClipPlane", &C::nearClipPlane)
        .Field("farClipPlane", &C::farClipPlane)
        .Field("cullingMask", &C::cullingMask)
        .Enum("clearFlags", &C::clearFlags, {{"Skybox", 0}, {"SolidColor", 1}, {"Depth", 2}, {"Nothing", 3}})
        .Field("backgroundColor", &C::backgroundColor)
        .Field("depth", &C::depth);
}

// There is no direction field: the renderer takes it from the forward axis of the light's
// transform, so a light is aimed by rotating its object.
KIVO_REGISTER_COMPONENT(engine::Light, "Light") {
    type.Field("color", &engine::Light::color).Field("intensity", &engine::Light::intensity).Field("ambient", &engine::Light::ambient);
}

KIVO_REGISTER_COMPONENT(engine::Atmosphere, "Atmosphere") {
    using A = engine::Atmosphere;
    // The values are stored as given. The renderer raises fogEnd to at least fogStart + 1 when it
    // draws, and uses the alpha of fogColor for perspective cameras only.
    type.Field("zenith", &A::zenith)
        .Field("horizon", &A::horizon)
        .Field("clouds", &A::clouds)
        .Field("skyLight", &A::skyLight)
        .Field("groundLight", &A::groundLight)
        .Field("fogColor", &A::fogColor)
        .Field("fogStart", &A::fogStart)
        .Field("fogEnd", &A::fogEnd);
}
