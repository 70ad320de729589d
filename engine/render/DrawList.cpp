/*
 * Turns the scene into a short list of device calls for one camera, in two steps: Build() culls
 * and sorts, Submit() draws. Solid renderers gather into groups keyed by look, clustered meshes
 * get a group each, and transparent things and particle systems share one list sorted by distance.
 * Submit() reads the view and the camera axes that Build() stored, so it must follow a Build() for
 * the same camera. The groups, scratch vectors and particle meshes stay allocated between frames
 * and are refilled.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleQuads.h"

namespace engine {
namespace {

// Distance along the view to the nearest side of a sphere around the box.
float NearDepth(const Bounds& world, const Matrix4x4& view) {
    // Half the diagonal is the sphere's radius: a 2 x 2 x 2 box centred 10 ahead gives 10 - 1.73 =
    // 8.27. The result is negative when the sphere reaches behind the eye, which still sorts
    // correctly.
    Vector3 half = world.Size() * 0.5f;
    return view.MultiplyPoint3x4(world.Center()).z - half.Magnitude();
}

}  // namespace

bool DrawList::LookKey::operator==(const LookKey& o) const {
    return mesh == o.mesh && kind == o.kind && texture == o.texture && offset == o.offset && scale == o.scale && reflect == o.reflect &&
           queue == o.queue;
}

// Offset, scale, reflection and queue stay out of the hash. Keys that differ only there share a
// bucket and operator== tells them apart, while equal keys still hash alike, as the map requires.
size_t DrawList::LookHash::operator()(const LookKey& k) const {
    size_t h = std::hash<const void*>()(k.mesh);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>()(k.texture));
    mix(static_cast<size_t>(k.kind));
    return h;
}

// Defined here because the header only declares Mesh, and destroying a unique_ptr to it needs the
// full type.
DrawList::DrawList() = default;
DrawList::~DrawList() = default;

// Hands out the next slot, reusing one from an earlier frame so its vectors keep their capacity.
// Slots from mGroupCount on are leftovers. The reference holds until the next call, since growing
// mGroups may move the groups.
DrawList::Group& DrawList::NewGroup(const Mesh* mesh, const Material* material) {
    if (mGroupCount == mGroups.size()) mGroups.emplace_back();
    Group& g = mGroups[mGroupCount++];
    g.mesh = mesh;
    g.material = material;
    g.instances.clear();
    g.depths.clear();
    g.ranges.clear();
    g.queue = material->renderQueue;
    return g;
}

// The view and frustum must belong to the camera. The list keeps raw pointers to meshes, materials
// and particle systems, so these must stay alive until Submit() is done.
void DrawList::Build(const Camera& camera, const Matrix4x4& view, const Frustum& frustum) {
    mLooks.clear();
    mGroupCount = 0;
    mTransparent.clear();
    mView = view;
    static const std::string kReflect = "_ReflectColor";
    for (MeshRenderer* r : MeshRenderer::AllRenderers()) {
        if (!camera.SeesLayer(r->gameObject()->Layer())) continue;
        auto* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const Mesh* mesh = filter->mesh.get();
        const Material* material = r->materials.empty() || !r->materials[0] ? nullptr : r->materials[0].get();
        if (!material) material = r->GetMaterial().get();
        Matrix4x4 model = r->transform()->LocalToWorldMatrix();
        const MeshLayout& layout = mesh->Layout();
        Bounds world = layout.bounds.Transformed(model);
        if (!frustum.Intersects(world)) continue;
        // Things from queue 3000 on are listed singly, because blending needs a far to near order
        // across different meshes, which grouping by look would break.
        if (material->renderQueue >= 3000) {
            Vector3 pos{model.At(0, 3), model.At(1, 3), model.At(2, 3)};
            mTransparent.push_back({mesh, material, model, view.MultiplyPoint3x4(pos).z, nullptr});
            continue;
        }
        // Which clusters are in view depends on the copy's own matrix, so clustered copies bypass
        // mLooks and are not instanced together.
        if (!layout.clusters.empty()) {
            AddClusters(*mesh, *material, model, view, frustum);
            continue;
        }
        Shader::Kind kind = material->ShaderKind();
        // The material's colour is not in the key, as it travels with each instance. The
        // reflection colour counts for reflective shaders only; the others get white, so a value
        // they do not use cannot split a group.
        LookKey key{mesh, kind, material->mainTexture.get(), material->mainTextureOffset, material->mainTextureScale,
                    kind == Shader::Kind::Reflective ? material->GetColor(kReflect) : Color::White(), material->renderQueue};
        // The map stores mGroupCount before NewGroup() raises it, which is the index the new group
        // is about to get.
        auto [at, added] = mLooks.try_emplace(key, mGroupCount);
        Group& group = added ? NewGroup(mesh, material) : mGroups[at->second];
        group.instances.push_back({model, material->color});
        group.depths.push_back(NearDepth(world, view));
    }
    CollectParticles(camera, view, frustum);

    // Solid things by queue, nearest first within it, so the depth test spares the shading of what lies behind.
    mGroupOrder.resize(mGroupCount);
    std::iota(mGroupOrder.begin(), mGroupOrder.end(), size_t{0});
    // This must run before the groups are sorted, since it sets the nearest distance they are
    // compared by.
    for (size_t i = 0; i < mGroupCount; ++i) SortGroup(mGroups[i]);
    std::stable_sort(mGroupOrder.begin(), mGroupOrder.end(), [this](size_t a, size_t b) {
        const Group &ga = mGroups[a], &gb = mGroups[b];
        return ga.queue != gb.queue ? ga.queue < gb.queue : ga.nearest < gb.nearest;
    });
    std::stable_sort(mTransparent.begin(), mTransparent.end(), [](const Transparent& a, const Transparent& b) {
        return a.material->renderQueue != b.material->renderQueue ? a.material->renderQueue < b.material->renderQueue
                                                                  : a.distance > b.distance;
    });
}

void DrawList::AddClusters(const Mesh& mesh, const Material& material, const Matrix4x4& model, const Matrix4x4& view,
                           const Frustum& frustum) {
    Group& group = NewGroup(&mesh, &material);
    group.instances.push_back({model, material.color});
    mDepthScratch.clear();
    for (const MeshLayout::Cluster& c : mesh.Layout().clusters) {
        Bounds world = c.bounds.Transformed(model);
        if (!frustum.Intersects(world)) continue;
        group.ranges.push_back({c.firstIndex, c.indexCount});
        mDepthScratch.push_back(NearDepth(world, view));
    }
    // An empty range list means the whole mesh to the device, so a mesh with no cluster in view
    // has to give its group back.
    if (group.ranges.empty()) {
        --mGroupCount;
        return;
    }
    // The clusters nearest first; the device joins neighbouring runs.
    mSortScratch.resize(group.ranges.size());
    std::iota(mSortScratch.begin(), mSortScratch.end(), size_t{0});
    std::stable_sort(mSortScratch.begin(), mSortScratch.end(), [this](size_t a, size_t b) { return mDepthScratch[a] < mDepthScratch[b]; });
    std::vector<IndexRange> sorted(group.ranges.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = group.ranges[mSortScratch[i]];
    group.ranges = std::move(sorted);
    // The group has one instance and so one depth, that of its nearest cluster, which SortGroup()
    // then takes as the group's distance.
    group.depths.push_back(mDepthScratch[mSortScratch[0]]);
}

// Reorders the instances through a list of indices. The depths keep their old order, so after this
// the two vectors no longer match index by index; only the minimum is taken from them. The group
// must hold at least one depth.
void DrawList::SortGroup(Group& group) {
    const size_t n = group.instances.size();
    if (n > 1) {
        mSortScratch.resize(n);
        std::iota(mSortScratch.begin(), mSortScratch.end(), size_t{0});
        std::stable_sort(mSortScratch.begin(), mSortScratch.end(), [&group](size_t a, size_t b) { return group.depths[a] < group.depths[b]; });
        mInstanceScratch.resize(n);
        for (size_t i = 0; i < n; ++i) mInstanceScratch[i] = group.instances[mSortScratch[i]];
        group.instances.swap(mInstanceScratch);
    }
    group.nearest = *std::min_element(group.depths.begin(), group.depths.end());
}

void DrawList::CollectParticles(const Camera& camera, const Matrix4x4& view, const Frustum& frustum) {
    // Kept for Submit(), which builds the quads facing this camera.
    mRight = camera.transform()->Right();
    mUp = camera.transform()->Up();
    for (ParticleSystem* ps : ParticleSystem::AllSystems()) {
        if (ps->ParticleCount() == 0 || !camera.SeesLayer(ps->gameObject()->Layer())) continue;
        Bounds box;
        for (const Particle& p : ps->Particles()) {
            // A quad turned any way stays within its half diagonal of the centre.
            Vector3 reach = Vector3::One() * (p.size * 0.7072f);
            box.Encapsulate(p.position - reach);
            box.Encapsulate(p.position + reach);
        }
        if (!frustum.Intersects(box)) continue;
        const Material* material = ps->material ? ps->material.get() : ParticleQuads::DefaultMaterial().get();
        // The quads are in world space; the system sorts among the other transparent things by its origin.
        mTransparent.push_back({nullptr, material, Matrix4x4::Identity(), view.MultiplyPoint3x4(ps->transform()->Position()).z, ps});
    }
}

void DrawList::Submit(GraphicsDevice& device, const DrawContext& ctx, const SkyLook* sky) {
    // The sky after the opaque queues and before what is laid over them.
    constexpr int32_t kLastOpaqueQueue = 2500;
    for (size_t i : mGroupOrder) {
        const Group& g = mGroups[i];
        // With queues 2000, 2450 and 2600 the sky is drawn just before 2600. Clearing the pointer
        // keeps it from being drawn twice; if no group lies above the limit, the call after the
        // loop draws it.
        if (sky && g.queue > kLastOpaqueQueue) {
            device.DrawSky(*sky, ctx);
            sky = nullptr;
        }
        device.DrawMeshes(*g.mesh, *g.material, g.instances, g.ranges, ctx);
    }
    if (sky) device.DrawSky(*sky, ctx);
    size_t usedParticleMeshes = 0;
    for (size_t i = 0; i < mTransparent.size(); ++i) {
        const Transparent& t = mTransparent[i];
        if (!t.particles) {
            device.DrawMesh(*t.mesh, *t.material, t.model, ctx);
            continue;
        }
        // Systems next to each other in the order with one material make one mesh: the same quads in the same order.
        if (usedParticleMeshes == mParticleMeshes.size()) mParticleMeshes.push_back(std::make_unique<Mesh>("Particles"));
        Mesh& mesh = *mParticleMeshes[usedParticleMeshes++];
        ParticleQuads::Build(*t.particles, mView, mRight, mUp, mesh);
        // Only neighbours may join, or the far to near order would break: particle materials A, A,
        // B, A make three meshes. Advancing i here makes the outer loop skip the systems taken in.
        while (i + 1 < mTransparent.size() && mTransparent[i + 1].particles && mTransparent[i + 1].material == t.material)
            ParticleQuads::Append(*mTransparent[++i].particles, mView, mRight, mUp, mesh);
        mesh.MarkChanged();
        device.DrawMesh(mesh, *t.material, Matrix4x4::Identity(), ctx);
    }
}

}  // namespace engine
