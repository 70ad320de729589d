#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "TrackIndex.h"
#include "TrackSpec.h"
#include "engine/render/Mesh.h"

namespace trackgen {

/// The drivable surfaces and what lies around them: the road with its lines, kerbs and shoulders, the
/// strip under the rails and the verges ("Ground001"), water stretches ("Ground002", "Ground003"), the
/// start line's paint, and the terrain with the embankments down to it.
class GroundBuilder {
public:
    GroundBuilder(const TrackSpec& spec, const TrackIndex& index);

    void Build();

    std::shared_ptr<engine::Mesh> ground = std::make_shared<engine::Mesh>("Ground001");
    std::vector<std::shared_ptr<engine::Mesh>> water;
    std::shared_ptr<engine::Mesh> paint = std::make_shared<engine::Mesh>("Paint");
    /// The asphalt's printed grain and wear, laid just over the road's lanes; drawn only, never collided with.
    std::shared_ptr<engine::Mesh> asphalt = std::make_shared<engine::Mesh>("Asphalt");
    std::shared_ptr<engine::Mesh> terrain = std::make_shared<engine::Mesh>("Terrain");

    /// Width of the verge beyond the rail at sample i on a side (-1 left, 1 right).
    float VergeWidth(size_t sample, int32_t side) const;
    /// The terrain's height.
    float BaseHeight() const { return mBase; }
    /// Whether s lies on a shoulder of the side.
    bool OnShoulder(float s, int32_t side) const;
    /// The water stretch s lies in, or -1.
    int32_t WaterAt(float s) const;

private:
    void ComputeVerges();
    void AddSection(size_t i);
    /// The printed asphalt over one side's lanes (-1 left, 1 right) of the section from a to b, between two
    /// lateral offsets.
    void AddAsphalt(int32_t side, const Frame& a, const Frame& b, float inner, float outerA, float outerB);
    void AddStartLine();
    void AddTerrain();
    /// The ground's light and shade at p, a factor near 1.
    float Grain(engine::Vector3 p) const;
    /// Paints the mesh's vertices from first on in the base colour times band and their grain.
    void Recolour(engine::Mesh& mesh, size_t first, engine::Color base, float band) const;

    const TrackSpec& mSpec;
    const TrackIndex& mIndex;
    std::vector<float> mVerge[2];
    /// Where each side's printed asphalt ends so far: its last pair of vertices (inner, outer), their arc
    /// length and outer offset.
    struct AsphaltEdge {
        uint32_t first = 0;
        float s = 0.0f;
        float outer = 0.0f;
        bool valid = false;
    };
    AsphaltEdge mAsphaltTail[2];
    float mBase = 0.0f;
};

}  // namespace trackgen
