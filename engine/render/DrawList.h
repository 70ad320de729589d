#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Shader.h"

namespace engine {

class Camera;
class Frustum;
class Material;
class Mesh;
class ParticleSystem;
class Texture;

/// What one camera draws of the scene in a frame, in few device calls. Only what lies in the view is
/// kept. Solid copies of one mesh in one look (shader, texture and its placement) go as one instanced
/// draw, by render queue and nearest first within it, so what lies on the ground (blob shadows, skid
/// marks) follows the ground; a large mesh only with its clusters in view. Transparent things follow far to
/// near as before, and neighbouring particle systems of one material go as one mesh.
class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// Gather what the camera sees.
    void Build(const Camera& camera, const Matrix4x4& view, const Frustum& frustum);
    /// Draw it: the solid groups, with the sky if one is given after the opaque ones (only over the pixels
    /// they left), then the transparent things.
    void Submit(GraphicsDevice& device, const DrawContext& ctx, const SkyLook* sky = nullptr);

private:
    /// What makes solid copies of a mesh look alike but for their colour.
    struct LookKey {
        const Mesh* mesh;
        Shader::Kind kind;
        const Texture* texture;
        Vector2 offset;
        Vector2 scale;
        Color reflect;
        int32_t queue;
        bool operator==(const LookKey& o) const;
    };
    struct LookHash {
        size_t operator()(const LookKey& k) const;
    };
    struct Group {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        std::vector<MeshInstance> instances;
        std::vector<float> depths;
        /// Runs of a clustered mesh in view (empty: the whole mesh).
        std::vector<IndexRange> ranges;
        float nearest = 0.0f;
        int32_t queue = 0;
    };
    struct Transparent {
        const Mesh* mesh;
        const Material* material;
        Matrix4x4 model;
        float distance;
        /// Particle quads are built after sorting, when runs of one material are known.
        const ParticleSystem* particles;
    };

    Group& NewGroup(const Mesh* mesh, const Material* material);
    void AddClusters(const Mesh& mesh, const Material& material, const Matrix4x4& model, const Matrix4x4& view,
                     const Frustum& frustum);
    void SortGroup(Group& group);
    void CollectParticles(const Camera& camera, const Matrix4x4& view, const Frustum& frustum);

    std::unordered_map<LookKey, size_t, LookHash> mLooks;
    std::vector<Group> mGroups;
    size_t mGroupCount = 0;
    std::vector<size_t> mGroupOrder;
    std::vector<Transparent> mTransparent;
    std::vector<std::unique_ptr<Mesh>> mParticleMeshes;
    Matrix4x4 mView;
    Vector3 mRight, mUp;
    std::vector<size_t> mSortScratch;
    std::vector<MeshInstance> mInstanceScratch;
    std::vector<float> mDepthScratch;
};

}  // namespace engine
