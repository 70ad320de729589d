#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/OrderedDict.h"

/// The operations the quest tables share (tasks, achievements, activities) over the table a collector
/// keeps, in insertion order. T has an id mId; rows are shared read-only.
template <typename T>
class CfgCollector {
public:
    using Row = std::shared_ptr<const T>;
    using Dict = OrderedDict<uint32_t, Row>;

    CfgCollector(const CfgCollector&) = delete;
    CfgCollector& operator=(const CfgCollector&) = delete;

    /// The row of that id, or null.
    Row GetData(uint32_t id) const { return mDict.Find(id); }
    bool IsValid(uint32_t id) const { return mDict.Contains(id); }
    int32_t GetAllCount() const { return static_cast<int32_t>(mDict.Count()); }
    /// A new list of every row in table order.
    std::vector<Row> GetAllList() const { return mDict.Values(); }
    /// Adds the row; false for null or an id already present (the first row stays, silently).
    bool AddCfg(Row row) {
        if (!row) return false;
        uint32_t id = row->mId;
        return mDict.Add(id, std::move(row));
    }
    void Clear() { mDict.Clear(); }

protected:
    /// dict is the collector's own table, a member of the derived class.
    explicit CfgCollector(Dict& dict) : mDict(dict) {}

    Dict& mDict;
};
