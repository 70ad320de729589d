/*
 * Keeps component classes findable by name and by C++ type, and turns text into typed values for
 * their fields. Setting a field from text finds its description along the chain of base classes,
 * parses the text by the field's kind, and passes the value to the stored setter. Bases are kept
 * as names and looked up only when fields are searched, so a derived class may be registered
 * before its base.
 */
#include "engine/resources/ComponentRegistry.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<int64_t> ParseInt(std::string_view s) {
    s = Trim(s);
    // std::from_chars accepts a minus sign but no leading plus, so the plus is taken off by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12px" stops at the p and fails. A number too large for 64
    // bits fails through the error code.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Numbers separated by spaces or commas.
std::optional<std::vector<float>> ParseFloats(std::string_view s) {
    std::vector<float> out;
    size_t i = 0;
    // A run of separators counts as one, so "1, 2,,3" gives 1, 2, 3. Blank text gives an empty
    // list rather than a failure, which is why callers check the count.
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == ',' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != ',' && s[j] != '\t') ++j;
        auto f = ParseFloat(s.substr(i, j - i));
        // One bad token voids the whole list, so no partly read vector gets out.
        if (!f) return std::nullopt;
        out.push_back(*f);
        i = j;
    }
    return out;
}

std::optional<Color> ParseColor(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '#') {
        std::string_view hex = s.substr(1);
        // Checking the length first keeps the value within 32 bits and tells the two forms apart.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t v = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits carry no alpha, so they move up one byte and full alpha fills the gap:
        // "#FF8000" becomes FF8000FF, that is 255, 128, 0, 255.
        if (hex.size() == 6) v = (v << 8) | 0xFFu;
        return Color::FromBytes(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
    }
    auto f = ParseFloats(s);
    if (!f || (f->size() != 3 && f->size() != 4)) return std::nullopt;
    return Color((*f)[0], (*f)[1], (*f)[2], f->size() == 4 ? (*f)[3] : 1.0f);
}

// Blank text is an empty list, but empty entries between or after separators are kept: "a;;b"
// gives "a", "", "b" and "a;" gives "a", "". Positions in the text therefore stay positions in the
// list.
std::vector<std::string> SplitList(std::string_view s) {
    std::vector<std::string> out;
    if (Trim(s).empty()) return out;
    size_t start = 0;
    while (true) {
        size_t semi = s.find(';', start);
        out.emplace_back(Trim(s.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start)));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    return out;
}

}  // namespace

std::optional<FieldValue> FieldInfo::Parse(std::string_view text, std::string* error) const {
    // Builds the message only if the caller wants it, and returns the empty result so each case
    // can fail in one statement.
    auto fail = [&](const char* what) -> std::optional<FieldValue> {
        if (error) *error = "field '" + name + "': " + what + " expected, got \"" + std::string(text) + "\"";
        return std::nullopt;
    };
    switch (kind) {
        case FieldKind::Bool: {
            std::string_view t = Trim(text);
            if (t == "true" || t == "True" || t == "1") return FieldValue(true);
            if (t == "false" || t == "False" || t == "0") return FieldValue(false);
            return fail("a bool");
        }
        case FieldKind::Int:
            if (auto v = ParseInt(text)) return FieldValue(*v);
            return fail("a whole number");
        case FieldKind::Enum: {
            // The number is tried first and is accepted even if no listed name has that value.
            // Names must match exactly, case included, after trimming.
            if (auto v = ParseInt(text)) return FieldValue(*v);
            std::string_view t = Trim(text);
            for (const auto& [n, v] : enumNames)
                if (n == t) return FieldValue(v);
            return fail("an enum name or number");
        }
        case FieldKind::Float:
            if (auto v = ParseFloat(text)) return FieldValue(*v);
            return fail("a number");
        case FieldKind::String:
            // Strings are taken as written, with surrounding spaces kept, unlike the other kinds.
            return FieldValue(std::string(text));
        case FieldKind::Vector2: {
            auto f = ParseFloats(text);
            if (f && f->size() == 2) return FieldValue(Vector2((*f)[0], (*f)[1]));
            return fail("two numbers");
        }
        case FieldKind::Vector3: {
            auto f = ParseFloats(text);
            if (f && f->size() == 3) return FieldValue(Vector3((*f)[0], (*f)[1], (*f)[2]));
            return fail("three numbers");
        }
        case FieldKind::Vector4: {
            auto f = ParseFloats(text);
            if (f && f->size() == 4) return FieldValue(Vector4((*f)[0], (*f)[1], (*f)[2], (*f)[3]));
            return fail("four numbers");
        }
        case FieldKind::Color:
            if (auto c = ParseColor(text)) return FieldValue(*c);
            return fail("a colour");
        case FieldKind::StringList:
            return FieldValue(SplitList(text));
        // Text alone cannot name a live object, so references are refused here and must be
        // resolved by whoever builds the tree.
        case FieldKind::Object:
        case FieldKind::Component:
        case FieldKind::ObjectList:
            return fail("a resolved reference");
    }
    return std::nullopt;
}

