/*
 * Keeps settings in two separate places: the shared preference store and a text file of key=value
 * lines. The store accessors turn unsigned numbers and byte arrays into text, and booleans and
 * bytes into integers, then convert and check them on reading. Save passes on to the store at
 * once, or waits for the outermost save scope to end. The StandaloneWin methods hold nothing in
 * memory: each call reads the file again, and a change rewrites it whole.
 */
#include "foundation/SimpleLSManager.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/Singleton.h"
#include "foundation/StringEx.h"

// A relative name, so the file lies in the process's current working directory.
std::string SimpleLSManager::STNDALONE_WIN_SAVE_FILE = "StandaloneWinSave.txt";

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Shared(); }

// Removes blanks at both ends only; a text of nothing but blanks becomes empty. The fixed set of
// characters keeps the result independent of the locale.
std::string Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

SimpleLSManager& SimpleLSManager::instance() { return Singleton<SimpleLSManager>::Instance(); }

bool SimpleLSManager::isInstanceExist() { return Singleton<SimpleLSManager>::IsLoadInstance(); }

// Accepts a text only if all of it is one number that fits T. "12x", "-1" and " 5" are logged and
// give none, as does 4294967296 for a uint32_t. An empty text gives none without a log. The kept
// value serves only the message; the caller applies the default itself.
template <typename T>
std::optional<T> SimpleLSManager::ReadUnsigned(std::string_view key, const std::string& text, const char* kind, T kept) {
    T value{};
    if (text.empty()) return std::nullopt;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && ptr == text.data() + text.size()) return value;
    engine::Log::Error("Stored value of " + std::string(key) + " is not a " + kind + ": \"" + engine::Log::Excerpt(text) +
                       "\"; kept " + std::to_string(kept));
    return std::nullopt;
}

// Kept as decimal text so that values above 2147483647 do not have to pass through a signed
// integer.
void SimpleLSManager::SetUInt(std::string_view key, uint32_t value) { Store().SetString(key, std::to_string(value)); }

uint32_t SimpleLSManager::GetUInt(std::string_view key) { return GetUInt(key, 0); }

uint32_t SimpleLSManager::GetUInt(std::string_view key, uint32_t defaultVal) {
    // The default goes in as text too, so a missing key takes the same parsing path and comes out
    // as defaultVal.
    std::string text = Store().GetString(key, std::to_string(defaultVal));
    return ReadUnsigned<uint32_t>(key, text, "uint", defaultVal).value_or(defaultVal);
}

void SimpleLSManager::SetULong(std::string_view key, uint64_t value) { Store().SetString(key, std::to_string(value)); }

uint64_t SimpleLSManager::GetULong(std::string_view key) { return GetULong(key, 0); }

uint64_t SimpleLSManager::GetULong(std::string_view key, uint64_t defaultVal) {
    std::string text = Store().GetString(key, std::to_string(defaultVal));
    return ReadUnsigned<uint64_t>(key, text, "ulong", defaultVal).value_or(defaultVal);
}

void SimpleLSManager::SetBoolean(std::string_view key, bool data) { Store().SetInt(key, data ? 1 : 0); }

// A missing key reads as true here, whereas the other getters without a default give zero or an
// empty text.
bool SimpleLSManager::GetBoolean(std::string_view key) { return Store().GetInt(key, 1) == 1; }

