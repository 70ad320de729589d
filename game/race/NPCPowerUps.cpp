// The power-up states of a racer: nitro, the small boost, invisibility, the shield, the track missile's
// launch and hit, and the spin-out.

#include "data/StaticDef.h"
#include "data/config/CharacterCfg.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Instantiate.h"
#include "race/IRaceMenu.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "race/MafengwoBehaviour.h"
#include "race/NPC.h"
#include "race/Pet.h"

using engine::Vector3;

namespace {

constexpr float AI_DISPLAY_NITRO_SECONDS = 2.4f;
constexpr const char* BOOST_EFFECT_PATH = "Effect/JiaSu";
constexpr const char* SMALL_BOOST_EFFECT_PATH = "Effect/XiaoJiaSu";
constexpr const char* SHIELD_EFFECT_PATH = "Effect/HuDun";
constexpr const char* MISSILE_PATH = "Effect/FeiDan";
constexpr const char* MISSILE_NAME = "FeiDan";
constexpr float MISSILE_LIFE = 6.0f;
constexpr const char* INVISIBLE_SHADER = "Reflective/Diffuse";
const engine::Color INVISIBLE_COLOR{0.15f, 0.05f, 0.24f, 1.0f};
constexpr float SHIELD_SECONDS = 5.0f;
constexpr float PET_SHIELD_SECONDS = 1.0f;
constexpr float AI_MISSILE_SPIN_SECONDS = 1.8f;
constexpr int32_t AI_MISSILE_DAMAGE = 40;
constexpr float HURT_SOUND_SPACING = 5.0f;
constexpr uint32_t SMALL_BOOST_SCORE = 10;
constexpr uint32_t MISSILE_SCORE = 20;

}  // namespace

// The bonus comes only from the driver's third skill, and only when its name is the one asked for.
// No config, no save record or another skill gives 0, so callers add the result without checking
// it.
float NPC::DriverSkillBonus(std::string_view skillName) const {
    const CharacterCfg* cfg = characterInfo ? characterInfo->pCharacterCfg().get() : nullptr;
    if (!cfg || !characterData || cfg->mSkillThreeName != skillName) return 0.0f;
    return cfg->GetLevelInfo(characterData->mCharacterLevel).mSkillThreeValue;
}

// Sets the elapsed time back to 0, so a second trigger during a boost restarts it and does not add
// to what was left.
void NPC::TriggerSpeedUpN2o() {
    mTimePass = 0.0f;
    mSpeedUp = true;
    // A display-only boost of an AI racer lasts a fixed 2.4 and takes no driver bonus.
    mInterSpeedUpDuration =
        mIsAiFalseAddSpeed ? AI_DISPLAY_NITRO_SECONDS : mSpeedUpDuration + DriverSkillBonus(CharacterCfg::SKILL_NO2_ADD);
    engine::GameObject* effect = BodyEffect(mJSEffect, BOOST_EFFECT_PATH);
    if (pIsHost() && effect) RaceAudio::Current().PlaySoundInChildren(effect->transform());
}

void NPC::TriggerSmallSpeedUp() {
    // Must be tested before the flag is set below: sound, combo and score come only when the boost
    // starts. A repeat while it runs just restarts its timer.
    if (pIsHost() && !mSmallSpeedUp) {
        RaceAudio::Current().PlayGameSound("MiniN2o");
        LogicGame::instance().RunComboAction(EComboAction::OverOther);
        LogicGame::instance().SetEndlessScore(SMALL_BOOST_SCORE, 0);
    }
    mSmallSpeedUpTimePass = 0.0f;
    mSmallSpeedUp = true;
    BodyEffect(mXJSEffect, SMALL_BOOST_EFFECT_PATH);
}

void NPC::TriggerInvisible(float t) {
    mIsInvisible = true;
    // The new time replaces what was left. With 3 seconds running, a trigger of 5 and no bonus
    // leaves 5, not 8.
    mInvisibleTime = t + DriverSkillBonus(CharacterCfg::SKILL_YINSHEN_ADD);
    SetInvisibleLook(true);
    if (pIsHost()) RaceAudio::Current().PlayGameSound("yinshen");
}

void NPC::SetInvisibleLook(bool invisible) {
    // Only the player's car keeps a renderer to fade.
    engine::MeshRenderer* renderer = mCharacterRenderer.Get();
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = renderer->GetMaterial();
    // Turning visible again relies on mCharacterOldShader already holding the normal shader. The
    // colour is not remembered; it goes back to white.
    material->SetShader(invisible ? std::string(INVISIBLE_SHADER) : mCharacterOldShader);
    material->color = invisible ? INVISIBLE_COLOR : engine::Color::White();
}

