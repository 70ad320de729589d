#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/ItemInfo.h"
#include "engine/ui/SpriteLookup.h"

/// The calls of the game data into layers above it, each installed by the layer that builds the callee.
class DataHooks {
public:
    /// Shows one item on the item-information page (UIPItemInfo::ShowWithItem with the tips text).
    using ShowItemInfoFn = std::function<void(const ItemInfoPtr& item, const std::string& tips)>;
    /// The game's sprite cache (GameConfig::GetSprite).
    using SpriteFn = std::function<std::optional<engine::SpriteInfo>(const std::string& name)>;

    static void SetShowItemInfo(ShowItemInfoFn fn);
    /// Hands the item to the installed page; nothing without one.
    static void ShowItemInfo(const ItemInfoPtr& item, const std::string& tips);
    static void SetSpriteSource(SpriteFn fn);
    /// The sprite of that name from the installed source, else straight from the atlas.
    static std::optional<engine::SpriteInfo> GetSprite(const std::string& name);
};
