/*
 * Keeps a table of declared settings and checks each new value against its key's Kind before
 * storing it. Declare and DeclareFamily come first; Set then looks for an exact entry, and failing
 * that for a family whose prefix fits, from which it makes a new entry. The getters, Print and
 * Help read the same tables. Values are held as text and turned into numbers only when asked for.
 */
#include "engine/settings/Settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"

namespace engine {

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

std::optional<int64_t> Settings::ReadInteger(std::string_view text) {
    int base = 10;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // The sign is already gone here, so "-0x10" reads as hexadecimal 10 and gives -16. A bare "0x"
    // is too short for this branch and fails below as a decimal, because parsing stops at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // from_chars takes no sign or blank of its own here: "+1", " 1" and "--1" are refused.
    if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up: "1F" without 0x passes the digit check above but stops after
    // the 1 and is refused. Numbers too large for int64_t fail through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

Settings::Kind Settings::Integer(int64_t min, int64_t max) {
    return {"a whole number from " + std::to_string(min) + " to " + std::to_string(max),
            [min, max](std::string_view text) {
                auto value = ReadInteger(text);
                return value && *value >= min && *value <= max;
            }};
}

Settings::Kind Settings::HostName() {
    return {"a host name or an IP address", [](std::string_view text) {
                if (text.empty() || text.size() > 253) return false;
                // Tried before the character check, which would refuse the colons of an IPv6
                // address such as "::1".
                if (IpAddress().valid(text)) return true;
                return std::all_of(text.begin(), text.end(), [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
                });
            }};
}

Settings::Kind Settings::IpAddress() {
    return {"an IPv4 or IPv6 address", [](std::string_view text) {
                // inet_pton needs a terminated string, which a string_view doesn't promise. The
                // in6_addr buffer is large enough for either family, and its content is not used.
                std::string address(text);
                in6_addr buffer{};
                return inet_pton(AF_INET, address.c_str(), &buffer) == 1 || inet_pton(AF_INET6, address.c_str(), &buffer) == 1;
            }};
}

Settings::Kind Settings::Text(std::string expected, std::function<bool(std::string_view)> valid) {
    return {std::move(expected), std::move(valid)};
}

void Settings::Declare(Key key) {
    Entry entry{key, key.defaultValue, Origin::Default, "default"};
    // A key declared again keeps its place in the order but loses any value set before, going back
    // to the new default.
    if (Entry* old = Find(key.name)) {
        *old = std::move(entry);
    } else {
        mEntries.push_back(std::move(entry));
    }
}

void Settings::DeclareFamily(Key key) {
    // Members that were already set carry their own copy of the old Key, so they keep the old
    // kind; only names set for the first time later get the new one.
    std::erase_if(mFamilies, [&](const Key& family) { return family.name == key.name; });
    mFamilies.push_back(std::move(key));
}

std::vector<std::string> Settings::FamilyKeys(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : mEntries)
        if (entry.key.name.size() > prefix.size() && entry.key.name.starts_with(prefix)) names.push_back(entry.key.name);
    return names;
}

void Settings::Clear() {
    mEntries.clear();
    mFamilies.clear();
}

std::optional<std::string> Settings::Set(std::string_view name, std::string_view value, Origin origin,
                                         const std::string& where) {
    Entry* entry = Find(name);
    const Key* family = entry ? nullptr : FamilyOf(name);
    if (!entry && !family) return where + ": unknown setting '" + Log::Excerpt(name) + "'";
    // An existing entry is judged by its own kind, a new name by that of its family.
    const Key& key = entry ? entry->key : *family;
    if (!key.kind.valid(value)) {
        std::string shown = key.secret ? "(secret, not shown)" : "'" + Log::Excerpt(value) + "'";
        return where + ": " + std::string(name) + " must be " + key.kind.expected + ", not " + shown;
    }
    // The member is added only after its value has passed, so a refused value leaves no entry
    // behind. family points into mFamilies, so growing mEntries doesn't disturb it, but entry must
    // be taken after the push_back.
    if (!entry) {
        Key member = *family;
        member.name = std::string(name);
        mEntries.push_back({member, member.defaultValue, Origin::Default, "default", true});
        entry = &mEntries.back();
    }
    // Origins are not compared: the latest call wins, so the caller must apply the file before the
    // command line.
    entry->value = std::string(value);
    entry->origin = origin;
    entry->where = where;
    return std::nullopt;
}

std::optional<std::string> Settings::SetPair(std::string_view pair, Origin origin, const std::string& where) {
    // Only the first '=' splits: "a=b=c" sets a to "b=c", and "a=" passes an empty value on to
    // Set.
    auto eq = pair.find('=');
    // The text is not echoed: it may hold a secret.
    if (eq == std::string_view::npos || eq == 0) return where + ": expected key=value";
    return Set(pair.substr(0, eq), pair.substr(eq + 1), origin, where);
}

bool Settings::Has(std::string_view name) const { return Find(name) != nullptr; }

const std::string& Settings::GetText(std::string_view name) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    const Entry* entry = Find(name);
    if (!entry) {
        Log::Error("setting not declared: " + std::string(name));
        return empty;
    }
    return entry->value;
}