void NPC::UpdateInvisible(float deltaTime) {
    if (!mIsInvisible) return;
    mInvisibleTime -= deltaTime;
    // The state ends only below zero, so a remaining time of exactly 0 lasts until the next update
    // that takes time off.
    if (mInvisibleTime >= 0.0f) return;
    mIsInvisible = false;
    SetInvisibleLook(false);
}

void NPC::TriggerInvincible() {
    mIsInvincible = true;
    // Both shields share one flag and one timer, and this one overwrites whatever was left, so
    // picking up a second shield renews the time.
    mInvincibleTime = SHIELD_SECONDS + DriverSkillBonus(CharacterCfg::SKILL_HUDUN_ADD);
    BodyEffect(mHudunEffect, SHIELD_EFFECT_PATH);
    if (pIsHost()) RaceAudio::Current().PlayGameSound("Shield");
}

void NPC::TriggerInvincible_Pet() {
    mIsInvincible = true;
    // A short shield without driver bonus. TriggerLoseControl calls this only when no shield is
    // up, so there it cannot cut a longer one short.
    mInvincibleTime = PET_SHIELD_SECONDS;
    BodyEffect(mHudunEffect, SHIELD_EFFECT_PATH);
    if (!pIsHost()) return;
    RaceAudio::Current().PlayGameSound("Shield");
    // Drivers without an animation keep their pose.
    if (engine::Animation* anima = mCharacterAnima.Get()) anima->CrossFade("useitem");
}

void NPC::UpdateInvincible(float deltaTime) {
    if (!mIsInvincible) return;
    mInvincibleTime -= deltaTime;
    if (mInvincibleTime >= 0.0f) return;
    mIsInvincible = false;
    // The effect is only switched off, not destroyed; the handle may be empty when it never
    // loaded.
    if (engine::GameObject* effect = mHudunEffect.Get()) effect->SetActive(false);
}

void NPC::TriggerMafengwo() {
    // Racers without a body transform launch from their rigidbody instead; with neither, nothing
    // happens, not even the sound or the score.
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!body) return;
    engine::GameObject* missile = engine::Instantiate(MISSILE_PATH);
    if (missile) {
        missile->SetName(MISSILE_NAME);
        // The delayed destroy is set at launch, so a missile that never hits anything still goes
        // after 6 seconds.
        engine::GameObject::Destroy(missile, MISSILE_LIFE);
        missile->transform()->SetPosition(body->Position());
        Face(missile->transform(), GetCurCPLineDir());
        auto* flight = missile->AddComponent<MafengwoBehaviour>();
        // The flight starts from the launching racer's own mCurCPId, matching the line direction
        // it was just turned to.
        flight->mCurCPId = mCurCPId;
    }
    if (!pIsHost()) return;
    RaceAudio::Current().PlayGameSound("Missile");
    LogicGame::instance().SetEndlessScore(MISSILE_SCORE, 0);
}

void NPC::NotifyCollisionMafengwo(const engine::Collision&) {
    if (pIsAi()) {
        const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
        // The bonus is read from the player's driver, not from the racer that was hit: with a
        // bonus of 0.5 the rival spins for 1.8 + 0.5 = 2.3 seconds.
        float bonus = player ? player->DriverSkillBonus(CharacterCfg::SKILL_MAFENGWO_ADD) : 0.0f;
        TriggerLoseControl(true, AI_MISSILE_SPIN_SECONDS + bonus);
    } else if (pIsPingminChe() && mFangunTimeToDestroyPingminChe <= 0.0f) {
        mFangunTimeToDestroyPingminChe = 2.0f;
        HideShadow();
    }
}

