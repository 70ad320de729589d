#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/GpuResource.h"

namespace engine {

/// An RGBA8 image in memory, rows from the bottom up (like the screen and OpenGL); or an alpha-only one,
/// white in every pixel, at a quarter of the memory (glyph coverage).
class Texture : public GpuResource {
public:
    enum class Filter { Point, Bilinear };
    enum class Wrap { Clamp, Repeat };
    enum class Format { Rgba8, Alpha8 };

    Texture(int32_t width, int32_t height, std::string name = "", Format format = Format::Rgba8);
    /// Load a PNG (or any image stb reads); nullptr when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);

    const std::string& Name() const { return mName; }
    int32_t Width() const { return mWidth; }
    int32_t Height() const { return mHeight; }
    Format PixelFormat() const { return mFormat; }
    /// Bytes per pixel: 4, or 1 for alpha only.
    int32_t BytesPerPixel() const { return mFormat == Format::Alpha8 ? 1 : 4; }
    /// Pixels as RGBA bytes (alpha bytes for alpha only), row 0 at the bottom.
    const std::vector<uint8_t>& Pixels() const { return EnsurePixels(); }
    std::vector<uint8_t>& MutablePixels();
    /// Pixels to change rows [first, first + count) of, the rest left as it is: the device then sends only
    /// the rows changed since it last took the texture.
    std::vector<uint8_t>& MutableRows(int32_t first, int32_t count);
    /// Rows [first, end) that hold every change since the given version; all rows when a change since then
    /// was not one of rows, or the version is not one this texture had.
    struct RowBand {
        int32_t first = 0;
        int32_t end = 0;
    };
    RowBand ChangedRowsSince(uint32_t version) const;
    /// Where to write a w x h block whose lower-left pixel is (x, y): the first byte of its bottom row, and
    /// the pixels from one of its rows to the next. For a texture kept on the device only this keeps it so:
    /// while its pixels are gone the block is kept apart until the device takes it (the source given to
    /// KeepOnDeviceOnly must make the block too from then on). The block must lie within the texture.
    struct Block {
        uint8_t* data = nullptr;
        int32_t stride = 0;
    };
    Block ChangeBlock(int32_t x, int32_t y, int32_t w, int32_t h);
    /// What changed while the pixels were on the device only, in order: a block of pixels, or a change of
    /// height that keeps the rows (rows added at the top are clear).
    struct Change {
        int32_t x = 0, y = 0, width = 0, height = 0;
        /// The block's pixels; empty for a change of height (from `y` rows to `height`).
        std::vector<uint8_t> pixels;
    };
    /// The changes since the given version, for a device that holds the texture as it was then; nullptr when
    /// they do not tell it all (the pixels are here, or the device's copy is not the one they started from).
    const std::vector<Change>* ChangesSince(uint32_t version) const;
    Color GetPixel(int32_t x, int32_t y) const;
    /// Set one pixel (out of range is ignored; alpha only keeps the alpha); call MarkChanged after a batch of writes.
    void SetPixel(int32_t x, int32_t y, Color c);
    /// Change the size; the content is cleared.
    void Resize(int32_t width, int32_t height);
    /// Change the height, keeping the rows both heights have (rows added at the top are clear). A texture
    /// on the device only stays so, the device keeping the rows.
    void SetHeightKeepingRows(int32_t height);
    /// Grow by steps of `step` rows, to at most `maxRows`, until it has `rows` rows, keeping those it has. By
    /// steps, not doubling: a texture grown for a few more rows would hold half of itself bare, here and on the
    /// device.
    void GrowToHoldRows(int32_t rows, int32_t step, int32_t maxRows);

    /// Whether every pixel is fully opaque (worked out once per change). Of a texture on the device only that
    /// was not opaque before its last changes, false, as finding out would make its pixels again.
    bool Opaque() const;

    /// The rows texture coordinates are given in, for a texture that grows by rows under coordinates made
    /// for its full height (atlases); 0: its own height.
    void SetUvRows(int32_t rows) { mUvRows = rows; }
    /// What a draw multiplies v by to sample these rows.
    float UvRowScale() const { return mUvRows > 0 ? static_cast<float>(mUvRows) / static_cast<float>(mHeight) : 1.0f; }

    /// For a texture that changes only by blocks and height (ChangeBlock, SetHeightKeepingRows), or not at
    /// all: its pixels go once the device holds them, and the function makes them anew (the same bytes, at the
    /// size then) should anything read them after that (a new device, a test). Any other change to the texture
    /// keeps its pixels again.
    using PixelSource = std::function<void(std::vector<uint8_t>& pixels)>;
    void KeepOnDeviceOnly(PixelSource remake);
    /// Called by the device once it holds the current pixels.
    void OnUploaded() const;
    /// Whether the pixels are held here at the moment (not only on the device).
    bool HoldsPixels() const { return !mPixelsGone; }

    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Clamp;

    /// Render textures are drawn into by cameras.
    virtual bool IsRenderTarget() const { return false; }

protected:
    std::string mName;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    Format mFormat = Format::Rgba8;
    int32_t mUvRows = 0;
    /// The pixels, made anew first if they went to the device only.
    std::vector<uint8_t>& EnsurePixels() const;
    // Whoever changes the pixels must hold them: any change ends the device-only keeping.
    std::vector<uint8_t>& PixelsToChange();
    /// Bump the version, noting rows [first, first + count) as the change.
    void NoteRowsChanged(int32_t first, int32_t count);

private:
    mutable std::vector<uint8_t> mPixels;
    PixelSource mRemake;
    mutable bool mPixelsGone = false;
    /// The changes made since the pixels went (the device held version mChangesBase then).
    mutable std::vector<Change> mChanges;
    mutable uint32_t mChangesBase = 0;
    /// The rows changed from version mBandBase to mBandTip (if that is still the current version).
    uint32_t mBandBase = 0, mBandTip = 0;
    int32_t mBandFirst = 0, mBandEnd = 0;
    /// The version Opaque last looked at, and what it found.
    mutable uint32_t mOpaqueVersion = 0;
    mutable bool mOpaque = false;
};

/// A texture that a camera draws into (an off-screen frame buffer with depth).
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, std::string name = "") : Texture(width, height, std::move(name)) {}
    bool IsRenderTarget() const override { return true; }
};

}  // namespace engine
