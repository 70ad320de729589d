/*
 * Checks the text pipeline from bytes to positioned glyphs: UTF-8 decoding, rich text tags, font
 * measuring, line breaking, cutting, alignment and preferred sizes. Expected widths and heights
 * are mostly built from the default font's own measurements rather than fixed pixel numbers, so
 * they follow the font in use. Box supplies the settings, a TextLayout is built from them, and
 * LineTexts turns its lines back into strings for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

constexpr int32_t kSize = 20;

// Measures at kSize, the size Box also sets, so sums of these advances compare directly with
// layout widths.
float Adv(char32_t c, FontStyle style = FontStyle::Normal) { return Font::Default().Advance(c, kSize, style); }

// Rebuilds each line from its glyph range, first up to first + count. A line with count 0 gives
// "", and characters dropped at a break are absent from the result.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.Lines()) {
        std::u32string s;
        for (size_t k = line.first; k < line.first + line.count; ++k) s.push_back(layout.Glyphs()[k].codepoint);
        out.push_back(Utf8::Encode(s));
    }
    return out;
}

TextSettings Box(float w, float h) {
    TextSettings s;
    s.fontSize = kSize;
    s.rect = Rect(0, 0, w, h);
    return s;
}

}  // namespace

TEST(TextLayoutTest, FontOpensAndMeasures) {
    ASSERT_TRUE(Font::Default().IsOpen());
    FontMetrics m = Font::Default().Metrics(kSize);
    EXPECT_GT(m.ascent, 0.0f);
    EXPECT_GT(m.descent, 0.0f);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1.0f);
    // Advances grow with the size and bold is never narrower; CJK is about a full em.
    EXPECT_GT(Font::Default().Advance(U'W', 40), Adv(U'W'));
    EXPECT_GE(Adv(U'a', FontStyle::Bold), Adv(U'a'));
    EXPECT_NEAR(Adv(U'你'), static_cast<float>(kSize), 2.0f);
    EXPECT_GT(Adv(U'.'), 0.0f);
}

TEST(TextLayoutTest, Utf8RoundTripsAndReplacesMalformedBytes) {
    std::string text = "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80";  // a é 你 😀
    EXPECT_EQ(Utf8::Decode(text), U"aé你😀");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_EQ(Utf8::Length(text), 4u);
    EXPECT_EQ(Utf8::Decode("x\xFFy"), U"x\uFFFDy");
    // Two bytes of a three-byte sequence yield one replacement each, not one for the pair.
    EXPECT_EQ(Utf8::Decode("\xE4\xBD"), U"\uFFFD\uFFFD");  // cut short
}

TEST(TextLayoutTest, RichTextTagsStyleAndBadTagsStayText) {
    Color base(1, 1, 1, 0.5f);
    auto chars = RichText::Parse("a<color=#ff0000>b<size=30>c</size></color><b>d</b>", kSize, FontStyle::Normal, base, true);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0, 0.5f));  // the base alpha fades tagged colours too
    EXPECT_EQ(chars[2].size, 30);
    EXPECT_EQ(chars[3].size, kSize);
    EXPECT_EQ(chars[3].style, FontStyle::Bold);
    EXPECT_EQ(chars[3].color, base);
    EXPECT_EQ(RichText::Strip("<color=#00ff00cc>x</color>"), "x");
    // A named colour, a closing tag with no opener, a size that is no number, a tag without its
    // bracket and an unknown tag come back character for character.
    for (const char* text : {"<color=red>x", "</b>x", "<size=big>x", "a<b", "<u>x</u>"})
        EXPECT_EQ(RichText::Strip(text), text) << text;
    // With tags switched off the markup counts as text: 3 + 1 + 4 = 8 characters.
    EXPECT_EQ(RichText::Parse("<b>x</b>", kSize, FontStyle::Normal, base, false).size(), 8u);
}

TEST(TextLayoutTest, BreaksLines) {
    float a = Adv(U'a'), cjk = Adv(U'你');
    // Widths are multiples of measured advances. At 2.5 CJK characters, "你好" would fit, but the
    // comma would then start the next line, so 好 moves down with it and the result is "你", "好，",
    // "世界".
    struct Case {
        const char* name;
        std::string text;
        float width;
        HorizontalWrapMode mode;
        std::vector<std::string> lines;
    } cases[] = {
        {"word wrap at a space", "aaa aaa", a * 5, HorizontalWrapMode::Wrap, {"aaa", "aaa"}},
        {"spaces at the break vanish", "aaa   aaa", a * 4.5f, HorizontalWrapMode::Wrap, {"aaa", "aaa"}},
        {"a long word breaks anywhere", "aaaaaaaa", a * 3.5f, HorizontalWrapMode::Wrap, {"aaa", "aaa", "aa"}},
        {"explicit breaks", "a\n\naa", 1000, HorizontalWrapMode::Wrap, {"a", "", "aa"}},
        {"CJK breaks between characters", "你好世界", cjk * 2.5f, HorizontalWrapMode::Wrap, {"你好", "世界"}},
        {"no closing punctuation at a line start", "你好，世界", cjk * 2.5f, HorizontalWrapMode::Wrap, {"你", "好，", "世界"}},
        {"latin next to CJK", "ok你好", a * 2 + cjk * 1.5f, HorizontalWrapMode::Wrap, {"ok你", "好"}},
        {"overflow keeps one line", "aaa aaa", a * 2, HorizontalWrapMode::Overflow, {"aaa aaa"}},
        {"a narrow rect still shows every character", "aaa", 1, HorizontalWrapMode::Wrap, {"a", "a", "a"}},
    };
    for (const Case& c : cases) {
        // The height of 1000 keeps vertical truncation out of these cases, so only the width and
        // wrap mode decide the lines.
        TextSettings s = Box(c.width, 1000);
        s.horizontalOverflow = c.mode;
        EXPECT_EQ(LineTexts(TextLayout(c.text, s)), c.lines) << c.name;
    }
}

TEST(TextLayoutTest, TruncatesLinesBelowTheRect) {
    float lh = Font::Default().Metrics(kSize).lineHeight;
    // Room for 2.5 lines: two fit whole, while the third would end at 3 line heights and is
    // dropped.
    TextSettings s = Box(1000, lh * 2.5f);
    TextLayout cut("1\n2\n3", s);
    EXPECT_EQ(LineTexts(cut), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(cut.Truncated());
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout("1\n2\n3", s).Lines().size(), 3u);
    // A rect a little short of one line still shows it.
    s = Box(1000, lh * 0.5f);
    // Box returned fresh settings, so the Overflow mode set above is gone and the second line is
    // cut again.
    EXPECT_EQ(TextLayout("1\n2", s).Lines().size(), 1u);
}

TEST(TextLayoutTest, AlignsInTheRect) {
    FontMetrics m = Font::Default().Metrics(kSize);
    float w = Adv(U'a') * 2;
    const Rect rect(100, 50, 200, 120);
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextSettings s = Box(0, 0);
        s.rect = rect;
        s.alignment = static_cast<TextAnchor>(anchor);
        TextLayout layout("aa", s);
        ASSERT_EQ(layout.Lines().size(), 1u);
        const TextLine& line = layout.Lines()[0];
        // The anchor counts row by row from the top left: anchor % 3 is the column, anchor / 3 the
        // row. The rect spans x 100 to 300 and, with y pointing up, y 50 to 170. Anchor 4 is the
        // middle, so the line is centred on (200, 110).
        float x = anchor % 3 == 0 ? 100.0f : anchor % 3 == 1 ? 200.0f - w / 2 : 300.0f - w;
        float top = anchor / 3 == 0 ? 170.0f : anchor / 3 == 1 ? 110.0f + m.lineHeight / 2 : 50.0f + m.lineHeight;
        EXPECT_NEAR(line.x, x, 0.01f) << anchor;
        EXPECT_NEAR(line.baseline, top - m.ascent, 0.01f) << anchor;
        EXPECT_NEAR(layout.Glyphs()[0].pen.x, x, 0.01f) << anchor;
    }
}

TEST(TextLayoutTest, GlyphQuadsSitOnTheBaselineAndAdvance) {
    TextLayout layout("Ag a", Box(1000, 1000));
    const auto& g = layout.Glyphs();
    ASSERT_EQ(g.size(), 4u);
    float baseline = layout.Lines()[0].baseline;
    EXPECT_TRUE(g[0].HasInk());
    EXPECT_NEAR(g[0].min.y, baseline, 1.0f);        // 'A' stands on the baseline
    EXPECT_LT(g[1].min.y, baseline - 1.0f);         // 'g' hangs below it
    EXPECT_FALSE(g[2].HasInk());                    // a space has no quad
    // Each pen position is the previous one plus that glyph's advance, and the space moves the pen
    // although it has no quad.
    EXPECT_FLOAT_EQ(g[1].pen.x, g[0].pen.x + Adv(U'A'));
    EXPECT_FLOAT_EQ(g[3].pen.x, g[2].pen.x + Adv(U' '));
    EXPECT_NEAR(layout.Width(), Adv(U'A') + Adv(U'g') + Adv(U' ') + Adv(U'a'), 0.01f);
}

TEST(TextLayoutTest, PreferredSizes) {
    float lh = Font::Default().Metrics(kSize).lineHeight;
    TextSettings s = Box(Adv(U'a') * 3.5f, 0);
    // The preferred width ignores wrapping at the rect's 3.5 letters and obeys only the explicit
    // break, so the longest line is the whole "aaa aaa".
    EXPECT_NEAR(TextLayout::PreferredWidth("aaa aaa\na", s), Adv(U'a') * 6 + Adv(U' '), 0.01f);
    EXPECT_NEAR(TextLayout::PreferredHeight("aaa aaa\na", s), lh * 3, 0.01f);  // wrapped at the width, not cut
    s.lineSpacing = 1.5f;
    // Two lines at 1.5 spacing make 3 line heights, so the spacing scales the last line too.
    EXPECT_NEAR(TextLayout::PreferredHeight("a\na", s), lh * 3, 0.01f);
    // A larger tagged size makes its line taller.
    EXPECT_NEAR(TextLayout::PreferredHeight("<size=40>a</size>", Box(1000, 0)), Font::Default().Metrics(40).lineHeight, 0.01f);
    EXPECT_EQ(TextLayout::PreferredWidth("", s), 0.0f);
}
