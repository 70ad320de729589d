/*
 * Typed field readers that all go through Read, which finds the element, runs the getter and
 * rewinds if the table asks for it. The result tells whether the element was found, not whether it
 * held a value.
 */
#include "data/config/ItemRowReader.h"

#include "data/ItemInfo.h"
#include "data/config/CfgText.h"

bool ItemRowReader::Text(std::string_view element, std::string& out) {
    return Read(element, [&](ConfigXml& x) { out = x.GetData_String(); });
}

bool ItemRowReader::UInt(std::string_view element, uint32_t& out, uint32_t emptyValue) {
    return Read(element, [&](ConfigXml& x) { out = x.GetData_UInt(emptyValue); });
}

bool ItemRowReader::Int(std::string_view element, int32_t& out, int32_t emptyValue) {
    return Read(element, [&](ConfigXml& x) { out = x.GetData_Int(emptyValue); });
}

bool ItemRowReader::Float(std::string_view element, float& out, float emptyValue) {
    return Read(element, [&](ConfigXml& x) { out = x.GetData_Float(emptyValue); });
}

bool ItemRowReader::Bool(std::string_view element, bool& out, bool emptyValue) {
    return Read(element, [&](ConfigXml& x) { out = x.GetData_Bool(emptyValue); });
}

void ItemRowReader::Common(ItemInfo& info, bool lookUp) {
    // Text stores the raw key first and the lookup then replaces it; a missing element skips both.
    // Without rewinding, the row must hold these four elements in this order.
    if (Text("Name", info.mName) && lookUp) info.mName = CfgText::Get(info.mName);
    if (Text("Desc", info.mDesc) && lookUp) info.mDesc = CfgText::Get(info.mDesc);
    UInt("MaxCount", info.mMaxCount);
    Text("Icon", info.mIconPath);
}
