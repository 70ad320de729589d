#pragma once

// A shipped track loaded into the test's world, as the race tests and the race pages' pictures need it.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Physics.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "race/LogicGame.h"

namespace kivo::testing {

/// A shipped track's scene (map 1 to 5), with its checkpoint template named for the race to read. The scene
/// brings the shipped vehicles and effects where the test's own templates are cleared.
inline void LoadShippedTrack(int map) {
    engine::RenderLoaders::Register();
    auto scene = engine::Resources::Load<engine::Template>("Scenes/shouji0" + std::to_string(map));
    ASSERT_NE(scene, nullptr);
    scene->InstantiateRoots();
    engine::Physics::SyncTransforms();
    LogicGame::instance().mCPPrefabPath = "CheckPoints/Map0" + std::to_string(map) + "_CheckPoint";
}

}  // namespace kivo::testing
