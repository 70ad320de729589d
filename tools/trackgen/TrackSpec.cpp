/*
 * Reads a track file line by line into a TrackSpec. The comment is cut off, the first word picks a
 * branch, and that branch pulls its values from a LineReader in the order the file gives them.
 * Repeated single settings replace the earlier value, while segments, keyframes and features add
 * up in file order. What must be present is checked after the last line, since keys may come in
 * different orders.
 */
#include "TrackSpec.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace trackgen {
namespace {

// A cursor over one line: each read consumes a word, so the order of calls in Read is the file's
// format. It carries the file name and line number for Fail.
class LineReader {
public:
    LineReader(std::string file, int line, const std::string& text) : mFile(std::move(file)), mLine(line), mIn(text) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(mFile + ":" + std::to_string(mLine) + ": " + what);
    }
    std::string Word() {
        std::string w;
        if (!(mIn >> w)) Fail("a value is missing");
        return w;
    }
    float Number() {
        std::string w = Word();
        try {
            size_t used = 0;
            float v = std::stof(w, &used);
            // stof stops at the first character it can't use, so "12m" would pass as 12 without
            // this test.
            if (used != w.size()) Fail("not a number: " + w);
            return v;
        } catch (const std::logic_error&) {
            Fail("not a number: " + w);
        }
    }
    bool More() {
        // Skips blanks first, so spaces at the end of a line don't look like another value.
        mIn >> std::ws;
        return !mIn.eof();
    }
    engine::Color Colour() {
        std::string w = Word();
        // The length includes the "#", which is why the pairs start at 1. "#FF8000" gives 1, 0.502
        // and 0, with alpha 1 because the last pair is absent.
        if (w.size() != 7 && w.size() != 9) Fail("a colour is #RRGGBB or #RRGGBBAA: " + w);
        auto byte = [&](size_t at) { return static_cast<float>(std::stoi(w.substr(at, 2), nullptr, 16)) / 255.0f; };
        return {byte(1), byte(3), byte(5), w.size() == 9 ? byte(7) : 1.0f};
    }
    int32_t Side() {
        std::string w = Word();
        if (w == "left") return -1;
        if (w == "right") return 1;
        Fail("a side is left or right: " + w);
    }
    int Line() const { return mLine; }

private:
    std::string mFile;
    int mLine;
    std::istringstream mIn;
};

const std::map<std::string, FeatureKind> kFeatures = {
    {"boost", FeatureKind::Boost},     {"ramp", FeatureKind::Ramp},   {"shoulder", FeatureKind::Shoulder},
    {"water", FeatureKind::Water},     {"waterfall", FeatureKind::Waterfall}, {"honey", FeatureKind::Honey},
    {"chevrons", FeatureKind::Chevrons}, {"sign", FeatureKind::Sign}, {"arrow", FeatureKind::Arrow},
    {"gantry", FeatureKind::Gantry},   {"stands", FeatureKind::Stands},
};

}  // namespace

