#pragma once

/// One frame-stepped phase of the press effects, on unscaled time. Each step gives the fraction
/// t / duration clamped to 0..1 to write, then adds the frame time; the step at which t has reached
/// the duration gives 1 and ends the phase.
class UITweenPhase {
public:
    explicit UITweenPhase(float duration) : mDuration(duration) {}

    /// The fraction to write at this step.
    float Step();
    /// Whether the last step ended the phase.
    bool Done() const { return mDone; }

private:
    float mDuration;
    float mT = 0.0f;
    bool mDone = false;
};
