/*
 * Turns a list of straights and arcs into a closed lap on the xz plane and answers queries along
 * it by arc length. The constructor walks the segments twice, first to find the two straight
 * lengths that bring the end back to the start, then to store each piece with its start point,
 * heading and curvature. Queries wrap s into the lap, find the piece under it and advance from
 * that piece's start. At joins this with keyframed height and width and a bank taken from averaged
 * curvature.
 */
#include "Centreline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace trackgen {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRad = kPi / 180.0f;
// Bank per unit of curvature (degrees metres), and its limit.
constexpr float kBankGain = 300.0f;
constexpr float kBankMax = 7.0f;

struct Step {
    float dx = 0.0f, dz = 0.0f, yaw1 = 0.0f;
};

// Where a piece ends relative to its start.
Step Advance(float yaw0, float curvature, float length) {
    if (curvature == 0.0f) return {std::sin(yaw0) * length, std::cos(yaw0) * length, yaw0};
    float yaw1 = yaw0 + curvature * length;
    // Integrates the heading along the arc, with yaw 0 facing +z. From yaw 0 with curvature 0.01
    // over 157.08, yaw1 is a quarter turn and both dx and dz come to 100, the radius.
    return {(std::cos(yaw0) - std::cos(yaw1)) / curvature, (std::sin(yaw1) - std::sin(yaw0)) / curvature, yaw1};
}

}  // namespace

Centreline::Centreline(const TrackSpec& spec) : mElevation(spec.elevation), mWidth(spec.width) {
    // First pass: the turn of the whole lap and the directions of the solved straights.
    float yaw = spec.startYaw * kRad, turn = 0.0f;
    double fx = 0.0, fz = 0.0;
    std::vector<std::pair<size_t, float>> solved;
    for (size_t i = 0; i < spec.segments.size(); ++i) {
        const Segment& seg = spec.segments[i];
        if (seg.solved) {
            solved.push_back({i, yaw});
            // A straight leaves yaw unchanged, so the headings after it are known before its
            // length is.
            continue;
        }
        float curvature = seg.arc ? 1.0f / seg.radius * (seg.degrees > 0 ? 1.0f : -1.0f) : 0.0f;
        float length = seg.arc ? seg.radius * std::fabs(seg.degrees) * kRad : seg.length;
        Step st = Advance(yaw, curvature, length);
        fx += st.dx;
        fz += st.dz;
        yaw = st.yaw1;
        turn += seg.arc ? seg.degrees : 0.0f;
    }
    if (std::fabs(std::fabs(turn) - 360.0f) > 0.01f)
        throw std::runtime_error(spec.scene + ": the arcs turn " + std::to_string(turn) + " degrees, not one full turn");
    if (solved.size() != 2) throw std::runtime_error(spec.scene + ": exactly two straights must be '?'");
    // fixed + a * d1 + b * d2 = 0
    float d1x = std::sin(solved[0].second), d1z = std::cos(solved[0].second);
    float d2x = std::sin(solved[1].second), d2z = std::cos(solved[1].second);
    float det = d1x * d2z - d2x * d1z;
    // det is the sine of the angle between the two headings, so opposite directions fail as well;
    // 0.05 is just under 3 degrees.
    if (std::fabs(det) < 0.05f) throw std::runtime_error(spec.scene + ": the two solved straights are nearly parallel");
    // Cramer's rule. With headings 0 and 90 degrees and a fixed sum of (-50, -80), det is -1, a is
    // 80 and b is 50.
    float a = static_cast<float>((-fx * d2z + fz * d2x) / det);
    float b = static_cast<float>((-d1x * fz + d1z * fx) / det);
    if (a < 1.0f || b < 1.0f)
        throw std::runtime_error(spec.scene + ": the lap closes only with solved straights of " + std::to_string(a) + " and " + std::to_string(b));

    // Second pass: lay the pieces.
    yaw = spec.startYaw * kRad;
    float x = spec.start.x, z = spec.start.z, s = 0.0f;
    for (size_t i = 0; i < spec.segments.size(); ++i) {
        const Segment& seg = spec.segments[i];
        Piece p;
        p.s0 = s;
        p.x0 = x;
        p.z0 = z;
        p.yaw0 = yaw;
        if (seg.arc) {
            p.curvature = 1.0f / seg.radius * (seg.degrees > 0 ? 1.0f : -1.0f);
            p.length = seg.radius * std::fabs(seg.degrees) * kRad;
        } else {
            p.length = seg.solved ? (i == solved[0].first ? a : b) : seg.length;
        }
        Step st = Advance(yaw, p.curvature, p.length);
        x += st.dx;
        z += st.dz;
        yaw = st.yaw1;
        s += p.length;
        mPieces.push_back(p);
    }
    mLength = s;
    if (std::hypot(x - spec.start.x, z - spec.start.z) > 0.05f) throw std::runtime_error(spec.scene + ": the lap does not close");
}

