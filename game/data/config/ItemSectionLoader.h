#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "data/EItemGetType.h"
#include "data/ItemInfo.h"
#include "data/config/ItemRowReader.h"

class ConfigXml;

/// Where one item table stands in "Config/ItemInfo/ItemInfo" and how its rows are read.
struct ItemSection {
    /// The section element under the root ("GunCfg").
    std::string_view section;
    /// The row element ("Gun").
    std::string_view row;
    /// The row attribute holding the id ("id" or "item_id").
    std::string_view keyAttr;
    /// Guns and pets also read getType and needFragment.
    bool withGetType = false;
    /// Fields searched from the row's start each time (any order); else strictly forward.
    bool rewind = true;
    /// The section is found below the entered root; else searched from the document start without entering it.
    bool enterRoot = true;
};

/// What the loader read of a row element before entering it.
struct ItemRowHead {
    uint32_t id = 0;
    EItemType type = EItemType::Unknow;
    EItemGetType getType = EItemGetType::Buy;
    uint32_t needFragment = 0;
};

/// The loading pattern every item table shares: root, section, then each row with a nonzero key is
/// entered, read into a new item by the table's reader and registered.
class ItemSectionLoader {
public:
    static constexpr std::string_view ROOT = "ItemInfo";

    /// Reads one entered row into a new item with its record set; null leaves the row unregistered.
    using RowReader = std::function<std::shared_ptr<ItemInfo>(ItemRowReader&, const ItemRowHead&)>;
    /// The table's AddCfg.
    using Register = std::function<bool(ItemInfoPtr)>;

    /// A new item with the row's id and kind.
    static std::shared_ptr<ItemInfo> NewItem(const ItemRowHead& head);
    /// Open the resource, read the section, close it; true when the section was found and read.
    static bool Load(std::string_view path, const ItemSection& section, const RowReader& read, const Register& add);
    /// Read the section of a document the caller opened; it stays open on true and is closed on false.
    static bool Load(ConfigXml& doc, const ItemSection& section, const RowReader& read, const Register& add);
};
