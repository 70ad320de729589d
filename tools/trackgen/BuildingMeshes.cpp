#include "BuildingMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "MeshKit.h"

namespace trackgen {

using engine::Color;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

// Facade layers stand proud of the wall by these, far enough apart that they never fight over depth
// from across the town: glass, the lit panes on it, then the piers and frames over both.
constexpr float kGlassOut = 0.12f, kLitOut = 0.18f, kPierOut = 0.25f;

const Color kWhite = Color::White();
const Color kLedge{0.84f, 0.84f, 0.86f};

// The same lit windows on every run.
uint32_t Hash(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 16);
}

float Unit(uint32_t h) { return static_cast<float>(h >> 8) / 16777216.0f; }

// One side of a box standing on y = 0: a point on it is (s along the side, y up, out from the wall).
struct Side {
    Vector3 normal, along;
    float half;    // from the middle to this wall
    float length;  // of the wall

    Vector3 At(float s, float y, float out) const { return normal * (half + out) + along * s + Vector3{0, y, 0}; }
    // A rectangle on the wall from (s0, y0) to (s1, y1), `out` in front of it.
    void Rect(Mesh& m, float s0, float y0, float s1, float y1, float out, Color c) const {
        MeshKit::Quad(m, At(s0, y0, out), At(s0, y1, out), At(s1, y1, out), At(s1, y0, out), c, normal);
    }
};

std::array<Side, 4> Sides(float width, float depth) {
    return {{{Vector3::Forward(), Vector3::Right(), depth * 0.5f, width},
             {Vector3::Back(), Vector3::Left(), depth * 0.5f, width},
             {Vector3::Right(), Vector3::Back(), width * 0.5f, depth},
             {Vector3::Left(), Vector3::Forward(), width * 0.5f, depth}}};
}

// The columns of a wall between its corners: `bays` equal bays from -run to +run.
float BayEdge(float run, int bays, int i) { return -run + 2.0f * run * static_cast<float>(i) / static_cast<float>(bays); }

// The walls of a block: the body, a ledge over the shops, the piers or mullions between the windows, the
// cornice and a parapet round a gravel roof with plant on it.
std::shared_ptr<Mesh> BlockWalls(const BuildingMeshes::Block& b) {
    auto made = std::make_shared<Mesh>();
    Mesh& m = *made;
    const float top = b.Height();
    const Quaternion flat = Quaternion::Identity();
    MeshKit::Box(m, {0, top * 0.5f, 0}, flat, {b.width, top, b.depth}, kWhite);
    MeshKit::Box(m, {0, b.ground, 0}, flat, {b.width + 0.5f, 0.35f, b.depth + 0.5f}, kLedge);
    MeshKit::Box(m, {0, top - 0.2f, 0}, flat, {b.width + 0.7f, 0.45f, b.depth + 0.7f}, kLedge);
    constexpr float kParapet = 1.1f, kThick = 0.35f;
    for (float s : {-1.0f, 1.0f}) {
        MeshKit::Box(m, {0, top + kParapet * 0.5f, s * (b.depth * 0.5f + 0.35f - kThick * 0.5f)}, flat, {b.width + 0.7f, kParapet, kThick}, kLedge);
        MeshKit::Box(m, {s * (b.width * 0.5f + 0.35f - kThick * 0.5f), top + kParapet * 0.5f, 0}, flat, {kThick, kParapet, b.depth}, kLedge);
    }
    MeshKit::Quad(m, {-b.width * 0.5f, top + 0.05f, -b.depth * 0.5f}, {-b.width * 0.5f, top + 0.05f, b.depth * 0.5f},
                  {b.width * 0.5f, top + 0.05f, b.depth * 0.5f}, {b.width * 0.5f, top + 0.05f, -b.depth * 0.5f}, {0.46f, 0.47f, 0.5f}, Vector3::Up());
    // Roof plant: a lift room and air handlers on the taller blocks, a few units on the low ones.
    const Color plant{0.62f, 0.64f, 0.68f}, vent{0.36f, 0.38f, 0.42f};
    if (b.floors >= 10) {
        MeshKit::Box(m, {b.width * 0.18f, top + 1.6f, -b.depth * 0.15f}, flat, {b.width * 0.32f, 3.2f, b.depth * 0.28f}, plant);
        MeshKit::Box(m, {b.width * 0.18f, top + 3.3f, -b.depth * 0.15f}, flat, {b.width * 0.34f, 0.2f, b.depth * 0.3f}, vent);
    }
    for (int i = 0; i < 3; ++i)
        MeshKit::Box(m, {b.width * (0.32f - 0.12f * static_cast<float>(i)), top + 0.6f, b.depth * 0.3f}, flat, {1.6f, 1.1f, 1.2f}, i % 2 ? vent : plant);
    const float margin = b.curtainWall ? 0.6f : 1.0f, pier = b.curtainWall ? 0.22f : 0.8f, bay = b.curtainWall ? 2.4f : 3.0f;
    const float first = b.ground + 0.5f, last = top - 0.3f;
    for (const Side& side : Sides(b.width, b.depth)) {
        const float run = side.length * 0.5f - margin;
        const int bays = std::max(2, static_cast<int>(std::lround(2.0f * run / bay)));
        for (int i = 1; i < bays; ++i) {
            const float s = BayEdge(run, bays, i);
            side.Rect(m, s - pier * 0.5f, first, s + pier * 0.5f, last, kPierOut, kWhite);
        }
    }
    return made;
}

