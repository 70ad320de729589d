#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// Vertical metrics of the font at a pixel size.
struct FontMetrics {
    /// Baseline to the top of the tallest glyphs.
    float ascent = 0.0f;
    /// Baseline to the bottom of the lowest glyphs (positive).
    float descent = 0.0f;
    /// Baseline to baseline.
    float lineHeight = 0.0f;
};

/// Where a glyph's bitmap sits, in pixels at its size.
struct GlyphMetrics {
    float advance = 0.0f;
    /// Bitmap size.
    Vector2 size;
    /// Offset of the bitmap's lower-left corner from the pen on the baseline.
    Vector2 offset;
};

/// A glyph's coverage, rows top-down.
struct GlyphBitmap {
    GlyphMetrics metrics;
    int32_t width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

/// One font face opened through FreeType (by default WenQuanYi Micro Hei, Chinese and Latin).
/// Bold and italic are synthesised from the regular outlines. Without a font file, metrics fall back
/// to rough proportions of the size and glyphs have no bitmaps.
class Font {
public:
    static constexpr int32_t kMaxPixelSize = 256;
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    /// The font everything draws with.
    static Font& Default();
    explicit Font(std::filesystem::path file = kDefaultFile);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Switch to another file (forgets every cached glyph).
    void SetFile(std::filesystem::path file);
    const std::filesystem::path& File() const { return mFile; }
    /// Whether the file could be opened.
    bool IsOpen();

    FontMetrics Metrics(int32_t pixelSize);
    /// Placement and advance of a glyph (cached).
    const GlyphMetrics& Glyph(char32_t codepoint, int32_t pixelSize, FontStyle style = FontStyle::Normal);
    float Advance(char32_t codepoint, int32_t pixelSize, FontStyle style = FontStyle::Normal) {
        return Glyph(codepoint, pixelSize, style).advance;
    }
    GlyphBitmap Rasterize(char32_t codepoint, int32_t pixelSize, FontStyle style = FontStyle::Normal);

    static int32_t ClampSize(int32_t pixelSize);
    /// A cache key of a glyph at a size in a style.
    static uint64_t Key(char32_t codepoint, int32_t pixelSize, FontStyle style);

private:
    bool Open();
    bool SetSize(int32_t pixelSize);
    // Load, synthesise and render into the face's glyph slot.
    bool Load(char32_t codepoint, int32_t pixelSize, FontStyle style);
    GlyphMetrics SlotMetrics() const;

    struct Face;
    std::unique_ptr<Face> mFace;
    std::filesystem::path mFile;
    bool mTriedOpen = false;
    std::unordered_map<uint64_t, GlyphMetrics> mGlyphs;
    std::unordered_map<int32_t, FontMetrics> mMetrics;
};

}  // namespace engine
