/*
 * Draws a track from above as a square PNG, using overlapping discs on a pixel canvas. Write fits
 * the canvas to the index's bounds, paints the layers from the verges up to the features, and
 * saves at the end. Later discs overwrite earlier ones without blending, so the order of the loops
 * decides what stays visible.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <stb_image_write.h>

namespace trackgen {

namespace {

constexpr int kSize = 1400;

class Canvas {
public:
    // minX and minZ are the world position of the picture's lower left corner, and scale is pixels
    // per world unit. Alpha is set to 255 here once, since Disc writes only the colour bytes.
    Canvas(float minX, float minZ, float scale) : mMinX(minX), mMinZ(minZ), mScale(scale), mPixels(kSize * kSize * 4, 0) {
        for (size_t i = 0; i < mPixels.size(); i += 4) mPixels[i + 3] = 255;
    }
    // World z grows upwards in the picture while rows count downwards, hence the flipped py. The
    // least radius of 0.7 pixel keeps small discs from slipping between pixel centres. Parts
    // outside the canvas are skipped, and colour channels must lie in 0 to 1 because the casts do
    // not clamp.
    void Disc(float x, float z, float radius, engine::Color c) {
        float px = (x - mMinX) * mScale, py = kSize - 1 - (z - mMinZ) * mScale, r = std::max(radius * mScale, 0.7f);
        for (int y = static_cast<int>(py - r); y <= static_cast<int>(py + r); ++y)
            for (int x2 = static_cast<int>(px - r); x2 <= static_cast<int>(px + r); ++x2) {
                if (x2 < 0 || y < 0 || x2 >= kSize || y >= kSize) continue;
                if ((x2 - px) * (x2 - px) + (y - py) * (y - py) > r * r) continue;
                uint8_t* p = &mPixels[(static_cast<size_t>(y) * kSize + x2) * 4];
                p[0] = static_cast<uint8_t>(c.r * 255);
                p[1] = static_cast<uint8_t>(c.g * 255);
                p[2] = static_cast<uint8_t>(c.b * 255);
            }
    }
    void Save(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        if (!stbi_write_png(file.string().c_str(), kSize, kSize, 4, mPixels.data(), kSize * 4)) throw std::runtime_error("cannot write " + file.string());
    }

private:
    float mMinX, mMinZ, mScale;
    std::vector<uint8_t> mPixels;
};

}  // namespace

void Preview::Write(const std::filesystem::path& file, const TrackSpec& spec, const TrackIndex& index, const GroundBuilder& ground,
                    const std::vector<Frame>& checkpoints) {
    auto [lo, hi] = index.Bounds();
    float minX = lo.x, maxX = hi.x, minZ = lo.z, maxZ = hi.z;
    // The larger side plus 120 serves both axes, leaving a margin of 60 at each end of the longer
    // one. Bounds of 580 by 300 give an extent of 700 and so 2 pixels per unit.
    float extent = std::max(maxX - minX, maxZ - minZ) + 120.0f;
    Canvas c(0.5f * (minX + maxX) - extent * 0.5f, 0.5f * (minZ + maxZ) - extent * 0.5f, kSize / extent);
    const auto& samples = index.Samples();
    // All verges are painted before any road, otherwise the verge of one stretch could cover the
    // road of another close by.
    for (size_t i = 0; i < samples.size(); ++i)
        for (int32_t side : {-1, 1}) {
            const Frame& f = samples[i];
            float reach = f.halfWidth + 1.0f + ground.VergeWidth(i, side);
            for (float l = 0; l < reach; l += 1.5f) {
                engine::Vector3 p = f.position + f.flatRight * (static_cast<float>(side) * l);
                c.Disc(p.x, p.z, 1.2f, spec.palette.verge);
            }
        }
    for (const Frame& f : samples) {
        c.Disc(f.position.x, f.position.z, f.halfWidth, spec.palette.road);
        for (float side : {-1.0f, 1.0f}) {
            engine::Vector3 p = f.Across(side * (f.halfWidth + 0.5f));
            c.Disc(p.x, p.z, 0.6f, ground.OnShoulder(f.s, static_cast<int32_t>(side)) ? spec.palette.shoulder : spec.palette.rail);
        }
        // At 0.8 of the half-width, the road's colour still shows along both edges of the water.
        if (ground.WaterAt(f.s) >= 0) c.Disc(f.position.x, f.position.z, f.halfWidth * 0.8f, spec.palette.water);
    }
    for (size_t i = 0; i < checkpoints.size(); ++i)
        c.Disc(checkpoints[i].position.x, checkpoints[i].position.z, i == 0 ? 3.0f : 0.8f, i == 0 ? engine::Color::White() : engine::Color{0.9f, 0.9f, 0.9f});
    for (const auto& car : spec.forward.cars) c.Disc(car.x, car.z, 1.6f, {0.2f, 0.4f, 1.0f});
    for (const auto& car : spec.backward.cars) c.Disc(car.x, car.z, 1.6f, {0.1f, 0.9f, 0.9f});
    for (const Feature& f : spec.features) {
        // Finds the nearest sample by taking samples[1].s as the even spacing, so there must be at
        // least two samples. The remainder wraps the lap's end: with 500 samples 2 apart, s =
        // 999.5 rounds to 500 and becomes sample 0.
        Frame at = samples[static_cast<size_t>(std::lround(f.s / samples[1].s)) % samples.size()];
        engine::Color colour = f.kind == FeatureKind::Ramp ? engine::Color{1, 1, 0} : f.kind == FeatureKind::Boost ? engine::Color{1, 0.5f, 0} : engine::Color{1, 0, 1};
        c.Disc(at.Across(f.lateral).x, at.Across(f.lateral).z, 2.5f, colour);
    }
    c.Save(file);
}

}  // namespace trackgen