// The glazing of a block, drawn unlit so that it glows at dusk: the window rows with some panes lit, and at
// street level shop windows with a door and a striped awning.
std::shared_ptr<Mesh> BlockGlass(const BuildingMeshes::Block& b, uint32_t seed) {
    auto made = std::make_shared<Mesh>();
    Mesh& m = *made;
    const Color glass = b.curtainWall ? Color{0.22f, 0.33f, 0.47f} : Color{0.2f, 0.24f, 0.32f};
    const Color lit = b.curtainWall ? Color{1.0f, 0.9f, 0.62f} : Color{1.0f, 0.8f, 0.42f};
    const Color shopLight{1.0f, 0.86f, 0.56f}, frame{0.16f, 0.16f, 0.19f}, door{0.3f, 0.36f, 0.44f}, canvas{0.92f, 0.9f, 0.86f};
    const Color awnings[] = {{0.85f, 0.2f, 0.18f}, {0.16f, 0.55f, 0.35f}, {0.2f, 0.42f, 0.78f}, {0.95f, 0.55f, 0.12f}};
    const float margin = b.curtainWall ? 0.6f : 1.0f, bay = b.curtainWall ? 2.4f : 3.0f;
    const float sill = b.curtainWall ? 0.45f : 0.85f, head = b.curtainWall ? 0.25f : 0.55f;
    const auto sides = Sides(b.width, b.depth);
    for (size_t k = 0; k < sides.size(); ++k) {
        const Side& side = sides[k];
        const float run = side.length * 0.5f - margin;
        const int bays = std::max(2, static_cast<int>(std::lround(2.0f * run / bay)));
        for (int f = 0; f < b.floors; ++f) {
            const float y0 = b.ground + static_cast<float>(f) * b.floorHeight + sill, y1 = b.ground + static_cast<float>(f + 1) * b.floorHeight - head;
            side.Rect(m, -run, y0, run, y1, kGlassOut, glass);
            for (int i = 0; i < bays; ++i)
                if (Unit(Hash(seed + static_cast<uint32_t>(k * 131 + f), static_cast<uint32_t>(i))) < 0.2f)
                    side.Rect(m, BayEdge(run, bays, i), y0, BayEdge(run, bays, i + 1), y1, kLitOut, lit);
        }
        // Street level: a lit shop window the length of the wall, framed every few metres, a door in a
        // bay of its own and an awning over it all.
        const float shop = side.length * 0.5f - 0.8f, shopTop = b.ground - 1.3f;
        side.Rect(m, -shop, 0.4f, shop, shopTop, kGlassOut, shopLight);
        const int panes = std::max(2, static_cast<int>(std::lround(shop / 1.5f)));
        for (int i = 0; i <= panes; ++i) {
            const float s = BayEdge(shop, panes, i);
            side.Rect(m, s - 0.12f, 0.0f, s + 0.12f, shopTop + 0.1f, kPierOut, frame);
        }
        side.Rect(m, -shop - 0.1f, 0.0f, shop + 0.1f, 0.4f, kLitOut, frame);
        const float doorAt = BayEdge(shop, panes, panes / 2) + shop / static_cast<float>(panes);
        side.Rect(m, doorAt - 1.0f, 0.0f, doorAt + 1.0f, 2.8f, kPierOut + 0.02f, door);
        const Color stripe = awnings[(seed + k) % 4];
        const float low = shopTop + 0.15f, high = shopTop + 0.75f, reach = 1.6f;
        const int stripes = static_cast<int>(std::lround(shop));
        for (int i = 0; i < stripes; ++i) {
            const float s0 = BayEdge(shop, stripes, i), s1 = BayEdge(shop, stripes, i + 1);
            MeshKit::Quad(m, side.At(s0, high, 0), side.At(s0, low, reach), side.At(s1, low, reach), side.At(s1, high, 0),
                          i % 2 ? canvas : stripe, side.normal + Vector3::Up());
        }
        MeshKit::Quad(m, side.At(-shop, high, 0), side.At(-shop, low, reach), side.At(shop, low, reach), side.At(shop, high, 0), frame,
                      -side.normal - Vector3::Up());
        side.Rect(m, -shop, low - 0.3f, shop, low, reach, stripe);
    }
    return made;
}

