#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace kivo::testing {

/// The built scene of race track `map` (1 to 5) and its checkpoint list (inactive, in `checkpoints`);
/// returns the scene's roots.
std::vector<engine::GameObject*> LoadTrack(int map, engine::GameObject*& checkpoints);
/// Where a picture of that name goes in the build's pictures/ folder (made when missing).
std::filesystem::path PictureOf(const std::string& name);

}  // namespace kivo::testing
