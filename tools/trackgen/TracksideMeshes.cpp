#include "TracksideMeshes.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "MeshKit.h"

namespace trackgen {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The same spectators on every run.
uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    return h ^ (h >> 16);
}

// 24 m along x, on y = 0, its spectators looking along +z: a fence at the front, five tiers of seats
// stepping up and back, a back wall and a roof on posts.
std::shared_ptr<engine::Mesh> Grandstand() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    const Quaternion flat = Quaternion::Identity();
    const Color concrete{0.78f, 0.78f, 0.8f}, seat{0.2f, 0.42f, 0.78f}, steel{0.32f, 0.34f, 0.38f}, roof{0.92f, 0.92f, 0.94f};
    const Color shirts[] = {{0.9f, 0.2f, 0.18f}, {0.98f, 0.8f, 0.15f}, {0.2f, 0.55f, 0.9f}, {0.95f, 0.95f, 0.95f},
                            {0.3f, 0.72f, 0.3f}, {0.95f, 0.5f, 0.12f}, {0.6f, 0.3f, 0.75f}, {0.15f, 0.15f, 0.2f}};
    const Color skins[] = {{0.96f, 0.8f, 0.66f}, {0.82f, 0.6f, 0.44f}, {0.55f, 0.38f, 0.26f}};
    constexpr float kLength = 24.0f, kTier = 1.6f, kRise = 0.8f;
    constexpr int kTiers = 5, kSeats = 22;
    // The fence: posts and a mesh panel in front of the first tier.
    MeshKit::Box(m, {0, 0.6f, 1.0f}, flat, {kLength, 1.1f, 0.06f}, steel);
    for (int i = 0; i <= 8; ++i) MeshKit::Box(m, {-kLength / 2 + kLength * static_cast<float>(i) / 8, 0.7f, 1.0f}, flat, {0.12f, 1.4f, 0.12f}, steel);
    for (int t = 0; t < kTiers; ++t) {
        const float y = kRise * static_cast<float>(t), z = -kTier * static_cast<float>(t);
        MeshKit::Box(m, {0, y * 0.5f + 0.2f, z}, flat, {kLength, y + 0.4f, kTier}, concrete);
        MeshKit::Box(m, {0, y + 0.5f, z - 0.3f}, flat, {kLength - 0.4f, 0.2f, 0.7f}, seat);
        for (int s = 0; s < kSeats; ++s) {
            const uint32_t h = Mix(static_cast<uint32_t>(t * 131 + s * 7 + 1));
            if (h % 9 == 0) continue;  // an empty seat here and there
            const float x = -kLength / 2 + 0.6f + (kLength - 1.2f) * static_cast<float>(s) / (kSeats - 1) + static_cast<float>(h % 5) * 0.04f;
            const float lift = static_cast<float>((h >> 8) % 3) * 0.05f;  // some stand, some sit
            MeshKit::Box(m, {x, y + 0.95f + lift, z - 0.25f}, flat, {0.55f, 0.7f, 0.4f}, shirts[(h >> 4) % 8]);
            MeshKit::Box(m, {x, y + 1.45f + lift, z - 0.25f}, flat, {0.3f, 0.3f, 0.3f}, skins[(h >> 12) % 3]);
        }
    }
    const float top = kRise * kTiers, back = -kTier * kTiers + kTier * 0.5f;
    MeshKit::Box(m, {0, (top + 3.0f) * 0.5f, back - 0.15f}, flat, {kLength, top + 3.0f, 0.3f}, concrete);
    for (float x : {-kLength / 2 + 0.3f, 0.0f, kLength / 2 - 0.3f}) MeshKit::Box(m, {x, top + 1.5f, 0.4f}, flat, {0.25f, 3.0f, 0.25f}, steel);
    MeshKit::Box(m, {0, top + 3.1f, back * 0.5f + 0.2f}, Quaternion::Euler(-6.0f, 0.0f, 0.0f), {kLength + 0.6f, 0.25f, -back + 1.4f}, roof);
    return made;
}

// A board 6 m long and 1.4 m high on two posts, clear above the rails, its face along +z, white to take
// each copy's colour, with a darker frame.
std::shared_ptr<engine::Mesh> Banner() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    const Quaternion flat = Quaternion::Identity();
    const Color frame{0.55f, 0.55f, 0.58f}, post{0.3f, 0.3f, 0.33f};
    MeshKit::Box(m, {0, 2.2f, 0}, flat, {6.0f, 1.4f, 0.12f}, Color::White());
    MeshKit::Box(m, {0, 2.94f, 0}, flat, {6.1f, 0.08f, 0.16f}, frame);
    MeshKit::Box(m, {0, 1.46f, 0}, flat, {6.1f, 0.08f, 0.16f}, frame);
    for (float x : {-2.7f, 2.7f}) MeshKit::Box(m, {x, 1.1f, -0.1f}, flat, {0.14f, 2.2f, 0.14f}, post);
    return made;
}

