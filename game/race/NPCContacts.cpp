// A racer's answers to contacts with guardrails and other racers, and to the boost pads and slow zones:
// the pushes it collects and fades, the player's damage from traffic, the crash effects.

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/StaticDef.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceInfo.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "race/CameraMgr.h"
#include "race/IRaceMenu.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/Pet.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr const char* CRASH_EFFECT_PATH = "Effect/PengZhuang";
constexpr float CRASH_EFFECT_SECONDS = 0.5f;
// The effect and the shake have separate limits on mNowSpeed: at 40 a rail hit gives both, while a
// hit on a racer gives the effect alone.
constexpr float CRASH_EFFECT_SPEED = 25.0f;
constexpr float RAIL_SHAKE_SPEED = 30.0f;
constexpr float RACER_SHAKE_SPEED = 50.0f;
constexpr float RAIL_RAY_LENGTH = 50.0f;
// The target lies below zero so that a fading push crosses zero and is removed; fading towards 0
// itself would only creep closer to it.
constexpr float PUSH_FADE_TARGET = -0.5f;
constexpr const char* BOOST_EFFECT_PATH = "Effect/JiaSu";
constexpr const char* SLOW_EFFECT_PATH = "Effect/WaHaHa";

/// n without its part along up (n unchanged when up has no length).
Vector3 OffUp(Vector3 n, Vector3 up) {
    float uu = Vector3::Dot(up, up);
    if (uu < std::numeric_limits<float>::min()) return n;
    // Dividing by the squared length makes this right for an up of any length: n (1,1,0) and up
    // (0,2,0) give a factor of 0.5 and leave (1,0,0).
    return n - up * (Vector3::Dot(n, up) / uu);
}

Vector3 FirstNormal(const engine::Collision& collision) {
    return collision.contacts.empty() ? Vector3::Zero() : collision.contacts.front().normal;
}

}  // namespace

// Records one push per call, whether or not the contact is new; only the host's new contacts also
// break the combo and show a crash. CalcCollectionsList later turns the stored pushes into
// movement.
void NPC::NotifyCollisionHulan(const engine::Collision& collision, bool enter) {
    mNoCollideTime = 0.0f;
    if (collision.contacts.empty()) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    Vector3 n = contact.normal;
    float strength = 0.0f;
    if (!pIsHost()) {
        // The absolute value makes the push follow the normal whichever way the racer is moving.
        strength = std::fabs(2.0f * -Vector3::Dot(mVelocity, n));
    } else {
        // The rail's own face as seen from the track line, which a contact normal on a rail joint is not.
        if (std::shared_ptr<CheckPoint> cp = GetCurCP()) {
            Vector3 toContact = contact.point - cp->GetPoint();
            engine::RaycastHit hit;
            if (toContact.SqrMagnitude() > 0.0f &&
                engine::Physics::Raycast(cp->GetPoint(), toContact.Normalized(), hit, RAIL_RAY_LENGTH,
                                         StaticDef::COMMON_PICK_HULAN_LAYER_MASK))
                n = hit.normal;
        }
        mLastCollisionHulanNormal = n;
        // Negative while the car moves away from the rail.
        strength = 1.8f * -Vector3::Dot(mVelocity, n);
    }
    // Normal and strength share an index in CalcCollectionsList, so both lists must be extended
    // together.
    mHulanCollisionNorList.push_back(n);
    mHulanCollisionPassList.push_back(strength);
    if (!pIsHost() || !enter) return;
    LogicGame::instance().StopComboNow();
    ShowCrash(collision, RAIL_SHAKE_SPEED);
}

