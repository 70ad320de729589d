#pragma once

#include <functional>
#include <vector>

#include "Centreline.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

namespace trackgen {

/// Boxes laid one after another along a stretch of the track: the rails, the trigger volumes of the
/// shoulders and sections. Each box follows the road's frame between its two ends.
class BoxStrip {
public:
    struct Box {
        engine::Vector3 centre;
        engine::Quaternion rotation;
        engine::Vector3 size;
        float s = 0.0f;  // where it begins
    };
    /// Lateral offsets of the two long faces (signed, right positive) at a frame.
    using Lateral = std::function<std::pair<float, float>(const Frame&)>;

    /// Boxes from s0 to s1 (s1 may pass the lap's end), about step long, each overlap longer at both
    /// ends, from h0 to h1 along the road's up.
    static std::vector<Box> Along(const Centreline& line, float s0, float s1, float step, const Lateral& lateral, float h0, float h1,
                                  float overlap);
    /// Append the boxes to a mesh, colours taking turns.
    static void Append(engine::Mesh& mesh, const std::vector<Box>& boxes, engine::Color first, engine::Color second);
};

}  // namespace trackgen
