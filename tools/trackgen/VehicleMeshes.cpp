#include "VehicleMeshes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MeshKit.h"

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

// The profile's corners moved inward by d, each edge kept parallel (the profile is convex).
std::vector<Vector2> Inset(const std::vector<Vector2>& profile, float d) {
    const size_t n = profile.size();
    Vector2 mid;
    for (auto p : profile) mid = mid + p;
    mid = mid / static_cast<float>(n);
    auto inward = [&](Vector2 a, Vector2 b) {
        Vector2 e = (b - a).Normalized(), in{-e.y, e.x};
        Vector2 toMid = mid - (a + b) * 0.5f;
        return in.x * toMid.x + in.y * toMid.y < 0.0f ? in * -1.0f : in;
    };
    std::vector<Vector2> out;
    for (size_t i = 0; i < n; ++i) {
        Vector2 n1 = inward(profile[(i + n - 1) % n], profile[i]), n2 = inward(profile[i], profile[(i + 1) % n]);
        float k = 1.0f + n1.x * n2.x + n1.y * n2.y;
        out.push_back(profile[i] + (n1 + n2) * (d / std::max(k, 0.2f)));
    }
    return out;
}

// A solid from a side profile (z along the car, y up), halfWidth to each side; the profile is convex. With a
// bevel, every long edge is cut at 45 degrees, so the light picks out the body's lines.
void Side(Mesh& m, const std::vector<Vector2>& profile, float halfWidth, Color c, float offsetX = 0.0f, float bevel = 0.0f) {
    Vector2 mid;
    for (auto p : profile) mid = mid + p;
    mid = mid / static_cast<float>(profile.size());
    const std::vector<Vector2> face = bevel > 0.0f ? Inset(profile, bevel) : profile;
    const float band = halfWidth - bevel;
    const size_t n = profile.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = profile[i], b = profile[(i + 1) % n];
        Vector2 e{b.x - a.x, b.y - a.y};
        Vector3 out{0.0f, -e.x, e.y};  // perpendicular in the zy plane
        Vector3 fromMid{0.0f, (a.y + b.y) * 0.5f - mid.y, (a.x + b.x) * 0.5f - mid.x};
        if (Vector3::Dot(out, fromMid) < 0.0f) out = -out;
        MeshKit::Quad(m, {offsetX - band, a.y, a.x}, {offsetX - band, b.y, b.x}, {offsetX + band, b.y, b.x}, {offsetX + band, a.y, a.x}, c, out);
        Vector2 fa = face[i], fb = face[(i + 1) % n];
        for (float s : {-1.0f, 1.0f}) {
            if (bevel > 0.0f)
                MeshKit::Quad(m, {offsetX + s * band, a.y, a.x}, {offsetX + s * band, b.y, b.x}, {offsetX + s * halfWidth, fb.y, fb.x},
                              {offsetX + s * halfWidth, fa.y, fa.x}, c, out.Normalized() + Vector3{s, 0.0f, 0.0f});
            MeshKit::Triangle(m, {offsetX + s * halfWidth, mid.y, mid.x}, {offsetX + s * halfWidth, fa.y, fa.x}, {offsetX + s * halfWidth, fb.y, fb.x}, c,
                              {s, 0.0f, 0.0f});
        }
    }
}

// Swaps the x and z axes of a mesh; that mirrors it, so the triangles turn back to face out.
void SwapXZ(Mesh& mesh) {
    for (Vector3& v : mesh.vertices) v = {v.z, v.y, v.x};
    for (Vector3& n : mesh.normals) n = {n.z, n.y, n.x};
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) std::swap(mesh.triangles[i + 1], mesh.triangles[i + 2]);
}

// Swaps the y and z axes of a mesh, the same way.
void SwapYZ(Mesh& mesh) {
    for (Vector3& v : mesh.vertices) v = {v.x, v.z, v.y};
    for (Vector3& n : mesh.normals) n = {n.x, n.z, n.y};
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) std::swap(mesh.triangles[i + 1], mesh.triangles[i + 2]);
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

