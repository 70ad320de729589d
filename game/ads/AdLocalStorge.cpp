/*
 * Keeps the ad cache's values as strings in the shared preference store. Numbers pass through
 * decimal text, and the ad-specific methods only choose the key before using the general getters
 * and setters.
 */
#include "ads/AdLocalStorge.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Shared(); }

}  // namespace

std::string AdLocalStorge::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}

void AdLocalStorge::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool AdLocalStorge::HasKey(std::string_view key) { return Store().HasKey(key); }

void AdLocalStorge::DeleteKey(std::string_view key)
{
    if (HasKey(key)) Store().DeleteKey(key);
}

uint64_t AdLocalStorge::GetULong(std::string_view key, std::string_view defaultValue)
{
    const std::string text = GetString(key, defaultValue);
    uint64_t value = 0;
    // from_chars skips no spaces and takes no sign here, and it reports an error for empty text or
    // a value too large for 64 bits. It stops without error at the first non-digit, so "12x" is
    // caught only by the end check below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    engine::Log::Warning("stored " + std::string(key) + " \"" + engine::Log::Excerpt(text) + "\" is not a number, read as 0");
    return 0;
}

void AdLocalStorge::SetULong(std::string_view key, uint64_t value) { SetString(key, std::to_string(value)); }

uint64_t AdLocalStorge::GetAdInstanceId() { return GetULong(AD_INSTANCE_ID, "0"); }

void AdLocalStorge::SaveAdInstanceId(uint64_t id) { SetULong(AD_INSTANCE_ID, id); }

std::string AdLocalStorge::GetAdConfigIdArray() { return GetString(AD, ""); }

void AdLocalStorge::SaveAdConfigIdArray(std::string_view ids) { SetString(AD, ids); }

// Id 12 is stored under "AD12"; the id adds at least one digit, so no entry can overwrite the list
// under plain "AD".
std::string AdLocalStorge::GetAdConfig(int32_t id) { return GetString(AdKey(id), ""); }

void AdLocalStorge::SaveAdConfig(int32_t id, std::string_view text) { SetString(AdKey(id), text); }

void AdLocalStorge::DeleteAdConfig(int32_t id) { DeleteKey(AdKey(id)); }
