/*
 * Holds an image's pixels and tracks what changed, so that a device can take the whole, a band of
 * rows or single blocks. After KeepOnDeviceOnly, OnUploaded drops the pixels, and EnsurePixels
 * makes them again when they are read. While they are gone, ChangeBlock and SetHeightKeepingRows
 * queue their changes; the other pixel writes go through PixelsToChange, which restores the pixels
 * and ends that state. The row band, the queue and the cached opacity each remember a version and
 * count only while it matches.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include <stb_image.h>

namespace engine {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Texture::Texture(int32_t width, int32_t height, std::string name, Format format)
    : GpuResource(Kind::Texture), mName(std::move(name)), mFormat(format) { Resize(width, height); }

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    int w = 0, h = 0, n = 0;
    // The flip puts row 0 at the bottom, as this class keeps its rows; the 4 passed below asks for
    // RGBA whatever the file holds.
    stbi_set_flip_vertically_on_load(1);
    uint8_t* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) return nullptr;
    auto tex = std::make_shared<Texture>(w, h, file.stem().string());
    std::copy(data, data + static_cast<size_t>(w) * h * 4, tex->PixelsToChange().begin());
    stbi_image_free(data);
    return tex;
}

std::vector<uint8_t>& Texture::EnsurePixels() const {
    if (mPixelsGone) {
        // The buffer is cleared at the present size first, so the source need only write what is
        // not clear.
        mPixels.assign(static_cast<size_t>(mWidth) * mHeight * BytesPerPixel(), 0);
        mRemake(mPixels);
        mPixelsGone = false;
        // The remade pixels hold every change; the device takes them by rows or whole.
        mChanges.clear();
        mChanges.shrink_to_fit();
    }
    return mPixels;
}

std::vector<uint8_t>& Texture::PixelsToChange() {
    if (mRemake) {
        // The pixels must be made before the source is dropped, as nothing else could make them
        // afterwards.
        EnsurePixels();
        mRemake = nullptr;
    }
    return mPixels;
}

std::vector<uint8_t>& Texture::MutablePixels() {
    MarkChanged();
    return PixelsToChange();
}

void Texture::KeepOnDeviceOnly(PixelSource remake) { mRemake = std::move(remake); }

void Texture::OnUploaded() const {
    if (!mRemake || IsRenderTarget()) return;
    Opaque();  // worked out while the pixels (or the changes) are here
    mChanges.clear();
    mChanges.shrink_to_fit();
    // Changes queued from here on build on this version, which ChangesSince checks against the
    // device's.
    mChangesBase = Version();
    if (mPixelsGone) return;
    mPixels.clear();
    mPixels.shrink_to_fit();
    mPixelsGone = true;
}

// Reading a texture kept on the device only brings its pixels back, and they stay until the next
// OnUploaded.
Color Texture::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return Color::Clear();
    EnsurePixels();
    if (mFormat == Format::Alpha8) return Color::FromBytes(255, 255, 255, mPixels[static_cast<size_t>(y) * mWidth + x]);
    const uint8_t* p = &mPixels[(static_cast<size_t>(y) * mWidth + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int32_t x, int32_t y, Color c) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    PixelsToChange();
    if (mFormat == Format::Alpha8) {
        mPixels[static_cast<size_t>(y) * mWidth + x] = ToByte(c.a);
        return;
    }
    uint8_t* p = &mPixels[(static_cast<size_t>(y) * mWidth + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::vector<uint8_t>& Texture::MutableRows(int32_t first, int32_t count) {
    NoteRowsChanged(first, count);
    return PixelsToChange();
}

// The stride depends on where the block lives: a block 16 wide has stride 16 when kept apart, but
// the texture's width when written in place. Callers must step rows by the returned value.
Texture::Block Texture::ChangeBlock(int32_t x, int32_t y, int32_t w, int32_t h) {
    NoteRowsChanged(y, h);
    const int32_t bpp = BytesPerPixel();
    if (mPixelsGone) {
        Change& c = mChanges.emplace_back();
        c.x = x;
        c.y = y;
        c.width = w;
        c.height = h;
        c.pixels.assign(static_cast<size_t>(w) * h * bpp, 0);
        return {c.pixels.data(), w};
    }
    return {mPixels.data() + (static_cast<size_t>(y) * mWidth + x) * bpp, mWidth};
}

const std::vector<Texture::Change>* Texture::ChangesSince(uint32_t version) const {
    return mPixelsGone && version == mChangesBase ? &mChanges : nullptr;
}

// Changes that follow each other with no other change between widen one band: rows 0 to 10 and
// then 20 to 30 give 0 to 30. After any other version bump the band starts anew.
void Texture::NoteRowsChanged(int32_t first, int32_t count) {
    int32_t end = std::clamp(first + std::max(count, 0), 0, mHeight);
    first = std::clamp(first, 0, mHeight);
    if (mBandTip != Version()) {
        mBandBase = Version();
        mBandFirst = first;
        mBandEnd = end;
    } else {
        mBandFirst = std::min(mBandFirst, first);
        mBandEnd = std::max(mBandEnd, end);
    }
    MarkChanged();
    mBandTip = Version();
}

bool Texture::Opaque() const {
    if (mOpaqueVersion == Version()) return mOpaque;
    if (mPixelsGone && mOpaqueVersion == mChangesBase) {
        // Opaque before the changes stays so through opaque blocks; rows added are clear.
        bool opaque = mOpaque;
        for (const Change& c : mChanges) {
            // A change of height carries no pixels and adds clear rows, so it ends opacity.
            opaque = opaque && !c.pixels.empty();
            for (size_t i = 3; opaque && mFormat == Format::Rgba8 && i < c.pixels.size(); i += 4) opaque = c.pixels[i] == 255;
        }
        mOpaque = opaque;
        mOpaqueVersion = Version();
        return mOpaque;
    }
    mOpaqueVersion = Version();
    // Render targets and alpha-only textures count as not opaque without their pixels being made
    // or scanned.
    mOpaque = !IsRenderTarget() && mFormat == Format::Rgba8;
    if (mOpaque) EnsurePixels();
    for (size_t i = 3; mOpaque && i < mPixels.size(); i += 4) mOpaque = mPixels[i] == 255;
    return mOpaque;
}

Texture::RowBand Texture::ChangedRowsSince(uint32_t version) const {
    // With a band from version 5 to 8, a device at 6 gets the whole band, perhaps more than it
    // lacks; one at 4 gets all rows.
    if (mBandTip == Version() && version >= mBandBase && version <= mBandTip) return {mBandFirst, mBandEnd};
    return {0, mHeight};
}

void Texture::SetHeightKeepingRows(int32_t height) {
    if (mPixelsGone) {
        Change& c = mChanges.emplace_back();
        // The old height is noted before mHeight changes, as it marks where the added rows begin.
        c.y = mHeight;
        c.width = mWidth;
        mHeight = std::max(height, 1);
        c.height = mHeight;
        MarkChanged();
        return;
    }
    // Kept on the device only, it stays so: its source makes the pixels at the new height.
    EnsurePixels();
    mHeight = std::max(height, 1);
    // The width is unchanged and row 0 comes first, so kept rows stay at their offsets and the new
    // bytes are the top rows.
    mPixels.resize(static_cast<size_t>(mWidth) * mHeight * BytesPerPixel(), 0);
    mPixels.shrink_to_fit();
    MarkChanged();
}

void Texture::GrowToHoldRows(int32_t rows, int32_t step, int32_t maxRows) {
    if (rows <= mHeight) return;
    int32_t height = mHeight;
    while (height < rows) height += std::max(step, 1);
    // From 256 rows, asking for 600 in steps of 256 gives 768, then cut to maxRows.
    SetHeightKeepingRows(std::min(height, maxRows));
}

// This also drops the source given to KeepOnDeviceOnly, so the texture holds its pixels again
// until that is called anew. Sizes below 1 become 1.
void Texture::Resize(int32_t width, int32_t height) {
    mRemake = nullptr;
    mPixelsGone = false;
    mChanges.clear();
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
    mPixels.assign(static_cast<size_t>(mWidth) * mHeight * BytesPerPixel(), 0);
    MarkChanged();
}

}  // namespace engine