// A ring along x: outer radius r, inner radius inner, width w, centred at the origin.
void Tube(Mesh& m, float r, float inner, float w, Color side, Color face, int sides) {
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / sides, a1 = 2 * kPi * static_cast<float>(i + 1) / sides;
        Vector3 d0{0, std::sin(a0), std::cos(a0)}, d1{0, std::sin(a1), std::cos(a1)};
        Vector3 h{w * 0.5f, 0, 0};
        MeshKit::Quad(m, d0 * r - h, d1 * r - h, d1 * r + h, d0 * r + h, side, d0 + d1);
        MeshKit::Quad(m, d0 * inner - h, d1 * inner - h, d1 * inner + h, d0 * inner + h, side, -(d0 + d1));
        for (float s : {-1.0f, 1.0f}) MeshKit::Quad(m, d0 * inner + h * s, d0 * r + h * s, d1 * r + h * s, d1 * inner + h * s, face, {s, 0, 0});
    }
}

// The height of the profile's top at z (the profile is convex), or the lowest point where z is outside it.
float TopAt(const std::vector<Vector2>& profile, float z) {
    float top = -1e9f;
    const size_t n = profile.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = profile[i], b = profile[(i + 1) % n];
        if ((z < std::min(a.x, b.x)) || (z > std::max(a.x, b.x)) || a.x == b.x) continue;
        top = std::max(top, a.y + (b.y - a.y) * (z - a.x) / (b.x - a.x));
    }
    return top;
}

// A wheel arch on both flanks at (z, y): a dark well round the tyre and a lip in the paint standing proud of
// the flank, both kept below the body's top line.
void Arches(Mesh& m, const std::vector<Vector2>& profile, float halfWidth, float z, float y, float r) {
    constexpr int kSegs = 10;
    const Color well{0.04f, 0.04f, 0.05f};
    for (float s : {-1.0f, 1.0f})
        for (int i = 0; i < kSegs; ++i) {
            float a0 = -1.75f + 3.5f * static_cast<float>(i) / kSegs, a1 = -1.75f + 3.5f * static_cast<float>(i + 1) / kSegs;
            auto at = [&](float a, float radius, float x, float below) {
                float pz = z + std::sin(a) * radius;
                return Vector3{s * x, std::min(y + std::cos(a) * radius, TopAt(profile, pz) - below), pz};
            };
            const float flank = halfWidth + 0.004f, lip = halfWidth + 0.035f;
            MeshKit::Quad(m, at(a0, r + 0.02f, flank, 0.1f), at(a1, r + 0.02f, flank, 0.1f), at(a1, r + 0.11f, flank, 0.08f), at(a0, r + 0.11f, flank, 0.08f),
                          well, {s, 0, 0});
            Vector3 i0 = at(a0, r + 0.11f, lip, 0.08f), i1 = at(a1, r + 0.11f, lip, 0.08f), o0 = at(a0, r + 0.2f, lip, 0.03f), o1 = at(a1, r + 0.2f, lip, 0.03f);
            Vector3 radial{0, std::cos((a0 + a1) * 0.5f), std::sin((a0 + a1) * 0.5f)};
            MeshKit::Quad(m, i0, i1, o1, o0, kPaint, {s, 0, 0});
            MeshKit::Quad(m, o0, o1, o1 - Vector3{s * 0.035f, 0, 0}, o0 - Vector3{s * 0.035f, 0, 0}, kPaint, radial);
            MeshKit::Quad(m, i0, i1, i1 - Vector3{s * 0.035f, 0, 0}, i0 - Vector3{s * 0.035f, 0, 0}, kPaint, -radial);
        }
}

// Window frames in the paint on both sides of a cabin: a band inside each edge of its profile but the lowest,
// and a pillar between the side windows at z.
void Frames(Mesh& m, const std::vector<Vector2>& profile, float halfWidth, float pillarZ) {
    const std::vector<Vector2> inner = Inset(profile, 0.07f);
    const size_t n = profile.size();
    size_t sill = 0;
    for (size_t i = 0; i < n; ++i)
        if (profile[i].y + profile[(i + 1) % n].y < profile[sill].y + profile[(sill + 1) % n].y) sill = i;
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (halfWidth + 0.004f);
        for (size_t i = 0; i < n; ++i) {
            if (i == sill) continue;
            Vector2 a = profile[i], b = profile[(i + 1) % n], c = inner[(i + 1) % n], d = inner[i];
            MeshKit::Quad(m, {x, a.y, a.x}, {x, b.y, b.x}, {x, c.y, c.x}, {x, d.y, d.x}, kPaint, {s, 0, 0});
        }
        float top = TopAt(profile, pillarZ), bottom = top;
        for (size_t i = 0; i < n; ++i) bottom = std::min(bottom, profile[i].y);
        MeshKit::Quad(m, {x, bottom, pillarZ - 0.05f}, {x, top, pillarZ - 0.05f}, {x, top, pillarZ + 0.05f}, {x, bottom, pillarZ + 0.05f}, kPaint,
                      {s, 0, 0});
    }
}