// The board's printed face, just before its front: one row of the banner prints (v from 0 to a quarter),
// read from the road, so u runs to -x; each copy picks its row by its texture offset.
std::shared_ptr<engine::Mesh> BannerFace() {
    auto made = std::make_shared<engine::Mesh>();
    MeshKit::UvQuad(*made, {3.0f, 1.5f, 0.075f}, {3.0f, 2.9f, 0.075f}, {-3.0f, 2.9f, 0.075f}, {-3.0f, 1.5f, 0.075f}, {0.0f, 0.0f}, {1.0f, 0.25f},
                    Color::White(), Vector3::Forward());
    return made;
}

// A street lamp on y = 0 at the verge, its arm reaching over the road along +z: a steel pole on a
// footing, the arm and a lamp head whose lens glows.
std::shared_ptr<engine::Mesh> LampPost() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    const Quaternion flat = Quaternion::Identity();
    const Color steel{0.66f, 0.68f, 0.74f}, dark{0.24f, 0.25f, 0.29f}, lens{1.0f, 0.93f, 0.62f};
    MeshKit::Box(m, {0, 0.3f, 0}, flat, {0.5f, 0.6f, 0.5f}, dark);
    MeshKit::Box(m, {0, 4.0f, 0}, flat, {0.22f, 7.6f, 0.22f}, steel);
    MeshKit::Box(m, {0, 7.65f, 1.0f}, Quaternion::Euler(-8.0f, 0.0f, 0.0f), {0.16f, 0.16f, 2.2f}, steel);
    MeshKit::Box(m, {0, 7.82f, 2.2f}, flat, {0.7f, 0.26f, 1.3f}, dark);
    const size_t first = m.vertices.size();
    MeshKit::Box(m, {0, 7.64f, 2.2f}, flat, {0.62f, 0.12f, 1.2f}, lens);
    // The lens glows: all its faces take the full light, so it stays bright seen from below at dusk.
    for (size_t k = first; k < m.normals.size(); ++k) m.normals[k] = Vector3::Up();
    return made;
}

// A palm on y = 0: a trunk leaning toward +z in six rings, and a crown of eight drooping fronds, each a
// thin slab so it reads from below as well as above; trunk and leaves in one mesh for one draw.
std::shared_ptr<engine::Mesh> Palm() {
    constexpr float kPi = 3.14159265358979f;
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    const Color bark{0.6f, 0.45f, 0.3f}, ring{0.5f, 0.36f, 0.24f}, leaf{0.2f, 0.62f, 0.25f}, leafDark{0.14f, 0.48f, 0.2f};
    Vector3 at{0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        const float lean = 4.0f + 3.0f * static_cast<float>(k);
        const Quaternion turn = Quaternion::Euler(lean, 0.0f, 0.0f);
        const Vector3 up = turn * Vector3::Up();
        MeshKit::Box(m, at + up * 0.6f, turn, {0.42f - 0.03f * static_cast<float>(k), 1.25f, 0.42f - 0.03f * static_cast<float>(k)}, k % 2 ? ring : bark);
        at = at + up * 1.2f;
    }
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8.0f + 0.2f;
        const Vector3 dir{std::sin(a), 0, std::cos(a)};
        const Quaternion yaw = Quaternion::LookRotation(dir, Vector3::Up());
        // Two slabs per frond: rising out of the crown, then falling to its tip.
        MeshKit::Box(m, at + dir * 0.9f + Vector3{0, 0.2f, 0}, yaw * Quaternion::Euler(-18.0f, 0.0f, 0.0f), {0.7f, 0.06f, 1.9f}, i % 2 ? leaf : leafDark);
        MeshKit::Box(m, at + dir * 2.5f - Vector3{0, 0.25f, 0}, yaw * Quaternion::Euler(35.0f, 0.0f, 0.0f), {0.5f, 0.05f, 1.6f}, i % 2 ? leaf : leafDark);
    }
    MeshKit::Box(m, at, Quaternion::Euler(0.0f, 45.0f, 0.0f), {0.5f, 0.4f, 0.5f}, {0.45f, 0.32f, 0.18f});
    return made;
}

}  // namespace

void TracksideMeshes::Write(const std::filesystem::path& root) {
    MeshKit::WriteCommon(*Grandstand(), root, "Grandstand");
    MeshKit::WriteCommon(*Banner(), root, "Banner");
    MeshKit::WriteCommon(*BannerFace(), root, "BannerFace");
    MeshKit::WriteCommon(*LampPost(), root, "LampPost");
    MeshKit::WriteCommon(*Palm(), root, "Palm");
}

}  // namespace trackgen
