#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

/// Named parameters of any type. The getters convert what is stored to the asked type: a missing name
/// gives 0, false or ""; numbers convert between their types; texts are parsed. A text that does not
/// parse throws std::invalid_argument, a number out of range std::out_of_range.
class ParamTable {
public:
    using Table = std::unordered_map<std::string, std::any>;

    void SetInt(const std::string& name, int32_t value) { (*mTable)[name] = value; }
    void SetUInt(const std::string& name, uint32_t value) { (*mTable)[name] = value; }
    void SetFloat(const std::string& name, float value) { (*mTable)[name] = value; }
    void SetBool(const std::string& name, bool value) { (*mTable)[name] = value; }
    void SetString(const std::string& name, const std::string& value) { (*mTable)[name] = value; }
    void SetObject(const std::string& name, std::any value) { (*mTable)[name] = std::move(value); }

    int32_t GetInt(const std::string& name) const;
    uint32_t GetUInt(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    std::string GetString(const std::string& name) const;
    /// The stored value, or an empty one.
    std::any GetObject(const std::string& name) const;
    /// The stored value when it is a T, else none.
    template <typename T>
    std::optional<T> GetObject(const std::string& name) const {
        auto it = mTable->find(name);
        if (it == mTable->end()) return std::nullopt;
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        return std::nullopt;
    }

    bool HasParam(const std::string& name) const { return mTable->count(name) != 0; }
    void Clear() { mTable->clear(); }
    /// Use the given table as this one's storage (shared, not copied).
    void SetTable(std::shared_ptr<Table> table) { mTable = table ? std::move(table) : std::make_shared<Table>(); }
    /// Add every entry of the other table; a name stored already throws std::invalid_argument and ends the copy.
    void SetParamTable(const ParamTable& other);

    /// The storage.
    std::shared_ptr<Table> mTable = std::make_shared<Table>();
};
