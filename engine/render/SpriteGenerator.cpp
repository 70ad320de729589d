/*
 * Turns a sprite name into a Sprite: the PNG of that name under UISprites/ when it loads,
 * otherwise a 64-pixel rounded shape whose look follows from a hash of the name. Get looks in a
 * process-wide cache and on a miss calls Make, which tries the file, gives it its slice border and
 * falls back to Generate. One mutex guards both the cached sprites and the border table. Clear
 * empties the two together, so later requests go back to the files; the textures of White and
 * SoftDot live outside that cache and stay.
 */
#include "engine/render/SpriteGenerator.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

constexpr int32_t kSize = 64;

// An unset `borders` means the table was not read yet; an empty map means it was read or not
// found, so a missing table is not looked for again until Clear.
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
    /// The slice borders of the PNG sprites, read once from UISprites/Slices.txt.
    std::optional<std::unordered_map<std::string, Vector4>> borders;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// FNV-1a: stable across runs and platforms, unlike std::hash.
uint32_t NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    // The bytes are taken as unsigned so that names beyond ASCII hash alike where char is signed.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// The hue is in turns, cut into six sectors. For h = 0.5, s = v = 1: c = 1, x = 1, m = 0 and
// sector 3 gives (0, 1, 1), cyan. A hue of exactly 1 wraps to sector 0.
Color HsvToRgb(float h, float s, float v) {
    float c = v * s, x = c * (1.0f - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1.0f)), m = v - c;
    int sector = static_cast<int>(h * 6.0f) % 6;
    float r = 0, g = 0, b = 0;
    switch (sector) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

// Splits each line at white space, so a run of spaces inside a name becomes one space. When a name
// comes twice, the later line wins.
std::unordered_map<std::string, Vector4> SpriteGenerator::ParseSlices(std::string_view text) {
    std::unordered_map<std::string, Vector4> borders;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The name may hold spaces: the four numbers are the last four fields.
        std::vector<std::string> fields;
        std::istringstream words(line);
        for (std::string w; words >> w;) fields.push_back(w);
        if (fields.size() < 5) continue;
        float v[4];
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            const std::string& f = fields[fields.size() - 4 + static_cast<size_t>(i)];
            char* end = nullptr;
            v[i] = std::strtof(f.c_str(), &end);
            // The whole field must be a number: "8px" stops strtof before the end and rejects the
            // line, as does a negative value.
            ok = ok && end && *end == '\0' && v[i] >= 0.0f;
        }
        if (!ok) continue;
        std::string name = fields[0];
        // For "Panel Big 8 8 8 8" there are six fields, so only i = 1 is joined and the name is
        // "Panel Big".
        for (size_t i = 1; i + 4 < fields.size(); ++i) name += " " + fields[i];
        borders[name] = {v[0], v[1], v[2], v[3]};
    }
    return borders;
}

// Saturation stays within 0.45 to 0.84 and value within 0.65 to 0.94, so no name comes out grey or
// near black.
Color SpriteGenerator::ColorFor(std::string_view name) {
    uint32_t h = NameHash(name);
    float hue = static_cast<float>(h % 360u) / 360.0f;
    float sat = 0.45f + static_cast<float>((h >> 9) % 40u) / 100.0f;
    float val = 0.65f + static_cast<float>((h >> 17) % 30u) / 100.0f;
    return HsvToRgb(hue, sat, val);
}

std::shared_ptr<Sprite> SpriteGenerator::Generate(std::string_view name) {
    // The two built-in sprites are plain: a white square to tint and a transparent one.
    if (name == "Builtin/White" || name == "Builtin/Blank") {
        auto tex = std::make_shared<Texture>(kSize, kSize, std::string(name));
        Color c = name == "Builtin/White" ? Color::White() : Color(1.0f, 1.0f, 1.0f, 0.0f);
        for (int32_t y = 0; y < kSize; ++y)
            for (int32_t x = 0; x < kSize; ++x) tex->SetPixel(x, y, c);
        tex->MarkChanged();
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(name);
        sprite->texture = tex;
        sprite->rect = Rect(0, 0, kSize, kSize);
        return sprite;
    }
    uint32_t h = NameHash(name);
    Color fill = ColorFor(name);
    Color edge = fill * 0.7f;
    edge.a = 1.0f;
    // Corner radius 6..20 px; the slice border covers the corner so sliced images keep round corners.
    float radius = 6.0f + static_cast<float>((h >> 25) % 15u);
    auto tex = std::make_shared<Texture>(kSize, kSize, std::string(name));
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Clamping the pixel centre to the inner rectangle gives the nearest point of it,
            // which rounds the corners. With radius 10, pixel (0, 32) has d = 9.5 and alpha 1,
            // while the corner pixel (0, 0) has d = 13.4 and alpha 0. Pixels with d above 7 take
            // the edge colour, a rim three pixels wide.
            float cx = std::clamp(px, radius, kSize - radius), cy = std::clamp(py, radius, kSize - radius);
            float d = std::hypot(px - cx, py - cy);  // distance past the inner rectangle
            float alpha = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            Color c = d > radius - 3.0f ? edge : fill;
            c.a = alpha;
            tex->SetPixel(x, y, c);
        }
    }
    tex->MarkChanged();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->texture = tex;
    sprite->rect = Rect(0, 0, kSize, kSize);
    float b = std::ceil(radius);
    sprite->border = {b, b, b, b};
    return sprite;
}

