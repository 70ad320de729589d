#include "VehicleMeshes.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MeshKit.h"
#include "engine/render/MeshFile.h"

namespace trackgen {

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
const Color kPaint = Color::White();  // tinted by the renderer
const Color kGlass{0.1f, 0.13f, 0.18f};
const Color kTrim{0.16f, 0.16f, 0.18f};
const Color kChrome{0.78f, 0.8f, 0.84f};

// A solid from a side profile (z along the car, y up), halfWidth to each side; the profile is convex.
void Side(Mesh& m, const std::vector<Vector2>& profile, float halfWidth, Color c, float offsetX = 0.0f) {
    Vector2 mid;
    for (auto p : profile) mid = mid + p;
    mid = mid / static_cast<float>(profile.size());
    const size_t n = profile.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = profile[i], b = profile[(i + 1) % n];
        Vector2 e{b.x - a.x, b.y - a.y};
        Vector3 out{0.0f, -e.x, e.y};  // perpendicular in the zy plane
        Vector3 fromMid{0.0f, (a.y + b.y) * 0.5f - mid.y, (a.x + b.x) * 0.5f - mid.x};
        if (Vector3::Dot(out, fromMid) < 0.0f) out = -out;
        MeshKit::Quad(m, {offsetX - halfWidth, a.y, a.x}, {offsetX - halfWidth, b.y, b.x}, {offsetX + halfWidth, b.y, b.x},
                      {offsetX + halfWidth, a.y, a.x}, c, out);
        for (float s : {-1.0f, 1.0f})
            MeshKit::Triangle(m, {offsetX + s * halfWidth, mid.y, mid.x}, {offsetX + s * halfWidth, a.y, a.x}, {offsetX + s * halfWidth, b.y, b.x}, c,
                              {s, 0.0f, 0.0f});
    }
}

// A cylinder along x, radius r, width w, centred at the origin.
void Drum(Mesh& m, float r, float w, Color side, Color face, int sides = 14) {
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / sides, a1 = 2 * kPi * static_cast<float>(i + 1) / sides;
        Vector3 p0{0, r * std::sin(a0), r * std::cos(a0)}, p1{0, r * std::sin(a1), r * std::cos(a1)};
        Vector3 h{w * 0.5f, 0, 0};
        MeshKit::Quad(m, p0 - h, p1 - h, p1 + h, p0 + h, side, (p0 + p1) * 0.5f);
        for (float s : {-1.0f, 1.0f}) MeshKit::Triangle(m, h * s, p0 + h * s, p1 + h * s, face, {s, 0, 0});
    }
}

// A hull lofted through stations along z: each gives its deck half-width, the deck height and the keel depth.
struct Station {
    float z, halfWidth, deck, keel;
};
void Hull(Mesh& m, const std::vector<Station>& stations, Color side, Color bottom) {
    auto ring = [](const Station& s) {
        return std::vector<Vector3>{{-s.halfWidth, s.deck, s.z}, {-s.halfWidth * 0.8f, s.keel * 0.45f, s.z}, {0, s.keel, s.z},
                                    {s.halfWidth * 0.8f, s.keel * 0.45f, s.z}, {s.halfWidth, s.deck, s.z}};
    };
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        auto a = ring(stations[i]), b = ring(stations[i + 1]);
        for (size_t k = 0; k + 1 < a.size(); ++k) {
            Vector3 mid = (a[k] + a[k + 1] + b[k] + b[k + 1]) * 0.25f;
            Vector3 out{mid.x, mid.y - (stations[i].deck + stations[i].keel) * 0.5f, 0.0f};
            MeshKit::Quad(m, a[k], b[k], b[k + 1], a[k + 1], k == 1 || k == 2 ? bottom : side, out);
        }
        MeshKit::Quad(m, a[0], b[0], b[4], a[4], Color{0.92f, 0.92f, 0.9f}, Vector3::Up());  // the deck
    }
    // The stern: a flat transom.
    auto s = ring(stations.back());
    for (size_t k = 1; k + 1 < s.size(); ++k) MeshKit::Triangle(m, s[0], s[k], s[k + 1], side, {0, 0, stations.back().z < 0 ? -1.0f : 1.0f});
}

