#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The build and deployment settings of a program: every key declared once with its kind, default, help and
/// whether it is a secret; values come from the defaults, a settings file and the command line, in that order.
/// A secret's value never appears in a message or a listing.
class Settings {
public:
    /// Where a value came from.
    enum class Origin { Default, File, CommandLine };

    /// What good values of a key look like.
    struct Kind {
        /// For the messages ("a whole number from 1 to 65535").
        std::string expected;
        /// Whether the whole text is a good value.
        std::function<bool(std::string_view)> valid;
    };

    /// One declared key.
    struct Key {
        std::string name;
        Kind kind;
        std::string defaultValue;
        bool secret = false;
        std::string help;
    };

    /// The table the program fills at start-up.
    static Settings& Current();

    /// A whole number from min to max, decimal or 0x hexadecimal.
    static Kind Integer(int64_t min, int64_t max);
    /// A host name (letters, digits, '-' and '.', up to 253 characters) or an IP address.
    static Kind HostName();
    /// An IPv4 or IPv6 address.
    static Kind IpAddress();
    /// Text that the check accepts.
    static Kind Text(std::string expected, std::function<bool(std::string_view)> valid);
    /// The whole text as an integer, decimal or 0x hexadecimal, or none.
    static std::optional<int64_t> ReadInteger(std::string_view text);

    /// Adds a key at its default; declaring a name again replaces it.
    void Declare(Key key);
    /// Adds a family of keys: key.name is a prefix ending in '.', and every name that goes on from it with
    /// letters, digits and _ - . / ~ : is a key of the family's kind and default, declared when first set.
    void DeclareFamily(Key key);
    /// The names of a family's keys that were set, in the order first set.
    std::vector<std::string> FamilyKeys(std::string_view prefix) const;
    /// Forgets every key.
    void Clear();
    /// Sets a declared key; the message of a refusal (naming the key and where, never a secret's value) or none.
    /// where names the place for the message ("settings.ini:3", "--set").
    std::optional<std::string> Set(std::string_view name, std::string_view value, Origin origin, const std::string& where);
    /// The same from "key=value".
    std::optional<std::string> SetPair(std::string_view pair, Origin origin, const std::string& where);

    /// Whether the key is declared.
    bool Has(std::string_view name) const;
    /// The value's text; empty (logged) for an undeclared key.
    const std::string& GetText(std::string_view name) const;
    /// The value as an integer; 0 (logged) for an undeclared key or a value that is not one.
    int64_t GetInteger(std::string_view name) const;
    /// Where the value came from.
    Origin GetOrigin(std::string_view name) const;
    /// The keys in the order declared.
    std::vector<const Key*> Keys() const;

    /// One line per key: "name = value (where)", an empty value as "(empty)"; a secret as "name = (secret, set)"
    /// or "name = (secret, default)".
    std::string Print() const;
    /// One line per key for a help text: name, help and default (a secret's default not shown).
    std::string Help() const;

private:
    struct Entry {
        Key key;
        std::string value;
        Origin origin = Origin::Default;
        std::string where;
        /// Declared by being set, as a member of a family.
        bool member = false;
    };
    const Entry* Find(std::string_view name) const;
    Entry* Find(std::string_view name);
    const Key* FamilyOf(std::string_view name) const;

    std::vector<Entry> mEntries;
    std::vector<Key> mFamilies;
};

}  // namespace engine
