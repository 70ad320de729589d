/*
 * Moves one racer a step at a time: CalcMoveDirection gathers a single displacement from jump,
 * heading and ground and adds it to the root transform at the end. Two downward rays first decide
 * whether the racer is on the track. If so, steering sets the direction, and then the centring
 * push and gravity are added in that order, because the fall is measured at the spot the move
 * leads to. Steering arrives as mAxisH, which the wrong-way check and the AI steering may change
 * beforehand. The AI's top-speed rule moves nothing itself; it sets mMaxSpeed, which the speed
 * step reads on a later move.
 */
#include <algorithm>
#include <cmath>

#include "data/StaticDef.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Rays start this far above the probed point, so a racer sunk less than 5 units into the ground
// still finds it.
constexpr float RAY_RAISE = 5.0f;
constexpr float NO_COLLIDE_COMBO_SECONDS = 5.0f;
constexpr uint32_t NO_COLLIDE_SCORE = 12;
constexpr float OFF_TRACK_SPEED_FACTOR = 0.7f;
// A little more than a mirror, so a racer bounces back slightly harder than it came.
constexpr float OFF_TRACK_BOUNCE = 2.1f;
constexpr float AIRBORNE_HEIGHT = 0.5f;
constexpr float AIRBORNE_STEER_HEIGHT = 0.1f;
constexpr float AIRBORNE_INPUT_FACTOR = 0.2f;
constexpr float STEER_TARGET_YAW = 45.0f;
constexpr int32_t FINAL_STRETCH_CHECKPOINTS = 40;

bool Down(Vector3 origin, float length, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(origin, Vector3::Down(), hit, length, StaticDef::COMMON_PICK_GROUND_LAYER_MASK);
}

// The rate of an unsteered racer falls back toward 0; the last step may take it below.
float Decay(float rate, float gain, float deltaTime) { return rate > 0.0f ? rate - 5.0f * gain * deltaTime : rate; }

}  // namespace

