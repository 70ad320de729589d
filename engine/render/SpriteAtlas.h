#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteLookup.h"

namespace engine {

/// Packs the sprites the UI asks for by name into atlas pages (rows of sprites, each with a 1-pixel
/// gutter) and answers the UI's sprite look-ups from them. Texture coordinates are of a square page of
/// kPageSize; a page's texture holds only the rows packed so far (growing as rows are added), so a draw
/// scales them by UvScale. A page keeps its pixels on the device only (a sprite packed into it goes up as a
/// block of its own, and the page grows there), as does a picture large enough to have a texture of its own.
class SpriteAtlas {
public:
    static constexpr int32_t kPageSize = 2048;
    /// The rows a page's texture starts with, and grows by.
    static constexpr int32_t kFirstRows = 256;

    /// The atlas (one per process).
    static SpriteAtlas& Instance();
    /// Answer SpriteLookup from this atlas.
    static void InstallLookup();

    /// Where the sprite lives (packing it on first use); none for an empty name.
    std::optional<SpriteInfo> Find(const std::string& name);
    /// The page texture holding the sprite (nullptr for an empty name).
    const Texture* PageOf(const std::string& name);
    /// Pack the sprite now, ahead of its first draw (a picture to be shown after a wait is decoded during the
    /// wait); a picture with a texture of its own keeps it until it has been drawn. Nothing without a renderer.
    void Prefetch(const std::string& name);
    /// A texture coordinate of plain white on that page, so untextured quads can join the page's batch;
    /// none when the texture is not a page.
    std::optional<Vector2> WhiteUv(const Texture* page) const;
    /// What to multiply this atlas's texture coordinates by to sample the page's texture; none when the
    /// texture is not a page.
    std::optional<Vector2> UvScale(const Texture* page) const;
    /// The first page (nullptr before any sprite was packed).
    const Texture* FirstPage() const { return mPages.empty() ? nullptr : mPages.front().texture.get(); }
    /// After a frame was drawn: a picture with a texture of its own that no draw asked for in a while lets
    /// the texture go (made again when next drawn), so a backdrop seen once (the boot page's) holds no memory.
    void EndFrame();
    /// The frames a picture's own texture outlives its last draw.
    static constexpr uint64_t kOwnTextureFrames = 120;
    /// Whether the picture has a texture of its own at the moment (none let go, or never made).
    bool HoldsOwnTexture(const std::string& name) const {
        auto it = mEntries.find(name);
        return it != mEntries.end() && it->second.own != nullptr;
    }
    /// Forget every page (tests).
    void Clear();
    size_t PageCount() const { return mPages.size(); }

private:
    struct Entry {
        size_t page = 0;
        SpriteInfo info;
        /// A picture too big to share a page well (a full-screen backdrop) has a texture of its own, whose
        /// pixels live on the device only.
        std::shared_ptr<Texture> own;
        bool alone = false;
        /// Packed ahead and not drawn yet: kept however long the wait.
        bool awaitingDraw = false;
        uint64_t lastDrawn = 0;
    };
    /// Where a sprite's pixels sit on its page (its gutter around them).
    struct Placement {
        std::string name;
        int32_t x = 0, y = 0, width = 0, height = 0;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int32_t x = 0, y = 0, rowHeight = 0;
        /// The sprites packed so far, which make the page's pixels again when something reads them.
        std::shared_ptr<std::vector<Placement>> placements;
    };
    Entry* Pack(const std::string& name);
    Entry* PackAlone(const std::string& name, const Sprite& sprite, int32_t w, int32_t h);
    static std::shared_ptr<Texture> OwnTexture(const std::string& name, const Sprite& sprite, int32_t w, int32_t h, bool& opaque);
    /// A page's pixels stay on the device only, made again from its sprites when read.
    static void KeepOnDeviceOnly(Page& page);

    std::unordered_map<std::string, Entry> mEntries;
    std::vector<Page> mPages;
    /// The pictures with textures of their own, and the frames drawn so far.
    std::vector<Entry*> mAlone;
    uint64_t mFrame = 0;
    /// Whether a renderer draws from the atlas (it answers the sprite look-ups).
    bool mDrawn = false;
};

}  // namespace engine
