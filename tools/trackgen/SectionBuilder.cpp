/*
 * Splits the lap into equal spans and makes a trigger node for each, with a collider mesh and the
 * names of both neighbours. The nodes wait in a local list until the scenery in mBuild.decor has
 * been handed out, and only then move into the scene. Build empties decor, so it has to run after
 * the scenery is made.
 */
#include "SectionBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BoxStrip.h"

namespace trackgen {

namespace {

constexpr float kOverlap = 15.0f;

std::string SectionName(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "Section%02d", i + 1);
    return buf;
}

}  // namespace

int SectionBuilder::Build() {
    const float length = mBuild.line.Length();
    // About 260 per section, within 8 to 16: a lap of 3000 gives 11.54, so 12 sections of 250.
    const int count = std::clamp(static_cast<int>(std::lround(length / 260.0f)), 8, 16);
    const float span = length / static_cast<float>(count);
    std::vector<SceneXml> sections;
    for (int i = 0; i < count; ++i) {
        float s0 = span * static_cast<float>(i) - kOverlap, s1 = span * static_cast<float>(i + 1) + kOverlap;
        auto lateral = [](const Frame& f) { return std::pair{-(f.halfWidth + 1.5f), f.halfWidth + 1.5f}; };
        auto boxes = BoxStrip::Along(mBuild.line, s0, s1, 10.0f, lateral, -3.0f, 16.0f, 1.0f);
        auto mesh = std::make_shared<engine::Mesh>("Section");
        BoxStrip::Append(*mesh, boxes, engine::Color::White(), engine::Color::White());
        std::string name = SectionName(i);
        std::string path = mBuild.AddMesh(name, mesh);
        SceneXml& n = sections.emplace_back("Node");
        n.Set("name", name).Set("tag", std::string("TSectionVision"));
        n.Child("MeshCollider").Set("isTrigger", std::string("true")).Set("convexParts", std::string("true")).Set("mesh", path);
        // Adding count before the remainder keeps the first section's index from going negative:
        // of 12, Section01 names Section12 and Section02.
        n.Child("SectionVision").Set("VisibleSections", SectionName((i + count - 1) % count) + ";" + SectionName((i + 1) % count));
    }
    // Scenery goes to the section its arc length falls in, in the order it was made.
    for (auto& [s, node] : mBuild.decor) {
        // An s equal to the lap's length would give index count, so the last section takes it.
        // Only the top is clamped: s must not be negative.
        int i = std::min(count - 1, static_cast<int>(std::floor(s / span)));
        sections[i].Adopt(std::move(node));
    }
    mBuild.decor.clear();
    for (SceneXml& n : sections) mBuild.scene.Adopt(std::move(n));
    return count;
}

}  // namespace trackgen