// A zero step is refused because the velocity at the end divides by it. Tumbling takes over the
// whole move, so nothing below it runs for a car that is being thrown.
void NPC::CalcMoveDirection(float deltaTime) {
    if (deltaTime == 0.0f) return;
    engine::Transform* body = mRigidbodyTransform.Get();
    if (!body) return;
    UpdateInvisible(deltaTime);
    UpdateInvincible(deltaTime);
    if (Tumble(deltaTime)) return;

    // mLoseControlRotate holds the degrees left to spin. The ordinary acceleration in UpdateSpeed
    // still runs below top speed, so of the 1.5 taken here it gives 1.0 back: at mWalkSpeed 20 and
    // a step of 0.02 the speed loses 0.6, regains 0.4 and ends 0.2 lower.
    if (mIsLoseControl) {
        if (mMoveSpeed > 0.0f) mMoveSpeed = std::max(0.0f, mMoveSpeed - 1.5f * mWalkSpeed * deltaTime);
        if (mBodyTransform) mBodyTransform->Rotate({0.0f, mLoseControlRotateSpeed * deltaTime, 0.0f});
        mLoseControlRotate -= mLoseControlRotateSpeed * deltaTime;
        mLoseControlRotateSpeed += mLoseControlRotateSpeedAdd * deltaTime;
        if (mLoseControlRotate < 0.0f) {
            mIsLoseControl = false;
            if (pIsHost()) CheckIfReLive();
        }
    }

    UpdateSpeed(deltaTime);

    mMoveDelta = Vector3::Zero();
    // The jump speed is worn down by the growing fall speed, while ApplyGravity also pulls the
    // racer down by that same fall speed. A last value below 0 is harmless, since the test then
    // skips it.
    if (mJumpSpeed > 0.0f) {
        mMoveDelta += Vector3::Up() * mJumpSpeed * deltaTime;
        mJumpSpeed -= mGravitySpeed * deltaTime;
    }
    CalcCollectionsList(deltaTime);

    mNoCollideTime += deltaTime;
    if (pIsHost() && mNoCollideTime > NO_COLLIDE_COMBO_SECONDS) {
        LogicGame::instance().RunComboAction(EComboAction::NoCollide);
        LogicGame::instance().SetEndlessScore(NO_COLLIDE_SCORE, 0);
        mNoCollideTime = 0.0f;
    }

    // The ground is probed first, and the test against the checkpoint runs only when both rays
    // hit. Each off-track step costs 30 percent of the speed.
    if (!PickGround(deltaTime) || PickHulanFromCheckPoint()) {
        mMoveSpeed *= OFF_TRACK_SPEED_FACTOR;
        // The first off-track step bounces; a second one in a row puts the racer back at its
        // checkpoint. One step back on the track clears the time and earns a new bounce.
        if (mPickNothingTime > 0.0f) {
            ResetToCheckPoint(mCurCPId);
            mPickNothingTime = 0.0f;
        } else {
            // Only the player records a rail normal; others keep going as they went.
            Vector3 last = mLastNormalMoveDelta;
            Vector3 normal = mLastCollisionHulanNormal;
            // This replaces the jump and collection moves gathered so far. Moving 1 unit straight
            // into a wall gives a dot product of -1, so 2.1 units along the normal are added and
            // the racer leaves at 1.1.
            mMoveDelta = last - normal * (OFF_TRACK_BOUNCE * Vector3::Dot(last, normal));
            mPickNothingTime += deltaTime;
        }
    } else {
        mPickNothingTime = 0.0f;
        // The stored axis itself is scaled, so unless it is set again between airborne steps it
        // keeps shrinking: 1, 0.2, 0.04.
        if (!mCtrlEnable) mAxisH *= AIRBORNE_INPUT_FACTOR;
        UpdateTurning(deltaTime, mPickMinHight > AIRBORNE_STEER_HEIGHT);

        if (mIsJump && mMoveSpeed > 0.95f * mMaxSpeed) {
            mMoveSpeed = Mathf::Lerp(mMoveSpeed, 0.95f * mMoveSpeed, StaticDef::JumpSpeedDownMul * deltaTime);
        } else if (mSpeedDown && !mIsLoseControl && mMoveSpeed > 0.5f * mMaxSpeed) {
            // The target is half the current speed, not a fixed one. With a step of 0.02 the blend
            // is 0.1, so 100 becomes 95, and the slowing stops at half the top speed.
            mMoveSpeed = Mathf::Lerp(mMoveSpeed, 0.5f * mMoveSpeed, 5.0f * deltaTime);
        }
        Face(body, mMoveDirection);
        mMoveDelta += mMoveDirection * mMoveSpeed * deltaTime;
        UpdateCentreAssist(deltaTime);
        ApplyGravity(deltaTime);
    }

    body->SetPosition(body->Position() + mMoveDelta);
    // Velocity comes from the delta alone, so a reset to a checkpoint earlier in this step does
    // not show up as a huge speed.
    mVelocity = mMoveDelta / deltaTime;
    mNowSpeed = mVelocity.Magnitude();
}

// Returns true when the car's move is already settled and the caller must stop. The caller has
// checked the root transform, which is used here without a test. mVelocity is not updated while
// tumbling, so the car flies on at 1.5 times its last driving velocity.
bool NPC::Tumble(float deltaTime) {
    LogicGame& game = LogicGame::instance();
    float* tumbleTime = nullptr;
    if (pIsPingminChe()) {
        if (game.CheckIfDestroyPingminChe(*this, deltaTime, false)) return true;
        tumbleTime = &mFangunTimeToDestroyPingminChe;
    } else if (pIsAi()) {
        if (game.CheckIfDestroyAIChe(*this, deltaTime, false)) return true;
        tumbleTime = &mFangunTimeToDestroyAiChe;
    }
    if (!tumbleTime || *tumbleTime <= 0.0f) return false;

    engine::Transform* body = mRigidbodyTransform.Get();
    // A zero direction also makes the pose methods leave the body alone, so they do not fight the
    // tumble.
    mMoveDirection = Vector3::Zero();
    body->SetPosition(body->Position() + Vector3::Up() * 20.0f * deltaTime + mVelocity * 1.5f * deltaTime);
    body->SetEulerAngles(body->EulerAngles() + Vector3(200.0f * deltaTime, 0.0f, 200.0f * deltaTime));
    *tumbleTime -= deltaTime;
    // Ending exactly at 0 is the end too: a car left there would never be removed.
    if (*tumbleTime <= 0.0f) {
        if (pIsPingminChe())
            game.CheckIfDestroyPingminChe(*this, deltaTime, true);
        else
            game.CheckIfDestroyAIChe(*this, deltaTime, true);
    }
    return true;
}

