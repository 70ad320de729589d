#include "CommonAssets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

#include "MeshKit.h"

namespace trackgen {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

// A flat pad on y = 0, 5 wide and 7 long, of orange with yellow chevrons pointing along +z.
std::shared_ptr<engine::Mesh> BoostPad() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    const Color base{0.95f, 0.42f, 0.08f}, mark{1.0f, 0.9f, 0.2f};
    MeshKit::Quad(m, {-2.5f, 0, -3.5f}, {-2.5f, 0, 3.5f}, {2.5f, 0, 3.5f}, {2.5f, 0, -3.5f}, base, Vector3::Up());
    for (int i = 0; i < 3; ++i) {
        float z = -2.4f + 2.0f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            Vector3 tip{0, 0.01f, z + 1.2f}, tipIn{0, 0.01f, z + 0.5f};
            Vector3 out{2.0f * side, 0.01f, z}, outIn{2.0f * side, 0.01f, z - 0.7f};
            MeshKit::Quad(m, outIn, out, tip, tipIn, mark, Vector3::Up());
        }
    }
    return made;
}

// A quad on y = 0, 4 wide and 8 long, v running along +z for the arrow texture.
std::shared_ptr<engine::Mesh> RoadArrow() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    MeshKit::UvQuad(m, {-2, 0, -4}, {-2, 0, 4}, {2, 0, 4}, {2, 0, -4}, {0, 0}, {1, 1}, Color::White(), Vector3::Up());
    return made;
}

// An arrow pointing along +z, in the yz plane, 0.3 thick: seen from either side of the road.
std::shared_ptr<engine::Mesh> ArrowSign() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    std::vector<Vector2> outline = {{-0.5f, -2.0f}, {0.5f, -2.0f}, {0.5f, 0.4f}, {1.3f, 0.4f}, {0.0f, 2.2f}, {-1.3f, 0.4f}, {-0.5f, 0.4f}};
    engine::Mesh prism;
    MeshKit::Prism(prism, outline, 0.3f, Color::White());
    // The outline's y runs along the arrow (to z) and its x upward (to y); the depth goes across (to x).
    for (Vector3& v : prism.vertices) v = {v.z, v.x, v.y};
    for (Vector3& n : prism.normals) n = {n.z, n.x, n.y};
    m.Append(prism);
    return made;
}

// A cone standing on y = 0, radius 0.5 and height 1 (pines, cypresses).
std::shared_ptr<engine::Mesh> Cone() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    constexpr int kSides = 14;
    for (int i = 0; i < kSides; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / kSides, a1 = 2 * kPi * static_cast<float>(i + 1) / kSides;
        Vector3 p0{0.5f * std::sin(a0), 0, 0.5f * std::cos(a0)}, p1{0.5f * std::sin(a1), 0, 0.5f * std::cos(a1)};
        Vector3 mid = (p0 + p1) * 0.5f;
        MeshKit::Triangle(m, {0, 1, 0}, p0, p1, Color::White(), mid + Vector3{0, 0.5f, 0});
        MeshKit::Triangle(m, {0, 0, 0}, p0, p1, Color::White(), Vector3::Down());
    }
    return made;
}

// A pitched roof on y = 0: 1 wide (x), 1 long (z), ridge 0.5 high along z.
std::shared_ptr<engine::Mesh> Roof() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    Vector3 a{-0.5f, 0, -0.5f}, b{0.5f, 0, -0.5f}, c{0.5f, 0, 0.5f}, d{-0.5f, 0, 0.5f}, r0{0, 0.5f, -0.5f}, r1{0, 0.5f, 0.5f};
    MeshKit::Quad(m, a, d, r1, r0, Color::White(), {-1, 1, 0});
    MeshKit::Quad(m, b, c, r1, r0, Color::White(), {1, 1, 0});
    MeshKit::Triangle(m, a, b, r0, Color::White(), Vector3::Back());
    MeshKit::Triangle(m, d, c, r1, Color::White(), Vector3::Forward());
    return made;
}

