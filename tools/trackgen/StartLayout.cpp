/*
 * Chooses how many checkpoints the lap gets, checks both starting grids and writes the checkpoints
 * as a template. The constructor does the choosing and checking, looking for a count whose start
 * spots keep clear of the grid cars in both directions. Problems do not stop it but are collected
 * in mNotes. Checkpoints and Template then work from the chosen mCount.
 */
#include "StartLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "SceneXml.h"

namespace trackgen {

using engine::Vector3;

namespace {

// The checkpoint before the last one where the race puts the player: 3 on map 3, 8 on map 2 backward, else 2.
int PlacesBack(int map, bool forward) {
    if (map == 3) return 3;
    if (map == 2 && !forward) return 8;
    return 2;
}

// Format strings may use only floating-point placeholders, at most three, as the arguments are
// passed as doubles; unused ones are ignored.
std::string Format(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

StartLayout::StartLayout(const TrackSpec& spec, const Centreline& line) : mSpec(spec), mLine(line) {
    const int wanted = static_cast<int>(std::lround(line.Length() / spec.checkpointSpacing));
    float best = -1.0f;
    // Searches outwards from the wanted count: for 200 it tries 200, 201, 199, 202, 198 and so on.
    // It stops at the first count with 5.5 of clearance, or else keeps the best one seen, the
    // earlier on a tie.
    for (int d = 0; d <= 24 && best < 5.5f; ++d)
        for (int sign : {1, -1}) {
            int n = wanted + sign * d;
            if (n < 100 || n > 500 || line.Length() / n < 15.0f || line.Length() / n > 25.0f) continue;
            float clear = std::min(Clear(n, true), Clear(n, false));
            if (clear > best) {
                best = clear;
                mCount = n;
            }
            if (best >= 5.5f) break;
        }
    if (mCount == 0) {
        mNotes.push_back("PROBLEM: no count of checkpoints fits 100-500 at 15-25 apart");
        mCount = std::clamp(wanted, 100, 500);
    }
    mNotes.push_back(Format("checkpoints %.0f, %.2f apart; start spots %.1f from the nearest grid car", mCount, Spacing(), best));
    if (best < 5.0f) mNotes.push_back("PROBLEM: a start spot is within 5 of a grid car");
    CheckGrid(spec.forward, true);
    CheckGrid(spec.backward, false);
}

std::vector<Frame> StartLayout::Checkpoints() const {
    std::vector<Frame> out;
    // Each position is worked out from its index, so rounding does not build up. The last
    // checkpoint lies one spacing short of the lap's end, where checkpoint 0 already stands.
    for (int i = 0; i < mCount; ++i) out.push_back(mLine.At(mLine.Length() * static_cast<float>(i) / static_cast<float>(mCount)));
    return out;
}

// The count is a parameter because the constructor tries candidates through Clear before mCount is
// settled. With 200 checkpoints and 2 places back, forward uses child 197 and backward child 3.
// The shift of 10 is along the world's x axis, whatever way the track runs.
Vector3 StartLayout::StartSpot(int count, bool forward) const {
    int back = PlacesBack(mSpec.map, forward);
    // Forward: child count-1-back; backward the list runs 0, n-1, ..., 1, so the same place is child back+1.
    int child = forward ? count - 1 - back : back + 1;
    Frame f = mLine.At(mLine.Length() * static_cast<float>(child) / static_cast<float>(count));
    return f.position + Vector3{10.0f, 0.005f, 0.0f};
}

float StartLayout::Clear(int count, bool forward) const {
    Vector3 spot = StartSpot(count, forward);
    // A grid without cars leaves the largest float, so it never limits the choice of count.
    float best = std::numeric_limits<float>::max();
    for (Vector3 car : (forward ? mSpec.forward : mSpec.backward).cars) best = std::min(best, Vector3::Distance(car, spot));
    return best;
}

// Adds a note for each rule a car breaks, so one car can cause several. Travel is reversed for the
// backward grid, whose cars must therefore stand on the other side of checkpoint 0; a car exactly
// level with it counts as past. With a half-width of 6, a car may stand up to 4.7 off the line.
void StartLayout::CheckGrid(const Grid& grid, bool forward) {
    Frame zero = mLine.At(0.0f);
    Vector3 travel = zero.forward * (forward ? 1.0f : -1.0f);
    for (Vector3 car : grid.cars) {
        // The grid lies on the start straight: the frame at the car's distance along it.
        float along = Vector3::Dot(car - zero.position, zero.forward);
        Frame at = mLine.At(along);
        float lateral = Vector3::Dot(car - at.position, at.flatRight);
        float below = car.y - at.position.y;
        if (std::fabs(lateral) > at.halfWidth - 1.3f) mNotes.push_back(Format("PROBLEM: a grid car stands %.1f off the line (half-width %.1f)", lateral, at.halfWidth));
        if (below < 0.0f || below > 1.0f) mNotes.push_back(Format("PROBLEM: a grid car stands %.2f above the road", below));
        if (Vector3::Dot(car - zero.position, travel) >= 0.0f) mNotes.push_back("PROBLEM: a grid car stands past checkpoint 0");
    }
}

std::string StartLayout::Template() const {
    SceneXml root("Template");
    // The reference stays good through the loop because root gains no further child; the
    // checkpoints are added to top.
    SceneXml& top = root.Node(mSpec.checkpoints);
    int i = 0;
    for (const Frame& f : Checkpoints()) {
        char name[24];
        std::snprintf(name, sizeof name, "CheckPoint%03d", i++);
        top.Node(name).Transform(f.position, f.Rotation());
    }
    return root.Text();
}

}  // namespace trackgen