int64_t Settings::GetInteger(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) {
        Log::Error("setting not declared: " + std::string(name));
        return 0;
    }
    auto value = ReadInteger(entry->value);
    if (!value) Log::Error("setting is not a number: " + entry->key.name);
    return value.value_or(0);
}

Settings::Origin Settings::GetOrigin(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->origin : Origin::Default;
}

std::vector<const Settings::Key*> Settings::Keys() const {
    std::vector<const Key*> keys;
    // The pointers lead into mEntries, so they hold only until a key is added, by Declare or by
    // the first set of a family member, or the table is cleared.
    for (const auto& entry : mEntries) keys.push_back(&entry.key);
    return keys;
}

std::string Settings::Print() const {
    std::string text;
    for (const auto& entry : mEntries) {
        if (entry.key.secret) {
            text += entry.key.name + " = (secret, " + (entry.origin == Origin::Default ? "default" : "set") + ")\n";
        } else {
            const std::string shown = entry.value.empty() ? "(empty)" : entry.value;
            text += entry.key.name + " = " + shown + " (" + entry.where + ")\n";
        }
    }
    return text;
}

std::string Settings::Help() const {
    size_t width = 0;
    std::vector<Key> keys;
    // Members are left out because the line of their family, shown with "<id>" after the prefix,
    // stands for them.
    for (const auto& entry : mEntries)
        if (!entry.member) keys.push_back(entry.key);
    for (Key family : mFamilies) {
        family.name += "<id>";
        keys.push_back(std::move(family));
    }
    for (const auto& key : keys) width = std::max(width, key.name.size());
    std::string text;
    for (const auto& key : keys) {
        std::string shown = key.secret ? "secret" : "default " + (key.defaultValue.empty() ? "empty" : key.defaultValue);
        // Pads each name to the longest plus two blanks: with a width of 8, a name of 5 letters
        // gets 5 blanks, so the help texts line up.
        text += "  " + key.name + std::string(width - key.name.size() + 2, ' ') + key.help + " (" + shown + ")\n";
    }
    return text;
}

const Settings::Entry* Settings::Find(std::string_view name) const {
    for (const auto& entry : mEntries)
        if (entry.key.name == name) return &entry;
    return nullptr;
}

const Settings::Key* Settings::FamilyOf(std::string_view name) const {
    for (const auto& family : mFamilies) {
        // The bare prefix is not a member: with a family "peer.", the name "peer." is passed over
        // while "peer.a" fits. Where prefixes overlap, the family earliest in the list wins.
        if (name.size() <= family.name.size() || !name.starts_with(family.name)) continue;
        const std::string_view rest = name.substr(family.name.size());
        const bool plain = std::all_of(rest.begin(), rest.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("_-./~:").find(c) != std::string_view::npos;
        });
        if (plain) return &family;
    }
    return nullptr;
}

Settings::Entry* Settings::Find(std::string_view name) {
    // Casting const away is sound because this overload is called on a non-const Settings, so the
    // entry itself is not const.
    return const_cast<Entry*>(static_cast<const Settings*>(this)->Find(name));
}

}  // namespace engine
