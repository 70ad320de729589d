#include "GroundBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "MeshKit.h"
#include "SurfaceTextures.h"

namespace trackgen {

using engine::Color;
using engine::Vector3;

namespace {

constexpr float kRail = 1.0f;        // the rail's thickness, beyond the half-width
constexpr float kVergeMax = 22.0f;
constexpr float kVergeFall = 0.05f;  // the verge falls away from the road by this much per metre
constexpr float kKerb = 1.1f;
constexpr float kLine = 0.25f;
constexpr float kShoulder = 4.0f;
constexpr float kDash = 4.0f;
constexpr float kLaid = 0.01f;  // the printed asphalt's height over the road

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Value noise in [0, 1] on a square lattice of the given cell, smooth between its corners, the same on
// every run.
float Noise(float x, float z, float cell, uint32_t seed) {
    auto corner = [seed](int64_t ix, int64_t iz) {
        uint32_t h = static_cast<uint32_t>(ix) * 73856093u ^ static_cast<uint32_t>(iz) * 19349663u ^ seed * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 1023u) / 1023.0f;
    };
    const float fx = x / cell, fz = z / cell;
    const auto ix = static_cast<int64_t>(std::floor(fx)), iz = static_cast<int64_t>(std::floor(fz));
    float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
    tx = tx * tx * (3.0f - 2.0f * tx);
    tz = tz * tz * (3.0f - 2.0f * tz);
    const float top = corner(ix, iz) + (corner(ix + 1, iz) - corner(ix, iz)) * tx;
    const float bottom = corner(ix, iz + 1) + (corner(ix + 1, iz + 1) - corner(ix, iz + 1)) * tx;
    return top + (bottom - top) * tz;
}

}  // namespace

float GroundBuilder::Grain(Vector3 p) const {
    // Patches of a few metres over broad drifts of tens: light and shade that the chase view reads as turf,
    // sand or paving rather than one flat colour. Colour only, so the surface the cars drive on stays as it is.
    const float patches = Noise(p.x, p.z, 5.0f, mSpec.seed), drifts = Noise(p.x, p.z, 31.0f, mSpec.seed + 1u);
    const float amount = mSpec.decorStyle == "snow" ? 0.09f : mSpec.decorStyle == "city" ? 0.1f : 0.22f;
    return 1.0f + amount * (0.6f * (patches - 0.5f) + 0.9f * (drifts - 0.5f));
}

void GroundBuilder::Recolour(engine::Mesh& mesh, size_t first, Color base, float band) const {
    for (size_t k = first; k < mesh.vertices.size(); ++k) mesh.colors[k] = Shade(base, band * Grain(mesh.vertices[k]));
}

GroundBuilder::GroundBuilder(const TrackSpec& spec, const TrackIndex& index) : mSpec(spec), mIndex(index) {
    float lowest = 1e9f;
    for (const Frame& f : index.Samples()) lowest = std::min(lowest, f.position.y - f.halfWidth * 0.15f);
    mBase = std::floor(lowest - 2.0f);
    for (const Feature& f : spec.features)
        if (f.kind == FeatureKind::Water) water.push_back(std::make_shared<engine::Mesh>(water.empty() ? "Ground002" : "Ground003"));
}

bool GroundBuilder::OnShoulder(float s, int32_t side) const {
    for (const Feature& f : mSpec.features)
        if (f.kind == FeatureKind::Shoulder && f.side == side && s >= f.s && s <= f.s1) return true;
    return false;
}

int32_t GroundBuilder::WaterAt(float s) const {
    int32_t n = 0;
    for (const Feature& f : mSpec.features) {
        if (f.kind != FeatureKind::Water) continue;
        if (s >= f.s && s <= f.s1) return n;
        ++n;
    }
    return -1;
}

float GroundBuilder::VergeWidth(size_t sample, int32_t side) const { return mVerge[side > 0 ? 1 : 0][sample % mVerge[0].size()]; }

void GroundBuilder::ComputeVerges() {
    const auto& samples = mIndex.Samples();
    const size_t n = samples.size();
    for (int k = 0; k < 2; ++k) {
        int32_t side = k == 0 ? -1 : 1;
        std::vector<float> raw(n);
        for (size_t i = 0; i < n; ++i) {
            const Frame& f = samples[i];
            // Half-way to the next part of the track, less this side's rail and a gap.
            float c = mIndex.Clearance(f.s, side, 90.0f);
            raw[i] = std::clamp(c * 0.5f - f.halfWidth - kRail - 1.5f, 0.0f, kVergeMax);
        }
        // The narrowest nearby, then smoothed, so verges neither jut nor overlap.
        auto& out = mVerge[k];
        out.resize(n);
        std::vector<float> low(n);
        for (size_t i = 0; i < n; ++i) {
            float m = raw[i];
            for (int d = -6; d <= 6; ++d) m = std::min(m, raw[(i + n + d) % n]);
            low[i] = m;
        }
        for (size_t i = 0; i < n; ++i) {
            float sum = 0.0f;
            for (int d = -3; d <= 3; ++d) sum += low[(i + n + d) % n];
            out[i] = std::min(sum / 7.0f, low[i] + 1.0f);
        }
    }
}

