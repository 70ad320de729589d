/*
 * Keeps one callback per hook in a function-local static, created on first use, so installing one
 * does not depend on the start-up order of static objects. Setting a hook again replaces its
 * callback.
 */
#include "data/DataHooks.h"

namespace {
DataHooks::ShowItemInfoFn& ShowItemInfoHook() {
    static DataHooks::ShowItemInfoFn fn;
    return fn;
}
DataHooks::SpriteFn& SpriteHook() {
    static DataHooks::SpriteFn fn;
    return fn;
}
}  // namespace

void DataHooks::SetShowItemInfo(ShowItemInfoFn fn) { ShowItemInfoHook() = std::move(fn); }

void DataHooks::ShowItemInfo(const ItemInfoPtr& item, const std::string& tips) {
    if (ShowItemInfoHook()) ShowItemInfoHook()(item, tips);
}

void DataHooks::SetSpriteSource(SpriteFn fn) { SpriteHook() = std::move(fn); }

std::optional<engine::SpriteInfo> DataHooks::GetSprite(const std::string& name) {
    return SpriteHook() ? SpriteHook()(name) : engine::SpriteLookup::Find(name);
}
