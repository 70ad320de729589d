#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

/// A skid-mark trail: a strip of quads laid on the ground behind a moving point, each mark as dark as its
/// intensity. One trail runs at a time (one component per wheel); the oldest marks give way when the
/// trail is full. The strip is drawn by the object's MeshRenderer (added with a MeshFilter when missing);
/// it is rebuilt after the frame's updates while frames are drawn, else only when asked for.
class SkidMarks : public Component {
public:
    /// Add a mark at a ground point with the ground's normal and an intensity 0-1 (clamped), continuing
    /// the strip when lastIndex is the mark added last (-1 starts a strip). Returns the new mark's index,
    /// lastIndex when the point is too close to that mark to add one, or -1 for a negative intensity.
    int32_t AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int32_t lastIndex);
    /// End the running strip: the next mark starts a new one.
    void EndTrail();
    /// The strip's mesh, in the object's frame (brought up to date first).
    const std::shared_ptr<Mesh>& StripMesh();
    /// Quads drawn now.
    int32_t SegmentCount();

    /// Marks kept at most.
    int32_t maxMarks = 1024;
    float markWidth = 0.275f;
    /// Height of the strip above the ground, against flicker.
    float groundOffset = 0.02f;
    /// Closest spacing of two marks.
    float minDistance = 0.1f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Mark {
        Vector3 pos, normal, tangent, left, right;
        float intensity = 0.0f;
        int64_t serial = -1;      // marks ever added before this one
        int64_t lastSerial = -1;  // the mark it continues, -1 at a strip's start
    };
    void Rebuild();

    std::vector<Mark> mMarks;
    int64_t mAdded = 0;
    int32_t mOpen = -1;  // index of the running strip's last mark
    bool mDirty = false;
    std::shared_ptr<Mesh> mMesh;
};

}  // namespace engine
