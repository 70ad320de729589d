/*
 * Turns the track's feature list into scene nodes: triggers the game can react to, colliders and
 * the visible shapes. PlaceAll hands each feature to the method for its kind, which reads the
 * road's frame at the feature's arc length and places its parts relative to it; shapes that follow
 * the road are built as meshes, registered through AddMesh and referred to by the path it returns.
 * Names are numbered by one counter per kind, so they depend on the order of the features. Signs
 * and water use the ground's verges and meshes, so the ground has to be built before PlaceAll
 * runs.
 */
#include "FeaturePlacer.h"

#include <cmath>
#include <cstdio>

#include "BoxStrip.h"
#include "MeshKit.h"

namespace trackgen {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kRampLength = 12.0f;
constexpr const char* kTrigger = "BoxCollider";

// The centre is written only when it differs from zero. The component is returned so that a caller
// can set more on it.
SceneXml& Trigger(SceneXml& node, Vector3 size, Vector3 centre = Vector3::Zero()) {
    SceneXml& c = node.Child(kTrigger);
    c.Set("isTrigger", std::string("true"));
    if (centre != Vector3::Zero()) c.Set("center", centre);
    c.Set("size", size);
    return c;
}

}  // namespace

// The counter is raised before it is printed, so the first name ends in 01; past 99 the number
// simply grows to three digits. The method can be const because the counter comes in by reference.
std::string FeaturePlacer::Number(const char* prefix, int& counter) const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, ++counter);
    return buf;
}

// Finds the sample nearest to s, with the remainder wrapping the end of the lap to the first one,
// and adds rail and half the verge: a half-width of 8 and a verge of 10 give 14.
float FeaturePlacer::VergeMiddle(float s, int32_t side) const {
    const auto& samples = mBuild.index.Samples();
    float step = samples[1].s;
    auto i = static_cast<size_t>(std::lround(s / step)) % samples.size();
    float w = mBuild.ground.VergeWidth(i, side);
    return samples[i].halfWidth + 1.0f + w * 0.5f;
}

void FeaturePlacer::PlaceAll() {
    for (const Feature& f : mBuild.spec.features) {
        switch (f.kind) {
            case FeatureKind::Boost: Boost(f); break;
            case FeatureKind::Ramp: Ramp(f); break;
            case FeatureKind::Shoulder: Shoulder(f); break;
            // Nothing is placed per feature here, because the single call after the loop handles
            // all the water meshes at once.
            case FeatureKind::Water: break;
            case FeatureKind::Waterfall: Waterfall(f); break;
            case FeatureKind::Honey: Honey(f); break;
            case FeatureKind::Chevrons: Chevrons(f); break;
            case FeatureKind::Sign: Sign(f); break;
            case FeatureKind::Arrow: Arrow(f); break;
            case FeatureKind::Gantry: Gantry(f); break;
            case FeatureKind::Stands: Stands(f); break;
        }
    }
    Water();
}

void FeaturePlacer::Boost(const Feature& f) {
    Frame fr = mBuild.line.At(f.s);
    SceneXml& n = mBuild.scene.Node(Number("JiaSu", mBoosts), "JiaSu");
    n.Transform(fr.Across(f.lateral) + fr.up * 0.03f, fr.Rotation());
    n.Mesh("Tracks/Common/BoostPad", Color::White(), "Unlit");
    // The centre is half the box's height, so the box stands on the pad instead of reaching below
    // the road.
    Trigger(n, {5.0f, 2.5f, 7.0f}, {0.0f, 1.25f, 0.0f});
}

// Builds the ramp twice, once for each driving direction, under separate flag nodes. The counter
// goes up once for the pair so both share a number; calling Number for each would give them
// different ones.
void FeaturePlacer::Ramp(const Feature& f) {
    ++mRamps;
    char name[32];
    std::snprintf(name, sizeof name, "%02d", mRamps);
    RampFor(f, true, mBuild.scene.Node(std::string("TiaotaiZheng") + name, "TiaotaiZhengFlag"));
    RampFor(f, false, mBuild.scene.Node(std::string("TiaotaiFan") + name, "TiaotaiFanFlag"));
}

