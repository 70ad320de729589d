#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Surface values of a collider, read from a resource ("PhyMaterials/Road"):
/// `<PhysicMaterial dynamicFriction="0.6" staticFriction="0.6" bounciness="0"/>`. The world moves nothing
/// itself, so the values only travel with the collider to whoever reads them.
class PhysicMaterial {
public:
    /// The loader of the kind: the XML file at the path; none when it is missing or not a material.
    static std::shared_ptr<PhysicMaterial> LoadResource(const std::string& path);
    /// Load (cached) by resource path; none, logged once, when missing.
    static std::shared_ptr<PhysicMaterial> Load(std::string_view path);

    /// The resource path it was loaded from.
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

}  // namespace engine