// Only a stored 1 counts as true; a 2 reads as false, whatever the default.
bool SimpleLSManager::GetBoolean(std::string_view key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SimpleLSManager::SetByte(std::string_view key, uint8_t data) { Store().SetInt(key, data); }

uint8_t SimpleLSManager::GetByte(std::string_view key) { return GetByte(key, 0); }

uint8_t SimpleLSManager::GetByte(std::string_view key, uint8_t defaultValue) {
    int32_t value = Store().GetInt(key, defaultValue);
    // Checked before the cast, which would otherwise wrap silently: 300 would become 44.
    if (value >= 0 && value <= 255) return static_cast<uint8_t>(value);
    engine::Log::Error("Stored value of " + std::string(key) + " is not a byte: " + std::to_string(value) + "; kept " +
                       std::to_string(defaultValue));
    return defaultValue;
}

void SimpleLSManager::SetInt(std::string_view key, int32_t data) { Store().SetInt(key, data); }
int32_t SimpleLSManager::GetInt(std::string_view key) { return Store().GetInt(key, 0); }
int32_t SimpleLSManager::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void SimpleLSManager::SetFloat(std::string_view key, float data) { Store().SetFloat(key, data); }
float SimpleLSManager::GetFloat(std::string_view key) { return Store().GetFloat(key, 0.0f); }
float SimpleLSManager::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void SimpleLSManager::SetString(std::string_view key, std::string_view data) { Store().SetString(key, data); }
// A missing key and a stored empty text look alike here; HasKey tells them apart.
std::string SimpleLSManager::GetString(std::string_view key) { return Store().GetString(key, ""); }
std::string SimpleLSManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

// No array leaves the stored value as it was, while an empty array overwrites it with an empty
// text. The bytes 10 and 255 are stored as "0A-FF".
void SimpleLSManager::SetByteArray(std::string_view key, const std::optional<std::vector<uint8_t>>& data) {
    if (!data) return;
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < data->size(); ++i) {
        if (i > 0) text.push_back('-');
        // The high four bits come first, then the low four, so each byte always takes two digits.
        text.push_back(digits[(*data)[i] >> 4]);
        text.push_back(digits[(*data)[i] & 0xF]);
    }
    Store().SetString(key, text);
}

std::optional<std::vector<uint8_t>> SimpleLSManager::GetByteArray(std::string_view key) {
    // Asked first so that a missing key gives none and is not decoded as an empty text.
    if (!Store().HasKey(key)) return std::nullopt;
    std::string text = Store().GetString(key, "");
    // Takes out the separators SetByteArray put in, so "0A-FF" reaches the decoder as "0AFF".
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return KivoUtility::StringEx::HexNumberToByte(text);
}

bool SimpleLSManager::HasKey(std::string_view key) { return Store().HasKey(key); }

void SimpleLSManager::DeleteKey(std::string_view key) {
    if (Store().HasKey(key)) Store().DeleteKey(key);
}

// Clears the preference store only; the StandaloneWin file has its own DeleteAllKeyStandaloneWin.
void SimpleLSManager::DeleteAll() { Store().DeleteAll(); }

// Inside a save scope the call only leaves a note, so many requests end in a single write.
// mSaveCount counts the saves handed to the store, not the requests.
void SimpleLSManager::Save() {
    if (mScopeDepth > 0) {
        mSaveAsked = true;
        return;
    }
    Store().Save();
    ++mSaveCount;
}

// Scopes may nest; each begin needs one matching end, which SaveScope takes care of.
void SimpleLSManager::BeginSaveScope() { ++mScopeDepth; }

void SimpleLSManager::EndSaveScope() {
    // Stops the depth from dropping below zero, which would unbalance later scopes.
    if (mScopeDepth == 0) {
        engine::Log::Error("SimpleLSManager: a save scope ended that was never begun");
        return;
    }
    // The order matters: the request is cleared only once the depth reaches 0. Going from 2 to 1
    // returns early and keeps it; going from 1 to 0 takes it, and Save then sees depth 0 and
    // writes. Without a request nothing is written.
    if (--mScopeDepth > 0 || !std::exchange(mSaveAsked, false)) return;
    Save();
}

SimpleLSManager::SaveScope::SaveScope() { SimpleLSManager::instance().BeginSaveScope(); }

// Runs on early returns and exceptions as well, so the depth is restored however the block is
// left.
SimpleLSManager::SaveScope::~SaveScope() { SimpleLSManager::instance().EndSaveScope(); }

