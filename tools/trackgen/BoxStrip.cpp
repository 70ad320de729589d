/*
 * Covers a stretch of a centreline with oriented boxes and adds them to a mesh. Along samples the
 * road's frame at both ends of a step, asks the caller's lateral function for the side offsets
 * there, and fits one box between the two cross-sections; Append then draws the list.
 */
#include "BoxStrip.h"

#include <algorithm>
#include <cmath>

#include "MeshKit.h"

namespace trackgen {

using engine::Vector3;

std::vector<BoxStrip::Box> BoxStrip::Along(const Centreline& line, float s0, float s1, float step, const Lateral& lateral, float h0,
                                           float h1, float overlap) {
    std::vector<Box> out;
    // Rounding to a whole number of boxes makes them fill the stretch exactly: 10 long with step 3
    // gives 3 boxes of about 3.33. A short stretch still gets one.
    int count = std::max(1, static_cast<int>(std::lround((s1 - s0) / step)));
    float len = (s1 - s0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Frame a = line.At(s0 + len * static_cast<float>(i)), b = line.At(s0 + len * static_cast<float>(i + 1));
        auto [a0, a1] = lateral(a);
        auto [b0, b1] = lateral(b);
        Vector3 midA = (a.Across(a0) + a.Across(a1)) * 0.5f, midB = (b.Across(b0) + b.Across(b1)) * 0.5f;
        Vector3 forward = (midB - midA).Normalized();
        Vector3 up = (a.up + b.up).Normalized();
        // Removes the part of up that lies along forward, so the two are perpendicular for the
        // rotation.
        up = (up - forward * Vector3::Dot(up, forward)).Normalized();
        float width = (std::fabs(a1 - a0) + std::fabs(b1 - b0)) * 0.5f;
        // On a curve the ends of two boxes open a wedge on the outer side; reach across it.
        float reach = std::max({std::fabs(a0), std::fabs(a1), std::fabs(b0), std::fabs(b1)});
        // Rounding can push the dot product just past 1, where acos gives NaN; hence the clamp.
        float turn = std::acos(std::clamp(Vector3::Dot(a.forward, b.forward), -1.0f, 1.0f));
        Box box;
        box.rotation = engine::Quaternion::LookRotation(forward, up);
        // With reach 5 and a turn of 0.1 radians, each end grows by 0.25 besides the overlap.
        box.size = {width, h1 - h0, Vector3::Distance(midA, midB) + 2.0f * (overlap + 0.5f * reach * turn)};
        box.centre = (midA + midB) * 0.5f + up * ((h0 + h1) * 0.5f);
        box.s = s0 + len * static_cast<float>(i);
        out.push_back(box);
    }
    return out;
}

void BoxStrip::Append(engine::Mesh& mesh, const std::vector<Box>& boxes, engine::Color first, engine::Color second) {
    for (size_t i = 0; i < boxes.size(); ++i) MeshKit::Box(mesh, boxes[i].centre, boxes[i].rotation, boxes[i].size, i % 2 ? second : first);
}

}  // namespace trackgen