// Builds a closed wedge as one mesh, used for both drawing and collision, and then the trigger at
// its lip. Level 2 gives the higher ramp and any other level the lower one.
void FeaturePlacer::RampFor(const Feature& f, bool forward, SceneXml& flag) {
    // The lip stands at s; the ramp rises toward it in the driving direction.
    const float height = f.level == 2 ? 1.6f : 1.1f, dir = forward ? 1.0f : -1.0f;
    const Color yellow{0.98f, 0.78f, 0.12f}, black{0.12f, 0.12f, 0.13f};
    auto mesh = std::make_shared<engine::Mesh>("Ramp");
    constexpr int kSteps = 6;
    std::vector<Frame> frames;
    // Frames run from foot to lip in two-metre steps. For a lip at 100 the forward ramp takes 88,
    // 90 and so on up to 100, the reverse one 112 down to 100.
    for (int i = 0; i <= kSteps; ++i) frames.push_back(mBuild.line.At(f.s - dir * kRampLength * (1.0f - static_cast<float>(i) / kSteps)));
    // Heights are measured along each frame's own up, so the ramp follows the road's banking and
    // slope.
    auto lift = [&](const Frame& fr, float l, float h) { return fr.Across(l) + fr.up * h; };
    auto width = [](const Frame& fr) { return fr.halfWidth - 0.6f; };
    for (int i = 0; i < kSteps; ++i) {
        const Frame& a = frames[i];
        const Frame& b = frames[i + 1];
        // The rise is linear: at level 2 the third of six steps ends at 0.8. Each step's end
        // height equals the next one's start, so the surface has no ledges.
        float ha = height * static_cast<float>(i) / kSteps, hb = height * static_cast<float>(i + 1) / kSteps;
        Color c = i % 2 ? black : yellow;
        MeshKit::Quad(*mesh, lift(a, -width(a), ha), lift(b, -width(b), hb), lift(b, width(b), hb), lift(a, width(a), ha), c, a.up);
        for (float side : {-1.0f, 1.0f}) {
            Vector3 out = a.right * side;
            // The sides reach 0.3 below the road, so no gap opens under the ramp where the road
            // curves away.
            MeshKit::Quad(*mesh, lift(a, side * width(a), -0.3f), lift(b, side * width(b), -0.3f), lift(b, side * width(b), hb),
                          lift(a, side * width(a), ha), black, out);
        }
        MeshKit::Quad(*mesh, lift(a, -width(a), -0.3f), lift(b, -width(b), -0.3f), lift(b, width(b), -0.3f), lift(a, width(a), -0.3f), black,
                      -a.up);
    }
    const Frame& lip = frames.back();
    // Closes the high end, facing the way the car leaves; the next quad closes the foot, which is
    // only as tall as the part below the road.
    MeshKit::Quad(*mesh, lift(lip, -width(lip), -0.3f), lift(lip, -width(lip), height), lift(lip, width(lip), height),
                  lift(lip, width(lip), -0.3f), black, lip.forward * dir);
    const Frame& foot = frames.front();
    MeshKit::Quad(*mesh, lift(foot, -width(foot), -0.3f), lift(foot, -width(foot), 0.0f), lift(foot, width(foot), 0.0f),
                  lift(foot, width(foot), -0.3f), black, foot.forward * -dir);
    // The mesh name carries the direction as well as the number, since the two ramps of a pair
    // differ in shape.
    std::string path = mBuild.AddMesh(std::string(forward ? "RampZheng" : "RampFan") + std::to_string(mRamps), mesh);

    SceneXml& ramp = flag.Node("Ramp", "", 10);
    ramp.Mesh(path, Color::White());
    ramp.Child("MeshCollider").Set("mesh", path).Set("material", std::string("PhyMaterials/Road"));
    SceneXml& trigger = flag.Node(f.level == 2 ? "Tiaotai2" : "Tiaotai", f.level == 2 ? "Tiaotai2" : "Tiaotai");
    Quaternion facing = Quaternion::LookRotation(lip.forward * dir, lip.up);
    // The box is three metres deep and centred 1.5 before the lip, so it ends right at the lip. At
    // level 2 its centre is 2.6 above the road, which covers heights from 1.1 to 4.1.
    trigger.Transform(lip.position + lip.up * (height + 1.0f) - lip.forward * (dir * 1.5f), facing);
    // This equals twice the half-width less 0.6, the same width as the ramp itself.
    Trigger(trigger, {2.0f * lip.halfWidth - 1.2f, 3.0f, 3.0f});
}

