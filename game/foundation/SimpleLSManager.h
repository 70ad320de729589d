#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/ConvertHelper.h"
#include "foundation/ILocalStorge.h"

/// The typed key-value store of everything the game keeps between runs, over the engine's preference store.
/// Every type is written in one fixed form: unsigned numbers as decimal text, bools as 1 and 0, byte arrays as
/// "0A-FF-03", objects as their text, dictionaries as one entry per key under depart + "_" + key.
///
/// A save scope makes several changes one save: while one is open (scopes nest) Save only notes that a
/// save was asked, and the end of the outermost scope saves once, in one transaction, when one was. A
/// purchase and what it buys thus reach the disk together or not at all. A scope ends before control goes
/// back to the frame loop, so the store's own periodic commit never falls inside one.
class SimpleLSManager {
public:
    /// Holds a save scope open while alive.
    class SaveScope {
    public:
        SaveScope();
        ~SaveScope();
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;
    };

    /// The one instance, created on first use.
    static SimpleLSManager& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    void SetUInt(std::string_view key, uint32_t value);
    /// 0 for a missing key.
    uint32_t GetUInt(std::string_view key);
    /// The default for a missing key; a stored text that is no such number is logged and gives the default.
    uint32_t GetUInt(std::string_view key, uint32_t defaultVal);
    void SetULong(std::string_view key, uint64_t value);
    uint64_t GetULong(std::string_view key);
    uint64_t GetULong(std::string_view key, uint64_t defaultVal);
    void SetBoolean(std::string_view key, bool data);
    /// True for a key never written; true only for a stored 1.
    bool GetBoolean(std::string_view key);
    bool GetBoolean(std::string_view key, bool defaultValue);
    void SetByte(std::string_view key, uint8_t data);
    uint8_t GetByte(std::string_view key);
    /// A stored integer outside 0..255 is logged and gives the default.
    uint8_t GetByte(std::string_view key, uint8_t defaultValue);
    void SetInt(std::string_view key, int32_t data);
    int32_t GetInt(std::string_view key);
    int32_t GetInt(std::string_view key, int32_t defaultValue);
    void SetFloat(std::string_view key, float data);
    float GetFloat(std::string_view key);
    float GetFloat(std::string_view key, float defaultValue);
    void SetString(std::string_view key, std::string_view data);
    std::string GetString(std::string_view key);
    std::string GetString(std::string_view key, std::string_view defaultValue);
    /// Store the bytes as upper-case hex pairs joined by "-"; no array stores nothing.
    void SetByteArray(std::string_view key, const std::optional<std::vector<uint8_t>>& data);
    /// No array for a missing key, an empty stored text or a text that is not hex pairs (logged).
    std::optional<std::vector<uint8_t>> GetByteArray(std::string_view key);

    /// Store the object's text.
    template <typename KData>
    void SetObject(std::string_view key, const KData& data) {
        SetString(key, data.ToString());
    }
    /// Restore the object from the stored text (the empty text when missing); false only without an object.
    template <typename KData>
    bool GetObject(std::string_view key, KData* data) {
        if (!data) return false;
        data->UnSerialize(GetString(key, ""));
        return true;
    }
    /// Store every entry under depart + "_" + the key's text; nothing without a dictionary or a depart.
    template <typename TKey, typename KValue>
    void SetDictionary(std::string_view depart, const std::map<TKey, KValue>* dict) {
        if (!dict || depart.empty()) return;
        for (const auto& [key, value] : *dict) SetString(EntryKey(depart, key), TextForm(value));
    }
    /// Read the string value of every key the dictionary already holds.
    template <typename TKey>
    bool GetDictionary(std::string_view depart, std::map<TKey, std::string>* templateDict) {
        if (depart.empty() || !templateDict) return false;
        for (auto& [key, value] : *templateDict) value = GetString(EntryKey(depart, key), "");
        return true;
    }
    /// Restore every present object of the dictionary from its entry.
    template <typename TKey, typename TValue>
    bool GetDictionary(std::string_view depart, std::map<TKey, std::shared_ptr<TValue>>* templateDict) {
        if (depart.empty() || !templateDict) return false;
        for (auto& [key, value] : *templateDict)
            if (value) value->UnSerialize(GetString(EntryKey(depart, key), ""));
        return true;
    }

    bool HasKey(std::string_view key);
    /// Remove the key; a missing key is left alone.
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Write every change to disk now, in one transaction; inside a save scope, at the scope's end.
    void Save();
    /// Open a save scope (SaveScope does it for a block).
    void BeginSaveScope();
    /// Close a save scope; the outermost runs the save asked inside it.
    void EndSaveScope();
    /// Whether a save scope is open.
    bool pInSaveScope() const { return mScopeDepth > 0; }
    /// How many saves reached the store in this run.
    uint64_t pSaveCount() const { return mSaveCount; }

    // The text-file variant: lines of key=value in STNDALONE_WIN_SAVE_FILE, read whole on every call.
    void SetStringStandaloneWin(std::string_view key, std::string_view data);
    std::string GetStringStandaloneWin(std::string_view key, std::string_view defaultValue);
    void SetIntStandaloneWin(std::string_view key, int32_t data);
    int32_t GetIntStandaloneWin(std::string_view key, int32_t defaultValue);
    void SetFloatStandaloneWin(std::string_view key, float data);
    float GetFloatStandaloneWin(std::string_view key, float defaultValue);
    bool HasKeyStandaloneWin(std::string_view key);
    void DeleteKeyStandaloneWin(std::string_view key);
    void DeleteAllKeyStandaloneWin();

    /// The text-file variant's file, relative to the working directory.
    static std::string STNDALONE_WIN_SAVE_FILE;

private:
    using Lines = std::vector<std::pair<std::string, std::string>>;

    template <typename T>
    static std::string TextForm(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) return std::string(std::string_view(value));
        else if constexpr (std::is_same_v<T, bool>) return KivoUtility::ConvertHelper::BoolToString(value);
        else if constexpr (std::is_same_v<T, float>) return KivoUtility::ConvertHelper::FloatToString(value);
        else if constexpr (std::is_enum_v<T>) return KivoUtility::ConvertHelper::EnumToString(value);
        else if constexpr (std::is_arithmetic_v<T>) return std::to_string(value);
        else if constexpr (requires { value->ToString(); }) return value ? value->ToString() : std::string();
        else return value.ToString();
    }
    template <typename TKey>
    static std::string EntryKey(std::string_view depart, const TKey& key) {
        return std::string(depart) + "_" + TextForm(key);
    }
    template <typename T>
    std::optional<T> ReadUnsigned(std::string_view key, const std::string& text, const char* kind, T kept);

    Lines ReadStandaloneWin();
    void WriteStandaloneWin(const Lines& lines);

    int32_t mScopeDepth = 0;
    bool mSaveAsked = false;
    uint64_t mSaveCount = 0;
};
