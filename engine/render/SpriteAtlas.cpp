#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"

namespace engine {
namespace {

// Every page starts with a block of white in its lower-left corner.
constexpr int32_t kWhiteBlock = 4;

}  // namespace

SpriteAtlas& SpriteAtlas::Instance() {
    static SpriteAtlas atlas;
    return atlas;
}

void SpriteAtlas::InstallLookup() {
    SpriteLookup::Set([](const std::string& name) { return Instance().Find(name); });
}

std::optional<SpriteInfo> SpriteAtlas::Find(const std::string& name) {
    const Entry* e = Pack(name);
    if (!e) return std::nullopt;
    return e->info;
}

const Texture* SpriteAtlas::PageOf(const std::string& name) {
    const Entry* e = Pack(name);
    return e ? mPages[e->page].texture.get() : nullptr;
}

std::optional<Vector2> SpriteAtlas::WhiteUv(const Texture* page) const {
    for (const Page& p : mPages)
        if (p.texture.get() == page) {
            float centre = static_cast<float>(kWhiteBlock / 2) / static_cast<float>(kPageSize);
            return Vector2(centre, centre);
        }
    return std::nullopt;
}

std::optional<Vector2> SpriteAtlas::UvScale(const Texture* page) const {
    for (const Page& p : mPages)
        if (p.texture.get() == page) return Vector2(1.0f, static_cast<float>(kPageSize) / static_cast<float>(page->Height()));
    return std::nullopt;
}

void SpriteAtlas::Clear() {
    mEntries.clear();
    mPages.clear();
}

const SpriteAtlas::Entry* SpriteAtlas::Pack(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = mEntries.find(name); it != mEntries.end()) return &it->second;
    // The page keeps the pixels: the decoded picture goes once they are copied.
    auto sprite = SpriteGenerator::Make(name);
    const Texture& src = *sprite->texture;
    int32_t w = std::min(static_cast<int32_t>(sprite->rect.width), kPageSize - 2);
    int32_t h = std::min(static_cast<int32_t>(sprite->rect.height), kPageSize - 2);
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
        for (int32_t y = 0; y < kWhiteBlock; ++y)
            for (int32_t x = 0; x < kWhiteBlock; ++x) page.texture->SetPixel(x, y, Color::White());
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
    if (oy + h + 1 > texture.Height()) {
        int32_t rows = texture.Height();
        while (rows < oy + h + 1) rows *= 2;
        texture.SetHeightKeepingRows(std::min(rows, kPageSize));
    }
    auto& dst = texture.MutableRows(oy - 1, h + 2);
    bool opaque = w > 0 && h > 0;
    // Copy with the edge pixels repeated into the gutter, so filtering never bleeds in a neighbour.
    for (int32_t y = -1; y <= h; ++y) {
        int32_t sy = static_cast<int32_t>(sprite->rect.y) + std::clamp(y, 0, h - 1);
        for (int32_t x = -1; x <= w; ++x) {
            int32_t sx = static_cast<int32_t>(sprite->rect.x) + std::clamp(x, 0, w - 1);
            const uint8_t* s = &src.Pixels()[(static_cast<size_t>(sy) * src.Width() + sx) * 4];
            uint8_t* d = &dst[(static_cast<size_t>(oy + y) * kPageSize + (ox + x)) * 4];
            std::memcpy(d, s, 4);
            opaque = opaque && s[3] == 255;
        }
    }
    page.x += w + 2;
    page.rowHeight = std::max(page.rowHeight, h + 2);
    float ps = static_cast<float>(kPageSize);
    Entry e;
    e.page = mPages.size() - 1;
    e.info.size = {static_cast<float>(w), static_cast<float>(h)};
    e.info.border = sprite->border;
    e.info.uv = Rect(ox / ps, oy / ps, w / ps, h / ps);
    e.info.pixelsPerUnit = sprite->pixelsPerUnit;
    e.info.opaque = opaque;
    return &mEntries.emplace(name, e).first->second;
}

}  // namespace engine