// The lock is let go before Make, which takes the same non-recursive mutex. Two threads may
// therefore make one sprite at once; emplace keeps the first, and both get that one back.
std::shared_ptr<const Sprite> SpriteGenerator::Get(std::string_view name) {
    auto& cache = TheCache();
    std::string key(name);
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.sprites.find(key); it != cache.sprites.end()) return it->second;
    }
    std::shared_ptr<const Sprite> sprite = Make(name);
    std::lock_guard lock(cache.mutex);
    return cache.sprites.emplace(key, std::move(sprite)).first->second;
}

std::shared_ptr<Sprite> SpriteGenerator::Make(std::string_view name) {
    auto& cache = TheCache();
    std::string key(name);
    std::shared_ptr<Sprite> sprite;
    // A file that is found but cannot be decoded ends in the generated shape too, since `sprite`
    // then stays null.
    if (auto file = ResourcePath::Resolve("UISprites/" + key, {".png"})) {
        if (auto tex = Texture::Load(*file)) {
            sprite = std::make_shared<Sprite>();
            sprite->name = key;
            // The size has to be read before the texture is moved into the sprite.
            sprite->rect = Rect(0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height()));
            sprite->texture = std::move(tex);
            std::lock_guard lock(cache.mutex);
            if (!cache.borders) {
                auto table = ResourcePath::ReadText("UISprites/Slices");
                cache.borders = table ? ParseSlices(*table) : std::unordered_map<std::string, Vector4>{};
            }
            if (auto b = cache.borders->find(key); b != cache.borders->end()) {
                // A border wider than the picture would fold the slices over each other; as wide leaves a bare middle.
                const Vector2 size = sprite->rect.Size();
                // Both axes must fit or the whole border is dropped: on a picture 32 wide, 16 + 16
                // passes and 16 + 17 does not.
                if (b->second.x + b->second.z <= size.x && b->second.y + b->second.w <= size.y) sprite->border = b->second;
                else Log::Warning("sprite " + key + ": slice border larger than the picture, drawn unsliced");
            }
        }
    }
    return sprite ? sprite : Generate(name);
}

// Made on the first call and shared from then on, so a change to it shows wherever it is used.
// MutablePixels already marks the change.
std::shared_ptr<Texture> SpriteGenerator::White() {
    static std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(4, 4, "white");
        for (auto& b : t->MutablePixels()) b = 255;
        return t;
    }();
    return white;
}

std::shared_ptr<Texture> SpriteGenerator::SoftDot() {
    static std::shared_ptr<Texture> dot = [] {
        constexpr int32_t n = 32;
        auto t = std::make_shared<Texture>(n, n, "soft-dot");
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f, dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
                float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
                // Solid core, smooth rim.
                float a = d < 0.5f ? 1.0f : 1.0f - (d - 0.5f) / 0.5f;
                // The smoothstep curve flattens the fall-off at both ends: at d = 0.6, a = 0.8
                // becomes 0.896. Corners beyond the circle have d capped at 1 and so alpha 0. The
                // colour stays white even there, so filtering brings no dark fringe into the rim.
                t->SetPixel(x, y, Color(1, 1, 1, a * a * (3.0f - 2.0f * a)));
            }
        t->MarkChanged();
        return t;
    }();
    return dot;
}

// Sprites already handed out live on through their shared pointers; only later calls of Get see
// new ones.
void SpriteGenerator::Clear() {
    std::lock_guard lock(TheCache().mutex);
    TheCache().sprites.clear();
    TheCache().borders.reset();
}

}  // namespace engine
