/*
 * Builds the quads on the CPU: particles are ordered by view depth, then each becomes four
 * vertices and six indices. Build empties the mesh and hands over to Append, so both share one
 * path. Sorting stays within a single Append call, so quads of systems gathered in one mesh are
 * not interleaved by depth.
 */
#include "engine/render/ParticleQuads.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteGenerator.h"

namespace engine {

void ParticleQuads::Build(const ParticleSystem& system, const Matrix4x4& view, Vector3 right, Vector3 up, Mesh& out) {
    out.vertices.clear();
    out.normals.clear();
    out.colors.clear();
    out.uv.clear();
    out.triangles.clear();
    Append(system, view, right, up, out);
    out.MarkChanged();
}

void ParticleQuads::Append(const ParticleSystem& system, const Matrix4x4& view, Vector3 right, Vector3 up, Mesh& out) {
    const std::vector<Particle>& particles = system.Particles();
    std::vector<float> depth(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) depth[i] = view.MultiplyPoint3x4(particles[i].position).z;
    std::vector<size_t> order(particles.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Larger view z comes first, so nearer quads blend over farther ones; the stable sort keeps
    // particles of equal depth in the system's order instead of letting them swap.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth[a] > depth[b]; });

    Vector3 facing = Vector3::Cross(up, right).Normalized();
    for (size_t i : order) {
        const Particle& p = particles[i];
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Color c = system.startColor;
        // Age 1 of a lifetime of 4 leaves 0.75 of the start alpha; past its lifetime a particle
        // clamps to 0.
        c.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
        // Taken before the vertices go in, so the indices skip what the mesh already holds: the
        // second quad of an empty mesh has base 4 and triangles 4, 5, 6 and 4, 6, 7.
        auto base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u});
        out.uv.insert(out.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        out.normals.insert(out.normals.end(), 4, facing);
        out.colors.insert(out.colors.end(), 4, c);
        out.triangles.insert(out.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

const std::shared_ptr<Material>& ParticleQuads::DefaultMaterial() {
    // Made on the first call and shared by all callers, so a change to it shows everywhere it is
    // used.
    static std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Particles/Alpha Blended");
        m->name = "Default-Particle";
        m->mainTexture = SpriteGenerator::SoftDot();
        m->renderQueue = 3000;
        return m;
    }();
    return material;
}

}  // namespace engine