// Handles new contacts only, and the order of the checks matters. An invisible racer gets a small
// speed-up instead of a collision, and an invisible opponent is ignored. Next a pet may cancel the
// push, which does not spare the host the damage further down. The push or the traffic car's
// launch follows, and the rest is for the host alone.
void NPC::NotifyCollisionOther(const engine::Collision& collision, NPC* other, bool enter) {
    if (!enter || !other) return;
    if (mIsInvisible) {
        TriggerSmallSpeedUp();
        return;
    }
    if (other->mIsInvisible) return;
    mNoCollideTime = 0.0f;

    bool pushed = true;
    if (pIsHost() && other->pIsPingminChe() && mPet) {
        uint32_t petId = mPet->PetId();
        if (petId == Pet::NO_SPEED_DOWN_HIT_PMC_ID && mPet->IfTriggerNoSpeedDownHitPMC()) {
            pushed = false;
        } else if (petId == Pet::SPEED_UP_HIT_PMC_ID && mPet->IfTriggerSpeedUpHitPMC()) {
            addSmallSpeedUpMul_pet = 1.0f;
            addSmallSpeedUpDecreaseTime = 0.7f;
            TriggerSmallSpeedUp();
            pushed = false;
        }
    }
    if (pushed) {
        // A traffic car hit by a racer is sent off at mMaxSpeed and takes no push. While its timer
        // is above zero a further hit does not launch it again but is recorded as an ordinary
        // push.
        if (pIsPingminChe() && !other->pIsPingminChe() && mFangunTimeToDestroyPingminChe <= 0.0f) {
            mFangunTimeToDestroyPingminChe = 2.0f;
            // A velocity this small has no usable direction to normalize, so the car's forward
            // direction serves instead.
            if (mVelocity.SqrMagnitude() < 1e-10f) {
                Vector3 forward = mRigidbodyTransform ? mRigidbodyTransform->Forward() : Vector3::Forward();
                mVelocity = forward * mMaxSpeed;
            } else {
                mVelocity = mVelocity.Normalized() * mMaxSpeed;
            }
            HideShadow();
            if (other->pIsHost()) RaceAudio::Current().PlayGameSound("hit");
            return;
        }
        Vector3 up = mRigidbodyTransform ? mRigidbodyTransform->Up() : Vector3::Up();
        Vector3 n = OffUp(FirstNormal(collision), up);
        // The strength is the closing speed along the normal: with n (0,0,1), the other at 30 and
        // this racer at 20 along z, it is 10. The part along up was removed so that the push does
        // not lift the racer.
        mOtherCollisionPassList.push_back(Vector3::Dot(other->mVelocity - mVelocity, n));
        mOtherCollisionList.push_back(collision);
    }
    if (!pIsHost()) return;

    LogicGame& game = LogicGame::instance();
    if (other->pIsPingminChe()) {
        // Invincibility skips the damage, the combo break and the crash effects, but a push
        // recorded above stays.
        if (mIsInvincible) {
            if (std::shared_ptr<IRaceMenu> hud = game.mUIPage.lock()) hud->ShowDefenseTip();
            RaceAudio::Current().PlayGameSound("Shield");
            return;
        }
        if (int32_t damage = TrafficDamage(); damage > 0) Onhurt(damage);
        CheckIfReLive();
    }
    game.StopComboNow();
    ShowCrash(collision, RACER_SHAKE_SPEED);
}

// Endless maps use fixed amounts, and an unlisted map gives 0, for which the caller skips Onhurt.
// Otherwise damage grows with the mission id and is cut to a whole number: id 10 gives 6.8 * 1.5 =
// 10.2, so 10, and no mission gives 7.
int32_t NPC::TrafficDamage() const {
    LogicGame& game = LogicGame::instance();
    const MissionCfg* mission = game.pCurMissionCfg();
    if (mission && mission->mIsEndless) {
        switch (LogicEndless::instance().mSelectedMapId) {
            case 1: return 15;
            case 2: return 20;
            case 3: return 25;
            default: return 0;
        }
    }
    float id = game.mCurMissionInfo ? static_cast<float>(game.mCurMissionInfo->mItemId) : 0.0f;
    return static_cast<int32_t>((id * 0.2f + 4.8f) * 1.5f);
}

void NPC::ShowCrash(const engine::Collision& collision, float shakeAbove) {
    if (mNowSpeed > CRASH_EFFECT_SPEED && !collision.contacts.empty()) {
        if (engine::GameObject* effect = engine::Instantiate(CRASH_EFFECT_PATH)) {
            engine::Transform* t = effect->transform();
            t->SetPosition(collision.contacts.front().point);
            if (mMoveDirection.SqrMagnitude() > 1e-10f) Face(t, mMoveDirection);
            RaceAudio::Current().PlaySoundsInChildren(t);
            if (mBodyTransform) t->SetParent(mBodyTransform.Get(), true);
            engine::GameObject::Destroy(effect, CRASH_EFFECT_SECONDS);
        }
    }
    if (mNowSpeed <= shakeAbove) return;
    CameraMgr::instance().ShakeCamera(StaticDef::CameraShakeTime, StaticDef::CameraShakeRange);
    const PlayerArchiveInfo* archive = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    if (archive && archive->m_IsOpenVibrate) engine::DeviceInfo::Vibrate();
}

