#pragma once

#include <filesystem>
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
    const std::vector<uint8_t>& Pixels() const { return mPixels; }
    std::vector<uint8_t>& MutablePixels() { MarkChanged(); return mPixels; }
    Color GetPixel(int32_t x, int32_t y) const;
    /// Set one pixel (out of range is ignored; alpha only keeps the alpha); call MarkChanged after a batch of writes.
    void SetPixel(int32_t x, int32_t y, Color c);
    /// Change the size; the content is cleared.
    void Resize(int32_t width, int32_t height);

    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Clamp;

    /// Render textures are drawn into by cameras.
    virtual bool IsRenderTarget() const { return false; }

protected:
    std::string mName;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    Format mFormat = Format::Rgba8;
    std::vector<uint8_t> mPixels;
};

/// A texture that a camera draws into (an off-screen frame buffer with depth).
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, std::string name = "") : Texture(width, height, std::move(name)) {}
    bool IsRenderTarget() const override { return true; }
};

}  // namespace engine