// The branches exclude each other in order of rank: a boost outranks a stopped race, which
// outranks normal driving. Acceleration may pass the top speed by one step; the next call then
// brings it back, and the max keeps it from dropping below the limit.
void NPC::UpdateSpeed(float deltaTime) {
    if (mSpeedUp) {
        // The AI's show boost only runs its clock. Being in this chain, it also holds off normal
        // acceleration until it ends.
        if (mIsAiFalseAddSpeed)
            AddSpeed_AiCar(deltaTime);
        else
            AddSpeed(deltaTime);
    } else if (mSmallSpeedUp) {
        AddSmallSpeed(deltaTime);
    } else if (mStopRace) {
        if (mMoveSpeed > 0.0f) mMoveSpeed = std::max(0.0f, mMoveSpeed - mWalkSpeed * deltaTime);
    } else if (mMoveSpeed < mMaxSpeed) {
        mMoveSpeed += mWalkSpeed * deltaTime;
    } else if (mMoveSpeed > mMaxSpeed) {
        mMoveSpeed = std::max(mMaxSpeed, mMoveSpeed - 3.0f * mWalkSpeed * deltaTime);
    }
}

// Both cases aim 45 degrees to the side: in the air from the body's own axes, on the ground from
// the slope found by PickGround. The heading restarts from straight ahead on each call and turns
// only part of the way to that target.
void NPC::UpdateTurning(float deltaTime, bool airborne) {
    engine::Transform* body = mRigidbodyTransform.Get();
    Vector3 forward;
    Vector3 right;
    Vector3 left;
    if (airborne) {
        forward = body->Forward();
        right = forward + body->Right();
        left = forward - body->Right();
    } else {
        forward = mPickRota * Vector3::Forward();
        right = mPickRota * (Quaternion::Euler(0.0f, STEER_TARGET_YAW, 0.0f) * Vector3::Forward());
        left = mPickRota * (Quaternion::Euler(0.0f, -STEER_TARGET_YAW, 0.0f) * Vector3::Forward());
    }
    if (mAxisH > 0.0f) {
        mTargetDir = right;
        mMoveDirection = forward;
    } else if (mAxisH < 0.0f) {
        mTargetDir = left;
        mMoveDirection = forward;
    } else {
        mTargetDir = forward;
    }

    if (mAxisH != 0.0f) {
        if (!pIsHost()) {
            mRotateSpeed = std::min(mRotateSpeed + mRotateSpeedAcc * deltaTime, mMaxRotateSpeed);
        } else if (mDT != DriftType::None) {
            mDriftRotaAngleTotal += mRotateSpeed * deltaTime;
            float drift = std::fabs(mDrift);
            // The first part of a drift turns faster: with a drift of 0.5 the cap is 2 times and
            // the gain 2.3 times the normal one. Once the summed angle reaches the limit, the min
            // pulls the rate straight down to the normal cap.
            bool raised = mDriftRotaAngleTotal < StaticDef::DriftRotaAngleAtSpeedMul;
            float cap = raised ? (drift + 1.5f) * mSteerMaxRotaSpeed : mSteerMaxRotaSpeed;
            float gain = (raised ? (drift + 1.8f) * mSteerRotaAcc : mSteerRotaAcc) * deltaTime;
            mRotateSpeed = std::min(mRotateSpeed + gain, cap);
        } else {
            mRotateSpeed = std::min(mRotateSpeed + mSteerRotaAcc * deltaTime, mSteerMaxRotaSpeed);
            mDriftRotaAngleTotal = 0.0f;
        }
        // A top speed of 0 turns as slowly as a standing racer.
        float speedRatio = mMaxSpeed != 0.0f ? mNowSpeed / mMaxSpeed : 0.0f;
        // The speed ratio comes from the previous move. At full steering, a rate of 100 and top
        // speed, the ratio is held to 0.7, so a step of 0.02 turns 1.4 degrees.
        float maxDegrees = std::fabs(mAxisH) * mRotateSpeed * Mathf::Clamp(speedRatio, 0.5f, 0.7f) * deltaTime;
        mMoveDirection = Vector3::RotateTowards(mMoveDirection, mTargetDir, maxDegrees * Mathf::Deg2Rad, 0.0f);
    } else {
        mMoveDirection = mTargetDir;
        mRotateSpeed = Decay(mRotateSpeed, pIsHost() ? mSteerRotaAcc : mRotateSpeedAcc, deltaTime);
    }
    mMoveDirection = mMoveDirection.Normalized();
}