// A lumpy rock about a unit across, from a squashed octahedron with bent corners.
std::shared_ptr<engine::Mesh> Rock() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    Vector3 top{0.05f, 0.8f, -0.1f}, bottom{0, 0, 0};
    Vector3 ring[6] = {{0.55f, 0.3f, 0.1f}, {0.25f, 0.45f, 0.5f}, {-0.3f, 0.35f, 0.45f}, {-0.55f, 0.25f, -0.05f}, {-0.2f, 0.4f, -0.5f}, {0.35f, 0.3f, -0.45f}};
    for (int i = 0; i < 6; ++i) {
        Vector3 a = ring[i], b = ring[(i + 1) % 6];
        Vector3 mid = (a + b) * 0.5f;
        MeshKit::Triangle(m, top, a, b, Color::White(), mid + Vector3{0, 0.3f, 0});
        MeshKit::Triangle(m, bottom, a, b, Color::White(), Vector3{mid.x, -0.3f, mid.z});
    }
    return made;
}

// Six drooping fronds on y = 0 for a palm's crown.
std::shared_ptr<engine::Mesh> PalmCrown() {
    auto made = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *made;
    for (int i = 0; i < 6; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 6.0f;
        Vector3 dir{std::sin(a), 0, std::cos(a)}, side{std::cos(a), 0, -std::sin(a)};
        Vector3 mid = dir * 1.2f + Vector3{0, 0.15f, 0}, tip = dir * 2.4f + Vector3{0, -0.6f, 0};
        MeshKit::Quad(m, Vector3{0, 0.1f, 0} + side * 0.15f, mid + side * 0.45f, mid - side * 0.45f, Vector3{0, 0.1f, 0} - side * 0.15f,
                      Color::White(), Vector3::Up());
        MeshKit::Triangle(m, mid + side * 0.45f, tip, mid - side * 0.45f, Color::White(), Vector3::Up());
    }
    return made;
}

void WritePng(const std::filesystem::path& file, int w, int h, const std::vector<uint8_t>& rgba) {
    std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.string().c_str(), w, h, 4, rgba.data(), w * 4)) throw std::runtime_error("cannot write " + file.string());
}

// White chevrons pointing to +u on a red board, one chevron per texture width.
void Chevron(const std::filesystem::path& file) {
    constexpr int kW = 64, kH = 64;
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float v = std::fabs((static_cast<float>(y) + 0.5f) / kH - 0.5f);  // 0 in the middle row
            float u = (static_cast<float>(x) + 0.5f) / kW;
            float d = u - 0.6f + v * 0.8f;  // the arms lean back from the tip in the middle row
            bool mark = d > 0.0f && d < 0.32f && v < 0.42f;
            uint8_t* p = &px[(y * kW + x) * 4];
            p[0] = mark ? 250 : 200;
            p[1] = mark ? 250 : 30;
            p[2] = mark ? 240 : 30;
            p[3] = 255;
        }
    WritePng(file, kW, kH, px);
}

// A white arrow pointing to +v on a clear background (painted on the road).
void Arrow(const std::filesystem::path& file) {
    constexpr int kW = 64, kH = 128;
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float u = std::fabs((static_cast<float>(x) + 0.5f) / kW - 0.5f);
            float v = (static_cast<float>(y) + 0.5f) / kH;
            // stb writes the first row at the top, which the engine reads as v = 1.
            float fromTop = v;
            bool head = fromTop > 0.05f && fromTop < 0.45f && u < (fromTop - 0.05f) * 1.1f;
            bool shaft = fromTop >= 0.45f && fromTop < 0.95f && u < 0.12f;
            uint8_t* p = &px[(y * kW + x) * 4];
            p[0] = p[1] = p[2] = 245;
            p[3] = head || shaft ? 235 : 0;
        }
    WritePng(file, kW, kH, px);
}

// A soft dark blob for the shadows under vehicles: opaque in the middle, clear at the rim.
void Shadow(const std::filesystem::path& file) {
    constexpr int kW = 64, kH = 128;
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float u = std::fabs((static_cast<float>(x) + 0.5f) / kW * 2 - 1), v = std::fabs((static_cast<float>(y) + 0.5f) / kH * 2 - 1);
            float d = std::pow(std::pow(u, 4.0f) + std::pow(v, 4.0f), 0.25f);  // a rounded rectangle
            float a = std::clamp((1.0f - d) / 0.35f, 0.0f, 1.0f);
            uint8_t* p = &px[(y * kW + x) * 4];
            p[0] = p[1] = p[2] = 0;
            p[3] = static_cast<uint8_t>(a * 255.0f);
        }
    WritePng(file, kW, kH, px);
}

