#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "data/archive/ArchiveStore.h"

/// The real local store, counting what the archive writes and how often it flushes; installed while alive.
class FlushCountingStore : public ArchiveStore {
public:
    FlushCountingStore() { Install(this); }
    ~FlushCountingStore() override { Install(nullptr); }
    FlushCountingStore(const FlushCountingStore&) = delete;
    FlushCountingStore& operator=(const FlushCountingStore&) = delete;

    void SetUInt(std::string_view key, uint32_t value) override {
        Wrote(key);
        ArchiveStore::SetUInt(key, value);
    }
    void SetInt(std::string_view key, int32_t value) override {
        Wrote(key);
        ArchiveStore::SetInt(key, value);
    }
    void SetBoolean(std::string_view key, bool value) override {
        Wrote(key);
        ArchiveStore::SetBoolean(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Wrote(key);
        ArchiveStore::SetString(key, value);
    }
    void Save() override {
        ++flushes;
        unflushed.clear();
        ArchiveStore::Save();
        if (onFlush) onFlush(flushes);
    }

    /// Forget what was counted so far.
    void Reset() {
        flushes = 0;
        writes.clear();
        unflushed.clear();
    }
    int Writes(std::string_view key) const {
        auto it = writes.find(std::string(key));
        return it == writes.end() ? 0 : it->second;
    }

    int flushes = 0;
    /// Writes per key.
    std::map<std::string, int> writes;
    /// Keys written since the last flush.
    std::set<std::string> unflushed;
    /// Called after each flush with the number of flushes so far.
    std::function<void(int)> onFlush;

private:
    void Wrote(std::string_view key) {
        ++writes[std::string(key)];
        unflushed.insert(std::string(key));
    }
};