void Save(const Mesh& mesh, const std::filesystem::path& root, const std::string& name) {
    std::filesystem::path file = root / "Vehicles" / "Meshes" / (name + ".mesh");
    std::filesystem::create_directories(file.parent_path());
    if (!engine::MeshFile::Write(mesh, file)) throw std::runtime_error("cannot write " + file.string());
}

template <typename Fn>
void Make(const std::filesystem::path& root, const std::string& name, Fn&& build) {
    Mesh m;
    build(m);
    Save(m, root, name);
}

}  // namespace

void VehicleMeshes::Write(const std::filesystem::path& root) {
    // Racing cars: a low wedge and a long-nosed coupe.
    Make(root, "Sport", [](Mesh& m) {
        Side(m, {{-2.2f, 0.26f}, {2.2f, 0.26f}, {2.25f, 0.48f}, {1.9f, 0.66f}, {0.55f, 0.78f}, {-1.55f, 0.84f}, {-2.2f, 0.78f}}, 1.0f, kPaint);
    });
    Make(root, "SportCabin", [](Mesh& m) {
        Side(m, {{0.6f, 0.76f}, {-1.5f, 0.82f}, {-0.95f, 1.22f}, {-0.15f, 1.22f}}, 0.8f, kGlass);
        MeshKit::Box(m, {0, 1.235f, -0.55f}, engine::Quaternion::Identity(), {1.5f, 0.05f, 0.75f}, kPaint);
    });
    Make(root, "Muscle", [](Mesh& m) {
        Side(m, {{-2.25f, 0.28f}, {2.25f, 0.28f}, {2.25f, 0.62f}, {0.9f, 0.8f}, {-1.4f, 0.86f}, {-2.25f, 0.84f}}, 1.02f, kPaint);
        MeshKit::Box(m, {0, 0.84f, 1.3f}, engine::Quaternion::Identity(), {0.6f, 0.12f, 1.2f}, kTrim);  // the bonnet scoop
    });
    Make(root, "MuscleCabin", [](Mesh& m) {
        Side(m, {{0.85f, 0.8f}, {-1.45f, 0.84f}, {-1.0f, 1.26f}, {0.2f, 1.26f}}, 0.82f, kGlass);
        MeshKit::Box(m, {0, 1.275f, -0.4f}, engine::Quaternion::Identity(), {1.55f, 0.05f, 1.1f}, kPaint);
    });
    Make(root, "CarLights", [](Mesh& m) {
        for (float s : {-1.0f, 1.0f}) {
            MeshKit::Box(m, {s * 0.66f, 0.52f, 2.22f}, engine::Quaternion::Identity(), {0.42f, 0.14f, 0.06f}, {1.0f, 0.97f, 0.82f});
            MeshKit::Box(m, {s * 0.7f, 0.66f, -2.24f}, engine::Quaternion::Identity(), {0.46f, 0.12f, 0.06f}, {0.9f, 0.08f, 0.06f});
        }
    });
    Make(root, "CarTrim", [](Mesh& m) {
        MeshKit::Box(m, {0, 0.3f, 2.2f}, engine::Quaternion::Identity(), {2.06f, 0.12f, 0.14f}, kTrim);
        MeshKit::Box(m, {0, 0.3f, -2.2f}, engine::Quaternion::Identity(), {2.06f, 0.12f, 0.14f}, kTrim);
        MeshKit::Box(m, {0, 1.08f, -2.02f}, engine::Quaternion::Identity(), {1.9f, 0.07f, 0.42f}, kTrim);  // spoiler
        for (float s : {-1.0f, 1.0f}) MeshKit::Box(m, {s * 0.6f, 0.94f, -2.02f}, engine::Quaternion::Identity(), {0.08f, 0.24f, 0.2f}, kTrim);
    });
    Make(root, "Wheel", [](Mesh& m) {
        Drum(m, 0.38f, 0.3f, {0.1f, 0.1f, 0.11f}, {0.12f, 0.12f, 0.13f});
        Mesh hub;
        Drum(hub, 0.2f, 0.32f, kChrome, kChrome, 10);
        m.Append(hub);
    });
    // Traffic: a saloon, a van and a pickup.
    Make(root, "Sedan", [](Mesh& m) { Side(m, {{-2.1f, 0.28f}, {2.1f, 0.28f}, {2.15f, 0.62f}, {1.3f, 0.75f}, {-1.6f, 0.8f}, {-2.1f, 0.75f}}, 0.95f, kPaint); });
    Make(root, "SedanCabin", [](Mesh& m) {
        Side(m, {{1.2f, 0.74f}, {-1.5f, 0.8f}, {-1.1f, 1.35f}, {0.55f, 1.35f}}, 0.88f, kGlass);
        MeshKit::Box(m, {0, 1.365f, -0.27f}, engine::Quaternion::Identity(), {1.7f, 0.05f, 1.6f}, kPaint);
    });
    Make(root, "Van", [](Mesh& m) { Side(m, {{-2.3f, 0.3f}, {2.3f, 0.3f}, {2.35f, 0.85f}, {1.6f, 1.0f}, {-2.3f, 1.05f}}, 1.0f, kPaint); });
    Make(root, "VanCabin", [](Mesh& m) {
        Side(m, {{1.65f, 0.98f}, {-2.25f, 1.03f}, {-2.25f, 1.95f}, {0.95f, 1.95f}}, 0.98f, kPaint);
        MeshKit::Box(m, {0, 1.5f, 1.2f}, engine::Quaternion::Euler(-30, 0, 0), {1.9f, 0.8f, 0.05f}, kGlass);
        for (float s : {-1.0f, 1.0f}) MeshKit::Box(m, {s * 0.985f, 1.55f, 0.25f}, engine::Quaternion::Identity(), {0.04f, 0.5f, 1.2f}, kGlass);
    });
    Make(root, "Pickup", [](Mesh& m) {
        Side(m, {{-2.3f, 0.32f}, {2.3f, 0.32f}, {2.35f, 0.72f}, {1.5f, 0.85f}, {-2.3f, 0.88f}}, 1.0f, kPaint);
        MeshKit::Box(m, {0, 0.95f, -1.35f}, engine::Quaternion::Identity(), {1.9f, 0.14f, 1.8f}, kTrim);  // the load bed's floor
    });
    Make(root, "PickupCabin", [](Mesh& m) {
        Side(m, {{1.4f, 0.84f}, {-0.45f, 0.86f}, {-0.45f, 1.55f}, {0.7f, 1.55f}}, 0.92f, kGlass);
        MeshKit::Box(m, {0, 1.565f, 0.12f}, engine::Quaternion::Identity(), {1.8f, 0.05f, 1.1f}, kPaint);
    });
    // Boats: a racing hull and a dinghy.
    Make(root, "Hull", [](Mesh& m) {
        Hull(m, {{2.1f, 0.02f, 0.62f, 0.3f}, {1.5f, 0.55f, 0.62f, 0.06f}, {0.6f, 0.74f, 0.6f, 0.0f}, {-1.2f, 0.75f, 0.58f, 0.02f}, {-2.0f, 0.7f, 0.56f, 0.08f}},
             kPaint, kTrim);
    });
    Make(root, "HullScreen", [](Mesh& m) {
        MeshKit::Box(m, {0, 0.85f, 0.35f}, engine::Quaternion::Euler(-35, 0, 0), {1.1f, 0.5f, 0.05f}, kGlass);
        MeshKit::Box(m, {0, 0.72f, -0.5f}, engine::Quaternion::Identity(), {0.9f, 0.22f, 0.9f}, kTrim);
    });
    Make(root, "Dinghy", [](Mesh& m) {
        Hull(m, {{1.9f, 0.05f, 0.66f, 0.35f}, {1.1f, 0.6f, 0.64f, 0.08f}, {-1.4f, 0.7f, 0.6f, 0.05f}, {-1.9f, 0.66f, 0.6f, 0.1f}}, kPaint, kTrim);
        MeshKit::Box(m, {0, 0.95f, -0.6f}, engine::Quaternion::Identity(), {1.0f, 0.7f, 1.0f}, Color{0.92f, 0.92f, 0.9f});
    });
    // Craft: a delta jet and a hover cargo.
    Make(root, "Craft", [](Mesh& m) {
        Side(m, {{-1.4f, 0.3f}, {1.6f, 0.38f}, {1.4f, 0.55f}, {-1.2f, 0.75f}, {-1.4f, 0.7f}}, 0.42f, kPaint);
        for (float s : {-1.0f, 1.0f})
            Side(m, {{-1.3f, 0.42f}, {0.4f, 0.46f}, {-0.2f, 0.52f}, {-1.3f, 0.52f}}, 0.45f, kPaint, s * 0.85f);
    });
    Make(root, "CraftCanopy", [](Mesh& m) { Side(m, {{0.8f, 0.54f}, {-0.6f, 0.7f}, {-0.3f, 0.95f}, {0.3f, 0.9f}}, 0.3f, kGlass); });
    Make(root, "Pod", [](Mesh& m) {
        Mesh body;
        Drum(body, 0.2f, 0.9f, kChrome, {0.25f, 0.25f, 0.28f}, 10);
        for (Vector3& v : body.vertices) v = {v.z, v.y, v.x};  // the drum along z
        for (Vector3& n : body.normals) n = {n.z, n.y, n.x};
        // Swapping two axes turns the faces inside out; turn them back.
        for (size_t i = 0; i + 2 < body.triangles.size(); i += 3) std::swap(body.triangles[i + 1], body.triangles[i + 2]);
        m.Append(body);
    });
    Make(root, "Hover", [](Mesh& m) {
        Side(m, {{-1.6f, 0.35f}, {1.6f, 0.35f}, {1.5f, 0.9f}, {-1.6f, 0.95f}}, 0.95f, kPaint);
        MeshKit::Box(m, {0, 0.2f, 0}, engine::Quaternion::Identity(), {2.1f, 0.3f, 3.3f}, kTrim);  // the skirt
    });
    // Round things: a bubble (the shield, pets), a ring (the aim warning), a gem (markers, crystals), a coin.
    Make(root, "Bubble", [](Mesh& m) {
        constexpr int kRings = 8, kSegs = 12;
        auto at = [](int ring, int seg) {
            float v = kPi * static_cast<float>(ring) / kRings, u = 2 * kPi * static_cast<float>(seg) / kSegs;
            return Vector3{0.5f * std::sin(v) * std::sin(u), 0.5f * std::cos(v), 0.5f * std::sin(v) * std::cos(u)};
        };
        for (int r = 0; r < kRings; ++r)
            for (int k = 0; k < kSegs; ++k) {
                Vector3 a = at(r, k), b = at(r + 1, k), c = at(r + 1, k + 1), d = at(r, k + 1);
                Vector3 mid = (a + b + c + d) * 0.25f;
                if (r == 0) MeshKit::Triangle(m, a, b, c, Color::White(), mid);
                else if (r == kRings - 1) MeshKit::Triangle(m, a, b, d, Color::White(), mid);
                else MeshKit::Quad(m, a, b, c, d, Color::White(), mid);
            }
        m.RecalculateNormals();
    });
    Make(root, "Ring", [](Mesh& m) {
        constexpr int kSegs = 24;
        for (int k = 0; k < kSegs; ++k) {
            float a0 = 2 * kPi * static_cast<float>(k) / kSegs, a1 = 2 * kPi * static_cast<float>(k + 1) / kSegs;
            auto p = [](float a, float r) { return Vector3{r * std::sin(a), r * std::cos(a), 0.0f}; };
            // Facing -z, toward whoever the ring's forward points away from.
            MeshKit::Quad(m, p(a0, 0.8f), p(a0, 1.0f), p(a1, 1.0f), p(a1, 0.8f), Color::White(), Vector3::Back());
        }
        for (float a : {0.0f, kPi * 0.5f, kPi, kPi * 1.5f}) {
            Vector3 d{std::sin(a), std::cos(a), 0}, side{std::cos(a), -std::sin(a), 0};
            MeshKit::Quad(m, d * 0.3f - side * 0.06f, d * 0.3f + side * 0.06f, d * 0.75f + side * 0.06f, d * 0.75f - side * 0.06f, Color::White(), Vector3::Back());
        }
    });
    Make(root, "Gem", [](Mesh& m) {
        Vector3 top{0, 1, 0}, bottom{0, -1, 0};
        Vector3 ring[4] = {{0.6f, 0, 0}, {0, 0, 0.6f}, {-0.6f, 0, 0}, {0, 0, -0.6f}};
        for (int i = 0; i < 4; ++i) {
            Vector3 a = ring[i], b = ring[(i + 1) % 4];
            MeshKit::Triangle(m, top, a, b, Color::White(), (a + b) * 0.5f + Vector3{0, 0.3f, 0});
            MeshKit::Triangle(m, bottom, a, b, Color::White(), (a + b) * 0.5f - Vector3{0, 0.3f, 0});
        }
    });
    Make(root, "Coin", [](Mesh& m) {
        Mesh disc;
        Drum(disc, 0.5f, 0.12f, {0.85f, 0.62f, 0.1f}, {1.0f, 0.82f, 0.2f}, 18);
        for (Vector3& v : disc.vertices) v = {v.z, v.y, v.x};  // the coin's faces toward z
        for (Vector3& n : disc.normals) n = {n.z, n.y, n.x};
        for (size_t i = 0; i + 2 < disc.triangles.size(); i += 3) std::swap(disc.triangles[i + 1], disc.triangles[i + 2]);
        m.Append(disc);
    });
    // The prop box: a cube with a band of colour round it and a question mark's dot on each side.
    Make(root, "PropBox", [](Mesh& m) {
        MeshKit::Box(m, {0, 0, 0}, engine::Quaternion::Identity(), {1.6f, 1.6f, 1.6f}, Color{0.25f, 0.55f, 0.95f});
        const Color band[] = {{0.95f, 0.3f, 0.3f}, {1.0f, 0.85f, 0.2f}, {0.3f, 0.85f, 0.4f}, {0.85f, 0.4f, 0.95f}};
        for (int i = 0; i < 4; ++i) {
            engine::Quaternion turn = engine::Quaternion::Euler(0, 90.0f * static_cast<float>(i), 0);
            MeshKit::Box(m, turn * Vector3{0, 0, 0.81f}, turn, {1.0f, 1.0f, 0.02f}, band[i]);
            MeshKit::Box(m, turn * Vector3{0, -0.3f, 0.83f}, turn, {0.2f, 0.2f, 0.02f}, Color::White());
            MeshKit::Box(m, turn * Vector3{0, 0.15f, 0.83f}, turn, {0.2f, 0.45f, 0.02f}, Color::White());
        }
    });
    Make(root, "Chest", [](Mesh& m) {
        MeshKit::Box(m, {0, 0.4f, 0}, engine::Quaternion::Identity(), {1.6f, 0.8f, 1.0f}, Color{0.55f, 0.32f, 0.14f});
        MeshKit::Box(m, {0, 0.95f, 0}, engine::Quaternion::Euler(0, 0, 0), {1.65f, 0.35f, 1.05f}, Color{0.62f, 0.36f, 0.16f});
        for (float x : {-0.6f, 0.6f}) MeshKit::Box(m, {x, 0.6f, 0}, engine::Quaternion::Identity(), {0.12f, 1.2f, 1.08f}, Color{0.95f, 0.78f, 0.2f});
        MeshKit::Box(m, {0, 0.75f, 0.53f}, engine::Quaternion::Identity(), {0.25f, 0.3f, 0.06f}, Color{0.95f, 0.78f, 0.2f});
    });
    // A headlight's beam: a pale wedge spreading forward.
    Make(root, "Beam", [](Mesh& m) {
        Color beam{1.0f, 0.96f, 0.8f, 0.25f};
        Vector3 a{-0.1f, -0.05f, 0}, b{0.1f, -0.05f, 0}, c{0.1f, 0.05f, 0}, d{-0.1f, 0.05f, 0};
        Vector3 e{-0.7f, -0.4f, 5.5f}, f{0.7f, -0.4f, 5.5f}, g{0.7f, 0.2f, 5.5f}, h{-0.7f, 0.2f, 5.5f};
        MeshKit::Quad(m, a, b, f, e, beam, Vector3::Down());
        MeshKit::Quad(m, d, c, g, h, beam, Vector3::Up());
        MeshKit::Quad(m, a, d, h, e, beam, Vector3::Left());
        MeshKit::Quad(m, b, c, g, f, beam, Vector3::Right());
    });
}

}  // namespace trackgen
