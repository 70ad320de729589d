/*
 * Reads surface values from XML into a shared PhysicMaterial. Load makes sure LoadResource is
 * registered as the loader, then asks Resources for the path.
 */
#include "engine/physics/PhysicMaterial.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<PhysicMaterial> PhysicMaterial::LoadResource(const std::string& path) {
    auto text = ResourcePath::ReadText(path);
    if (!text) return nullptr;
    pugi::xml_document doc;
    // Text that fails to parse and a document without the expected element both end as an empty
    // node, so one check covers both.
    pugi::xml_node node = doc.load_string(text->c_str()) ? doc.child("PhysicMaterial") : pugi::xml_node();
    if (!node) {
        Log::Error("not a physic material: " + path);
        return nullptr;
    }
    auto material = std::make_shared<PhysicMaterial>();
    material->name = path;
    // Each fallback is the member's own default: a file with only bounciness="0.5" keeps both
    // frictions at 0.6.
    material->dynamicFriction = node.attribute("dynamicFriction").as_float(material->dynamicFriction);
    material->staticFriction = node.attribute("staticFriction").as_float(material->staticFriction);
    material->bounciness = node.attribute("bounciness").as_float(material->bounciness);
    return material;
}

std::shared_ptr<PhysicMaterial> PhysicMaterial::Load(std::string_view path) {
    if (!Resources::HasLoader<PhysicMaterial>()) Resources::RegisterLoader<PhysicMaterial>(&PhysicMaterial::LoadResource);
    return Resources::Load<PhysicMaterial>(path);
}

}  // namespace engine
