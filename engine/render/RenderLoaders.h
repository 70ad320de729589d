#pragma once

namespace engine {

/// Registers the texture, sprite and mesh kinds with Resources.
class RenderLoaders {
public:
    /// Textures from .png/.jpg files; sprites by name (UISprites/ PNGs or the generated look);
    /// meshes by primitive name ("Box", "Wedge", "Cylinder", "Quad": unit size), as art has no files.
    static void Register();
};

}  // namespace engine