TrackSpec TrackSpec::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    TrackSpec spec;
    std::string text;
    int number = 0;
    // Forward, then backward. A grid that was never given looks like one full of zeros, so its
    // presence is noted apart.
    bool gotGrid[2] = {false, false};
    while (std::getline(in, text)) {
        // Counted before blank lines are skipped, so messages show the line as an editor numbers
        // it.
        ++number;
        // "# " begins a comment; "#RRGGBB" is a colour.
        for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1))
            if (at + 1 == text.size() || text[at + 1] == ' ') {
                // In "colour road #445566 # grey" the first "#" is followed by a digit and stays;
                // the second is followed by a space and cuts the rest. A "#" ending the line is
                // cut too.
                text.resize(at);
                break;
            }
        LineReader r(file.filename().string(), number, text);
        if (!r.More()) continue;
        std::string key = r.Word();
        if (key == "scene") {
            spec.scene = r.Word();
        } else if (key == "checkpoints") {
            spec.checkpoints = r.Word();
        } else if (key == "map") {
            spec.map = static_cast<int32_t>(r.Number());
        } else if (key == "start") {
            spec.start.x = r.Number();
            spec.start.z = r.Number();
            spec.startYaw = r.Number();
        } else if (key == "straight") {
            Segment s;
            std::string len = r.Word();
            if (len == "?") {
                // The length stays 0 here, so the positive-length test applies just to straights
                // with a written number.
                s.solved = true;
            } else {
                s.length = std::stof(len);
                if (s.length <= 0) r.Fail("a straight needs a length");
            }
            spec.segments.push_back(s);
        } else if (key == "arc") {
            Segment s;
            s.arc = true;
            s.radius = r.Number();
            s.degrees = r.Number();
            // A negative angle is a left turn, so just zero is refused; the radius carries no
            // direction and must be positive.
            if (s.radius <= 0 || s.degrees == 0) r.Fail("an arc needs a radius and an angle");
            spec.segments.push_back(s);
        } else if (key == "elevation" || key == "width") {
            // Both profiles share one format: pairs of arc length and value, as many as the line
            // holds. A profile may go on over several lines, since each pair is compared with the
            // last one stored. Equal arc lengths are refused as well as falling ones.
            auto& list = key == "elevation" ? spec.elevation : spec.width;
            while (r.More()) {
                Keyframe k;
                k.s = r.Number();
                k.value = r.Number();
                if (!list.empty() && k.s <= list.back().s) r.Fail("keyframes go up in arc length");
                list.push_back(k);
            }
        } else if (key == "spacing") {
            spec.checkpointSpacing = r.Number();
        } else if (key == "grid") {
            std::string dir = r.Word();
            if (dir != "forward" && dir != "backward") r.Fail("a grid is forward or backward");
            Grid& g = dir == "forward" ? spec.forward : spec.backward;
            gotGrid[dir == "forward" ? 0 : 1] = true;
            // The heading comes first, then x, y and z of five cars: 16 numbers after the
            // direction.
            g.yaw = r.Number();
            for (auto& car : g.cars) {
                car.x = r.Number();
                car.y = r.Number();
                car.z = r.Number();
            }
        } else if (key == "colour") {
            // Maps each name to a member of Palette, so one assignment serves all the colours. A
            // new colour needs its field and an entry here.
            static const std::map<std::string, engine::Color Palette::*> names = {
                {"road", &Palette::road},         {"line", &Palette::line},       {"kerb", &Palette::kerb},
                {"kerb2", &Palette::kerb2},       {"verge", &Palette::verge},     {"terrain", &Palette::terrain},
                {"skirt", &Palette::skirt},       {"shoulder", &Palette::shoulder}, {"rail", &Palette::rail},
                {"rail2", &Palette::rail2},       {"water", &Palette::water},     {"light", &Palette::light},
                {"ambient", &Palette::ambient},   {"zenith", &Palette::zenith},   {"horizon", &Palette::horizon},
                {"fog", &Palette::fog},           {"skylight", &Palette::skyLight}, {"groundlight", &Palette::groundLight},
            };
            std::string name = r.Word();
            auto it = names.find(name);
            if (it == names.end()) r.Fail("no such colour: " + name);
            spec.palette.*(it->second) = r.Colour();
        } else if (key == "clouds") {
            spec.palette.clouds = r.Number();
        } else if (key == "fog") {
            // The fog's distances; its colour is set by "colour fog".
            spec.palette.fogStart = r.Number();
            spec.palette.fogEnd = r.Number();
            if (spec.palette.fogEnd <= spec.palette.fogStart) r.Fail("the fog ends farther than it starts");
        } else if (key == "sun") {
            // Values in braces are evaluated from left to right, so the first number is the x
            // angle and the second the y angle. In a plain function call that order would not be
            // certain.
            spec.palette.lightAngles = {r.Number(), r.Number(), 0.0f};
        } else if (key == "decor") {
            spec.decorStyle = r.Word();
            spec.decorCount = static_cast<int32_t>(r.Number());
            spec.seed = static_cast<uint32_t>(r.Number());
        } else if (auto it = kFeatures.find(key); it != kFeatures.end()) {
            Feature f;
            f.kind = it->second;
            // Kept so that a check made after reading, such as the lap's length, can still name
            // the line.
            f.line = r.Line();
            f.s = r.Number();
            // Each kind reads its own values after s. "shoulder 100 160 left" gives s 100, s1 160
            // and side -1. The kinds under default take nothing more.
            switch (f.kind) {
                case FeatureKind::Shoulder:
                case FeatureKind::Chevrons:
                    f.s1 = r.Number();
                    f.side = r.Side();
                    break;
                case FeatureKind::Water:
                    f.s1 = r.Number();
                    break;
                case FeatureKind::Boost:
                case FeatureKind::Honey:
                    f.lateral = r.Number();
                    break;
                case FeatureKind::Ramp:
                    f.level = static_cast<int32_t>(r.Number());
                    if (f.level != 1 && f.level != 2) r.Fail("a ramp is of level 1 or 2");
                    break;
                case FeatureKind::Sign:
                case FeatureKind::Stands:
                    f.side = r.Side();
                    break;
                default:
                    break;
            }
            // Zero means the kind has no end. Since the end must lie beyond the start, a stretch
            // can't run across checkpoint 0: 980 to 20 is refused.
            if (f.s1 != 0 && f.s1 <= f.s) r.Fail("a stretch ends after it begins");
            spec.features.push_back(f);
        } else {
            // An unknown key stops the read, so a misspelt setting can't silently leave its
            // default in place.
            r.Fail("unknown line: " + key);
        }
    }
    // These messages name the file without a line, because what is missing has none.
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) throw std::runtime_error(file.filename().string() + ": " + what);
    };
    need(!spec.scene.empty() && !spec.checkpoints.empty() && spec.map > 0, "scene, checkpoints and map are required");
    need(!spec.segments.empty(), "no centre line");
    need(!spec.elevation.empty() && !spec.width.empty(), "elevation and width need a keyframe each");
    need(gotGrid[0] && gotGrid[1], "both grids are required");
    return spec;
}

}  // namespace trackgen
