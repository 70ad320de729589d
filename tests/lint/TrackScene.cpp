/*
 * Builds a race track's scene and checkpoint list from the map number and names the files for test
 * pictures. A scene that fails to load gives an empty list and missing checkpoints a null pointer,
 * so callers check both.
 */
#include "TrackScene.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace kivo::testing {

std::vector<engine::GameObject*> LoadTrack(int map, engine::GameObject*& checkpoints) {
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::RenderLoaders::Register();
    // A two-digit map just fits: "Scenes/shouji05" is 15 characters plus the terminator. With
    // three digits snprintf would cut the path short.
    char scene[16], cps[40];
    std::snprintf(scene, sizeof scene, "Scenes/shouji%02d", map);
    std::snprintf(cps, sizeof cps, "CheckPoints/Map%02d_CheckPoint", map);
    auto tpl = engine::Resources::Load<engine::Template>(scene);
    std::vector<engine::GameObject*> roots = tpl ? tpl->InstantiateRoots() : std::vector<engine::GameObject*>{};
    checkpoints = engine::Instantiate(cps);
    if (checkpoints) checkpoints->SetActive(false);
    return roots;
}

std::filesystem::path PictureOf(const std::string& name) {
    std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
    return std::filesystem::path(KIVO_TEST_PICTURE_DIR) / (name + ".png");
}

}  // namespace kivo::testing