// Twin stripes over the faces of a profile that look up at least minUp, lifted off them.
void Stripes(Mesh& m, const std::vector<Vector2>& profile, Color c, float minUp) {
    Vector2 mid;
    for (auto p : profile) mid = mid + p;
    mid = mid / static_cast<float>(profile.size());
    const size_t n = profile.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = profile[i], b = profile[(i + 1) % n];
        Vector2 e = (b - a).Normalized(), up{-e.y, e.x};
        if (up.x * ((a.x + b.x) * 0.5f - mid.x) + up.y * ((a.y + b.y) * 0.5f - mid.y) < 0.0f) up = up * -1.0f;
        if (up.y < minUp) continue;
        Vector2 la = a + up * 0.012f, lb = b + up * 0.012f;
        for (float x : {-0.21f, 0.21f})
            MeshKit::Quad(m, {x - 0.07f, la.y, la.x}, {x - 0.07f, lb.y, lb.x}, {x + 0.07f, lb.y, lb.x}, {x + 0.07f, la.y, la.x}, c, {0, up.y, up.x});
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

// A ball of rings by segs faces, flat-shaded.
void Ball(Mesh& m, Vector3 centre, float radius, Color c, int rings, int segs) {
    auto at = [&](int ring, int seg) {
        float v = kPi * static_cast<float>(ring) / static_cast<float>(rings), u = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segs);
        return centre + Vector3{std::sin(v) * std::sin(u), std::cos(v), std::sin(v) * std::cos(u)} * radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int k = 0; k < segs; ++k) {
            Vector3 a = at(r, k), b = at(r + 1, k), d = at(r, k + 1), e = at(r + 1, k + 1);
            Vector3 out = (a + b + d + e) * 0.25f - centre;
            if (r == 0) MeshKit::Triangle(m, a, b, e, c, out);
            else if (r == rings - 1) MeshKit::Triangle(m, a, b, d, c, out);
            else MeshKit::Quad(m, a, b, e, d, c, out);
        }
}

// A driver seated with the hips at seat, facing +z, hands forward on the controls: a race suit and a
// helmet with a dark visor and a stripe over its crown. At scale 1 the helmet's top is 0.77 above the seat.
struct Helmet {
    Color shell{0.96f, 0.96f, 0.95f}, stripe{0.96f, 0.42f, 0.14f};
};
void Driver(Mesh& m, Vector3 seat, float scale = 1.0f, Helmet colours = {}) {
    if (scale != 1.0f) {
        Mesh figure;
        Driver(figure, Vector3{}, 1.0f, colours);
        for (Vector3& v : figure.vertices) v = seat + v * scale;
        m.Append(figure);
        return;
    }
    const engine::Quaternion none = engine::Quaternion::Identity();
    const Color suit{0.16f, 0.24f, 0.45f}, glove{0.1f, 0.1f, 0.12f}, helmet = colours.shell, stripe = colours.stripe;
    MeshKit::Box(m, seat + Vector3{0, 0.21f, -0.03f}, none, {0.42f, 0.42f, 0.26f}, suit);
    for (float s : {-1.0f, 1.0f}) {
        MeshKit::Box(m, seat + Vector3{s * 0.2f, 0.33f, 0.13f}, engine::Quaternion::Euler(20, 0, 0), {0.11f, 0.11f, 0.36f}, suit);
        MeshKit::Box(m, seat + Vector3{s * 0.17f, 0.27f, 0.33f}, none, {0.1f, 0.1f, 0.1f}, glove);
    }
    MeshKit::Box(m, seat + Vector3{0, 0.45f, 0}, none, {0.14f, 0.08f, 0.14f}, glove);
    Vector3 head = seat + Vector3{0, 0.6f, 0};
    Ball(m, head, 0.17f, helmet, 5, 8);
    MeshKit::Box(m, head + Vector3{0, 0.0f, 0.12f}, none, {0.26f, 0.09f, 0.08f}, kGlass);
    MeshKit::Box(m, head + Vector3{0, 0.165f, 0}, none, {0.06f, 0.02f, 0.3f}, stripe);
}