// Helps a fast player who steers back toward the line. At the point's height and 10 units to the
// left, side is -10 and h is 10; steering right then aims for a push of 20 units a second to the
// right. Steering away gets no help, and the stored push fades out instead of stopping dead.
void NPC::UpdateCentreAssist(float deltaTime) {
    std::shared_ptr<CheckPoint> cp = GetCurCP();
    bool assisted = false;
    if (cp && pIsHost() && mAxisH != 0.0f && mMoveSpeed > 0.8f * mMaxSpeed) {
        Vector3 c = cp->GetPoint();
        Vector3 d = cp->GetDirection();
        Vector3 p = mRigidbodyTransform->Position();
        // The sideways offset (positive to the right of the line) folded into the height above the point.
        float side = d.z * (p.x - c.x) - d.x * (p.z - c.z);
        float h = p.y - (side + c.y);
        if (mAxisH * h > 0.0f) {
            Vector3 target = cp->GetRightDir() * 2.0f * Mathf::Clamp(h, -30.0f, 30.0f) * deltaTime;
            mFixMoveDelta = Vector3::Lerp(mFixMoveDelta, target, deltaTime);
            assisted = true;
        }
    }
    if (!assisted) mFixMoveDelta = Vector3::Lerp(mFixMoveDelta, Vector3::Zero(), 5.0f * deltaTime);
    mMoveDelta += mFixMoveDelta;
}

// Must run after all other moves are in mMoveDelta. With g 0.1, a fall speed of 10 and a step of
// 0.02, the racer drops 0.2 and then 0.1 more, ending 0.2 under the ground; the next call sees a
// negative g and lifts it.
void NPC::ApplyGravity(float deltaTime) {
    float g = PickGroundHight(mRigidbodyTransform->Position() + mMoveDelta);
    if (g > 0.0f) {
        mMoveDelta.y -= mGravitySpeed * deltaTime;
        mGravitySpeed += StaticDef::GravitySpeedMul * deltaTime;
        // The frame that would pass the ground ends one fall step below it; the next lifts the racer back.
        if (mGravitySpeed * deltaTime > g) {
            mGravitySpeed = 0.0f;
            mMoveDelta.y -= g;
        }
    } else if (g < 0.0f) {
        mMoveDelta.y -= g;
    }
    // Recorded only for on-track steps, so a bounce reflects the last good move and not an earlier
    // bounce.
    mLastNormalMoveDelta = mMoveDelta;
}

// For a duration of 2 the speed climbs toward 1.5 times the top speed until 1.5 seconds, then
// falls during the last half second. Whatever is still above the top speed afterwards is removed
// by UpdateSpeed.
void NPC::AddSpeed(float deltaTime) {
    mTimePass += deltaTime;
    float t = mTimePass;
    float length = mInterSpeedUpDuration;
    if (t > 0.0f && t < length - 0.5f) {
        if (mMoveSpeed < 1.5f * mMaxSpeed) mMoveSpeed += 3.0f * mWalkSpeed * deltaTime;
    } else if (t > length - 0.5f && t < length) {
        if (mMoveSpeed > mMaxSpeed) mMoveSpeed -= 2.0f * mWalkSpeed * deltaTime;
    } else if (t > length) {
        mTimePass = 0.0f;
        mSpeedUp = false;
        if (mJSEffect) mJSEffect->SetActive(false);
    }
}

