#include "engine/support/Screenshot.h"

#include <cmath>

#include <stb_image.h>

namespace engine::testing {

Png ReadPng(const std::filesystem::path& file) {
    Png png;
    int n = 0;
    stbi_set_flip_vertically_on_load(0);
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

int CountNear(const Png& png, Rect region, Color want, float tol) {
    int n = 0;
    for (int y = static_cast<int>(region.y); y < static_cast<int>(region.YMax()); ++y)
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.XMax()); ++x)
            if (ColorNear(png.At(x, y), want, tol)) ++n;
    return n;
}

}  // namespace engine::testing
