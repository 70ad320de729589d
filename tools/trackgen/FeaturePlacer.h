#pragma once

#include "TrackBuild.h"

namespace trackgen {

/// Puts the features of the track file in the scene: boost pads, ramps with their triggers under the
/// direction flags, slow shoulders, the waterfall, honey, arrow strips, arrow signs, the gantry and
/// the stands.
class FeaturePlacer {
public:
    explicit FeaturePlacer(TrackBuild& build) : mBuild(build) {}
    void PlaceAll();

private:
    void Boost(const Feature& f);
    void Ramp(const Feature& f);
    void RampFor(const Feature& f, bool forward, SceneXml& flag);
    void Shoulder(const Feature& f);
    void Water();
    void Waterfall(const Feature& f);
    void Honey(const Feature& f);
    void Chevrons(const Feature& f);
    void Sign(const Feature& f);
    void Arrow(const Feature& f);
    void Gantry(const Feature& f);
    void Stands(const Feature& f);
    /// The lateral distance from the centre line to the middle of the verge on a side (outside the rail).
    float VergeMiddle(float s, int32_t side) const;
    std::string Number(const char* prefix, int& counter) const;

    TrackBuild& mBuild;
    int mBoosts = 0, mRamps = 0, mShoulders = 0, mHoney = 0, mChevrons = 0, mSigns = 0, mArrows = 0, mStands = 0;
};

}  // namespace trackgen
