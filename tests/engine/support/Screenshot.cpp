/*
 * Loads a PNG into memory and compares its pixels with expected colours or with a second picture.
 * The counting functions walk a region from its lower edges up to but not including its upper
 * ones, with fractions cut off, and read pixels through Png::At, which counts rows from the
 * bottom.
 */
#include "engine/support/Screenshot.h"

#include <algorithm>
#include <cmath>

#include <stb_image.h>

namespace engine::testing {

Png ReadPng(const std::filesystem::path& file) {
    Png png;
    int n = 0;
    // The flip flag is state kept inside stb_image. It is turned off so the top row comes first,
    // as the row arithmetic in Png::At expects.
    stbi_set_flip_vertically_on_load(0);
    // The final 4 forces four channels whatever the file holds, which matches the size copied
    // below.
    uint8_t* data = stbi_load(file.string().c_str(), &png.w, &png.h, &n, 4);
    if (data) {
        png.px.assign(data, data + static_cast<size_t>(png.w) * png.h * 4);
        stbi_image_free(data);
    }
    return png;
}

::testing::AssertionResult ColorNear(Color got, Color want, float tol) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

// The region must lie within the picture, because it is not clipped here, unlike in the two
// functions below.
int CountNear(const Png& png, Rect region, Color want, float tol) {
    int n = 0;
    for (int y = static_cast<int>(region.y); y < static_cast<int>(region.YMax()); ++y)
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.XMax()); ++x)
            if (ColorNear(png.At(x, y), want, tol)) ++n;
    return n;
}

int CountTinted(const Png& png, Rect region, Color tint, float low, float high, float tol) {
    const float tt = tint.r * tint.r + tint.g * tint.g + tint.b * tint.b;
    // Black has no shades to measure, and the division by tt below needs a value above zero.
    if (tt <= 0.0f) return 0;
    int n = 0;
    for (int y = std::max(0, static_cast<int>(region.y)); y < std::min(png.h, static_cast<int>(region.YMax())); ++y)
        for (int x = std::max(0, static_cast<int>(region.x)); x < std::min(png.w, static_cast<int>(region.XMax())); ++x) {
            const Color p = png.At(x, y);
            // Finds the shade k whose multiple of the tint lies closest to the pixel. For tint (1,
            // 0.5, 0) and pixel (0.8, 0.4, 0) it is 1.0 / 1.25 = 0.8; the channel checks then
            // reject pixels of another hue.
            const float k = (p.r * tint.r + p.g * tint.g + p.b * tint.b) / tt;
            if (k < low || k > high) continue;
            if (std::fabs(p.r - k * tint.r) <= tol && std::fabs(p.g - k * tint.g) <= tol && std::fabs(p.b - k * tint.b) <= tol) ++n;
        }
    return n;
}

int CountChanged(const Png& a, const Png& b, Rect region, float tol) {
    int changed = 0;
    const int w = std::min(a.w, b.w), h = std::min(a.h, b.h);
    for (int y = std::max(0, static_cast<int>(region.y)); y < std::min(h, static_cast<int>(region.YMax())); ++y)
        for (int x = std::max(0, static_cast<int>(region.x)); x < std::min(w, static_cast<int>(region.XMax())); ++x) {
            const Color p = a.At(x, y), q = b.At(x, y);
            if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > tol) ++changed;
        }
    return changed;
}

}  // namespace engine::testing
