#pragma once

/// The five driving values of the player's vehicle for one race, derived from its gun and levels.
class CarBaseParam {
public:
    /// Maximum speed.
    float pBaseSpeed() const { return mBaseSpeed; }
    void pBaseSpeed(float value) { mBaseSpeed = value; }
    /// Nitro duration.
    float pBaseNo2() const { return mBaseNo2; }
    void pBaseNo2(float value) { mBaseNo2 = value; }
    float pBaseAcc() const { return mBaseAcc; }
    void pBaseAcc(float value) { mBaseAcc = value; }
    /// Maximum steering turn rate.
    float pBaseDrift_1() const { return mBaseDrift_1; }
    void pBaseDrift_1(float value) { mBaseDrift_1 = value; }
    /// Steering turn acceleration.
    float pBaseDrift_2() const { return mBaseDrift_2; }
    void pBaseDrift_2(float value) { mBaseDrift_2 = value; }

    float mBaseSpeed = 0.0f;
    float mBaseNo2 = 0.0f;
    float mBaseAcc = 0.0f;
    float mBaseDrift_1 = 0.0f;
    float mBaseDrift_2 = 0.0f;
};
