/*
 * Turns table text into a flat list of attribute maps, in the order the tags are met, and answers
 * typed lookups by entry index. One character scan finds the tag boundaries and hands results to
 * callbacks: ParseText stores regions through ParseAttr, while Parse_ only counts tags. Nesting
 * and tag names are not kept. Entries are appended and not cleared, so a second parse on the same
 * object continues the numbering of the first. The getters go through Find, which gives null for a
 * bad index as well as for a missing attribute, and then fall back on the caller's default.
 */
#include "foundation/SimpleXml.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/ConvertHelper.h"

using KivoUtility::ConvertHelper;

namespace {

constexpr std::string_view kCData = "<![CDATA[";
constexpr size_t kNone = std::string_view::npos;

// Past the end this gives '~', which equals none of the markup characters, so the lookahead needs
// no bounds checks of its own.
char CharAt(std::string_view text, size_t i) { return i < text.size() ? text[i] : '~'; }

// The strict comparison asks for at least one character after the nine of the marker, so a text
// that ends right at "<![CDATA[" does not match.
bool CDataAt(std::string_view text, size_t i) { return i + kCData.size() < text.size() && text.substr(i, kCData.size()) == kCData; }

/// The shared scan of the table text: declarations, comments and CDATA are passed over; each tag reports its name
/// (onTag) and, for a name followed by a blank, its attribute region (onRegion).
template <typename OnTag, typename OnRegion>
void ScanTags(const SimpleXml& x, std::string_view text, OnTag onTag, OnRegion onRegion) {
    // The declaration, comment and CDATA states are tested before the tag states, so inTag and
    // inName keep their values across them and an interrupted tag resumes where it was.
    bool inDeclaration = false, inComment = false, inCData = false, inTag = false, inName = false;
    size_t regionStart = kNone;
    size_t regionEnd = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        char next = CharAt(text, i + 1);
        char prev = i == 0 ? '~' : text[i - 1];
        if (inDeclaration) {
            if (c == x.QMARK && next == x.GT) {
                inDeclaration = false;
                ++i;
            }
        } else if (c == x.LT && next == x.QMARK) {
            inDeclaration = true;
            ++i;
        } else if (inComment) {
            if (prev == x.DASH && c == x.DASH && next == x.GT) {
                inComment = false;
                ++i;
            }
        } else if (c == x.LT && next == x.EXCLAMATION) {
            if (CDataAt(text, i)) {
                // CDATA may also open inside an attribute value, where a ">" within it must not
                // end the tag. The region is cut from the original text, so the markers stay in it
                // for ParseAttr to unpack.
                inCData = true;
                i += kCData.size() - 1;
            } else {
                inComment = true;
            }
        } else if (inCData) {
            if (c == x.SQR && next == x.SQR && CharAt(text, i + 2) == x.GT) {
                inCData = false;
                i += 2;
            }
        } else if (!inTag) {
            if (c == x.LT) {
                inTag = true;
                inName = true;
            }
        } else if (inName) {
            if (c == x.SPACE) {
                inName = false;
                regionStart = kNone;
                onTag();
            } else if (c == x.GT) {
                inTag = false;
                // Closing tags and tags without attributes end here and report no region, so <a
                // x="1"></a> counts as two tags but makes one entry.
                onTag();
            }
        } else if (c == x.GT || (c == x.SLASH && next == x.GT)) {
            // A name followed by a blank and nothing more, as in <a >, still reports an empty
            // region and so takes an entry index.
            onRegion(regionStart != kNone ? text.substr(regionStart, regionEnd - regionStart + 1) : std::string_view());
            inTag = false;
            if (c == x.SLASH) ++i;
        } else {
            if (regionStart == kNone) regionStart = i;
            regionEnd = i;
        }
    }
}

}  // namespace

bool SimpleXml::Parse(std::string_view filePath, bool) {
    std::optional<std::string> text = engine::ResourcePath::ReadText(filePath);
    if (!text) return false;
    return ParseText(*text);
}

bool SimpleXml::ParseText(std::string_view text) {
    ScanTags(*this, text, [] {}, [this](std::string_view region) { ParseAttr(region); });
    // Malformed text is not reported through the result: a tag still open at the end just adds no
    // entry.
    return true;
}

bool SimpleXml::Parse_(std::string_view filePath, bool) {
    std::optional<std::string> text = engine::ResourcePath::ReadText(filePath);
    if (!text) return false;
    int32_t count = 0;
    ScanTags(*this, *text, [&count] { ++count; }, [](std::string_view) {});
    engine::Log::Debug("node cnt:" + std::to_string(count));
    return true;
}

