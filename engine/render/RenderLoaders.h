#pragma once

namespace engine {

/// Registers the texture, sprite and mesh kinds with Resources.
class RenderLoaders {
public:
    /// Textures from .png/.jpg files; sprites by name (UISprites/ PNGs or the generated look);
    /// meshes from ".mesh" files (generated) or by primitive name ("Box", "Wedge", "Cylinder", "Quad": unit size).
    static void Register();
};

}  // namespace engine
