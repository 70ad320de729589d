/*
 * Builds one track in memory and then writes it out. The centre line is worked out first, the
 * index samples it, and the ground is built from the index. A shared TrackBuild then carries the
 * scene tree, the meshes and the waiting scenery from one builder to the next. The placers and
 * planters run before the section builder, which needs their scenery complete. The writes here
 * come last, so an exception from the length check or a builder comes before them.
 */
#include "TrackGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "BoxStrip.h"
#include "Centreline.h"
#include "DecorPlanter.h"
#include "FeaturePlacer.h"
#include "GroundBuilder.h"
#include "MeshKit.h"
#include "Preview.h"
#include "SectionBuilder.h"
#include "StartLayout.h"
#include "TracksidePlanter.h"
#include "TrackBuild.h"
#include "TrackIndex.h"

namespace trackgen {

using engine::Color;
using engine::Vector3;

namespace {

// Creates missing folders and replaces an existing file. Binary mode keeps "\n" as one byte on
// each platform, so the same track gives the same bytes. The single test after the write also
// catches a failed open, because the stream stays in its failed state.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Takes doubles only, so the format must use floating conversions such as "%.0f", even for counts.
// Values the format does not use are ignored, and text beyond 199 characters is cut off.
std::string Format(const char* fmt, double a, double b = 0, double c = 0, double d = 0) {
    char buf[200];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

// The rails: boxes a metre thick from just under the road to 1.8 above it, colours taking turns.
std::shared_ptr<engine::Mesh> Rails(const TrackSpec& spec, const Centreline& line) {
    auto mesh = std::make_shared<engine::Mesh>("Hulan");
    for (float side : {-1.0f, 1.0f}) {
        auto lateral = [side](const Frame& f) {
            // The pair must run from low to high on both sides. With a half-width of 6 the left
            // side yields -6 and -7, returned as (-7, -6), and the right side (6, 7).
            float a = side * f.halfWidth, b = side * (f.halfWidth + 1.0f);
            return std::pair{std::min(a, b), std::max(a, b)};
        };
        // Both sides are appended to the same mesh, so the rails need one scene node and one
        // collider.
        BoxStrip::Append(*mesh, BoxStrip::Along(line, 0.0f, line.Length(), 4.0f, lateral, -0.4f, 1.8f, 0.2f), spec.palette.rail, spec.palette.rail2);
    }
    return mesh;
}

}  // namespace

std::vector<std::string> TrackGenerator::Generate(const std::filesystem::path& root, const std::optional<std::filesystem::path>& previewDir) {
    Centreline line(mSpec);
    TrackIndex index(line);
    GroundBuilder ground(mSpec, index);
    // Has to run before the ground's terrain, road, paint and asphalt meshes are handed to the
    // scene below.
    ground.Build();
    StartLayout start(mSpec, line);
    // Holds references to the spec, line, index and ground, so these must be declared before it
    // and outlive it.
    TrackBuild build(mSpec, line, index, ground);
    std::vector<std::string> report;

    // The extremes start far outside a track's values, so the first sample replaces them.
    float minR = 1e9f, minW = 1e9f, maxW = 0.0f, lowY = 1e9f, highY = -1e9f;
    for (const Frame& f : index.Samples()) {
        // A straight has zero curvature and would divide by zero. The radius is the inverse of the
        // curvature's size, so 0.02 means 50 either way it bends.
        if (f.curvature != 0.0f) minR = std::min(minR, 1.0f / std::fabs(f.curvature));
        minW = std::min(minW, f.halfWidth);
        maxW = std::max(maxW, f.halfWidth);
        lowY = std::min(lowY, f.position.y);
        highY = std::max(highY, f.position.y);
    }
    // Two calls, because Format takes at most four values and this line shows six.
    report.push_back(mSpec.scene + Format(": lap %.1f, tightest radius %.0f, half-width %.1f-%.1f,", line.Length(), minR, minW, maxW) +
                     Format(" height %.1f to %.1f", lowY, highY));
    for (const auto& note : start.Notes()) report.push_back("  " + note);
    std::string pieces = "  pieces begin at:";
    for (float s : line.PieceStarts()) pieces += Format(" %.0f", s);
    report.push_back(pieces);
    // This can't be checked while reading the file, because a straight given as "?" has no length
    // until the centre line is solved. Features without a stretch keep s1 at 0 and pass the second
    // test. It must stay ahead of the feature placer.
    for (const Feature& f : mSpec.features)
        if (f.s >= line.Length() || f.s1 >= line.Length()) throw std::runtime_error(mSpec.scene + ": a feature at line " + std::to_string(f.line) + " lies past the lap's end");

    const Palette& pal = mSpec.palette;
    SceneXml& light = build.scene.Node("Directional Light");
    light.Transform(Vector3::Zero(), engine::Quaternion::Euler(pal.lightAngles));
    light.Child("Light").Set("color", pal.light).Set("ambient", pal.ambient);
    build.scene.Node("Atmosphere")
        .Child("Atmosphere")
        .Set("zenith", pal.zenith)
        .Set("horizon", pal.horizon)
        .Set("clouds", pal.clouds)
        .Set("skyLight", pal.skyLight)
        .Set("groundLight", pal.groundLight)
        .Set("fogColor", pal.fog)
        .Set("fogStart", pal.fogStart)
        .Set("fogEnd", pal.fogEnd);
    // The land lies under everything else: drawn after the other solids, it is shaded only where they leave it open.
    build.scene.Node("Terrain").Mesh(build.AddMesh("Terrain", ground.terrain), Color::White()).Set("renderQueue", 2001.0f);
    SceneXml& road = build.scene.Node("Ground001", "", 10);
    std::string groundPath = build.AddMesh("Ground001", ground.ground);
    road.Mesh(groundPath, Color::White());
    // The collider names the same mesh resource as the drawn road, so what is seen and what is
    // driven on cannot drift apart.
    road.Child("MeshCollider").Set("mesh", groundPath).Set("material", std::string("PhyMaterials/Road"));
    SceneXml& rails = build.scene.Node("Hulan", "", 11);
    std::string railPath = build.AddMesh("Hulan", Rails(mSpec, line));
    rails.Mesh(railPath, Color::White());
    rails.Child("MeshCollider").Set("mesh", railPath).Set("convexParts", std::string("true")).Set("material", std::string("PhyMaterials/Hulan"));
    build.scene.Node("StartLine").Mesh(build.AddMesh("Paint", ground.paint), Color::White(), "Unlit");
    // Before the other solids, so the bare road beneath fails the depth test instead of being shaded twice.
    build.scene.Node("Asphalt")
        .Mesh(build.AddMesh("Asphalt", ground.asphalt), Color::White())
        .Set("texture", std::string("Textures/Track/Asphalt"))
        .Set("textureWrap", std::string("Repeat"))
        .Set("renderQueue", 1990.0f);

    FeaturePlacer(build).PlaceAll();
    DecorPlanter(build).Plant();
    TracksidePlanter(build).Plant();
    // Runs after the three builders above, since it sorts the scenery they queued. The mesh count
    // in the next line is read after it, to include what it adds.
    int sections = SectionBuilder(build).Build();
    report.push_back(Format("  %.0f sections, %.0f meshes", sections, static_cast<double>(build.meshes.size())));

    // The path must match the one AddMesh returned to the scene, "Tracks/<scene>/<name>", with the
    // extension added for the file.
    for (const auto& [name, mesh] : build.meshes) MeshKit::Write(*mesh, root / "Tracks" / mSpec.scene / (name + ".mesh"));
    WriteText(root / "Scenes" / (mSpec.scene + ".xml"), "<!-- Generated by tools/trackgen from " + mSpec.scene + ".track -->\n" + build.scene.Text());
    WriteText(root / "CheckPoints" / (mSpec.checkpoints + ".xml"), "<!-- Generated by tools/trackgen -->\n" + start.Template());
    if (previewDir) Preview::Write(*previewDir / (mSpec.scene + ".png"), mSpec, index, ground, start.Checkpoints());
    return report;
}

}  // namespace trackgen
