/*
 * Walks one section of the item XML and turns its rows into registered items. The path overload
 * opens and closes the document around the other one, which does the walk; the table's reader
 * builds each item and its register callback stores it. Each row entered must be left again before
 * the next search, or the search would run among the row's children.
 */
#include "data/config/ItemSectionLoader.h"

#include <string>

#include "data/config/CfgResource.h"
#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"
#include "foundation/ConvertHelper.h"

namespace {

bool Missing(ConfigXml& doc, std::string_view node) {
    engine::Log::Error("can not find node: " + std::string(node));
    doc.Close();
    return false;
}

}  // namespace

std::shared_ptr<ItemInfo> ItemSectionLoader::NewItem(const ItemRowHead& head) {
    auto info = std::make_shared<ItemInfo>();
    info->mItemId = head.id;
    info->mType = head.type;
    return info;
}

bool ItemSectionLoader::Load(std::string_view path, const ItemSection& section, const RowReader& read,
                             const Register& add) {
    ConfigXml doc;
    if (!CfgResource::Open(doc, path)) return false;
    bool loaded = Load(doc, section, read, add);
    doc.Close();
    return loaded;
}

bool ItemSectionLoader::Load(ConfigXml& doc, const ItemSection& section, const RowReader& read, const Register& add) {
    using KivoUtility::ConvertHelper;
    if (!doc.IsValid()) {
        doc.Close();
        return false;
    }
    // The caller may have read other sections from this document, so the search starts over.
    doc.ResetPos();
    if (section.enterRoot) {
        if (!doc.FindNode(ROOT)) return Missing(doc, ROOT);
        doc.IntoNode();
    }
    if (!doc.FindNode(section.section)) return Missing(doc, section.section);
    doc.IntoNode();
    while (doc.FindNode(section.row)) {
        ItemRowHead head;
        head.id = doc.GetAttrib_UInt(section.keyAttr);
        // A missing or zero id skips the row; it was not entered yet, so no OutNode is due.
        if (head.id == 0) continue;
        head.type = ConvertHelper::StringToEnum(doc.GetAttrib_String("type"), EItemType::Unknow);
        if (section.withGetType) {
            head.getType = ConvertHelper::StringToEnum(doc.GetAttrib_String("getType"), EItemGetType::Buy);
            head.needFragment = doc.GetAttrib_UInt("needFragment");
        }
        doc.IntoNode();
        ItemRowReader reader(doc, section.rewind);
        std::shared_ptr<ItemInfo> item = read(reader, head);
        // The callback's result is ignored: a rejected duplicate neither stops the loop nor makes
        // the load fail.
        if (item) add(std::move(item));
        doc.OutNode();
    }
    doc.OutNode();
    return true;
}