void FeaturePlacer::Shoulder(const Feature& f) {
    float side = static_cast<float>(f.side);
    // On the left the signs swap the order, so the pair is sorted: a half-width of 8 gives -8 and
    // -4. The 4.0 has to match the shoulder width GroundBuilder paints, or the slow zone and its
    // colour part ways.
    auto lateral = [side](const Frame& fr) {
        float a = side * (fr.halfWidth - 4.0f), b = side * fr.halfWidth;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    auto boxes = BoxStrip::Along(mBuild.line, f.s, f.s1, 8.0f, lateral, -1.0f, 3.0f, 0.5f);
    auto mesh = std::make_shared<engine::Mesh>("JianSu");
    BoxStrip::Append(*mesh, boxes, Color::White(), Color::White());
    std::string name = Number("JianSu", mShoulders);
    std::string path = mBuild.AddMesh(name, mesh);
    SceneXml& n = mBuild.scene.Node(name, "JianSu");
    // The node gets a collider and no renderer, so the zone itself is unseen; what the driver sees
    // is the strip painted into the ground.
    n.Child("MeshCollider").Set("isTrigger", std::string("true")).Set("convexParts", std::string("true")).Set("mesh", path);
}

void FeaturePlacer::Water() {
    const auto& water = mBuild.ground.water;
    for (size_t i = 0; i < water.size(); ++i) {
        // The names follow the ones GroundBuilder gives the same meshes.
        std::string name = i == 0 ? "Ground002" : "Ground003";
        std::string path = mBuild.AddMesh(name, water[i]);
        SceneXml& n = mBuild.scene.Node(name, "", 10);
        n.Mesh(path, Color::White(), "Reflective/Tint");
        n.Child("MeshCollider").Set("mesh", path).Set("material", std::string("PhyMaterials/Water"));
    }
}

void FeaturePlacer::Waterfall(const Feature& f) {
    Frame fr = mBuild.line.At(f.s);
    SceneXml& trigger = mBuild.scene.Node("Pubu", "Pubu");
    // Centred three metres up with a height of six, the trigger starts at the road surface and
    // spans its full width.
    trigger.Transform(fr.position + fr.up * 3.0f, fr.Rotation());
    Trigger(trigger, {2.0f * fr.halfWidth, 6.0f, 4.0f});

    SceneXml& fall = mBuild.Decor(f.s, "Waterfall");
    // The heading is flattened so that the rocks stand upright on a sloping road, while the
    // trigger above tilts with it.
    Quaternion flat = Quaternion::LookRotation({fr.forward.x, 0.0f, fr.forward.z});
    fall.Transform(fr.position, flat);
    const Color rock{0.45f, 0.42f, 0.40f}, foam{0.75f, 0.88f, 1.0f, 0.55f};
    // The pillars are four wide, so their inner faces stand at the half-width plus 1, just at the
    // rail's outer edge.
    float span = fr.halfWidth + 3.0f;
    for (float side : {-1.0f, 1.0f}) {
        SceneXml& pillar = fall.Node(side < 0 ? "RockLeft" : "RockRight");
        pillar.Transform({side * span, 6.0f, 0.0f}, Quaternion::Identity(), {4.0f, 14.0f, 5.0f});
        pillar.Mesh("Box", rock);
    }
    SceneXml& top = fall.Node("Ledge");
    top.Transform({0.0f, 13.0f, 0.0f}, Quaternion::Identity(), {2.0f * span + 4.0f, 2.5f, 5.0f});
    top.Mesh("Box", rock);
    for (float z : {-0.6f, 0.6f}) {
        SceneXml& curtain = fall.Node("Curtain");
        // The width fills the gap between the pillars: 18 for a half-width of 8. The sheet hangs
        // from the ledge's underside at 11.75 down to 5.25, leaving the road open below.
        curtain.Transform({0.0f, 8.5f, z}, Quaternion::Identity(), {2.0f * span - 4.0f, 6.5f, 1.0f});
        curtain.Mesh("Quad", foam, "Particles/Alpha Blended").Set("renderQueue", 3000.0f);
    }
}

void FeaturePlacer::Honey(const Feature& f) {
    Frame fr = mBuild.line.At(f.s);
    SceneXml& n = mBuild.scene.Node(Number("FengMi", mHoney), "FengMi");
    // The node sits at the centre of its two-metre trigger, so the jar and the lid are offset from
    // one metre above the road, not from the road.
    n.Transform(fr.Across(f.lateral) + fr.up * 1.0f, fr.Rotation());
    Trigger(n, {2.0f, 2.0f, 2.0f});
    SceneXml& jar = n.Node("Jar");
    jar.Transform({0.0f, -0.6f, 0.0f}, Quaternion::Identity(), {0.9f, 1.1f, 0.9f});
    jar.Mesh("Cylinder", {0.96f, 0.68f, 0.12f});
    SceneXml& lid = n.Node("Lid");
    lid.Transform({0.0f, 0.5f, 0.0f}, Quaternion::Identity(), {1.0f, 0.2f, 1.0f});
    lid.Mesh("Cylinder", {0.55f, 0.33f, 0.15f});
}

void FeaturePlacer::Chevrons(const Feature& f) {
    // Boards on the rail's face toward the road, u running with the arc length.
    float side = static_cast<float>(f.side);
    auto mesh = std::make_shared<engine::Mesh>("Chevrons");
    // Quads are about two metres long, fitted to the range: 9 metres give 5 quads of 1.8. At least
    // one keeps the division below from dividing by zero.
    int steps = std::max(1, static_cast<int>(std::lround((f.s1 - f.s) / 2.0f)));
    float step = (f.s1 - f.s) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        float s0 = f.s + step * static_cast<float>(i), s1 = s0 + step;
        Frame a = mBuild.line.At(s0), b = mBuild.line.At(s1);
        auto at = [&](const Frame& fr, float h) { return fr.Across(side * (fr.halfWidth - 0.03f)) + fr.up * h; };
        // The u coordinate is the arc length over 1.5, so the pattern repeats every 1.5 metres and
        // runs on unbroken from one quad to the next.
        MeshKit::UvQuad(*mesh, at(a, 0.2f), at(a, 1.7f), at(b, 1.7f), at(b, 0.2f), {s0 / 1.5f, 0.0f}, {s1 / 1.5f, 1.0f}, Color::White(),
                        a.right * -side);
    }
    std::string name = Number("Chevrons", mChevrons);
    std::string path = mBuild.AddMesh(name, mesh);
    // The middle of the strip decides where it is filed. The node gets no transform because the
    // vertices are already in track coordinates.
    SceneXml& n = mBuild.Decor(0.5f * (f.s + f.s1), name, "ZhiShiUVx");
    n.Child("MeshFilter").Set("mesh", path);
    // Repeat is needed because u grows far beyond 1 along the lap.
    n.Child("MeshRenderer")
        .Set("shader", std::string("Unlit"))
        .Set("texture", std::string("Textures/Track/Chevron"))
        .Set("textureWrap", std::string("Repeat"));
}