// Append mode creates a missing file without touching an existing one, and the inner braces close
// it before reading starts. The entries keep the order of the file.
SimpleLSManager::Lines SimpleLSManager::ReadStandaloneWin() {
    Lines lines;
    { std::ofstream create(STNDALONE_WIN_SAVE_FILE, std::ios::app); }
    std::ifstream in(STNDALONE_WIN_SAVE_FILE);
    std::string line;
    while (std::getline(in, line)) {
        std::string trimmed = Trim(line);
        size_t eq = trimmed.find('=');
        // Lines without '=' are not kept, so the next rewrite drops them.
        if (eq == std::string::npos) continue;
        std::string key = Trim(std::string_view(trimmed).substr(0, eq));
        // The value ends at a second '=' if there is one: "a = b = c" gives key "a" and value "b".
        size_t valueEnd = trimmed.find('=', eq + 1);
        std::string value = Trim(std::string_view(trimmed).substr(eq + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - eq - 1));
        if (key.empty()) continue;
        // The first line with a given key wins; later duplicates are ignored and vanish at the
        // next rewrite.
        bool known = std::any_of(lines.begin(), lines.end(), [&](const auto& kv) { return kv.first == key; });
        if (!known) lines.emplace_back(std::move(key), std::move(value));
    }
    return lines;
}

// Replaces the whole file, so the list must hold every entry that is to remain.
void SimpleLSManager::WriteStandaloneWin(const Lines& lines) {
    std::ofstream out(STNDALONE_WIN_SAVE_FILE, std::ios::trunc);
    for (const auto& [key, value] : lines) out << key << '=' << value << '\n';
    // A stream that fails stays failed, so this one check covers the opening as well as the writes
    // made in the loop.
    if (!out) engine::Log::Error("Can not write " + STNDALONE_WIN_SAVE_FILE);
}

// Keys are compared exactly, case included. A key present with an empty value returns that empty
// value, not the default.
std::string SimpleLSManager::GetStringStandaloneWin(std::string_view key, std::string_view defaultValue) {
    for (const auto& [k, v] : ReadStandaloneWin())
        if (k == key) return v;
    return std::string(defaultValue);
}

bool SimpleLSManager::HasKeyStandaloneWin(std::string_view key) {
    Lines lines = ReadStandaloneWin();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& kv) { return kv.first == key; });
}

void SimpleLSManager::SetStringStandaloneWin(std::string_view key, std::string_view data) {
    Lines lines = ReadStandaloneWin();
    // An existing entry is changed in place and keeps its position; a new one goes to the end.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != lines.end()) it->second = std::string(data);
    else lines.emplace_back(std::string(key), std::string(data));
    WriteStandaloneWin(lines);
}

void SimpleLSManager::SetIntStandaloneWin(std::string_view key, int32_t data) { SetStringStandaloneWin(key, std::to_string(data)); }

int32_t SimpleLSManager::GetIntStandaloneWin(std::string_view key, int32_t defaultValue) {
    std::string text = GetStringStandaloneWin(key, std::to_string(defaultValue));
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "12" gives 12, while "12x" or an empty value gives
    // the default, with no log.
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

void SimpleLSManager::SetFloatStandaloneWin(std::string_view key, float data) {
    SetStringStandaloneWin(key, KivoUtility::ConvertHelper::FloatToString(data));
}

float SimpleLSManager::GetFloatStandaloneWin(std::string_view key, float defaultValue) {
    std::string text = GetStringStandaloneWin(key, KivoUtility::ConvertHelper::FloatToString(defaultValue));
    float value = 0;
    // Parsing does not depend on the locale: the decimal sign is a point on every machine.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

void SimpleLSManager::DeleteKeyStandaloneWin(std::string_view key) {
    Lines lines = ReadStandaloneWin();
    auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& kv) { return kv.first == key; });
    // Nothing to remove, so the file is not rewritten.
    if (it == lines.end()) return;
    lines.erase(it);
    WriteStandaloneWin(lines);
}

void SimpleLSManager::DeleteAllKeyStandaloneWin() {
    std::ofstream out(STNDALONE_WIN_SAVE_FILE, std::ios::trunc);
    // The single blank line has no '=', so the next read finds no entries.
    out << '\n';
}
