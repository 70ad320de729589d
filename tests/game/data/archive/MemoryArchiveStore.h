/*
 * Keeps archive values in two maps, one for numbers of each kind and one for text, and stays the
 * installed store from construction to destruction. Setters change the live maps alone; Save
 * copies both into the flushed maps, so a test can compare what was set with what a flush would
 * have kept.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/archive/ArchiveStore.h"

/// The local store in memory, installed while alive: tests' archives start as a new player's and nothing
/// reaches disk; what the last flush wrote is kept apart from what is only set.
class MemoryArchiveStore : public ArchiveStore {
public:
    MemoryArchiveStore() { Install(this); }
    ~MemoryArchiveStore() override { Install(nullptr); }
    // A copy's destructor would call Install(nullptr) while the original still serves as the
    // store.
    MemoryArchiveStore(const MemoryArchiveStore&) = delete;
    MemoryArchiveStore& operator=(const MemoryArchiveStore&) = delete;

    // The three numeric kinds share one map, so -1 set as an int reads here as 4294967295, and a
    // true boolean as 1.
    uint32_t GetUInt(std::string_view key, uint32_t defaultValue) override {
        auto it = ints.find(std::string(key));
        return it == ints.end() ? defaultValue : static_cast<uint32_t>(it->second);
    }
    void SetUInt(std::string_view key, uint32_t value) override { ints[std::string(key)] = value; }
    int32_t GetInt(std::string_view key, int32_t defaultValue) override {
        auto it = ints.find(std::string(key));
        return it == ints.end() ? defaultValue : static_cast<int32_t>(it->second);
    }
    void SetInt(std::string_view key, int32_t value) override { ints[std::string(key)] = value; }
    // A key holding 2 reads false, not the default, which answers for a missing key alone.
    bool GetBoolean(std::string_view key, bool defaultValue) override {
        auto it = ints.find(std::string(key));
        return it == ints.end() ? defaultValue : it->second == 1;
    }
    void SetBoolean(std::string_view key, bool value) override { ints[std::string(key)] = value ? 1 : 0; }
    std::string GetString(std::string_view key) override {
        auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string() : it->second;
    }
    void SetString(std::string_view key, std::string_view value) override { texts[std::string(key)] = value; }
    void Save() override {
        ++saves;
        flushedInts = ints;
        flushedTexts = texts;
    }

    // 64 bits hold the full range of both int32_t and uint32_t.
    std::map<std::string, int64_t> ints, flushedInts;
    std::map<std::string, std::string> texts, flushedTexts;
    int saves = 0;
};
