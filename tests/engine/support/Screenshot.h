#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine::testing {

/// A screenshot read back for pixel checks.
struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    /// Pixel from the bottom left, like the screen.
    Color At(int x, int y) const {
        const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
};

/// The PNG as RGBA; empty when it cannot be read.
Png ReadPng(const std::filesystem::path& file);
/// Whether the colours match channel by channel within tol (alpha ignored), with both in the message.
::testing::AssertionResult ColorNear(Color got, Color want, float tol = 0.06f);
/// Pixels of the region whose colour is near want.
int CountNear(const Png& png, Rect region, Color want, float tol = 0.06f);
/// Pixels of the region drawn in the tint at some shade between low and high (a kit picture tinted with it keeps
/// the colour at its top and darkens towards its lip): the pixel is k times the tint within tol, low <= k <= high.
int CountTinted(const Png& png, Rect region, Color tint, float low = 0.7f, float high = 1.05f, float tol = 0.05f);
/// Pixels of the region (clipped to the pictures) whose colours differ between two pictures by more than tol,
/// summed over the three channels.
int CountChanged(const Png& a, const Png& b, Rect region, float tol = 0.1f);

}  // namespace engine::testing
