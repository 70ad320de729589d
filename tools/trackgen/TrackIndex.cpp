/*
 * Samples the lap at even steps and files each sample's number under the grid square it falls in,
 * so distance questions look at nearby squares instead of the whole lap. The grid is filled once
 * in the constructor and not changed by the queries. They share one walk over the squares and
 * differ in how they measure and filter the samples it hands them.
 */
#include "TrackIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trackgen {
namespace {
constexpr float kCell = 20.0f;
}  // namespace

TrackIndex::TrackIndex(const Centreline& line, float step) : mLength(line.Length()) {
    auto n = static_cast<size_t>(std::lround(mLength / step));
    // The step is stretched or shrunk so a whole number of them fits the lap. A lap of 1001 with
    // step 2 gives 501 samples about 1.998 apart. The sample at the full length is left out, as it
    // would repeat the first.
    mStep = mLength / static_cast<float>(n);
    for (size_t i = 0; i < n; ++i) {
        mSamples.push_back(line.At(mStep * static_cast<float>(i)));
        const Frame& f = mSamples.back();
        mCells[Key(f.position.x, f.position.z)].push_back(i);
    }
}

std::pair<engine::Vector3, engine::Vector3> TrackIndex::Bounds() const {
    engine::Vector3 lo{1e9f, 0.0f, 1e9f}, hi{-1e9f, 0.0f, -1e9f};
    for (const Frame& f : mSamples) {
        lo = {std::min(lo.x, f.position.x), 0.0f, std::min(lo.z, f.position.z)};
        hi = {std::max(hi.x, f.position.x), 0.0f, std::max(hi.z, f.position.z)};
    }
    return {lo, hi};
}

long long TrackIndex::Key(float x, float z) const {
    auto cx = static_cast<long long>(std::floor(x / kCell)), cz = static_cast<long long>(std::floor(z / kCell));
    // Around builds the same key by hand, so both formulas must change together. Floor keeps
    // squares below zero distinct from those above.
    return cx * 1000003LL + cz;
}

// Visits whole squares, so fn also gets samples farther off than reach and must measure for
// itself. A reach of 60 gives r = 3, a block of 7 by 7 squares.
template <typename Fn>
void TrackIndex::Around(engine::Vector3 point, float reach, Fn&& fn) const {
    int r = static_cast<int>(std::ceil(reach / kCell));
    auto cx = static_cast<long long>(std::floor(point.x / kCell)), cz = static_cast<long long>(std::floor(point.z / kCell));
    for (long long dx = -r; dx <= r; ++dx)
        for (long long dz = -r; dz <= r; ++dz) {
            auto it = mCells.find((cx + dx) * 1000003LL + (cz + dz));
            if (it == mCells.end()) continue;
            for (size_t i : it->second) fn(mSamples[i]);
        }
}

const Frame& TrackIndex::Nearest(engine::Vector3 point) const {
    const Frame* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    // The reach doubles, 20, 40, 80, until a square holds a sample.
    for (float reach = kCell; !best; reach *= 2.0f) {
        Around(point, reach, [&](const Frame& f) {
            float d = std::hypot(f.position.x - point.x, f.position.z - point.z);
            if (d < bestD) {
                bestD = d;
                best = &f;
            }
        });
        if (reach > 1e5f) return mSamples.front();
    }
    return *best;
}

// Each sample's own half-width is taken off: 10 from a sample of half-width 6 gives 4. With no
// sample in the squares visited the result is the largest float, which callers must read as far
// away.
float TrackIndex::EdgeDistance(engine::Vector3 point) const {
    float best = std::numeric_limits<float>::max();
    Around(point, 60.0f, [&](const Frame& f) {
        best = std::min(best, std::hypot(f.position.x - point.x, f.position.z - point.z) - f.halfWidth);
    });
    return best;
}

float TrackIndex::Clearance(float s, int32_t side, float apart) const {
    // The remainder wraps s at the lap's end back to the first sample. s must not be negative.
    const Frame& me = mSamples[static_cast<size_t>(std::lround(s / mStep)) % mSamples.size()];
    float best = 1e4f;
    Around(me.position, 120.0f, [&](const Frame& f) {
        float ds = std::fabs(f.s - me.s);
        // Takes the shorter way round the lap: on a lap of 1000, samples at 990 and 10 are 20
        // apart, not 980. Without it the road just across checkpoint 0 would count as another part
        // of the track.
        ds = std::min(ds, mLength - ds);
        if (ds < apart) return;
        engine::Vector3 d{f.position.x - me.position.x, 0.0f, f.position.z - me.position.z};
        // The dot product is positive to the right and negative to the left, so multiplying by
        // side keeps the wanted half. Samples straight ahead or behind give 0 and are dropped.
        if (engine::Vector3::Dot(d, me.flatRight) * static_cast<float>(side) <= 0.0f) return;
        best = std::min(best, d.Magnitude());
    });
    return best;
}

}  // namespace trackgen