void NPC::AddSpeed_AiCar(float deltaTime) {
    mTimePass += deltaTime;
    if (mTimePass <= mInterSpeedUpDuration) return;
    mTimePass = 0.0f;
    mSpeedUp = false;
    if (mJSEffect) mJSEffect->SetActive(false);
    mIsAiFalseAddSpeed = false;
}

// The first 60 percent raises the speed and returns early, which keeps the pet's values alive.
// With a length of 3 the rise lasts until 1.8; the following step resets the length to 1, so the
// step after that already counts as past the end.
void NPC::AddSmallSpeed(float deltaTime) {
    mSmallSpeedUpTimePass += deltaTime;
    float t = mSmallSpeedUpTimePass;
    float length = addSmallSpeedUpDecreaseTime;
    if (t > 0.0f && t < 0.6f * length) {
        if (mMoveSpeed < 1.2f * mMaxSpeed * addSmallSpeedUpMul_pet) mMoveSpeed += 3.0f * mWalkSpeed * deltaTime;
        return;
    }
    if (t > 0.6f * length && t < length) {
        if (mMoveSpeed > mMaxSpeed) mMoveSpeed -= 2.0f * mWalkSpeed * deltaTime;
    } else if (t > length) {
        mSmallSpeedUpTimePass = 0.0f;
        mSmallSpeedUp = false;
        if (mXJSEffect) mXJSEffect->SetActive(false);
    }
    // A pet's boost runs its rise with the pet's values and the rest with the standard ones.
    addSmallSpeedUpMul_pet = 1.0f;
    addSmallSpeedUpDecreaseTime = 1.0f;
}

// Both rays, one unit ahead and one behind, must hit. On a miss the slope and heights keep their
// last good values and the jump state does not change.
bool NPC::PickGround(float) {
    engine::Transform* body = mRigidbodyTransform.Get();
    if (!body) return false;
    Vector3 position = body->Position();
    Vector3 forward = body->Forward();
    Vector3 raise = Vector3::Up() * RAY_RAISE;
    float length = static_cast<float>(StaticDef::COMMON_PICK_GROUND_DISTANCE);
    bool front = Down(position + forward + raise, length, mPickGroundHitFront);
    bool back = Down(position - forward + raise, length, mPickGroundHitBack);
    if (!front || !back) {
        ++mPickNothingCnt;
        return false;
    }
    mPickRota = Quaternion::LookRotation(mPickGroundHitFront.point - mPickGroundHitBack.point,
                                         mPickGroundHitFront.normal + mPickGroundHitBack.normal);
    float behind = position.y - mPickGroundHitBack.point.y;
    float ahead = position.y - mPickGroundHitFront.point.y;
    mPickMinHight = std::min(behind, ahead);
    mPickMaxHight = std::max(behind, ahead);
    mPickHight = (behind + ahead) * 0.5f;
    // The callbacks fire only when the state flips. Heights of 0.2 and 1.0 average 0.6, which
    // starts a jump, and their minimum of 0.2 makes UpdateTurning use the body's axes.
    if (mPickHight > AIRBORNE_HEIGHT && !mIsJump) {
        mCtrlEnable = false;
        mIsJump = true;
        OnBeginJump();
    } else if (mPickHight <= AIRBORNE_HEIGHT && mIsJump) {
        mIsJump = false;
        mCtrlEnable = true;
        OnEndJump();
    }
    mPickNothingCnt = 0;
    return true;
}

// Negative means below the ground. A miss gives 0, which ApplyGravity treats as neither falling
// nor sunk.
float NPC::PickGroundHight(Vector3 p) {
    engine::RaycastHit hit;
    Vector3 origin = p + Vector3::Up() * RAY_RAISE;
    if (!Down(origin, static_cast<float>(StaticDef::COMMON_PICK_GROUND_DISTANCE), hit)) return 0.0f;
    return origin.y - hit.point.y - RAY_RAISE;
}