// Each stored push moves mMoveDelta by its present strength, then fades, and is dropped once below
// zero. A push recorded with a negative strength therefore acts for a single step.
void NPC::CalcCollectionsList(float deltaTime) {
    bool rails = !mHulanCollisionPassList.empty();
    // Going from the back lets entries be erased without shifting those still to be visited.
    for (size_t k = mHulanCollisionPassList.size(); k-- > 0;) {
        float& strength = mHulanCollisionPassList[k];
        mMoveDelta += mHulanCollisionNorList[k] * strength * deltaTime;
        // With a strength of 10 and a step of 0.02 s, a tenth of the way to -0.5 leaves 8.95.
        strength += (PUSH_FADE_TARGET - strength) * Mathf::Clamp01(5.0f * deltaTime);
        if (strength < 0.0f) {
            // The reference strength points into this list, so it must not be used after the
            // erase.
            mHulanCollisionPassList.erase(mHulanCollisionPassList.begin() + static_cast<std::ptrdiff_t>(k));
            mHulanCollisionNorList.erase(mHulanCollisionNorList.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // The slowdown applies once per step however many rails were touched, at about 5% a second.
    // The flag was taken before the loop, so a push that has just been dropped still counts.
    if (rails) mMoveSpeed += (0.95f * mMoveSpeed - mMoveSpeed) * Mathf::Clamp01(deltaTime);

    bool racers = !mOtherCollisionPassList.empty();
    Vector3 up = mRigidbodyTransform ? mRigidbodyTransform->Up() : Vector3::Up();
    for (size_t k = mOtherCollisionPassList.size(); k-- > 0;) {
        float& strength = mOtherCollisionPassList[k];
        // The normal is flattened again at each step because the racer's up may have turned since
        // the contact.
        mMoveDelta += OffUp(FirstNormal(mOtherCollisionList[k]), up) * strength * deltaTime;
        strength += (PUSH_FADE_TARGET - strength) * Mathf::Clamp01(2.0f * deltaTime);
        if (strength < 0.0f) {
            mOtherCollisionPassList.erase(mOtherCollisionPassList.begin() + static_cast<std::ptrdiff_t>(k));
            mOtherCollisionList.erase(mOtherCollisionList.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // Contact with racers brakes much harder than rails: at speed 40 and a step of 0.02 s it takes
    // off about 0.45, against 0.04.
    if (racers) mMoveSpeed += (0.72f * mMoveSpeed - mMoveSpeed) * Mathf::Clamp01(2.0f * deltaTime);
}

void NPC::ClearCollectionsList() {
    mOtherCollisionList.clear();
    mHulanCollisionNorList.clear();
}

// Pushes the body sideways to cpDir for two seconds, one force per frame. The routine uses the
// racer's members after each wait, so the racer must outlive it.
engine::Routine NPC::OnHitHulan(engine::Collision, Vector3 cpDir) {
    Vector3 aside = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * cpDir;
    for (float t = 0.0f; t < 2.0f; t += engine::Time::DeltaTime()) {
        // Multiplying by the mass gives light and heavy bodies the same acceleration. The handle
        // is read anew each frame, so a frame without a body is skipped.
        if (engine::Rigidbody* body = mRigidbody.Get()) body->AddForce(aside * 30.0f * body->mass);
        co_await engine::WaitNextFrame{};
    }
}

void NPC::TriggerSpeedUpJSD() {
    // A second pad restarts the boost instead of adding to it.
    mTimePass = 0.0f;
    mSpeedUp = true;
    // A pad gives 70% of the full boost time: 3 s becomes 2.1 s.
    mInterSpeedUpDuration = 0.7f * mSpeedUpDuration;
    engine::GameObject* effect = BodyEffect(mJSEffect, BOOST_EFFECT_PATH);
    if (!pIsHost()) return;
    if (effect) RaceAudio::Current().PlaySoundInChildren(effect->transform());
    if (mPet && mPet->PetId() == Pet::INVISIBLE_JIASUDAI_ID) mPet->IfTriggerInvisibleJiasudai();
}

void NPC::TriggerSpeedDown(bool down) {
    mSpeedDown = down;
    if (!pIsHost()) return;
    if (!down) {
        // The effect is hidden, not destroyed, so that BodyEffect can show the same object next
        // time.
        if (engine::GameObject* effect = mSpeedDownEffect.Get()) effect->SetActive(false);
        return;
    }
    RaceAudio::Current().PlayGameSound("grass");
    if (engine::GameObject* effect = BodyEffect(mSpeedDownEffect, SLOW_EFFECT_PATH))
        effect->transform()->SetLocalScale(Vector3::One() * 0.5f);
}

// Creates the effect under the body on first use, keeps it in the caller's handle and reactivates
// it afterwards. The result is null when there is neither an effect nor a body to attach one to,
// so callers must check it.
engine::GameObject* NPC::BodyEffect(engine::Handle<engine::GameObject>& effect, const char* path) {
    if (!effect && mBodyTransform) effect = engine::Instantiate(path, mBodyTransform->gameObject());
    if (engine::GameObject* go = effect.Get()) {
        go->SetActive(true);
        return go;
    }
    return nullptr;
}
