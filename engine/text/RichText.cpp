/*
 * Turns tagged text into characters that each carry their own size, style and colour. Walk does
 * the scanning for both entry points: at a '<' it asks ParseTag for a known tag, updates its
 * nesting state, and otherwise decodes one character and passes it to the callback. Parse collects
 * the styled characters, while Strip collects the source bytes they came from, so both agree on
 * what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <string>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    int32_t size = 0;
};

bool ParseHex(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    // The end check refuses text that is only partly hex: "12zz56" stops at the first z.
    if (ec != std::errc() || end != hex.data() + hex.size()) return false;
    // Six digits get an opaque alpha appended: ff8000 becomes ff8000ff, giving red 1, green about
    // 0.5, blue 0 and alpha 1.
    if (hex.size() == 6) v = (v << 8) | 0xFF;
    out = Color(static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
                static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f);
    return true;
}

// The tag between '<' and '>' (exclusive), if it is one we know.
bool ParseTag(std::string_view body, Tag& tag) {
    tag.closing = !body.empty() && body[0] == '/';
    if (tag.closing) body.remove_prefix(1);
    // "size=20" splits into "size" and "20". Without '=', find returns npos and the name is the
    // whole body.
    std::string_view name = body.substr(0, body.find('='));
    // The length test matters: without '=', substr would start past the end and throw.
    std::string_view value = name.size() < body.size() ? body.substr(name.size() + 1) : std::string_view();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "b" || name == "i") {
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        // The length comparison refuses "b=", whose value is empty although an '=' is there.
        return value.empty() && name.size() == body.size();
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        // A closing tag takes no value, so "/color=#ff0000" stays text.
        if (tag.closing) return name.size() == body.size();
        return value.size() > 1 && value[0] == '#' && ParseHex(value.substr(1), tag.color);
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return name.size() == body.size();
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
        // Refuses an empty value, "20px", "0" and "-5". There is no upper limit here.
        return ec == std::errc() && end == value.data() + value.size() && tag.size > 0;
    }
    return false;
}

FontStyle WithBold(FontStyle s, bool on) {
    // Keeps the italic half while replacing the bold half: Italic with bold on becomes
    // BoldAndItalic, and with bold off stays Italic.
    bool italic = s == FontStyle::Italic || s == FontStyle::BoldAndItalic;
    return on ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}

FontStyle WithItalic(FontStyle s, bool on) {
    bool bold = s == FontStyle::Bold || s == FontStyle::BoldAndItalic;
    return on ? (bold ? FontStyle::BoldAndItalic : FontStyle::Italic) : (bold ? FontStyle::Bold : FontStyle::Normal);
}

// Walks the text, calling onChar for visible characters and keeping the tag stacks.
template <typename F>
void Walk(std::string_view s, int32_t baseSize, FontStyle baseStyle, Color baseColor, bool tags, F&& onChar) {
    // Each kind of tag nests by itself, so "<b><i></b></i>" closes properly although it
    // interleaves. Bold and italic need only a depth: after "<b><b></b>" the text is still bold.
    // Tags left open last to the end of the text.
    std::vector<Color> colors;
    std::vector<int32_t> sizes;
    int bold = 0, italic = 0;
    bool baseBold = baseStyle == FontStyle::Bold || baseStyle == FontStyle::BoldAndItalic;
    bool baseItalic = baseStyle == FontStyle::Italic || baseStyle == FontStyle::BoldAndItalic;
    // There is no increment here: an accepted tag jumps past its '>', and Utf8::Next moves i over
    // one character.
    for (size_t i = 0; i < s.size();) {
        if (tags && s[i] == '<') {
            // The nearest '>' ends the candidate. In "a < b > c" the body is " b ", blanks
            // included, which matches no tag.
            size_t close = s.find('>', i + 1);
            Tag tag;
            if (close != std::string_view::npos && ParseTag(s.substr(i + 1, close - i - 1), tag)) {
                bool ok = true;
                switch (tag.kind) {
                    case TagKind::Color:
                        // A closing tag with nothing to close clears ok, changes no state and
                        // falls through to be shown.
                        if (!tag.closing) colors.push_back(tag.color);
                        else if ((ok = !colors.empty())) colors.pop_back();
                        break;
                    case TagKind::Size:
                        if (!tag.closing) sizes.push_back(tag.size);
                        else if ((ok = !sizes.empty())) sizes.pop_back();
                        break;
                    case TagKind::Bold:
                        if (!tag.closing) ++bold;
                        else if ((ok = bold > 0)) --bold;
                        break;
                    case TagKind::Italic:
                        if (!tag.closing) ++italic;
                        else if ((ok = italic > 0)) --italic;
                        break;
                }
                if (ok) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For a refused tag only the '<' is emitted and scanning resumes right after it, so "<<b>"
        // shows one '<' and then turns bold on.
        size_t start = i;
        StyledChar c;
        c.codepoint = Utf8::Next(s, i);
        c.size = sizes.empty() ? baseSize : sizes.back();
        // The base style is combined with the tags, so a closing tag cannot remove bold or italic
        // that the caller asked for.
        c.style = WithItalic(WithBold(baseStyle, baseBold || bold > 0), baseItalic || italic > 0);
        if (colors.empty()) {
            c.color = baseColor;
        } else {
            c.color = colors.back();
            // Only alpha combines with the base colour; red, green and blue come from the tag.
            // Alpha 0.5 on a base of 0.5 gives 0.25.
            c.color.a *= baseColor.a;
        }
        onChar(c, s.substr(start, i - start));
    }
}

}  // namespace

std::vector<StyledChar> RichText::Parse(std::string_view s, int32_t size, FontStyle style, Color color, bool tags) {
    std::vector<StyledChar> out;
    // Characters cannot outnumber bytes, so the vector does not grow while filling.
    out.reserve(s.size());
    Walk(s, size, style, color, tags, [&](const StyledChar& c, std::string_view) { out.push_back(c); });
    return out;
}

std::string RichText::Strip(std::string_view s) {
    std::string out;
    // Size, style and colour are dummies here, since only the bytes are kept.
    Walk(s, 1, FontStyle::Normal, Color::White(), true, [&](const StyledChar&, std::string_view bytes) { out.append(bytes); });
    return out;
}

}  // namespace engine