void NPC::TriggerLoseControl(bool ifMafengwo, float aiLoseCtrDuration) {
    // A racer already spinning ignores further hits, so one spin-out costs health at most once.
    // The defences below are tested before any state changes, and a defended hit leaves the racer
    // untouched.
    if (mIsLoseControl) return;
    LogicGame& game = LogicGame::instance();
    auto defended = [&game] {
        if (std::shared_ptr<IRaceMenu> hud = game.mUIPage.lock()) hud->ShowDefenseTip();
        RaceAudio::Current().PlayGameSound("Shield");
    };
    if (mIsInvincible) {
        if (pIsHost()) defended();
        return;
    }
    // The order matters: TriggerMissMafengwo draws a random number and shows a tip, so it is asked
    // last, only for the player, a missile and the right kind of pet.
    if (pIsHost() && ifMafengwo && mPet && mPet->PetId() == Pet::MISS_MAFENGWO_ID && mPet->TriggerMissMafengwo()) {
        // The shield raised here also stops hits in the next second without another roll.
        TriggerInvincible_Pet();
        defended();
        return;
    }
    mIsLoseControl = true;
    mLoseControlRotate = 1080.0f;
    mLoseControlRotateSpeed = 800.0f;
    mLoseControlRotateSpeedAdd = -180.0f;
    if (pIsAi()) {
        float now = engine::Time::RealtimeSinceStartup();
        // The last play time is shared by all AI racers and counted in real time, so several hit
        // together make one sound. The player's own hurt sound below is not held back.
        if (now - StaticDef::HitAISoundPlayLastTime >= HURT_SOUND_SPACING) {
            RaceAudio::Current().PlayGameSound("shoushang");
            StaticDef::HitAISoundPlayLastTime = now;
        }
        if (aiLoseCtrDuration > 0.0f) {
            // The angle is the duration times the steady speed, so the spin lasts as long as
            // asked: 1.8 gives 1080, turned at 600 a second. A duration of 0 keeps the slowing
            // default spin set above.
            mLoseControlRotate = aiLoseCtrDuration * 600.0f;
            mLoseControlRotateSpeed = 600.0f;
            mLoseControlRotateSpeedAdd = 0.0f;
        }
        if (ifMafengwo) Onhurt(AI_MISSILE_DAMAGE);
    } else if (pIsHost() && ifMafengwo) {
        RaceAudio::Current().PlayGameSound("shoushang");
        const MissionCfg* mission = game.pCurMissionCfg();
        int32_t damage = 0;
        if (mission && mission->mIsEndless) {
            // The map raced, not the one the leaderboard pages show.
            int32_t map = LogicEndless::instance().mSelectedMapId;
            // Any other map gives 0, and then Onhurt is not called.
            damage = map == 1 ? 20 : map == 2 ? 30 : map == 3 ? 40 : 0;
        } else {
            uint32_t id = game.mCurMissionInfo ? game.mCurMissionInfo->mItemId : 0;
            // Missions 1 to 3 cost a flat 25; later ones grow with the id and the fraction is cut
            // off. Id 10 gives 1.06 * 39 = 41.34, so 41.
            damage = id >= 1 && id <= 3 ? 25 : static_cast<int32_t>((static_cast<float>(id) * 0.006f + 1.0f) * 30.0f * 1.3f);
        }
        if (damage > 0) Onhurt(damage);
        // Runs after the damage so that it sees the health left by this hit.
        CheckIfReLive();
    }
    CutChangeShort();
}

// Carries a racer's state over to the one that replaces it. Timers are copied, not restarted, so a
// shield with 2 seconds left keeps 2 seconds.
void NPC::InheritSkillStatus(const NPC& prev) {
    mTimePass = prev.mTimePass;
    mInterSpeedUpDuration = prev.mInterSpeedUpDuration;
    mSpeedUp = prev.mSpeedUp;
    // The effects and the faded look belong to each racer, so copying the flag alone would leave
    // the power-up running unseen.
    if (mSpeedUp) BodyEffect(mJSEffect, BOOST_EFFECT_PATH);
    mIsInvincible = prev.mIsInvincible;
    mInvincibleTime = prev.mInvincibleTime;
    if (mIsInvincible) BodyEffect(mHudunEffect, SHIELD_EFFECT_PATH);
    mIsInvisible = prev.mIsInvisible;
    mInvisibleTime = prev.mInvisibleTime;
    if (mIsInvisible) SetInvisibleLook(true);
    engine::Transform* marker = prev.mBodyTransform ? prev.mBodyTransform->Find(LogicGame::AIM_MARKER_NAME) : nullptr;
    if (marker && mBodyTransform) {
        // The marker is moved, not copied, so prev loses it. The local position is set after the
        // new parent because it is relative to that parent.
        marker->SetParent(mBodyTransform.Get(), false);
        marker->SetLocalPosition({-0.02f, 0.4f, -2.5f});
    }
    mAI_id = prev.mAI_id;
    mHp = prev.mHp;
    mMaxHp = prev.mMaxHp;
    curPropItem = prev.curPropItem;
    curCharcterModelNum = prev.curCharcterModelNum;
    firstMaxSpeed = prev.firstMaxSpeed;
}

// Clears the flags and hides the effects but leaves the timers, since both triggers set theirs
// back to 0 on the next start.
void NPC::StopSpeedUpNow() {
    if (mSpeedUp) {
        mSpeedUp = false;
        if (engine::GameObject* effect = mJSEffect.Get()) effect->SetActive(false);
    }
    if (mSmallSpeedUp) {
        mSmallSpeedUp = false;
        if (engine::GameObject* effect = mXJSEffect.Get()) effect->SetActive(false);
    }
}

void NPC::StopDriftNow() {
    if (mDriftSound) mDriftSound->Stop();
}
