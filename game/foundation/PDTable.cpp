/*
 * Implements nested tables and arrays under string keys, and bulk filling from another table or
 * from a list of std::any pairs. Writes end in the shared map mData, either by replacing the
 * holder under a key or, for plain values, by updating a holder of the same type in place. Empty
 * keys are dropped silently on writes, while the two getters here log them like missing ones.
 */
#include "foundation/PDTable.h"

#include "engine/core/Log.h"
#include "foundation/PDArray.h"

namespace KivoUtility {

std::shared_ptr<PDTable> PDTable::GetTable(const std::string& key) const
{
    std::shared_ptr<PDTable> table;
    if (!TryGetValue(key, table)) engine::Log::Error("PDTable can not get:" + key);
    return table;
}

std::shared_ptr<PDArray> PDTable::GetArray(const std::string& key) const
{
    std::shared_ptr<PDArray> array;
    if (!TryGetValue(key, array)) engine::Log::Error("PDTable can not get:" + key);
    return array;
}

void PDTable::SetTable(const std::string& key, std::shared_ptr<PDTable> data)
{
    // No earlier entry is needed, and one of any type is replaced.
    if (IsKeyValid(key)) SetValue(key, std::move(data));
}

void PDTable::SetArray(const std::string& key, std::shared_ptr<PDArray> data)
{
    if (IsKeyValid(key)) SetValue(key, std::move(data));
}

std::shared_ptr<PDTable> PDTable::AddTable(const std::string& key)
{
    if (!IsKeyValid(key)) return nullptr;
    auto table = std::make_shared<PDTable>();
    SetValue(key, table);
    return table;
}

std::shared_ptr<PDArray> PDTable::AddArray(const std::string& key)
{
    if (!IsKeyValid(key)) return nullptr;
    auto array = std::make_shared<PDArray>();
    AddValue(key, array);
    return array;
}

void PDTable::AddTable(const PDTable& data)
{
    if (&data == this) return;
    // Since holders are shared, a later SetInt on a key holding an int is seen through both
    // tables, whereas a setter of another type puts a new holder into one table only.
    for (const auto& [key, holder] : data.mData) SetValue(key, holder);
}

void PDTable::AddFromHashtable(const Hashtable& table)
{
    for (const auto& [rawKey, value] : table) {
        std::string key;
        if (const std::string* s = std::any_cast<std::string>(&rawKey)) {
            key = *s;
        } else if (const char* const* c = std::any_cast<const char*>(&rawKey)) {
            key = *c ? *c : "";
        } else {
            continue;
        }
        // The pointer form of std::any_cast matches the exact type and gives null otherwise, so no
        // value is converted on the way in.
        if (const int32_t* v = std::any_cast<int32_t>(&value)) {
            SetInt(key, *v);
        } else if (const uint32_t* v = std::any_cast<uint32_t>(&value)) {
            SetUInt(key, *v);
        } else if (const int16_t* v = std::any_cast<int16_t>(&value)) {
            SetInt16(key, *v);
        } else if (const uint16_t* v = std::any_cast<uint16_t>(&value)) {
            SetUInt16(key, *v);
        } else if (const float* v = std::any_cast<float>(&value)) {
            SetFloat(key, *v);
        } else if (const PDEnumBox* v = std::any_cast<PDEnumBox>(&value)) {
            // Stored as PDEnum, so GetEnum finds it while GetInt on the same key gives its
            // default.
            SetHeld<PDEnum>(key, v->value);
        } else if (const std::string* v = std::any_cast<std::string>(&value)) {
            SetString(key, *v);
        } else if (const char* const* v = std::any_cast<const char*>(&value)) {
            SetString(key, *v ? *v : "");
        } else {
            // Types not tested above, such as bool or double, are kept as objects and read back
            // with GetObject.
            SetObject(key, value);
        }
    }
}

}  // namespace KivoUtility
