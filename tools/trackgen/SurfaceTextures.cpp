#include "SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

namespace trackgen {
namespace {

uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Random(int32_t x, int32_t y, uint32_t seed) { return static_cast<float>(Hash(x, y, seed) & 0xFFFFu) / 65535.0f; }

// Value noise in [0, 1] on a lattice of cells across and down that wraps, so the picture tiles without a seam.
float Noise(float u, float v, int32_t across, int32_t down, uint32_t seed) {
    const float x = u * static_cast<float>(across), y = v * static_cast<float>(down);
    const auto x0 = static_cast<int32_t>(std::floor(x)), y0 = static_cast<int32_t>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    auto at = [&](int32_t i, int32_t j) { return Random(((i % across) + across) % across, ((j % down) + down) % down, seed); };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// One lane of asphalt, u across and v along: stones in the binder, lighter chips and dark pits, the two
// polished wheel paths darker with rubber, a faint drip line between them and broad worn patches.
// Low contrast in the fine grain, so the smaller copies far off stay calm.
std::vector<uint8_t> Asphalt(int32_t size) {
    std::vector<float> b(static_cast<size_t>(size) * size);
    double sum = 0.0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size), v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            float g = 0.9f + 0.05f * (Noise(u, v, 32, 16, 11) - 0.5f) + 0.05f * (Random(x, y, 12) - 0.5f);
            const float chip = Random(x, y, 13);
            if (chip > 0.965f) g += 0.09f;
            else if (chip < 0.03f) g -= 0.1f;
            // The wheel paths, each a soft band whose rubber comes and goes along the lane.
            for (float track : {0.28f, 0.72f}) {
                const float d = std::fabs(u - track) / 0.075f;
                const float rubber = 0.5f + 0.5f * Noise(u, v, 8, 6, 14);
                g -= 0.1f * rubber * std::exp(-d * d);
            }
            const float drip = std::fabs(u - 0.5f) / 0.025f;
            g -= 0.035f * Noise(u, v, 4, 12, 15) * std::exp(-drip * drip);
            g += 0.06f * (Noise(u, v, 2, 3, 16) - 0.5f);
            b[static_cast<size_t>(y) * size + x] = g;
            sum += g;
        }
    // Shifted to the stated mean, so the laid road matches the bare one from afar.
    const float shift = SurfaceTextures::kAsphaltMean - static_cast<float>(sum / static_cast<double>(b.size()));
    std::vector<uint8_t> px(b.size() * 4);
    for (size_t i = 0; i < b.size(); ++i) {
        const auto grey = static_cast<uint8_t>(std::lround(std::clamp(b[i] + shift, 0.0f, 1.0f) * 255.0f));
        px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = grey;
        px[i * 4 + 3] = 255;
    }
    return px;
}

void WritePng(const std::filesystem::path& file, int32_t w, int32_t h, const std::vector<uint8_t>& rgba) {
    std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.string().c_str(), w, h, 4, rgba.data(), w * 4)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void SurfaceTextures::Write(const std::filesystem::path& root) {
    constexpr int32_t kAsphalt = 128;
    WritePng(root / "Textures" / "Track" / "Asphalt.png", kAsphalt, kAsphalt, Asphalt(kAsphalt));
}

}  // namespace trackgen