// A house's walls on y = 0 with a plinth, windows with sills on every side, a door at the front (+z) and
// a chimney that stands through the roof.
std::shared_ptr<Mesh> House() {
    auto made = std::make_shared<Mesh>();
    Mesh& m = *made;
    const Quaternion flat = Quaternion::Identity();
    const float w = BuildingMeshes::kHouseWidth, l = BuildingMeshes::kHouseLength, h = BuildingMeshes::kHouseHeight;
    const Color glass{0.22f, 0.3f, 0.42f}, wood{0.45f, 0.28f, 0.16f}, plinth{0.58f, 0.56f, 0.54f}, brick{0.66f, 0.34f, 0.28f};
    MeshKit::Box(m, {0, h * 0.5f, 0}, flat, {w, h, l}, kWhite);
    MeshKit::Box(m, {0, 0.2f, 0}, flat, {w + 0.16f, 0.4f, l + 0.16f}, plinth);
    const auto sides = Sides(w, l);
    auto window = [&](const Side& side, float s) {
        side.Rect(m, s - 0.55f, 1.0f, s + 0.55f, 2.3f, 0.05f, glass);
        side.Rect(m, s - 0.06f, 1.0f, s + 0.06f, 2.3f, 0.08f, kWhite);
        MeshKit::Box(m, side.At(s, 0.95f, 0.08f), flat, side.normal.x != 0.0f ? Vector3{0.16f, 0.1f, 1.3f} : Vector3{1.3f, 0.1f, 0.16f}, kLedge);
    };
    window(sides[0], 1.4f);
    sides[0].Rect(m, -2.1f, 0.4f, -0.9f, 2.5f, 0.05f, wood);
    window(sides[1], 0.0f);
    for (size_t k : {2u, 3u})
        for (float s : {-2.2f, 2.2f}) window(sides[k], s);
    MeshKit::Box(m, {1.5f, h + 1.3f, -2.0f}, flat, {0.7f, 2.6f, 0.7f}, brick);
    return made;
}