void GroundBuilder::AddSection(size_t i) {
    const auto& samples = mIndex.Samples();
    const Frame& a = samples[i];
    const Frame& b = samples[(i + 1) % samples.size()];
    const Palette& pal = mSpec.palette;
    float mid = a.s + 0.5f * mIndex.Samples()[1].s;
    int32_t wet = WaterAt(mid);
    Vector3 up = (a.up + b.up).Normalized();
    // A band across the road between two lateral offsets, each taken at both ends' frames.
    auto band = [&](engine::Mesh& mesh, auto l0, auto l1, Color c) {
        MeshKit::Quad(mesh, a.Across(l0(a)), b.Across(l0(b)), b.Across(l1(b)), a.Across(l1(a)), c, up);
    };
    auto fixed = [](float l) { return [l](const Frame&) { return l; }; };
    if (wet >= 0) {
        band(*water[wet], [](const Frame& f) { return -f.halfWidth; }, [](const Frame& f) { return f.halfWidth; }, pal.water);
    } else {
        bool dash = static_cast<int>(std::floor(mid / kDash)) % 2 == 0;
        band(*ground, fixed(-0.15f), fixed(0.15f), dash ? pal.line : pal.road);
        bool kerbA = static_cast<int>(std::floor(mid / 3.0f)) % 2 == 0;
        for (int32_t side : {-1, 1}) {
            float sg = static_cast<float>(side);
            bool shoulder = OnShoulder(mid, side);
            float edge = shoulder ? kShoulder : kKerb;
            // Margins inward from the rail's face, on this side; a negative inner margin means the centre strip.
            auto sideBand = [&](float m0, float m1, Color c) {
                auto inner = [=](const Frame& f) { return m0 < 0.0f ? sg * 0.15f : sg * (f.halfWidth - m0); };
                auto outer = [=](const Frame& f) { return sg * (f.halfWidth - m1); };
                if (side < 0) band(*ground, outer, inner, c);
                else band(*ground, inner, outer, c);
            };
            sideBand(-1.0f, edge + kLine, pal.road);
            sideBand(edge + kLine, edge, pal.line);
            sideBand(edge, 0.0f, shoulder ? pal.shoulder : (kerbA ? pal.kerb : pal.kerb2));
            AddAsphalt(side, a, b, sg * 0.15f, sg * (a.halfWidth - edge - kLine), sg * (b.halfWidth - edge - kLine));
        }
    }
    for (int32_t side : {-1, 1}) {
        float sg = static_cast<float>(side);
        // Under the rail, then the verge falling gently away, then the embankment down to the terrain.
        Vector3 ia = a.Across(sg * a.halfWidth), ib = b.Across(sg * b.halfWidth);
        Vector3 oa = a.Across(sg * (a.halfWidth + kRail)), ob = b.Across(sg * (b.halfWidth + kRail));
        MeshKit::Quad(*ground, ia, ib, ob, oa, Shade(pal.road, 0.75f), up);
        float va = VergeWidth(i, side), vb = VergeWidth(i + 1, side);
        Vector3 ea = oa + a.flatRight * (sg * va) + Vector3{0.0f, -kVergeFall * va, 0.0f};
        Vector3 eb = ob + b.flatRight * (sg * vb) + Vector3{0.0f, -kVergeFall * vb, 0.0f};
        // Mown stripes across the grass and rows of slabs in town, under the grain.
        const std::string& style = mSpec.decorStyle;
        const auto row = static_cast<int>(std::floor(mid / (style == "city" ? 3.0f : 4.0f)));
        const float band = style == "meadow" || style == "city" ? (row % 2 == 0 ? 1.035f : 0.965f) : 1.0f;
        const size_t first = ground->vertices.size();
        MeshKit::Quad(*ground, oa, ob, eb, ea, wet >= 0 ? pal.shoulder : pal.verge, Vector3::Up());
        Recolour(*ground, first, wet >= 0 ? pal.shoulder : pal.verge, band);
        Vector3 outward = a.flatRight * sg;
        if (ea.y > mBase + 0.01f || eb.y > mBase + 0.01f)
            MeshKit::Quad(*terrain, ea, eb, {eb.x, mBase, eb.z}, {ea.x, mBase, ea.z}, pal.skirt, outward);
    }
}