// Looks from the checkpoint toward the racer; a hit on the hulan layer means something on it
// stands between them.
bool NPC::PickHulanFromCheckPoint() {
    std::shared_ptr<CheckPoint> cp = GetCurCP();
    engine::Transform* body = mRigidbodyTransform.Get();
    if (!cp || !body) return false;
    Vector3 toRacer = body->Position() - cp->GetPoint();
    float distance = toRacer.Magnitude();
    // Written as a negation so that a NaN distance is refused along with 0, before the division
    // below.
    if (!(distance > 0.0f)) return false;
    return engine::Physics::Raycast(cp->GetPoint(), toRacer / distance, distance,
                                    StaticDef::COMMON_PICK_HULAN_LAYER_MASK);
}

// A fall speed left from before would eat into the new jump at once, so it starts again from 0.
void NPC::TriggerJump(float jumpUpSpeed) {
    mJumpSpeed = jumpUpSpeed;
    mGravitySpeed = 0.0f;
    if (!pIsHost()) return;
    RaceAudio::Current().PlayGameSound("Jump");
    engine::Log::Debug("JUMP!!!!");
}

// Has to run before the move, since it may cancel the steering. The flag shows after 1 second the
// wrong way and the racer is put back after 2; turning back within the limit angle restarts the
// count.
void NPC::CheckWrongSide(float deltaTime) {
    std::shared_ptr<CheckPoint> cp = GetCurCP();
    engine::Transform* body = mRigidbodyTransform.Get();
    if (!cp || !body) return;
    std::shared_ptr<IRaceMenu> hud = LogicGame::instance().mUIPage.lock();
    Vector3 forward = body->Forward();
    float angle = Vector3::Angle(cp->GetDirection(), forward);
    if (angle <= StaticDef::COMMON_TURNAROUND_MAX_ANGLE) {
        mWrongSideEscapedTime = 0.0f;
        if (hud) hud->HideWrongSideFlag();
        return;
    }
    // Input that would turn the racer further round is cancelled.
    float side = Vector3::Dot(cp->GetUpDir(), Vector3::Cross(cp->GetDirection(), forward));
    if ((side > 0.0f && mAxisH > 0.0f) || (side < 0.0f && mAxisH < 0.0f)) mAxisH = 0.0f;
    mWrongSideEscapedTime += deltaTime;
    if (mWrongSideEscapedTime > 1.0f && hud) hud->ShowWrongSideFlag();
    if (mWrongSideEscapedTime > 2.0f) {
        mWrongSideEscapedTime = 0.0f;
        ResetToCheckPoint(mCurCPId);
    }
}

// The id is stored even when a missing checkpoint or transform prevents the move. mMoveSpeed is
// left as it is, so the racer drives on from the spot at its current speed.
void NPC::ResetToCheckPoint(int32_t cpId) {
    mCurCPId = cpId;
    std::shared_ptr<CheckPoint> before = GetPrevCP();
    std::shared_ptr<CheckPoint> after = GetNextCP(0);
    engine::Transform* body = mRigidbodyTransform.Get();
    if (!before || !after || !body) return;
    body->SetPosition(before->GetPoint() + Vector3::Up() * 0.5f);
    Vector3 direction = (after->GetPoint() - before->GetPoint()).Normalized();
    Face(body, direction);
    Face(mBodyTransform.Get(), direction);
    mMoveDirection = mBodyTransform ? mBodyTransform->Forward() : body->Forward();
    if (mRigidbody) mRigidbody->velocity = Vector3::Zero();
    mAxisH = 0.0f;
}

