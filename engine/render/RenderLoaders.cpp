/*
 * Installs the functions through which Resources turns a path into a texture, sprite or mesh.
 * Textures and meshes look for a file first, while sprites come from the generator by name.
 */
#include "engine/render/RenderLoaders.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// "UISprites/Knob" gives "Knob"; a path without a slash comes back whole, and one ending in a
// slash gives an empty name.
std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void RenderLoaders::Register() {
    Resources::RegisterLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
        auto file = ResourcePath::Resolve(path, {".png", ".jpg", ".tga"});
        return file ? Texture::Load(*file) : nullptr;
    });
    Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        // The caller gets its own Sprite, so changing its rect or border leaves the generator's
        // alone; the texture is still shared.
        return std::make_shared<Sprite>(*SpriteGenerator::Get(LastPart(path)));
    });
    Resources::RegisterLoader<Mesh>([](const std::string& path) -> std::shared_ptr<Mesh> {
        if (auto file = ResourcePath::Resolve(path, {".mesh"})) {
            // Scenery and vehicles from files are solid: a large one may draw only its parts in view.
            std::shared_ptr<Mesh> mesh = MeshFile::Read(*file);
            if (mesh) mesh->mayReorder = true;
            return mesh;
        }
        std::string name = LastPart(path);
        // Reached only when no .mesh file resolves, so a file named Cube wins over the primitive.
        // Folders are ignored: "Props/Cube" without a file is the unit box.
        if (name == "Box" || name == "Cube") return MeshBuilder::Box(Vector3::One());
        if (name == "Wedge") return MeshBuilder::Wedge(Vector3::One());
        if (name == "Cylinder") return MeshBuilder::Cylinder(0.5f, 1.0f, 24);
        if (name == "Quad") return MeshBuilder::Quad(1.0f, 1.0f);
        return nullptr;
    });
}

}  // namespace engine