// fmod keeps the sign of s, so on a lap of 1000 an input of -10 stays -10 and needs the lap added
// to give 990.
float Centreline::Wrap(float s) const {
    s = std::fmod(s, mLength);
    return s < 0.0f ? s + mLength : s;
}

// Expects a wrapped s. The piece before the first one starting beyond s holds it, so a joint
// belongs to the piece that begins there.
const Centreline::Piece& Centreline::PieceAt(float s) const {
    auto it = std::upper_bound(mPieces.begin(), mPieces.end(), s, [](float v, const Piece& p) { return v < p.s0; });
    return *(it == mPieces.begin() ? it : it - 1);
}

std::vector<float> Centreline::PieceStarts() const {
    std::vector<float> out;
    for (const Piece& p : mPieces) out.push_back(p.s0);
    return out;
}

engine::Vector3 Centreline::Flat(float s) const {
    s = Wrap(s);
    const Piece& p = PieceAt(s);
    Step st = Advance(p.yaw0, p.curvature, s - p.s0);
    return {p.x0 + st.dx, 0.0f, p.z0 + st.dz};
}

// Needs at least one key, sorted by s within one lap.
float Centreline::Smooth(const std::vector<Keyframe>& keys, float s, float length) {
    if (keys.size() == 1) return keys[0].value;
    // Between two keyframes the value follows a smoothstep; after the last it runs back to the first.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].s <= s) ++i;
    float s0 = keys[i].s, v0 = keys[i].value, s1, v1;
    // Before the first key, the last one is moved back a lap. With keys at 100 and 900 on a lap of
    // 1000, s = 50 runs from -100 to 100, so t is 0.75 before smoothing.
    if (s < keys[0].s) {
        s0 = keys.back().s - length;
        v0 = keys.back().value;
        s1 = keys[0].s;
        v1 = keys[0].value;
    } else if (i + 1 < keys.size()) {
        s1 = keys[i + 1].s;
        v1 = keys[i + 1].value;
    } else {
        s1 = keys[0].s + length;
        v1 = keys[0].value;
    }
    float t = std::clamp((s - s0) / (s1 - s0), 0.0f, 1.0f);
    t = t * t * (3.0f - 2.0f * t);
    return v0 + (v1 - v0) * t;
}

float Centreline::Height(float s) const { return Smooth(mElevation, Wrap(s), mLength); }

float Centreline::HalfWidth(float s) const { return Smooth(mWidth, Wrap(s), mLength); }

float Centreline::Curvature(float s) const { return PieceAt(Wrap(s)).curvature; }

// Averages curvature at nine points from 24 behind to 24 ahead, so bank builds up before an arc
// begins. With five taps in a right-hand arc of radius 100 and four on a straight, it is 300 *
// 0.05 / 9, about 1.67 degrees.
float Centreline::Bank(float s) const {
    float sum = 0.0f;
    constexpr int kTaps = 9;
    for (int i = 0; i < kTaps; ++i) sum += Curvature(s - 24.0f + 48.0f * static_cast<float>(i) / (kTaps - 1));
    return std::clamp(kBankGain * sum / kTaps, -kBankMax, kBankMax);
}

Frame Centreline::At(float s) const {
    s = Wrap(s);
    Frame f;
    f.s = s;
    engine::Vector3 p = Flat(s);
    f.position = {p.x, Height(s), p.z};
    // Flat and Height wrap their input, so this difference also works across the start line.
    engine::Vector3 ahead = Flat(s + 0.25f), behind = Flat(s - 0.25f);
    ahead.y = Height(s + 0.25f);
    behind.y = Height(s - 0.25f);
    f.forward = (ahead - behind).Normalized();
    f.flatRight = engine::Vector3::Cross(engine::Vector3::Up(), {f.forward.x, 0.0f, f.forward.z}).Normalized();
    engine::Vector3 up0 = engine::Vector3::Cross(f.forward, f.flatRight).Normalized();
    f.bankDegrees = Bank(s);
    float b = f.bankDegrees * kRad;
    // Turns both axes about forward by the same angle, keeping them perpendicular. A positive
    // bank, from a right turn, tips up towards the right and lowers the right edge.
    f.up = (up0 * std::cos(b) + f.flatRight * std::sin(b)).Normalized();
    f.right = (f.flatRight * std::cos(b) - up0 * std::sin(b)).Normalized();
    f.halfWidth = HalfWidth(s);
    f.curvature = Curvature(s);
    return f;
}

}  // namespace trackgen