void FeaturePlacer::Sign(const Feature& f) {
    Frame fr = mBuild.line.At(f.s);
    float side = static_cast<float>(f.side);
    Vector3 foot = fr.position + fr.flatRight * (side * VergeMiddle(f.s, f.side));
    // The height is that of the rail's outer edge, taken from the banked frame, since the flat
    // sideways step above knows nothing of the banking.
    foot.y = fr.Across(side * (fr.halfWidth + 1.0f)).y;
    SceneXml& n = mBuild.Decor(f.s, Number("ZhiShiZhuan", mSigns), "ZhiShiZhuan");
    n.Transform(foot + Vector3{0.0f, 4.0f, 0.0f}, Quaternion::LookRotation({fr.forward.x, 0.0f, fr.forward.z}));
    SceneXml& arrow = n.Node("Arrow");
    arrow.Child("MeshFilter").Set("mesh", std::string("Tracks/Common/ArrowSign"));
    arrow.Child("MeshRenderer").Set("color", Color{1.0f, 0.82f, 0.1f});
    SceneXml& post = n.Node("Post");
    // The node is raised four metres for the arrow, so the post goes back down by the same four to
    // the foot.
    post.Transform({0.0f, -4.0f, 0.0f}, Quaternion::Identity(), {0.3f, 2.2f, 0.3f});
    post.Mesh("Cylinder", {0.55f, 0.56f, 0.6f});
}

