/*
 * Looks up a sprite name in a template's stored component data without instantiating the template.
 */
#include "ui/SpriteHolder.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

KIVO_REGISTER_COMPONENT(SpriteHolder, "SpriteHolder") { type.Field("_Sprite", &SpriteHolder::_Sprite); }

std::string SpriteHolder::LoadSprite(const std::string& path) {
    // Read straight from the stored data: a sprite lookup builds no scene object.
    auto asset = engine::Resources::Load<engine::Template>(path);
    if (!asset) return {};  // the loader has logged the missing asset
    const engine::ComponentType* holder = engine::ComponentRegistry::Instance().Find("SpriteHolder");
    if (!asset->Roots().empty()) {
        // Only the first root is searched, and its first SpriteHolder decides. If that holder has
        // no string stored for _Sprite, the result is empty without an error being logged; the
        // error below is for a template with no holder on that root.
        for (const auto& component : asset->Roots().front().components) {
            if (component.type != holder) continue;
            for (const auto& field : component.fields)
                if (field.field && field.field->name == "_Sprite")
                    if (auto* sprite = std::get_if<std::string>(&field.value)) return *sprite;
            return {};
        }
    }
    engine::Log::Error("No SpriteHolder at " + path);
    return {};
}
