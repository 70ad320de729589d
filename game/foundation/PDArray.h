#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ParamData.h"

namespace KivoUtility {

class PDTable;

/// An ordered list of typed values, indexed from 0. Getters and setters at an index that does not hold a value of
/// their type log "PDArray can not get:<index>" or "PDArray can not set:<index>".
class PDArray : public ParamData {
public:
    /// Appends and returns a new empty table.
    std::shared_ptr<PDTable> AddTable();
    /// Appends and returns a new empty array.
    std::shared_ptr<PDArray> AddArray();

    int32_t GetInt(int32_t index) const { return GetHeld<PDInt>(index, 0); }
    uint32_t GetUInt(int32_t index) const { return GetHeld<PDUInt>(index, 0); }
    float GetFloat(int32_t index) const { return GetHeld<PDFloat>(index, 0.0f); }
    std::string GetString(int32_t index) const { return GetHeld<PDString>(index, std::string()); }
    std::any GetObject(int32_t index) const { return GetHeld<PDObject>(index, std::any()); }
    std::shared_ptr<PDTable> GetTable(int32_t index) const;
    std::shared_ptr<PDArray> GetArray(int32_t index) const;

    void SetInt(int32_t index, int32_t data) { SetHeld<PDInt>(index, data); }
    void SetUInt(int32_t index, uint32_t data) { SetHeld<PDUInt>(index, data); }
    void SetFloat(int32_t index, float data) { SetHeld<PDFloat>(index, data); }
    void SetString(int32_t index, const std::string& data) { SetHeld<PDString>(index, data); }
    void SetObject(int32_t index, std::any data) { SetHeld<PDObject>(index, std::move(data)); }
    /// Replaces the element when it is a table.
    void SetTable(int32_t index, std::shared_ptr<PDTable> data);
    /// Replaces the element when it is an array.
    void SetArray(int32_t index, std::shared_ptr<PDArray> data);

    /// Number of elements.
    int32_t GetCount() const { return static_cast<int32_t>(mData.size()); }
    /// Whether 0 <= index < count.
    bool HasValue(int32_t index) const { return index >= 0 && index < GetCount(); }
    /// Removes every element.
    void Clear() { mData.clear(); }

protected:
    EPDType GetDataType() const override { return EPDType::Array; }

private:
    template <typename T>
    bool TryGetValue(int32_t index, std::shared_ptr<T>& out) const
    {
        if (!HasValue(index)) return false;
        out = std::dynamic_pointer_cast<T>(mData[static_cast<size_t>(index)]);
        return out != nullptr;
    }

    bool SetValue(int32_t index, std::shared_ptr<ParamData> data);
    void AddValue(std::shared_ptr<ParamData> data) { mData.push_back(std::move(data)); }
    void DelValue(int32_t index);
    static void LogGet(int32_t index);
    static void LogSet(int32_t index);

    template <typename Holder>
    typename Holder::ValueType GetHeld(int32_t index, typename Holder::ValueType fallback) const
    {
        std::shared_ptr<Holder> held;
        if (TryGetValue(index, held)) return held->Get();
        LogGet(index);
        return fallback;
    }

    template <typename Holder>
    void SetHeld(int32_t index, typename Holder::ValueType data)
    {
        std::shared_ptr<Holder> held;
        if (TryGetValue(index, held)) {
            held->Set(std::move(data));
        } else {
            LogSet(index);
        }
    }

    std::vector<std::shared_ptr<ParamData>> mData;
};

}  // namespace KivoUtility
