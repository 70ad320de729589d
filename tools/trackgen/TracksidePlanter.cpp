#include "TracksidePlanter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace trackgen {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kRail = 1.0f;          // the rail's thickness beyond the half-width
constexpr float kVergeFall = 0.05f;    // as the ground builder lets the verge fall away
constexpr float kBannerEvery = 48.0f;  // metres of straight between banners
constexpr float kBannerOut = 2.2f;     // from the rail's outer face to the board
constexpr float kStandDepth = 9.0f;    // from the fence back to the stand's wall
constexpr float kStandHalf = 12.5f;    // half its length, with a little room
constexpr int kBannerPrints = 4;       // rows of the banner prints, the top row first
const engine::Vector2 kBannerFace{0.906f, 0.423f};  // cos and sin of the 25 degrees a board turns to the cars

}  // namespace

void TracksidePlanter::Plant() {
    Banners();
    Grandstands();
    VergeProps();
}

bool TracksidePlanter::Straight(size_t i, float reach) const {
    const auto& samples = mBuild.index.Samples();
    const auto n = static_cast<int64_t>(samples.size());
    const auto steps = static_cast<int64_t>(reach / samples[1].s);
    for (int64_t d = -steps; d <= steps; ++d) {
        const Frame& f = samples[static_cast<size_t>(((static_cast<int64_t>(i) + d) % n + n) % n)];
        if (std::fabs(f.curvature) > 1.0f / 250.0f || std::fabs(f.bankDegrees) > 2.0f) return false;
    }
    return true;
}

std::optional<Vector3> TracksidePlanter::VergeSpot(size_t i, int32_t side, float out, float room) const {
    const Frame& f = mBuild.index.Samples()[i];
    if (mBuild.ground.VergeWidth(i, side) < out + room || mBuild.ground.OnShoulder(f.s, side)) return std::nullopt;
    Vector3 at = f.position + f.flatRight * (static_cast<float>(side) * (f.halfWidth + kRail + out));
    // Clear of every other part of the road (a hairpin's far side).
    if (mBuild.index.EdgeDistance(at) < kRail + out - 0.5f) return std::nullopt;
    at.y = f.position.y - kVergeFall * out - 0.05f;
    return at;
}

void TracksidePlanter::Banners() {
    const auto& samples = mBuild.index.Samples();
    const float step = samples[1].s;
    const Palette& pal = mBuild.spec.palette;
    int placed = 0;
    for (size_t i = static_cast<size_t>(30.0f / step); i < samples.size(); i += static_cast<size_t>(kBannerEvery / step)) {
        const Frame& f = samples[i];
        if (!Straight(i, 8.0f)) continue;
        const int32_t side = placed % 2 == 0 ? 1 : -1;
        const float sg = static_cast<float>(side);
        const std::optional<Vector3> at = VergeSpot(i, side, kBannerOut, 1.5f);
        if (!at) continue;
        SceneXml& n = mBuild.Decor(f.s, "Banner" + std::to_string(placed + 1));
        // Turned a little toward the oncoming cars, so the chase view sees its face rather than its edge.
        n.Transform(*at, Quaternion::LookRotation(f.flatRight * (-sg * kBannerFace.x) - f.forward * kBannerFace.y, Vector3::Up()));
        const engine::Color board = placed % 4 < 2 ? pal.rail : pal.rail2;
        n.Mesh("Tracks/Common/Banner", board);
        // Its print, turning through the four so neighbours differ: the first two take the board's colour on
        // their white ground, the other two keep their own.
        const int print = (placed + placed / kBannerPrints) % kBannerPrints;
        n.Node("Print")
            .Mesh("Tracks/Common/BannerFace", print < 2 ? board : engine::Color::White())
            .Set("texture", std::string("Textures/Track/Banners"))
            .Set("textureWrap", std::string("Repeat"))
            .Set("textureOffset", "0 " + SceneXml::Number(0.25f * static_cast<float>(kBannerPrints - 1 - print)));
        ++placed;
    }
}