// The target point is picked anew only when the checkpoint id changes. Steering follows slowly:
// with a step of 0.02 the axis covers 2 percent of the gap, so from 0 toward 1 it reaches 0.02.
void NPC::CalcAIAxisH(float deltaTime) {
    if (mStopRace) return;
    if (mAiCtrlCurCPId != mCurCPId) {
        if (std::shared_ptr<CheckPoint> cp = GetNextCP(2)) mAiCtrlTargetPoint = cp->GetPoint() + cp->GetLeftDir() * mAiCPOffset;
        mAiCtrlCurCPId = mCurCPId;
    }
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!body) return;
    // Not divided by the distance: a target more than a unit off the heading line asks for full steering.
    float side = Vector3::Dot(body->Up(), Vector3::Cross(body->Forward(), mAiCtrlTargetPoint - body->Position()));
    mAxisH = Mathf::Lerp(mAxisH, Mathf::Clamp(side, -1.0f, 1.0f), Mathf::Clamp01(deltaTime));
}

// Keeps AI cars near the player by choosing a new top speed every 2.5 to 4.5 seconds. On the last
// lap, with 200 checkpoints, ids from 160 on get the car's own top speed back and no more
// adjustment.
void NPC::AiCarChangeMaxSpeed(float deltaTime) {
    LogicGame& game = LogicGame::instance();
    if (!pIsAi() || !game.mStartRace) return;
    if (game.mTotalLap >= 1 && mCurLap == game.mTotalLap && game.pCurMapCheckPoint >= 1 &&
        mCurCPId >= game.pCurMapCheckPoint - FINAL_STRETCH_CHECKPOINTS) {
        mMaxSpeed = firstMaxSpeed;
        return;
    }
    changeMaxSpeedTi -= deltaTime;
    if (changeMaxSpeedTi > 0.0f) return;
    changeMaxSpeedTi = 3.0f + engine::Random::Range(-0.5f, 1.5f);

    int32_t playerRank = 0;
    int32_t rank = 0;
    int32_t count = 0;
    game.CalculateRanking(playerRank, count, nullptr);
    game.CalculateRanking(rank, count, this);
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    uint32_t power = archive.pPlayerArchiveInfo() ? archive.GetGunDps(archive.pPlayerArchiveInfo()->mCurGunId) : 0;
    const MissionCfg* mission = game.pCurMissionCfg();
    uint32_t better = mission ? mission->mBetterDPS : 0;
    uint32_t id = game.mCurMissionInfo ? game.mCurMissionInfo->mItemId : 0;
    bool endless = mission && mission->mIsEndless;
    float band = id >= 5 && id <= 10 ? 0.7f : id >= 11 && id <= 19 ? 0.8f : id >= 21 && id <= 29 ? 0.95f : 1.0f;

    if (rank >= playerRank) {
        if (endless) {
            mMaxSpeed = firstMaxSpeed * (1.15f + engine::Random::Range(-0.1f, 0.1f));
        } else {
            float k = 1.1f;
            if (power < better) {
                // Unsigned, so the subtraction is valid only inside this test.
                uint32_t gap = better - power;
                k = gap >= 1000 ? 1.25f : gap >= 500 ? 1.2f : 1.15f;
            }
            float r = id % 10 == 0 ? engine::Random::Range(0.0f, 0.1f) : engine::Random::Range(-0.05f, 0.05f);
            // For id 12 and a gap of 600, band is 0.8 and k is 1.2, so the car gets about 0.96 of
            // its first top speed, give or take 0.04.
            mMaxSpeed = band * firstMaxSpeed * (k + r);
        }
        // The higher top speed does the catching up; the boost only shows.
        mIsAiFalseAddSpeed = true;
        TriggerSpeedUpN2o();
        return;
    }
    if (endless) {
        mMaxSpeed = firstMaxSpeed * (0.85f + engine::Random::Range(-0.1f, 0.1f));
        return;
    }
    float k = 0.87f;
    if (power < better) {
        std::shared_ptr<NPC> player = game.mPlayerHost;
        // Negative when this car is ahead. Without a player it is 0, which also leaves the top
        // speed unchanged.
        float playerAhead = player ? player->GetDistanceFromZeroAndLaps() - GetDistanceFromZeroAndLaps() : 0.0f;
        // A lead of less than 300 leaves the band as it is this round.
        if (playerAhead > -300.0f) return;
        k = 0.9f;
    }
    if (id % 10 == 0) k = 0.92f;
    mMaxSpeed = band * firstMaxSpeed * (k + engine::Random::Range(-0.05f, 0.05f));
}