// A water tank on four legs, its staves in a ring under a shallow cone, standing on y = 0.
std::shared_ptr<Mesh> WaterTank() {
    auto made = std::make_shared<Mesh>();
    Mesh& m = *made;
    const Quaternion flat = Quaternion::Identity();
    const Color wood{0.56f, 0.38f, 0.24f}, hoop{0.22f, 0.2f, 0.2f}, steel{0.3f, 0.31f, 0.34f};
    constexpr int kStaves = 10;
    constexpr float kRadius = 1.6f, kLegs = 2.2f, kTall = 3.0f;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) MeshKit::Box(m, {x * 1.0f, kLegs * 0.5f, z * 1.0f}, flat, {0.2f, kLegs, 0.2f}, steel);
    MeshKit::Box(m, {0, kLegs, 0}, flat, {2.6f, 0.2f, 2.6f}, steel);
    for (int i = 0; i < kStaves; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kStaves, a1 = 2 * kPi * static_cast<float>(i + 1) / kStaves;
        const Vector3 p0{kRadius * std::sin(a0), 0, kRadius * std::cos(a0)}, p1{kRadius * std::sin(a1), 0, kRadius * std::cos(a1)};
        const Vector3 out = (p0 + p1) * 0.5f, up{0, 1, 0};
        MeshKit::Quad(m, p0 + up * kLegs, p0 + up * (kLegs + kTall), p1 + up * (kLegs + kTall), p1 + up * kLegs, wood, out);
        for (float y : {0.5f, 2.4f})
            MeshKit::Quad(m, p0 * 1.02f + up * (kLegs + y), p0 * 1.02f + up * (kLegs + y + 0.14f), p1 * 1.02f + up * (kLegs + y + 0.14f),
                          p1 * 1.02f + up * (kLegs + y), hoop, out);
        const Vector3 rim = up * (kLegs + kTall), apex = up * (kLegs + kTall + 1.0f);
        MeshKit::Triangle(m, apex, p0 * 1.08f + rim, p1 * 1.08f + rim, hoop, out + up);
        MeshKit::Triangle(m, rim, p0 * 1.08f + rim, p1 * 1.08f + rim, hoop, Vector3::Down());
    }
    return made;
}

// A steel mast on y = 0 with cross-arms, a dish and a red light at its tip.
std::shared_ptr<Mesh> Antenna() {
    auto made = std::make_shared<Mesh>();
    Mesh& m = *made;
    const Quaternion flat = Quaternion::Identity();
    const Color steel{0.7f, 0.72f, 0.76f}, dark{0.3f, 0.31f, 0.35f}, light{1.0f, 0.18f, 0.12f};
    constexpr float kTall = 14.0f;
    MeshKit::Box(m, {0, 0.3f, 0}, flat, {1.2f, 0.6f, 1.2f}, dark);
    MeshKit::Box(m, {0, kTall * 0.5f, 0}, flat, {0.28f, kTall, 0.28f}, steel);
    for (float y : {0.45f, 0.7f}) MeshKit::Box(m, {0, kTall * y, 0}, Quaternion::Euler(0, 45.0f * y, 0), {3.0f * (1.0f - y), 0.14f, 0.14f}, steel);
    MeshKit::Box(m, {0.45f, kTall * 0.3f, 0}, Quaternion::Euler(0, 0, -20.0f), {0.2f, 1.6f, 1.6f}, kWhite);
    const size_t first = m.vertices.size();
    MeshKit::Box(m, {0, kTall + 0.2f, 0}, flat, {0.45f, 0.4f, 0.45f}, light);
    // The light's faces all take the full light, so it glows at dusk seen from any side.
    for (size_t k = first; k < m.normals.size(); ++k) m.normals[k] = Vector3::Up();
    return made;
}

}  // namespace

void BuildingMeshes::Write(const std::filesystem::path& root) {
    uint32_t seed = 1;
    for (const Block& b : kBlocks) {
        MeshKit::WriteCommon(*BlockWalls(b), root, b.name);
        MeshKit::WriteCommon(*BlockGlass(b, seed++), root, std::string(b.name) + "Glass");
    }
    MeshKit::WriteCommon(*House(), root, "House");
    MeshKit::WriteCommon(*WaterTank(), root, "WaterTank");
    MeshKit::WriteCommon(*Antenna(), root, "Antenna");
}

}  // namespace trackgen