// The leaves of a broadleaf tree, seen from the side, for the crown cards that face the camera: a clump
// of round masses, lit from the upper left, with soft rims. Near white, so the card's colour tints it.
void TreeCrown(const std::filesystem::path& file) {
    constexpr int kW = 128, kH = 128;
    struct Mass {
        float x, y, r;
    };
    // In card units: x across from -1 to 1, y up from -1 to 1.
    const Mass masses[] = {{0.0f, 0.35f, 0.5f},  {-0.45f, 0.05f, 0.45f}, {0.45f, 0.05f, 0.45f}, {-0.2f, -0.35f, 0.45f},
                           {0.25f, -0.35f, 0.45f}, {0.0f, -0.05f, 0.5f},  {-0.55f, -0.4f, 0.3f}, {0.55f, -0.4f, 0.3f}};
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / kW * 2 - 1;
            float v = 1 - (static_cast<float>(y) + 0.5f) / kH * 2;  // the first row is the top
            float alpha = 0.0f, light = 0.0f;
            for (const Mass& m : masses) {
                float d = std::hypot(u - m.x, v - m.y) / m.r;
                float a = std::clamp((1.0f - d) / 0.08f, 0.0f, 1.0f);
                if (a <= 0.0f) continue;
                // Brighter towards the upper left of each mass, darker at its lower rim.
                float shade = 0.72f + 0.28f * std::clamp(((m.x - u) + (v - m.y)) / m.r * 0.7f + 0.3f, 0.0f, 1.0f);
                if (a >= alpha) light = shade;
                alpha = std::max(alpha, a);
            }
            uint8_t* p = &px[(y * kW + x) * 4];
            p[0] = p[1] = p[2] = static_cast<uint8_t>(light * 255.0f);
            p[3] = static_cast<uint8_t>(alpha * 255.0f);
        }
    WritePng(file, kW, kH, px);
}

// The needles of a pine, seen from the side: three tiers of triangles, each lit on its left half.
void PineCrown(const std::filesystem::path& file) {
    constexpr int kW = 96, kH = 160;
    struct Tier {
        float top, bottom, halfWidth;
    };
    const Tier tiers[] = {{1.0f, 0.2f, 0.5f}, {0.55f, -0.4f, 0.75f}, {0.05f, -1.0f, 0.95f}};
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / kW * 2 - 1;
            float v = 1 - (static_cast<float>(y) + 0.5f) / kH * 2;
            float alpha = 0.0f;
            for (const Tier& t : tiers) {
                if (v > t.top || v < t.bottom) continue;
                float half = t.halfWidth * (t.top - v) / (t.top - t.bottom);
                alpha = std::max(alpha, std::clamp((half - std::fabs(u)) / 0.04f, 0.0f, 1.0f));
            }
            uint8_t* p = &px[(y * kW + x) * 4];
            p[0] = p[1] = p[2] = static_cast<uint8_t>((u < 0.0f ? 0.96f : 0.78f) * 255.0f);
            p[3] = static_cast<uint8_t>(alpha * 255.0f);
        }
    WritePng(file, kW, kH, px);
}

}  // namespace

void CommonAssets::Write(const std::filesystem::path& root) {
    MeshKit::WriteCommon(*BoostPad(), root, "BoostPad");
    MeshKit::WriteCommon(*RoadArrow(), root, "RoadArrow");
    MeshKit::WriteCommon(*ArrowSign(), root, "ArrowSign");
    MeshKit::WriteCommon(*Cone(), root, "Cone");
    MeshKit::WriteCommon(*Roof(), root, "Roof");
    MeshKit::WriteCommon(*Rock(), root, "Rock");
    MeshKit::WriteCommon(*PalmCrown(), root, "PalmCrown");
    Chevron(root / "Textures" / "Track" / "Chevron.png");
    Arrow(root / "Textures" / "Track" / "Arrow.png");
    Shadow(root / "Textures" / "Vehicles" / "Shadow.png");
    TreeCrown(root / "Textures" / "Track" / "TreeCrown.png");
    PineCrown(root / "Textures" / "Track" / "PineCrown.png");
}

}  // namespace trackgen