void FeaturePlacer::Arrow(const Feature& f) {
    Frame fr = mBuild.line.At(f.s);
    SceneXml& n = mBuild.Decor(f.s, Number("RoadArrow", mArrows), "ZhiShiUVy");
    // The arrow lies on the centre line, with the same small lift as the boost pad; the feature's
    // lateral value is not read.
    n.Transform(fr.position + fr.up * 0.03f, fr.Rotation());
    n.Child("MeshFilter").Set("mesh", std::string("Tracks/Common/RoadArrow"));
    n.Child("MeshRenderer")
        .Set("shader", std::string("Particles/Alpha Blended"))
        .Set("texture", std::string("Textures/Track/Arrow"))
        .Set("renderQueue", 3000.0f);
}

void FeaturePlacer::Gantry(const Feature& f) {
    Frame fr = mBuild.line.At(f.s);
    SceneXml& n = mBuild.Decor(f.s, "StartGantry");
    n.Transform(fr.position, Quaternion::LookRotation({fr.forward.x, 0.0f, fr.forward.z}));
    // With pillars 1.2 wide the inner faces stand 1.6 outside the half-width, which leaves 0.6
    // beyond the one-metre rail.
    float span = fr.halfWidth + 2.2f;
    const Color steel{0.82f, 0.84f, 0.88f}, banner = mBuild.spec.palette.rail;
    for (float side : {-1.0f, 1.0f}) {
        SceneXml& pillar = n.Node(side < 0 ? "PillarLeft" : "PillarRight");
        pillar.Transform({side * span, 4.0f, 0.0f}, Quaternion::Identity(), {1.2f, 8.0f, 1.2f});
        pillar.Mesh("Box", steel);
    }
    SceneXml& beam = n.Node("Banner");
    // The banner spans heights from 7.5 to 9.7 and so overlaps the pillar tops at 8; its width
    // reaches their outer faces.
    beam.Transform({0.0f, 8.6f, 0.0f}, Quaternion::Identity(), {2.0f * span + 1.2f, 2.2f, 0.8f});
    beam.Mesh("Box", banner);
    SceneXml& stripe = n.Node("Stripe");
    // Slightly deeper than the banner, 0.9 against 0.8, so the stripe shows on both faces instead
    // of vanishing inside it.
    stripe.Transform({0.0f, 8.6f, 0.0f}, Quaternion::Identity(), {2.0f * span - 2.0f, 0.6f, 0.9f});
    stripe.Mesh("Box", Color{0.97f, 0.97f, 0.97f});
}

void FeaturePlacer::Stands(const Feature& f) {
    Frame fr = mBuild.line.At(f.s);
    float side = static_cast<float>(f.side);
    float base = fr.halfWidth + 4.0f;
    SceneXml& n = mBuild.Decor(f.s, Number("Stands", mStands));
    Vector3 at = fr.position + fr.flatRight * (side * base);
    // The stand is three metres beyond the rail's outer edge, where the verge, falling 0.05 per
    // metre, is 0.15 lower. Both numbers have to follow GroundBuilder's fall and the base above.
    at.y = fr.Across(side * (fr.halfWidth + 1.0f)).y - 0.05f * 3.0f;
    // Rows step up away from the road; the stand faces it.
    Quaternion facing = Quaternion::LookRotation(fr.flatRight * -side);
    n.Transform(at, facing);
    const Color seats[] = {{0.2f, 0.45f, 0.85f}, {0.9f, 0.9f, 0.92f}, {0.85f, 0.25f, 0.2f}, {0.9f, 0.9f, 0.92f}};
    // The rows are 1.0, 2.1, 3.2 and 4.3 high, each centred at half its height so that it stands
    // on the ground. They are 2.2 deep and 2.2 apart, so they touch; negative z leads away from
    // the road.
    for (int row = 0; row < 4; ++row) {
        SceneXml& step = n.Node("Row" + std::to_string(row + 1));
        float h = 1.0f + 1.1f * static_cast<float>(row);
        step.Transform({0.0f, h * 0.5f, -1.2f - 2.2f * static_cast<float>(row)}, Quaternion::Identity(), {40.0f, h, 2.2f});
        step.Mesh("Box", seats[row]);
    }
    SceneXml& roof = n.Node("Roof");
    roof.Transform({0.0f, 7.2f, -4.5f}, Quaternion::Euler(-8.0f, 0.0f, 0.0f), {42.0f, 0.4f, 10.0f});
    roof.Mesh("Box", Color{0.88f, 0.88f, 0.9f});
}

}  // namespace trackgen