// Cabin glass, see-through under its renderer's tint: faces that look up catch the sky and come out light,
// the side windows stay dark, so the cabin keeps its shape while the driver shows through it.
void Glass(Mesh& m, const std::vector<Vector2>& profile, float halfWidth) {
    Mesh glass;
    Side(glass, profile, halfWidth, Color::White(), 0.0f, 0.04f);
    const Color side{0.16f, 0.22f, 0.3f}, sky{0.62f, 0.76f, 0.88f};
    glass.colors.resize(glass.vertices.size());
    for (size_t i = 0; i < glass.vertices.size(); ++i) {
        float up = 0.6f * std::clamp(glass.normals[i].y, 0.0f, 1.0f);
        glass.colors[i] = Color{side.r + (sky.r - side.r) * up, side.g + (sky.g - side.g) * up, side.b + (sky.b - side.b) * up, 1.0f};
    }
    m.Append(glass);
}

void Save(const Mesh& mesh, const std::filesystem::path& root, const std::string& name) {
    MeshKit::Write(mesh, root / "Vehicles" / "Meshes" / (name + ".mesh"));
}

template <typename Fn>
void Make(const std::filesystem::path& root, const std::string& name, Fn&& build) {
    Mesh m;
    build(m);
    Save(m, root, name);
}

}  // namespace

