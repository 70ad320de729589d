#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/ParamData.h"

namespace KivoUtility {

class PDArray;

/// A bag of typed values under case-sensitive string keys. A key holds one value of one type; a getter asked for
/// another type than the one stored gives its default, never a converted value. Setters ignore an empty key.
class PDTable : public ParamData {
public:
    /// Entries for AddFromHashtable, in their enumeration order; keys other than strings are skipped.
    using Hashtable = std::vector<std::pair<std::any, std::any>>;

    void SetInt(const std::string& key, int32_t data) { SetHeld<PDInt>(key, data); }
    int32_t GetInt(const std::string& key, int32_t defaultVal = 0) const { return GetHeld<PDInt>(key, defaultVal); }
    void SetUInt(const std::string& key, uint32_t data) { SetHeld<PDUInt>(key, data); }
    uint32_t GetUInt(const std::string& key, uint32_t defaultVal = 0) const { return GetHeld<PDUInt>(key, defaultVal); }
    void SetInt16(const std::string& key, int16_t data) { SetHeld<PDInt16>(key, data); }
    int16_t GetInt16(const std::string& key, int16_t defaultVal = 0) const { return GetHeld<PDInt16>(key, defaultVal); }
    void SetUInt16(const std::string& key, uint16_t data) { SetHeld<PDUInt16>(key, data); }
    uint16_t GetUInt16(const std::string& key, uint16_t defaultVal = 0) const { return GetHeld<PDUInt16>(key, defaultVal); }
    void SetFloat(const std::string& key, float data) { SetHeld<PDFloat>(key, data); }
    float GetFloat(const std::string& key, float defaultVal = 0) const { return GetHeld<PDFloat>(key, defaultVal); }
    void SetString(const std::string& key, const std::string& data) { SetHeld<PDString>(key, data); }
    std::string GetString(const std::string& key, const std::string& defaultVal = {}) const { return GetHeld<PDString>(key, defaultVal); }
    void SetBool(const std::string& key, bool data) { SetHeld<PDBool>(key, data); }
    bool GetBool(const std::string& key, bool defaultVal = false) const { return GetHeld<PDBool>(key, defaultVal); }
    /// Stores any object (shared objects as their shared_ptr).
    void SetObject(const std::string& key, std::any data) { SetHeld<PDObject>(key, std::move(data)); }
    /// The object under the key; empty when missing or of another holder type.
    std::any GetObject(const std::string& key) const { return GetHeld<PDObject>(key, std::any()); }

    /// The object under the key when it is a T, else T{} (none for a shared_ptr).
    template <typename T>
    T GetObject(const std::string& key) const
    {
        return GetObject<T>(key, T{});
    }

    /// The object under the key when it is a T, else defaultVal.
    template <typename T>
    T GetObject(const std::string& key, T defaultVal) const
    {
        std::any held = GetObject(key);
        if (const T* value = std::any_cast<T>(&held)) return *value;
        return defaultVal;
    }

    /// Stores the member's integer.
    template <DeclaredEnum E>
    void SetEnum(const std::string& key, E data)
    {
        SetHeld<PDEnum>(key, static_cast<int32_t>(data));
    }

    /// The stored integer as a T (named by T or not), else defaultVal.
    template <DeclaredEnum T>
    T GetEnum(const std::string& key, T defaultVal) const
    {
        std::shared_ptr<PDEnum> held;
        if (!TryGetValue(key, held)) return defaultVal;
        return static_cast<T>(held->Get());
    }

    /// The nested table under the key; logs "PDTable can not get:<key>" and gives none when there is none.
    std::shared_ptr<PDTable> GetTable(const std::string& key) const;
    /// The nested array under the key; logs "PDTable can not get:<key>" and gives none when there is none.
    std::shared_ptr<PDArray> GetArray(const std::string& key) const;
    /// Stores the table (none too: the key is then present and holds no value).
    void SetTable(const std::string& key, std::shared_ptr<PDTable> data);
    /// Stores the array (none too).
    void SetArray(const std::string& key, std::shared_ptr<PDArray> data);
    /// Stores and returns a new empty table; none for an empty key.
    std::shared_ptr<PDTable> AddTable(const std::string& key);
    /// Stores and returns a new empty array, replacing the entry; none for an empty key.
    std::shared_ptr<PDArray> AddArray(const std::string& key);
    /// Copies every entry of data into this table, sharing the holders.
    void AddTable(const PDTable& data);
    /// Stores every string-keyed entry with the setter its value's type picks.
    void AddFromHashtable(const Hashtable& table);
    /// Whether the key is present.
    bool HasValue(const std::string& key) const { return mData.count(key) != 0; }
    /// Removes the entry.
    void DelValue(const std::string& key) { mData.erase(key); }
    /// Removes every entry.
    void Clear() { mData.clear(); }

protected:
    EPDType GetDataType() const override { return EPDType::Table; }

private:
    static bool IsKeyValid(const std::string& key) { return !key.empty(); }

    template <typename T>
    bool TryGetValue(const std::string& key, std::shared_ptr<T>& out) const
    {
        if (!IsKeyValid(key)) return false;
        auto it = mData.find(key);
        if (it == mData.end()) return false;
        out = std::dynamic_pointer_cast<T>(it->second);
        return out != nullptr;
    }

    void SetValue(const std::string& key, std::shared_ptr<ParamData> data) { mData[key] = std::move(data); }
    void AddValue(const std::string& key, std::shared_ptr<ParamData> data) { mData[key] = std::move(data); }

    template <typename Holder>
    void SetHeld(const std::string& key, typename Holder::ValueType data)
    {
        if (!IsKeyValid(key)) return;
        std::shared_ptr<Holder> held;
        if (TryGetValue(key, held)) {
            held->Set(std::move(data));
        } else {
            SetValue(key, std::make_shared<Holder>(std::move(data)));
        }
    }

    template <typename Holder>
    typename Holder::ValueType GetHeld(const std::string& key, typename Holder::ValueType defaultVal) const
    {
        std::shared_ptr<Holder> held;
        return TryGetValue(key, held) ? held->Get() : defaultVal;
    }

    std::map<std::string, std::shared_ptr<ParamData>, std::less<>> mData;
};

}  // namespace KivoUtility
