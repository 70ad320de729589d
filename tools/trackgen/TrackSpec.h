#pragma once

// What a ".track" file says: the centre line as straights and arcs from checkpoint 0, the profiles of
// height and width by arc length, the colours, the start grids and the features along the lap.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace trackgen {

/// One piece of the centre line. A straight whose length is "?" is solved so that the lap closes.
struct Segment {
    bool arc = false;
    float length = 0.0f;  // straights
    bool solved = false;
    float radius = 0.0f;  // arcs
    float degrees = 0.0f; // arcs: positive turns right (clockwise seen from above)
};

/// A value along the lap, given at arc lengths and smoothed between them (the lap wraps).
struct Keyframe {
    float s = 0.0f;
    float value = 0.0f;
};

/// Five cars and their heading, for one driving direction.
struct Grid {
    float yaw = 0.0f;
    std::array<engine::Vector3, 5> cars{};
};

enum class FeatureKind { Boost, Ramp, Shoulder, Water, Waterfall, Honey, Chevrons, Sign, Arrow, Gantry, Stands };

/// Something placed along the lap: at s (to s1 for stretches), with a lateral offset or a side (-1 left, 1 right).
struct Feature {
    FeatureKind kind = FeatureKind::Boost;
    float s = 0.0f;
    float s1 = 0.0f;
    float lateral = 0.0f;
    int32_t side = 0;
    int32_t level = 1;  // ramps: 1 "Tiaotai", 2 "Tiaotai2"
    int line = 0;
};

struct Palette {
    engine::Color road{0.30f, 0.31f, 0.34f};
    engine::Color line{0.95f, 0.95f, 0.92f};
    engine::Color kerb{0.85f, 0.22f, 0.19f};
    engine::Color kerb2{0.95f, 0.95f, 0.95f};
    engine::Color verge{0.37f, 0.63f, 0.29f};
    engine::Color terrain{0.29f, 0.54f, 0.23f};
    engine::Color skirt{0.42f, 0.33f, 0.24f};
    engine::Color shoulder{0.78f, 0.70f, 0.42f};
    engine::Color rail{0.82f, 0.23f, 0.18f};
    engine::Color rail2{0.95f, 0.95f, 0.95f};
    engine::Color water{0.18f, 0.50f, 0.78f, 0.85f};
    engine::Color light{1.0f, 0.97f, 0.9f};
    engine::Color ambient{0.42f, 0.42f, 0.46f};
    engine::Vector3 lightAngles{50.0f, -30.0f, 0.0f};
    // The sky and the air: the gradient from the horizon up, the fog into the horizon's haze, the hemisphere
    // tints of the ambient light.
    engine::Color zenith{0.36f, 0.72f, 0.96f};
    engine::Color horizon{0.85f, 0.94f, 1.0f};
    engine::Color fog{0.85f, 0.94f, 1.0f, 0.8f};
    engine::Color skyLight{1.1f, 1.12f, 1.2f};
    engine::Color groundLight{0.78f, 0.74f, 0.66f};
    float clouds = 0.35f;
    float fogStart = 150.0f;
    float fogEnd = 1100.0f;
};

struct TrackSpec {
    /// Read a track file; throws std::runtime_error with the file and line of the first problem.
    static TrackSpec Read(const std::filesystem::path& file);

    std::string scene;        // "shouji01"
    std::string checkpoints;  // "Map01_CheckPoint"
    int32_t map = 0;
    engine::Vector3 start;    // checkpoint 0 (x, z; its height comes from the elevation)
    float startYaw = 0.0f;    // forward travel at checkpoint 0
    std::vector<Segment> segments;
    std::vector<Keyframe> elevation;
    std::vector<Keyframe> width;
    /// The AI racers steer at the checkpoint three places ahead; 20 apart puts it 40 to 60 ahead, far enough
    /// for their steering to settle on it at speed instead of weaving across the road.
    float checkpointSpacing = 20.0f;
    Grid forward, backward;
    std::vector<Feature> features;
    Palette palette;
    std::string decorStyle = "meadow";
    int32_t decorCount = 150;
    uint32_t seed = 1;
};

}  // namespace trackgen
