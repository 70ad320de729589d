#pragma once

#include <string_view>

namespace engine {

class GameObject;

/// A deep copy of a live object and its subtree, built from the registered fields of its components.
/// References into the original's subtree point into the copy; references outside it are kept.
/// Components of unregistered classes are left out (with a warning). Local placement is kept unless
/// worldPositionStays. The copy's life-cycle calls start once it is complete.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);
/// Load the template at the resource path and build a copy; none when it is missing.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr, bool worldPositionStays = false);

}  // namespace engine
