#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ConfigXml.h"

class ItemInfo;

/// Reads the fields of one table row from the child elements of the entered row. Rewinding tables search
/// every field from the row's first child again, so their elements may stand in any order; the others
/// search forward from the last element found, so a field standing before it is never seen. A missing
/// element leaves its field as it was; a present but empty one gives the getter's default.
class ItemRowReader {
public:
    ItemRowReader(ConfigXml& xml, bool rewind) : mXml(xml), mRewind(rewind) {}

    /// Find the element; on success read(ConfigXml&) reads the current element, then the search rewinds.
    template <typename F>
    bool Read(std::string_view element, F&& read) {
        if (!mXml.FindNode(element)) return false;
        read(mXml);
        if (mRewind) mXml.ResetCurPos();
        return true;
    }
    bool Text(std::string_view element, std::string& out);
    bool UInt(std::string_view element, uint32_t& out, uint32_t emptyValue = 0);
    bool Int(std::string_view element, int32_t& out, int32_t emptyValue = 0);
    bool Float(std::string_view element, float& out, float emptyValue = 0.0f);
    bool Bool(std::string_view element, bool& out, bool emptyValue = false);
    /// One attribute of the element.
    template <typename T>
    bool Attr(std::string_view element, std::string_view attr, T& out) {
        return Read(element, [&](ConfigXml& x) { Attrib(x, attr, out); });
    }
    /// The attributes "init" and "inc" of the element.
    template <typename A, typename B>
    bool Pair(std::string_view element, A& init, B& inc) {
        return Read(element, [&](ConfigXml& x) {
            Attrib(x, "init", init);
            Attrib(x, "inc", inc);
        });
    }
    /// Name, Desc, MaxCount and Icon; the name and description as their texts when lookUp is set.
    void Common(ItemInfo& info, bool lookUp);

    /// An attribute of the row element itself.
    uint32_t RowUInt(std::string_view attr) const { return mXml.GetParentAttrib_UInt(attr); }

    static void Attrib(const ConfigXml& x, std::string_view attr, uint32_t& out) { out = x.GetAttrib_UInt(attr); }
    static void Attrib(const ConfigXml& x, std::string_view attr, int32_t& out) { out = x.GetAttrib_Int(attr); }
    static void Attrib(const ConfigXml& x, std::string_view attr, float& out) { out = x.GetAttrib_Float(attr); }
    static void Attrib(const ConfigXml& x, std::string_view attr, std::string& out) { out = x.GetAttrib_String(attr); }

private:
    ConfigXml& mXml;
    bool mRewind;
};