// The walk goes from this class towards its bases and stops at the first match, so a derived field
// hides a base field of the same name. A base that is not registered ends the walk. The pointer
// refers into the type's field list and does not survive the class being described again.
const FieldInfo* ComponentType::FindField(std::string_view name) const {
    // Remembers visited types so that base names forming a loop end the walk instead of repeating
    // forever.
    std::set<const ComponentType*> seen;
    for (const ComponentType* t = this; t && seen.insert(t).second;
         t = t->mBase.empty() ? nullptr : ComponentRegistry::Instance().Find(t->mBase)) {
        for (const auto& f : t->mFields)
            if (f.name == name) return &f;
    }
    return nullptr;
}

std::vector<const FieldInfo*> ComponentType::Fields() const {
    std::vector<const ComponentType*> chain;
    std::set<const ComponentType*> seen;
    for (const ComponentType* t = this; t && seen.insert(t).second;
         t = t->mBase.empty() ? nullptr : ComponentRegistry::Instance().Find(t->mBase))
        chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->mFields) {
            // A redefined field replaces the inherited one and moves to the derived class's place:
            // base fields a, b with a derived a give b, then the derived a. This matches what
            // FindField would return.
            std::erase_if(out, [&](const FieldInfo* o) { return o->name == f.name; });
            out.push_back(&f);
        }
    return out;
}

// The component must really be of this class or derived from it, because the stored setters cast
// without checking. On an unknown field or bad text it is left untouched.
bool ComponentType::SetFieldText(Component* component, std::string_view field, std::string_view text, std::string* error) const {
    const FieldInfo* f = FindField(field);
    if (!f) {
        if (error) *error = "unknown field '" + std::string(field) + "' of " + mName;
        return false;
    }
    auto value = f->Parse(text, error);
    if (!value) return false;
    f->set(component, *value);
    return true;
}

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so it is ready for registrations that run during static initialisation,
    // whatever order the source files come in.
    static ComponentRegistry registry;
    return registry;
}

// Returns the record that Register goes on to fill with its factory and fields, or null if the
// name belongs to another class.
ComponentType* ComponentRegistry::Prepare(const std::string& name, std::type_index type) {
    auto it = mTypes.find(name);
    if (it != mTypes.end()) {
        if (it->second->mType != type) {
            Log::Error("component type name '" + name + "' is registered for another class");
            return nullptr;
        }
        // Describing a class again empties the same record instead of making a new one, so
        // pointers to the type held elsewhere stay valid while old fields do not linger.
        it->second->mFields.clear();
        it->second->mBase.clear();
        return it->second.get();
    }
    auto owned = std::make_unique<ComponentType>();
    owned->mName = name;
    owned->mType = type;
    ComponentType* raw = owned.get();
    mTypes.emplace(name, std::move(owned));
    // An existing entry is not overwritten, so a class registered under two names is reported by
    // TypeOf under the first.
    mByType.emplace(type, raw);
    return raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = mTypes.find(name);
    return it == mTypes.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::TypeOf(const Component* component) const {
    if (!component) return nullptr;
    // typeid on the dereferenced object gives its dynamic class, so an unregistered subclass finds
    // nothing rather than its registered base.
    auto it = mByType.find(std::type_index(typeid(*component)));
    return it == mByType.end() ? nullptr : it->second;
}

Component* ComponentRegistry::Add(GameObject* object, std::string_view typeName) const {
    const ComponentType* type = Find(typeName);
    if (!type) {
        Log::Error("unknown component type: " + std::string(typeName));
        return nullptr;
    }
    // An unknown name is logged above, whereas a null object just yields null without a message.
    return object ? type->AddTo(object) : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : mTypes) out.push_back(name);
    return out;
}

}  // namespace engine