void TracksidePlanter::Grandstands() {
    const auto& samples = mBuild.index.Samples();
    const float step = samples[1].s, length = samples.back().s + step;
    // One just past the start, then a third and two thirds of the way round, each the first good spot
    // from there on.
    const float wanted[] = {40.0f, length / 3.0f, 2.0f * length / 3.0f};
    int placed = 0;
    for (float from : wanted) {
        for (size_t i = static_cast<size_t>(from / step); i < samples.size() && samples[i].s < from + 300.0f; ++i) {
            if (!Straight(i, kStandHalf + 4.0f)) continue;
            const std::optional<StandSpot> spot = GrandstandSpot(i);
            if (!spot) continue;
            SceneXml& n = mBuild.Decor(samples[i].s, "Grandstand" + std::to_string(++placed));
            n.Transform(spot->at, Quaternion::LookRotation(samples[i].flatRight * -static_cast<float>(spot->side), Vector3::Up()));
            n.Mesh("Tracks/Common/Grandstand", engine::Color::White());
            break;
        }
    }
}

std::optional<TracksidePlanter::StandSpot> TracksidePlanter::GrandstandSpot(size_t i) const {
    const Frame& f = mBuild.index.Samples()[i];
    const float base = mBuild.ground.BaseHeight();
    for (int32_t side : {1, -1}) {
        const float sg = static_cast<float>(side), verge = mBuild.ground.VergeWidth(i, side);
        if (mBuild.ground.OnShoulder(f.s, side)) continue;
        // On a wide verge, standing on it halfway down its fall; else on flat land just past a low
        // embankment.
        float front = 0.0f, y = 0.0f;
        if (verge >= kStandDepth + 3.0f) {
            front = kRail + 1.5f;
            y = f.position.y - kVergeFall * (front + kStandDepth * 0.5f);
        } else if (f.position.y - kVergeFall * verge - base < 1.5f) {
            front = kRail + verge + 3.0f;
            y = base;
        } else {
            continue;
        }
        Vector3 at = f.position + f.flatRight * (sg * (f.halfWidth + front));
        at.y = y;
        // Its whole footprint clear of every part of the road.
        bool clear = true;
        for (float along : {-kStandHalf, 0.0f, kStandHalf})
            for (float out : {0.0f, kStandDepth})
                clear = clear && mBuild.index.EdgeDistance(at + f.forward * along + f.flatRight * (sg * out)) > kRail + 1.0f;
        if (clear) return StandSpot{at, side};
    }
    return std::nullopt;
}

void TracksidePlanter::VergeProps() {
    // Palms by the sea, street lamps everywhere else, taking turns side to side on the verges beyond the rails;
    // tall enough that the chase view sees them over the rails, and only where the road does not turn hard.
    const bool coast = mBuild.spec.decorStyle == "coast";
    const float every = coast ? 34.0f : mBuild.spec.decorStyle == "city" ? 40.0f : 56.0f, out = coast ? 3.0f : 1.2f;
    const char* mesh = coast ? "Tracks/Common/Palm" : "Tracks/Common/LampPost";
    const auto& samples = mBuild.index.Samples();
    const float step = samples[1].s;
    int placed = 0;
    for (size_t i = static_cast<size_t>(60.0f / step); i < samples.size(); i += static_cast<size_t>(every / step)) {
        const Frame& f = samples[i];
        if (std::fabs(f.curvature) > 1.0f / 60.0f) continue;
        const int32_t side = placed % 2 == 0 ? 1 : -1;
        const std::optional<Vector3> at = VergeSpot(i, side, out, 1.0f);
        if (!at) continue;
        SceneXml& n = mBuild.Decor(f.s, "Verge" + std::to_string(placed + 1));
        // Facing the road: the lamp's arm and the palm's lean reach over it.
        n.Transform(*at, Quaternion::LookRotation(f.flatRight * -static_cast<float>(side), Vector3::Up()));
        n.Mesh(mesh, engine::Color::White());
        ++placed;
    }
}

}  // namespace trackgen