void VehicleMeshes::Write(const std::filesystem::path& root) {
    // Racing cars: a low wedge and a long-nosed coupe, bevelled, with wheel arches and framed windows. The
    // trim carries the livery in white, so each car's trim colour paints its stripes and door roundels.
    struct RacingCar {
        const char* name;
        std::vector<Vector2> body, cabin;
        float halfWidth, cabinHalfWidth, pillarZ;
        float wheelY, wheelFront, wheelRear;
        Vector3 roofAt, roofSize;
        bool scoop;
    };
    const RacingCar racing[] = {
        {"Sport",
         {{-2.2f, 0.26f}, {2.2f, 0.26f}, {2.25f, 0.48f}, {1.9f, 0.66f}, {0.55f, 0.78f}, {-1.55f, 0.84f}, {-2.2f, 0.78f}},
         {{0.6f, 0.76f}, {-1.5f, 0.82f}, {-0.95f, 1.22f}, {-0.15f, 1.22f}},
         1.0f, 0.8f, -0.55f, 0.38f, 1.38f, -1.38f, {0, 1.235f, -0.55f}, {1.5f, 0.05f, 0.75f}, false},
        {"Muscle",
         {{-2.25f, 0.28f}, {2.25f, 0.28f}, {2.25f, 0.62f}, {0.9f, 0.8f}, {-1.4f, 0.86f}, {-2.25f, 0.84f}},
         {{0.85f, 0.8f}, {-1.45f, 0.84f}, {-1.0f, 1.26f}, {0.2f, 1.26f}},
         1.02f, 0.82f, -0.4f, 0.4f, 1.45f, -1.4f, {0, 1.275f, -0.4f}, {1.55f, 0.05f, 1.1f}, true},
    };
    for (const RacingCar& car : racing) {
        Make(root, car.name, [&](Mesh& m) {
            Side(m, car.body, car.halfWidth, kPaint, 0.0f, 0.06f);
            for (float z : {car.wheelFront, car.wheelRear}) Arches(m, car.body, car.halfWidth, z, car.wheelY, 0.38f);
            if (car.scoop) MeshKit::Box(m, {0, 0.84f, 1.3f}, engine::Quaternion::Identity(), {0.6f, 0.12f, 1.2f}, kTrim);  // the bonnet scoop
        });
        // The cabin in the paint is its frames and roof; the glass is a mesh of its own, drawn see-through.
        Make(root, std::string(car.name) + "Cabin", [&](Mesh& m) {
            Frames(m, car.cabin, car.cabinHalfWidth, car.pillarZ);
            MeshKit::Box(m, car.roofAt, engine::Quaternion::Identity(), car.roofSize, kPaint);
        });
        Make(root, std::string(car.name) + "Glass", [&](Mesh& m) { Glass(m, car.cabin, car.cabinHalfWidth); });
        Make(root, std::string(car.name) + "Trim", [&](Mesh& m) {
            MeshKit::Box(m, {0, 0.3f, 2.2f}, engine::Quaternion::Identity(), {2.06f, 0.12f, 0.14f}, kTrim);
            MeshKit::Box(m, {0, 0.3f, -2.2f}, engine::Quaternion::Identity(), {2.06f, 0.12f, 0.14f}, kTrim);
            MeshKit::Box(m, {0, 1.08f, -2.02f}, engine::Quaternion::Identity(), {1.9f, 0.07f, 0.42f}, kTrim);  // spoiler
            for (float s : {-1.0f, 1.0f}) MeshKit::Box(m, {s * 0.6f, 0.94f, -2.02f}, engine::Quaternion::Identity(), {0.08f, 0.24f, 0.2f}, kTrim);
            // The livery: stripes over the bonnet, roof and boot, and a roundel on each door.
            Stripes(m, car.body, Color::White(), 0.35f);
            Vector3 roofTop = car.roofAt + Vector3{0, car.roofSize.y * 0.5f + 0.006f, 0};
            for (float x : {-0.21f, 0.21f})
                MeshKit::Box(m, roofTop + Vector3{x, 0, 0}, engine::Quaternion::Identity(), {0.14f, 0.01f, car.roofSize.z}, Color::White());
            std::vector<Vector2> disc;
            for (int k = 0; k < 16; ++k) {
                float a = 2 * kPi * static_cast<float>(k) / 16;
                disc.push_back({0.2f * std::sin(a), 0.2f * std::cos(a)});
            }
            for (float s : {-1.0f, 1.0f}) {
                Mesh roundel;
                MeshKit::Prism(roundel, disc, 0.01f, Color::White());
                SwapXZ(roundel);  // its faces toward x
                for (Vector3& v : roundel.vertices) v = v + Vector3{s * (car.halfWidth + 0.006f), 0.52f, (car.wheelFront + car.wheelRear) * 0.5f + 0.15f};
                m.Append(roundel);
            }
        });
    }
    // The racing cars' cockpit under the glass: a dark floor and dash, a bucket seat and the driver on it, sat
    // low enough that the helmet clears both cars' roofs.
    Make(root, "Cockpit", [](Mesh& m) {
        const engine::Quaternion none = engine::Quaternion::Identity();
        const Color cloth{0.09f, 0.09f, 0.11f}, seat{0.2f, 0.21f, 0.25f};
        MeshKit::Box(m, {0, 0.8f, -0.5f}, none, {1.48f, 0.1f, 1.6f}, cloth);
        MeshKit::Box(m, {0, 0.9f, 0.0f}, none, {1.4f, 0.12f, 0.2f}, cloth);
        MeshKit::Box(m, {0, 0.86f, -0.76f}, none, {0.5f, 0.14f, 0.08f}, seat);
        // A yellow helmet: white would go grey under the tinted glass.
        Driver(m, {0, 0.5f, -0.5f}, 0.9f, Helmet{{1.0f, 0.8f, 0.12f}, {0.85f, 0.16f, 0.12f}});
    });
    Make(root, "CarLights", [](Mesh& m) {
        for (float s : {-1.0f, 1.0f}) {
            MeshKit::Box(m, {s * 0.66f, 0.52f, 2.22f}, engine::Quaternion::Identity(), {0.42f, 0.14f, 0.06f}, {1.0f, 0.97f, 0.82f});
            MeshKit::Box(m, {s * 0.7f, 0.66f, -2.24f}, engine::Quaternion::Identity(), {0.46f, 0.12f, 0.06f}, {0.9f, 0.08f, 0.06f});
        }
    });
    // A tyre on a five-spoke rim, the same on both faces, so the wheel's turning shows.
    Make(root, "Wheel", [](Mesh& m) {
        Drum(m, 0.38f, 0.3f, {0.1f, 0.1f, 0.11f}, {0.15f, 0.15f, 0.16f}, 16);
        Mesh rim;
        Tube(rim, 0.26f, 0.22f, 0.31f, kChrome, kChrome, 16);
        Drum(rim, 0.22f, 0.26f, {0.22f, 0.23f, 0.26f}, {0.22f, 0.23f, 0.26f}, 16);  // the rim's dark well
        Drum(rim, 0.07f, 0.33f, kChrome, kChrome, 8);
        m.Append(rim);
        for (int k = 0; k < 5; ++k) {
            engine::Quaternion turn = engine::Quaternion::Euler(72.0f * static_cast<float>(k), 0, 0);
            for (float s : {-1.0f, 1.0f}) MeshKit::Box(m, turn * Vector3{s * 0.14f, 0.14f, 0}, turn, {0.04f, 0.17f, 0.06f}, kChrome);
        }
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
    // The windscreen, the seat block and the driver on it, behind the screen in the open cockpit.
    Make(root, "HullScreen", [](Mesh& m) {
        MeshKit::Box(m, {0, 0.85f, 0.35f}, engine::Quaternion::Euler(-35, 0, 0), {1.1f, 0.5f, 0.05f}, kGlass);
        MeshKit::Box(m, {0, 0.72f, -0.5f}, engine::Quaternion::Identity(), {0.9f, 0.22f, 0.9f}, kTrim);
        Driver(m, {0, 0.83f, -0.45f});
    });
    // An outboard motor for the stern: a rounded cowling, a leg down past the keel with its plate, a propeller.
    Make(root, "Outboard", [](Mesh& m) {
        const engine::Quaternion none = engine::Quaternion::Identity();
        const Color cowl{0.16f, 0.17f, 0.2f}, leg{0.3f, 0.31f, 0.34f};
        Side(m, {{0.2f, 0.0f}, {-0.22f, 0.0f}, {-0.3f, 0.3f}, {-0.15f, 0.42f}, {0.15f, 0.38f}, {0.24f, 0.16f}}, 0.26f, cowl, 0.0f, 0.05f);
        MeshKit::Box(m, {0, 0.1f, -0.1f}, none, {0.54f, 0.04f, 0.46f}, kChrome);  // the band round its waist
        MeshKit::Box(m, {0, -0.4f, -0.02f}, none, {0.12f, 0.8f, 0.2f}, leg);
        MeshKit::Box(m, {0, -0.62f, -0.02f}, none, {0.34f, 0.03f, 0.36f}, leg);
        for (int k = 0; k < 3; ++k)
            MeshKit::Box(m, {0, -0.74f, -0.16f}, engine::Quaternion::Euler(0, 0, 120.0f * static_cast<float>(k)), {0.05f, 0.3f, 0.03f}, kChrome);
    });
    Make(root, "Dinghy", [](Mesh& m) {
        Hull(m, {{1.9f, 0.05f, 0.66f, 0.35f}, {1.1f, 0.6f, 0.64f, 0.08f}, {-1.4f, 0.7f, 0.6f, 0.05f}, {-1.9f, 0.66f, 0.6f, 0.1f}}, kPaint, kTrim);
        MeshKit::Box(m, {0, 0.95f, -0.6f}, engine::Quaternion::Identity(), {1.0f, 0.7f, 1.0f}, Color{0.92f, 0.92f, 0.9f});
    });
    // Craft: a delta jet and a hover cargo.
    // The jet: a bevelled fuselage with a pointed nose, swept delta wings carrying the engine pods, a swept fin;
    // its livery (white, painted by the stripe's colour) runs over the spine and the wings.
    const std::vector<Vector2> fuselage{{-1.4f, 0.3f}, {1.2f, 0.34f}, {1.95f, 0.46f}, {1.35f, 0.6f}, {-1.2f, 0.76f}, {-1.45f, 0.7f}};
    auto wing = [](Mesh& m, float s, float y, float thick, float inset, Color c) {
        Mesh w;
        MeshKit::Prism(w, {{s * (0.35f + inset), 0.9f - inset}, {s * (1.45f - inset), -0.85f}, {s * (1.45f - inset), -1.2f + inset}, {s * (0.35f + inset), -1.25f + inset}},
                       thick, c);
        SwapYZ(w);  // the outline in the xz plane, its thickness up
        for (Vector3& v : w.vertices) v.y += y;
        m.Append(w);
    };
    Make(root, "Craft", [&](Mesh& m) {
        Side(m, fuselage, 0.42f, kPaint, 0.0f, 0.06f);
        for (float s : {-1.0f, 1.0f}) wing(m, s, 0.45f, 0.08f, 0.0f, kPaint);
    });
    Make(root, "CraftLivery", [&](Mesh& m) {
        Stripes(m, fuselage, Color::White(), 0.35f);
        for (float s : {-1.0f, 1.0f}) wing(m, s, 0.497f, 0.006f, 0.3f, Color::White());
    });
    Make(root, "CraftFin", [](Mesh& m) {
        Mesh fin;
        MeshKit::Prism(fin, {{-0.55f, 0.0f}, {-1.45f, 0.0f}, {-1.7f, 0.62f}, {-1.35f, 0.62f}}, 0.07f, Color::White());
        SwapXZ(fin);  // the outline in the zy plane, its thickness across
        m.Append(fin);
    });
    // An open cockpit: a low windscreen, the cockpit's rim, the driver and a fairing behind the helmet.
    Make(root, "CraftCanopy", [](Mesh& m) {
        Side(m, {{0.95f, 0.56f}, {0.35f, 0.62f}, {0.4f, 0.86f}}, 0.3f, kGlass, 0.0f, 0.03f);
        MeshKit::Box(m, {0, 0.68f, -0.05f}, engine::Quaternion::Identity(), {0.66f, 0.06f, 0.9f}, kTrim);
        Driver(m, {0, 0.42f, -0.1f});
        Side(m, {{-0.4f, 0.66f}, {-1.25f, 0.74f}, {-0.55f, 1.02f}}, 0.16f, kTrim, 0.0f, 0.03f);
    });
    Make(root, "Pod", [](Mesh& m) {
        Mesh body;
        Drum(body, 0.2f, 0.9f, kChrome, {0.25f, 0.25f, 0.28f}, 10);
        SwapXZ(body);  // the drum along z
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
    // A coin that reads as a coin: a gold disc with a raised rim and a star stamped on both faces.
    Make(root, "Coin", [](Mesh& m) {
        Mesh disc;
        Tube(disc, 0.5f, 0.4f, 0.16f, {0.82f, 0.55f, 0.07f}, {1.0f, 0.82f, 0.22f}, 24);
        Drum(disc, 0.4f, 0.1f, {0.9f, 0.64f, 0.1f}, {0.96f, 0.7f, 0.13f}, 24);
        SwapXZ(disc);  // the coin's faces toward z
        m.Append(disc);
        std::vector<Vector2> star;
        for (int k = 0; k < 10; ++k) {
            float a = kPi * static_cast<float>(k) / 5.0f, r = k % 2 == 0 ? 0.27f : 0.12f;
            star.push_back({r * std::sin(a), r * std::cos(a)});
        }
        MeshKit::Prism(m, star, 0.14f, {1.0f, 0.92f, 0.5f});
    });
    // The prop box: a cube in a light frame, each side a colour of its own with a white question mark.
    Make(root, "PropBox", [](Mesh& m) {
        const engine::Quaternion none = engine::Quaternion::Identity();
        MeshKit::Box(m, {0, 0, 0}, none, {1.5f, 1.5f, 1.5f}, Color{0.2f, 0.5f, 0.95f});
        // The frame: a bar along each of the twelve edges.
        const Color frame{1.0f, 0.9f, 0.45f};
        for (float a : {-0.75f, 0.75f})
            for (float b : {-0.75f, 0.75f}) {
                MeshKit::Box(m, {0, a, b}, none, {1.66f, 0.16f, 0.16f}, frame);
                MeshKit::Box(m, {a, 0, b}, none, {0.16f, 1.66f, 0.16f}, frame);
                MeshKit::Box(m, {a, b, 0}, none, {0.16f, 0.16f, 1.66f}, frame);
            }
        const Color panel[] = {{0.95f, 0.3f, 0.35f}, {1.0f, 0.62f, 0.15f}, {0.25f, 0.78f, 0.4f}, {0.65f, 0.35f, 0.95f}};
        // The question mark in the face's plane: bars and a dot, x across and y up.
        struct Bar {
            float x, y, w, h;
        };
        const Bar mark[] = {{0.0f, 0.42f, 0.5f, 0.14f},   {-0.25f, 0.33f, 0.14f, 0.22f}, {0.25f, 0.28f, 0.14f, 0.42f},
                            {0.11f, 0.09f, 0.36f, 0.14f}, {0.0f, -0.06f, 0.14f, 0.22f},  {0.0f, -0.36f, 0.17f, 0.17f}};
        for (int i = 0; i < 6; ++i) {
            // Four sides, the top and the bottom.
            engine::Quaternion turn = i < 4 ? engine::Quaternion::Euler(0, 90.0f * static_cast<float>(i), 0)
                                            : engine::Quaternion::Euler(i == 4 ? -90.0f : 90.0f, 0, 0);
            MeshKit::Box(m, turn * Vector3{0, 0, 0.76f}, turn, {1.2f, 1.2f, 0.02f}, panel[i % 4]);
            for (const Bar& b : mark) MeshKit::Box(m, turn * Vector3{b.x, b.y, 0.78f}, turn, {b.w, b.h, 0.03f}, Color::White());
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
