/*
 * Computes the sky's colour per direction and bakes it into the vertices of a unit dome. For
 * compares the look and light with those of the last build and calls Build only on a difference.
 * Build walks the rings, asks ColorAlong for each vertex, and adds the sun's disc as a separate
 * fan. The mesh object is kept between builds, so a reference from For stays valid while its
 * contents may change.
 */
#include "engine/render/SkyDome.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Steps of 3.75 degrees round the dome.
constexpr int kAround = 96;
// Rings of elevation in degrees, close together near the horizon where the colours change fastest.
constexpr float kRings[] = {-90, -30, -12, -5, -2, 0, 1.5f, 3, 5, 7.5f, 10, 13, 16.5f, 20.5f, 25, 30, 36, 43, 51, 60, 70, 80, 90};
// The angular radius of the disc, so the sun is 3.2 degrees across.
constexpr float kSunDegrees = 1.6f;

// A repeatable pseudo-random value from 0 to 1: the same point gives the same number, so clouds
// keep their shape when the dome is rebuilt. Subtracting the floor also brings negatives into
// range, -0.3 becoming 0.7.
float Hash(float x, float y) {
    float v = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return v - std::floor(v);
}

float Noise(float x, float y) {
    float ix = std::floor(x), iy = std::floor(y), fx = x - ix, fy = y - iy;
    // Eases the fractions so that the slope is zero at the cell borders; plain linear blending
    // would show creases along the grid.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Eased step from 0 at e0 to 1 at e1, which must differ; a quarter of the way gives about 0.16 and
// halfway gives 0.5.
float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Color SkyDome::ColorAlong(const SkyLook& look, Vector3 towardsSun, Color lightColor, Vector3 dir) {
    const float up = dir.y;
    const Color below(look.horizon.r * 0.88f, look.horizon.g * 0.88f, look.horizon.b * 0.88f);
    // The power below 1 moves most of the change close to the horizon: at up 0.1 the blend is
    // already about a quarter zenith. Below the horizon the darker tone is reached in full at up
    // -0.2.
    Color sky = up >= 0.0f ? Color::LerpUnclamped(look.horizon, look.zenith, std::pow(up, 0.6f))
                           : Color::LerpUnclamped(look.horizon, below, std::clamp(-up * 5.0f, 0.0f, 1.0f));
    const float clouds = std::clamp(look.clouds, 0.0f, 1.0f);
    if (clouds > 0.0f && up > 0.02f) {
        // Projects the direction onto a flat layer overhead, so clouds shrink towards the horizon.
        // The added 0.15 limits how far they are squeezed there.
        const float px = dir.x / (up + 0.15f) * 1.4f, py = dir.z / (up + 0.15f) * 1.4f;
        // Three scales of noise whose weights add up to 1, so n stays between 0 and 1 and can be
        // compared with edge.
        const float n = 0.62f * Noise(px, py) + 0.28f * Noise(px * 2.7f + 7.1f, py * 2.7f + 7.1f) + 0.1f * Noise(px * 6.3f + 3.3f, py * 6.3f + 3.3f);
        const float edge = 1.0f - clouds;
        // With clouds at 0.4 the edge is 0.6: noise below it is clear sky, and from 0.68 up it is
        // full cloud. The second factor starts at the 0.02 cut-off above, so the clouds fade in
        // with height instead of ending in a line.
        const float c = Smooth(edge, edge + 0.08f, n) * Smooth(0.02f, 0.2f, up);
        const float lit = 0.9f + 0.15f * Smooth(edge, edge + 0.3f, n);
        Color cloud = Color::LerpUnclamped(Color::White(), look.horizon, 0.2f);
        cloud = Color(cloud.r * lit, cloud.g * lit, cloud.b * lit);
        sky = Color::LerpUnclamped(sky, cloud, c * 0.92f);
    }
    // Directions facing away from the sun are held at 0; otherwise the even power below would
    // raise a second halo opposite it.
    const float s = std::max(Vector3::Dot(dir, towardsSun), 0.0f);
    const float halo = 0.22f * std::pow(s, 16.0f);
    return {std::min(sky.r + lightColor.r * halo, 1.0f), std::min(sky.g + lightColor.g * halo, 1.0f), std::min(sky.b + lightColor.b * halo, 1.0f), 1.0f};
}

const Mesh& SkyDome::For(const SkyLook& look, Vector3 lightDirection, Color lightColor) {
    // The missing mesh is tested first, so the first call builds even if the look equals the
    // defaults.
    const bool same = mMesh && look.zenith == mLook.zenith && look.horizon == mLook.horizon && look.clouds == mLook.clouds &&
                      lightDirection == mLightDirection && lightColor == mLightColor;
    if (!same) {
        mLook = look;
        mLightDirection = lightDirection;
        mLightColor = lightColor;
        // The light's direction points away from the sun, while the colour and disc need the way
        // towards it.
        Build(look, (-lightDirection).Normalized(), lightColor);
    }
    return *mMesh;
}

void SkyDome::Build(const SkyLook& look, Vector3 towardsSun, Color lightColor) {
    if (!mMesh) mMesh = std::make_unique<Mesh>("SkyDome");
    Mesh& m = *mMesh;
    m.vertices.clear();
    m.colors.clear();
    m.triangles.clear();
    constexpr int kRingCount = static_cast<int>(sizeof kRings / sizeof kRings[0]);
    for (int r = 0; r < kRingCount; ++r) {
        const float e = kRings[r] * kPi / 180.0f;
        // One vertex more than there are steps: the last repeats the first position, so the
        // triangles close the ring without wrapping their indices.
        for (int a = 0; a <= kAround; ++a) {
            const float az = 2.0f * kPi * static_cast<float>(a) / kAround;
            Vector3 dir{std::cos(e) * std::sin(az), std::sin(e), std::cos(e) * std::cos(az)};
            m.vertices.push_back(dir);
            m.colors.push_back(ColorAlong(look, towardsSun, lightColor, dir));
        }
    }
    // Two triangles between neighbouring rings at each step round (drawn from both sides).
    const auto row = static_cast<uint32_t>(kAround + 1);
    for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(kRingCount); ++r)
        for (uint32_t a = 0; a < static_cast<uint32_t>(kAround); ++a) {
            // p and q lie on one ring, u and v above them on the next. With 97 vertices a row, the
            // first cell uses 0, 1, 97 and 98.
            uint32_t p = r * row + a, q = p + 1, u = p + row, v = u + 1;
            m.triangles.insert(m.triangles.end(), {p, u, q, q, u, v});
        }
    // The sun's disc, a fan in front of the dome where the light comes from.
    if (towardsSun.y > -0.05f) {
        // Crossing with up gives nothing usable when the sun stands straight overhead or below, so
        // the right axis takes over there.
        Vector3 side = Vector3::Cross(towardsSun, std::fabs(towardsSun.y) < 0.99f ? Vector3::Up() : Vector3::Right()).Normalized();
        Vector3 lift = Vector3::Cross(side, towardsSun).Normalized();
        const float radius = std::tan(kSunDegrees * kPi / 180.0f);
        const Color core{std::min(0.75f + lightColor.r, 1.0f), std::min(0.75f + lightColor.g, 1.0f), std::min(0.7f + lightColor.b * 0.8f, 1.0f), 1.0f};
        const auto centre = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back(towardsSun * 0.99f);
        m.colors.push_back(core);
        constexpr int kFan = 20;
        for (int i = 0; i <= kFan; ++i) {
            const float t = 2.0f * kPi * static_cast<float>(i) / kFan;
            // Normalizing puts the rim at the same distance as the centre, 0.99, just inside the
            // unit dome.
            m.vertices.push_back(((towardsSun + side * (radius * std::cos(t)) + lift * (radius * std::sin(t))).Normalized()) * 0.99f);
            m.colors.push_back(core);
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(kFan); ++i) m.triangles.insert(m.triangles.end(), {centre, centre + 1 + i, centre + 2 + i});
    }
    m.CompleteArrays();
    // Build does not clear the normals with the other arrays; assigning them here also fits their
    // number to the vertices when the sun's fan comes or goes.
    m.normals.assign(m.vertices.size(), Vector3::Up());
    m.MarkChanged();
}

}  // namespace engine
