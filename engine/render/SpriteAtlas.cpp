/*
 * Copies generated sprites into shared texture pages the first time a name is asked for. Find,
 * PageOf and Prefetch all go through Pack, which keeps one entry per name until Clear. Large
 * pictures get a texture of their own, which EndFrame drops after a while undrawn and PageOf makes
 * again. Pages and own textures carry callbacks that repaint them from SpriteGenerator by name, so
 * a name has to keep giving the same picture.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"

namespace engine {
namespace {

// Every page starts with a block of white in its lower-left corner.
constexpr int32_t kWhiteBlock = 4;

void PaintWhiteBlock(std::vector<uint8_t>& page) {
    for (int32_t y = 0; y < kWhiteBlock; ++y)
        std::fill_n(&page[static_cast<size_t>(y) * SpriteAtlas::kPageSize * 4], kWhiteBlock * 4, uint8_t{255});
}

// Copy w x h pixels of the sprite into a block of (w + 2) x (h + 2), `stride` pixels a row, with the edge
// pixels repeated into the gutter round them, so filtering never bleeds in a neighbour; whether every pixel
// copied is opaque.
bool CopyWithGutter(const Sprite& sprite, int32_t w, int32_t h, uint8_t* block, int32_t stride) {
    const Texture& src = *sprite.texture;
    const std::vector<uint8_t>& pixels = src.Pixels();
    bool opaque = w > 0 && h > 0;
    for (int32_t y = -1; y <= h; ++y) {
        // Row -1 reads the sprite's first row and row h its last, which fills the gutter; columns
        // work the same way.
        int32_t sy = static_cast<int32_t>(sprite.rect.y) + std::clamp(y, 0, h - 1);
        for (int32_t x = -1; x <= w; ++x) {
            int32_t sx = static_cast<int32_t>(sprite.rect.x) + std::clamp(x, 0, w - 1);
            const uint8_t* s = &pixels[(static_cast<size_t>(sy) * src.Width() + sx) * 4];
            uint8_t* d = block + (static_cast<size_t>(y + 1) * stride + (x + 1)) * 4;
            std::memcpy(d, s, 4);
            // Gutter pixels repeat edge pixels, so including them cannot change the answer.
            opaque = opaque && s[3] == 255;
        }
    }
    return opaque;
}

}  // namespace

SpriteAtlas& SpriteAtlas::Instance() {
    static SpriteAtlas atlas;
    return atlas;
}

void SpriteAtlas::InstallLookup() {
    SpriteLookup::Set([](const std::string& name) { return Instance().Find(name); });
    // Marks that sprites will be drawn; until then Prefetch does nothing.
    Instance().mDrawn = true;
}

// Empty only for an empty name. The info is returned by value, so it does not depend on the
// entry's life.
std::optional<SpriteInfo> SpriteAtlas::Find(const std::string& name) {
    const Entry* e = Pack(name);
    if (!e) return std::nullopt;
    return e->info;
}

const Texture* SpriteAtlas::PageOf(const std::string& name) {
    Entry* e = Pack(name);
    if (!e) return nullptr;
    if (!e->alone) return mPages[e->page].texture.get();
    // EndFrame has dropped the texture, so it is made again at the size stored in the entry, which
    // keeps the entry's uv right. The opacity is already in the info, so the new answer is
    // ignored.
    if (!e->own) {
        bool opaque = false;
        e->own = OwnTexture(name, *SpriteGenerator::Make(name), static_cast<int32_t>(e->info.size.x), static_cast<int32_t>(e->info.size.y), opaque);
    }
    e->lastDrawn = mFrame;
    e->awaitingDraw = false;
    return e->own.get();
}

void SpriteAtlas::Prefetch(const std::string& name) {
    if (!mDrawn) return;  // headless: nothing will draw it
    // Has to be asked before Pack, which adds the entry. Only a newly packed picture is marked as
    // waiting, so prefetching again does not hold an old texture in memory.
    const bool known = mEntries.contains(name);
    if (Entry* e = Pack(name); e && e->alone && !known) e->awaitingDraw = true;
}

std::optional<Vector2> SpriteAtlas::WhiteUv(const Texture* page) const {
    for (const Page& p : mPages)
        if (p.texture.get() == page) {
            // Pixel 2 of the 4-pixel block: the sample point has white on all sides, so filtering
            // picks up no neighbour.
            float centre = static_cast<float>(kWhiteBlock / 2) / static_cast<float>(kPageSize);
            return Vector2(centre, centre);
        }
    return std::nullopt;
}

// Stored uv count on a page of full height while the texture may hold fewer rows; the vertical
// factor makes up the difference. Textures that are not pages give nothing.
std::optional<Vector2> SpriteAtlas::UvScale(const Texture* page) const {
    for (const Page& p : mPages)
        if (p.texture.get() == page) return Vector2(1.0f, page->UvRowScale());
    return std::nullopt;
}

void SpriteAtlas::KeepOnDeviceOnly(Page& page) {
    // Captures the shared placement list rather than the page: pages can move inside mPages, and
    // sprites packed later must be repainted too.
    page.texture->KeepOnDeviceOnly([placements = page.placements](std::vector<uint8_t>& pixels) {
        PaintWhiteBlock(pixels);
        for (const Placement& p : *placements)
            CopyWithGutter(*SpriteGenerator::Make(p.name), p.width, p.height, &pixels[(static_cast<size_t>(p.y - 1) * kPageSize + (p.x - 1)) * 4],
                           kPageSize);
    });
}

std::shared_ptr<Texture> SpriteAtlas::OwnTexture(const std::string& name, const Sprite& sprite, int32_t w, int32_t h, bool& opaque) {
    const int32_t tw = w + 2, th = h + 2;
    auto texture = std::make_shared<Texture>(tw, th, "SpriteAtlas " + name);
    opaque = CopyWithGutter(sprite, w, h, texture->MutablePixels().data(), tw);
    // Captures the name and sizes, not the sprite, which the caller lets go once packing is done.
    texture->KeepOnDeviceOnly([name, w, h, tw](std::vector<uint8_t>& pixels) { CopyWithGutter(*SpriteGenerator::Make(name), w, h, pixels.data(), tw); });
    return texture;
}

SpriteAtlas::Entry* SpriteAtlas::PackAlone(const std::string& name, const Sprite& sprite, int32_t w, int32_t h) {
    const float tw = static_cast<float>(w + 2), th = static_cast<float>(h + 2);
    Entry e;
    e.alone = true;
    e.own = OwnTexture(name, sprite, w, h, e.info.opaque);
    e.lastDrawn = mFrame;
    e.info.size = {static_cast<float>(w), static_cast<float>(h)};
    e.info.border = sprite.border;
    // Leaves the gutter out: a picture 1022 wide sits in a texture of 1024, starting at 1/1024 and
    // spanning 1022/1024.
    e.info.uv = Rect(1.0f / tw, 1.0f / th, static_cast<float>(w) / tw, static_cast<float>(h) / th);
    e.info.pixelsPerUnit = sprite.pixelsPerUnit;
    Entry* kept = &mEntries.emplace(name, std::move(e)).first->second;
    // mAlone holds plain pointers into mEntries, so that map must not move its elements when it
    // grows.
    mAlone.push_back(kept);
    return kept;
}

// Meant to run once per frame, as ages are counted in calls. Only the texture is released; the
// entry keeps size and uv, so layout goes on without it. Prefetched pictures are spared until
// PageOf first hands them out.
void SpriteAtlas::EndFrame() {
    ++mFrame;
    for (Entry* e : mAlone)
        if (e->own && !e->awaitingDraw && mFrame - e->lastDrawn > kOwnTextureFrames) e->own.reset();
}

void SpriteAtlas::Clear() {
    // These pointers lead into mEntries, so they go first. Pointers got from PageOf must not be
    // used after Clear.
    mAlone.clear();
    mEntries.clear();
    mPages.clear();
}

// Fills the last page in rows from left to right; each row is as high as its tallest block.
// Earlier pages are not searched again.
SpriteAtlas::Entry* SpriteAtlas::Pack(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = mEntries.find(name); it != mEntries.end()) return &it->second;
    // The page keeps the pixels: the decoded picture goes once they are copied.
    auto sprite = SpriteGenerator::Make(name);
    // Leaves room for the gutter on both sides. A larger picture is cropped at its right and top,
    // not scaled.
    int32_t w = std::min(static_cast<int32_t>(sprite->rect.width), kPageSize - 2);
    int32_t h = std::min(static_cast<int32_t>(sprite->rect.height), kPageSize - 2);
    // A picture over half a page wide and a quarter high would leave most of its rows' width bare.
    if (w > kPageSize / 2 && h > kPageSize / 4) return PackAlone(name, *sprite, w, h);
    // A trial run of the row change made below; the two must stay in step, or a sprite could be
    // placed past the page's end.
    auto fits = [&](const Page& p) {
        int32_t x = p.x, y = p.y;
        if (x + w + 2 > kPageSize) {
            x = 0;
            y += p.rowHeight;
        }
        return y + h + 2 <= kPageSize;
    };
    if (mPages.empty() || !fits(mPages.back())) {
        Page page;
        page.texture = std::make_shared<Texture>(kPageSize, kFirstRows, "SpriteAtlas" + std::to_string(mPages.size()));
        // Coordinates are measured against the full page height from the start, so uv already
        // handed out stay right while the texture grows from kFirstRows.
        page.texture->SetUvRows(kPageSize);
        PaintWhiteBlock(page.texture->MutablePixels());
        page.placements = std::make_shared<std::vector<Placement>>();
        KeepOnDeviceOnly(page);
        // Packing starts to the right of the white block, and the row height covers it, so the
        // next row clears it too.
        page.x = kWhiteBlock;
        page.rowHeight = kWhiteBlock;
        mPages.push_back(page);
    }
    Page& page = mPages.back();
    if (page.x + w + 2 > kPageSize) {
        page.x = 0;
        page.y += page.rowHeight;
        page.rowHeight = 0;
    }
    int32_t ox = page.x + 1, oy = page.y + 1;
    Texture& texture = *page.texture;
    // Counts the upper gutter row: a sprite of height 30 at oy 1 needs rows 0 to 31, which is 32.
    texture.GrowToHoldRows(oy + h + 1, kFirstRows, kPageSize);
    Texture::Block block = texture.ChangeBlock(ox - 1, oy - 1, w + 2, h + 2);
    bool opaque = CopyWithGutter(*sprite, w, h, block.data, block.stride);
    // Records the corner inside the gutter; the repaint callback steps back one pixel each way to
    // find the block.
    page.placements->push_back({name, ox, oy, w, h});
    page.x += w + 2;
    page.rowHeight = std::max(page.rowHeight, h + 2);
    float ps = static_cast<float>(kPageSize);
    Entry e;
    // An index rather than a pointer, because adding a page may move the others.
    e.page = mPages.size() - 1;
    e.info.size = {static_cast<float>(w), static_cast<float>(h)};
    e.info.border = sprite->border;
    e.info.uv = Rect(ox / ps, oy / ps, w / ps, h / ps);
    e.info.pixelsPerUnit = sprite->pixelsPerUnit;
    e.info.opaque = opaque;
    return &mEntries.emplace(name, e).first->second;
}

}  // namespace engine