void GroundBuilder::AddAsphalt(int32_t side, const Frame& a, const Frame& b, float inner, float outerA, float outerB) {
    // Lanes across and the road's own length along, so the wheel paths run with the lanes round every bend;
    // the last section runs on past the lap's length rather than back to 0. Neighbouring sections share
    // their edge across the road unless the lanes' outer edge steps (a shoulder begins or ends).
    const float step = mIndex.Samples()[1].s;
    auto pair = [&](const Frame& f, float s, float outer) {
        const auto first = static_cast<uint32_t>(asphalt->vertices.size());
        for (float l : {inner, outer}) {
            const Vector3 p = f.Across(l) + f.up * kLaid;
            // Resurfaced stretches a shade apart, over the texture's wear.
            const float patch = 1.0f + 0.12f * (Noise(p.x, p.z, 14.0f, mSpec.seed + 7u) - 0.5f);
            asphalt->vertices.push_back(p);
            asphalt->normals.push_back(f.up);
            asphalt->colors.push_back(Shade(mSpec.palette.road, patch / SurfaceTextures::kAsphaltMean));
            asphalt->uv.push_back({l / SurfaceTextures::kAsphaltAcross, s / SurfaceTextures::kAsphaltAlong});
        }
        return first;
    };
    AsphaltEdge& tail = mAsphaltTail[side > 0 ? 1 : 0];
    const uint32_t p = tail.valid && tail.s == a.s && tail.outer == outerA ? tail.first : pair(a, a.s, outerA);
    const uint32_t q = pair(b, a.s + step, outerB);
    tail = {q, a.s + step, outerB, true};
    // Corners inner and outer at a, then at b; the front faces the road's up.
    uint32_t c[4] = {p, q, q + 1, p + 1};
    const auto& v = asphalt->vertices;
    if (Vector3::Dot(Vector3::Cross(v[c[1]] - v[c[0]], v[c[2]] - v[c[0]]), a.up) < 0.0f) std::swap(c[1], c[3]);
    for (int k : {0, 1, 2, 0, 2, 3}) asphalt->triangles.push_back(c[k]);
}

void GroundBuilder::AddStartLine() {
    const Frame f = mIndex.Samples().front();
    constexpr float kSquare = 1.25f;
    int columns = static_cast<int>(std::floor(2.0f * f.halfWidth / kSquare));
    float left = -kSquare * static_cast<float>(columns) * 0.5f;
    for (int row = -1; row < 1; ++row)
        for (int col = 0; col < columns; ++col) {
            Color c = (row + col) % 2 == 0 ? Color(0.08f, 0.08f, 0.09f) : Color(0.96f, 0.96f, 0.96f);
            float l0 = left + kSquare * static_cast<float>(col), l1 = l0 + kSquare;
            float s0 = kSquare * static_cast<float>(row), s1 = s0 + kSquare;
            Vector3 lift = f.up * 0.02f;
            auto at = [&](float s, float l) { return f.position + f.forward * s + f.right * l + lift; };
            MeshKit::Quad(*paint, at(s0, l0), at(s1, l0), at(s1, l1), at(s0, l1), c, f.up);
        }
}

void GroundBuilder::AddTerrain() {
    auto [lo, hi] = mIndex.Bounds();
    float minX = lo.x, maxX = hi.x, minZ = lo.z, maxZ = hi.z;
    // A square round the track's middle, so a view of the whole track shows land to every edge.
    constexpr float kMargin = 360.0f, kTile = 40.0f;
    float half = std::max(maxX - minX, maxZ - minZ) * 0.5f + kMargin;
    float cx = (minX + maxX) * 0.5f, cz = (minZ + maxZ) * 0.5f;
    minX = std::floor((cx - half) / kTile) * kTile;
    minZ = std::floor((cz - half) / kTile) * kTile;
    maxX = std::ceil((cx + half) / kTile) * kTile;
    maxZ = std::ceil((cz + half) / kTile) * kTile;
    // Each corner takes the land's grain, so the land is mottled rather than one flat sheet.
    for (float x = minX; x < maxX; x += kTile)
        for (float z = minZ; z < maxZ; z += kTile) {
            const size_t first = terrain->vertices.size();
            MeshKit::Quad(*terrain, {x, mBase, z}, {x, mBase, z + kTile}, {x + kTile, mBase, z + kTile}, {x + kTile, mBase, z},
                          mSpec.palette.terrain, Vector3::Up());
            Recolour(*terrain, first, mSpec.palette.terrain, 1.0f);
        }
}

void GroundBuilder::Build() {
    ComputeVerges();
    for (size_t i = 0; i < mIndex.Samples().size(); ++i) AddSection(i);
    AddStartLine();
    AddTerrain();
    asphalt->MarkChanged();
}

}  // namespace trackgen