void SimpleXml::ParseAttr(std::string_view content) {
    // Nothing else is added to the list during this call, so the reference stays valid throughout
    // the scan.
    Entry& entry = m_ListData.emplace_back();
    bool readingValue = false, quoted = false, inCData = false;
    std::string name;
    size_t start = kNone;
    size_t end = 0;
    // Both ends are inclusive. An unset start (a="") or an end before the start (an empty CDATA
    // section) gives the empty text.
    auto range = [&]() -> std::string {
        if (start == kNone || end < start) return {};
        return std::string(content.substr(start, end - start + 1));
    };
    for (size_t i = 0; i < content.size(); ++i) {
        char c = content[i];
        char next = CharAt(content, i + 1);
        if (!readingValue) {
            if (c == SPACE) continue;
            if (c == EQUALS) {
                // Blanks moved neither start nor end, so id = "k" and id="k" both give the name
                // id.
                name = range();
                readingValue = true;
                start = kNone;
                continue;
            }
            if (start == kNone) start = i;
            end = i;
        }
        if (c == QUOTE && !quoted) {
            quoted = true;
        } else if (!quoted) {
            // Text between "=" and the opening quote is ignored.
        } else if (!inCData && c == QUOTE) {
            // A repeated attribute keeps its first value, as a repeated id keeps its first text.
            entry.emplace(name, range());
            readingValue = quoted = inCData = false;
            start = kNone;
        } else if (start == kNone && c == LT && next == EXCLAMATION) {
            if (CDataAt(content, i)) {
                inCData = true;
                start = i + kCData.size();
                // Placing the end one before the start makes an empty section read as "": with the
                // marker at 0, start is 9 and end is 8. Until the section closes, a quote is
                // ordinary content.
                end = start - 1;
                i += kCData.size() - 1;
            }
        } else if (inCData && c == SQR && next == SQR && CharAt(content, i + 2) == GT) {
            // The range stays on the section's content, so "]]>" is left out when the closing
            // quote follows directly.
            inCData = false;
            i += 2;
        } else {
            if (start == kNone) start = i;
            end = i;
        }
    }
}

const SimpleXml::Entry* SimpleXml::At(int32_t nodeIdx) const {
    if (nodeIdx < 0 || nodeIdx >= GetNodeCount()) return nullptr;
    return &m_ListData[nodeIdx];
}

const std::string* SimpleXml::Find(int32_t nodeIdx, std::string_view attrName) const {
    const Entry* entry = At(nodeIdx);
    if (!entry) return nullptr;
    auto it = entry->find(attrName);
    // The pointer refers to the text inside the entry, so the getters copy or convert it before
    // returning.
    return it == entry->end() ? nullptr : &it->second;
}

std::string SimpleXml::GetAttrib_String(int32_t nodeIdx, std::string_view attrName, std::string_view defaultValue) const {
    const std::string* value = Find(nodeIdx, attrName);
    // A present but empty attribute gives "", not the default.
    return value ? *value : std::string(defaultValue);
}

int32_t SimpleXml::GetAttrib_Int(int32_t nodeIdx, std::string_view attrName, int32_t defaultValue) const {
    const std::string* value = Find(nodeIdx, attrName);
    return value ? ConvertHelper::StringToInt(*value, defaultValue) : defaultValue;
}

uint32_t SimpleXml::GetAttrib_UInt(int32_t nodeIdx, std::string_view attrName, uint32_t defaultValue) const {
    const std::string* value = Find(nodeIdx, attrName);
    return value ? ConvertHelper::StringToUInt(*value, defaultValue) : defaultValue;
}

float SimpleXml::GetAttrib_Float(int32_t nodeIdx, std::string_view attrName, float defaultValue) const {
    const std::string* value = Find(nodeIdx, attrName);
    return value ? ConvertHelper::StringToFloat(*value, defaultValue) : defaultValue;
}

std::optional<std::vector<int32_t>> SimpleXml::GetAttrib_IntArray(int32_t nodeIdx, std::string_view attrName,
                                                                  int32_t defaultValue, char separator) const {
    // A missing attribute is read as "", so the converter treats it exactly like an empty one.
    return ConvertHelper::StringToIntArray(GetAttrib_String(nodeIdx, attrName, ""), defaultValue, separator);
}

std::optional<std::vector<float>> SimpleXml::GetAttrib_FloatArray(int32_t nodeIdx, std::string_view attrName,
                                                                  float defaultValue, char separator) const {
    return ConvertHelper::StringToFloatArray(GetAttrib_String(nodeIdx, attrName, ""), defaultValue, separator);
}
