/*
 * Passes sprite names to one shared, replaceable resolver; without a resolver or a name the answer
 * is empty.
 */
#include "engine/ui/SpriteLookup.h"

namespace engine {

namespace {
SpriteLookup::Resolver gResolver;
}

void SpriteLookup::Set(Resolver resolver) { gResolver = std::move(resolver); }

std::optional<SpriteInfo> SpriteLookup::Find(const std::string& name) {
    if (!gResolver || name.empty()) return std::nullopt;
    return gResolver(name);
}

}  // namespace engine
