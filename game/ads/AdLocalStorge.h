#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The ad cache's stored values, straight on the engine's preference store as strings (not through the
/// game's local store, and never flushed here): "AD_INSTANCE_ID" the installation id in decimal, "AD" the ids
/// of the video list each followed by ';', and "AD<id>" one ad's six fields joined by ';'.
class AdLocalStorge {
public:
    static constexpr const char* AD = "AD";
    static constexpr const char* AD_INSTANCE_ID = "AD_INSTANCE_ID";

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    /// Deletes only an existing key.
    static void DeleteKey(std::string_view key);
    /// The text under the key as u64; the default (decimal text) when missing; 0, logged, when it does not
    /// parse.
    static uint64_t GetULong(std::string_view key, std::string_view defaultValue);
    static void SetULong(std::string_view key, uint64_t value);

    static uint64_t GetAdInstanceId();
    static void SaveAdInstanceId(uint64_t id);
    static std::string GetAdConfigIdArray();
    static void SaveAdConfigIdArray(std::string_view ids);
    /// The entry of the ad id; empty when there is none.
    static std::string GetAdConfig(int32_t id);
    static void SaveAdConfig(int32_t id, std::string_view text);
    /// Only when present.
    static void DeleteAdConfig(int32_t id);

private:
    static std::string AdKey(int32_t id) { return std::string(AD) + std::to_string(id); }
};
