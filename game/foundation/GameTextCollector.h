#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "foundation/FormatArg.h"

class ConfigXml;
class SimpleXml;

/// The text table of the run's language and its lookups by key.
class GameTextCollector {
public:
    using TextDict = std::map<std::string, std::string, std::less<>>;
    using Arg = KivoUtility::FormatArg;

    /// The table's XML vocabulary.
    struct Cfg {
        static constexpr std::string_view Root = "Strings";
        static constexpr std::string_view Text = "string";
        static constexpr std::string_view Key = "string_id";
        static constexpr std::string_view Value = "string_value";
    };
    static constexpr std::string_view LANG_NEUTRAL = "Neutral";

    /// Starts a new, empty table.
    GameTextCollector();

    /// The text of the key with its backslash sequences resolved; empty when the key is missing.
    std::string GetData(std::string_view key) const;
    /// The text of the key with "{0}".. filled from the arguments, which are inserted as they are.
    /// A formatting failure is logged and gives the empty text.
    std::string GetData(std::string_view key, std::span<const Arg> args) const;
    std::string GetData(std::string_view key, const Arg& arg0) const;
    std::string GetData(std::string_view key, const Arg& arg0, const Arg& arg1) const;
    std::string GetData(std::string_view key, const Arg& arg0, const Arg& arg1, const Arg& arg2) const;

    /// Add the entries of a text-table reader (built-ins first; the first text of an id wins).
    bool LoadConfig_Merge(const SimpleXml& config, std::string_view lang);
    bool LoadConfig_Text(const SimpleXml& config, std::string_view lang, TextDict& textDict);
    /// The same through the configuration cursor.
    bool LoadConfig_Merge(ConfigXml* config, std::string_view lang);
    bool LoadConfig_Text(ConfigXml* config, std::string_view lang, TextDict& textDict);
    /// Add the built-in texts of the language that the table does not hold yet.
    void LoadTextInner(std::string_view lang, TextDict* textDict = nullptr);
    /// Empty the table.
    void ClearData();
    const TextDict& GetTextDict() const { return mTextDict; }
    /// The stored text of the id as written (sequences unresolved), or empty.
    std::string GetTextStringById(std::string_view stringId) const;

private:
    static TextDict mTextDict;
};
