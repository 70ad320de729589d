/*
 * Places the pet's model beside its racer on each update and decides whether its perk fires.
 * Create runs DoInit, which reads the chosen pet's config and save record, spawns the model, ties
 * pet and racer together and fills at most one of six perk strengths. The chance perks pass their
 * strength to Roll, which draws and, on success, shows a tip; the invisibility perk skips the draw
 * and acts on the racer directly. DoUpdate needs the model, the followed transform and a living
 * racer, and does nothing when one is gone.
 */
#include "race/Pet.h"

#include <cmath>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/PetCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "foundation/TextSystem.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"

using engine::Vector3;

namespace {

// The text keys of the tips over the pet when one of its perks fires.
constexpr const char* TIP_NO_SPEED_DOWN = "Pet.Tip.NoSpeedDown";
constexpr const char* TIP_MISS_MAFENGWO = "Pet.Tip.MissMissile";
constexpr const char* TIP_INVISIBLE = "Pet.Tip.Invisible";
constexpr const char* TIP_DOUBLE_COIN = "Pet.Tip.DoubleCoin";
constexpr const char* TIP_SPEED_UP = "Pet.Tip.SpeedUp";
constexpr const char* TIP_DRIFT = "Pet.Tip.DriftBoost";

}  // namespace

std::shared_ptr<Pet> Pet::Create(const std::shared_ptr<NPC>& follow) {
    auto pet = std::make_shared<Pet>();
    pet->DoInit(follow);
    return pet;
}

void Pet::DoInit(const std::shared_ptr<NPC>& follow) {
    if (!follow) return;
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    ItemInfoPtr item = info ? ItemSystem::instance().GetItemInfo(info->mCurPetId) : nullptr;
    if (!item || !item->pPetCfg()) return;
    const PetCfg& cfg = *item->pPetCfg();
    petData = archive.GetItemArchiveInfo(info->mCurPetId);
    if (engine::GameObject* model = engine::Instantiate(cfg.mPrefabPath)) mTrans = model->transform();
    ChangeFollowNPC(follow);

    // All strengths are cleared first and the switch sets one at most, so a perk of another kind
    // stays at 0 and never fires. Without a save record all six stay at 0.
    mNoSpeedDownHitPMCPro = mMissMafengwoPro = mInvisibleJiasudaiAdd = 0.0f;
    mDoubleCoinPro = mIfTriggerSpeedUpHitPro = mTriggerDriftSpeedAddPro = 0.0f;
    if (!petData) return;
    // In double, as every per-level value of the tables.
    double level = static_cast<double>(petData->mCharacterLevel);
    // Growth compounds from level 1, which gives the plain starting value. With a start of 0.2 and
    // an increase of 0.1, level 3 gives 0.2 * 1.1 * 1.1 = 0.242.
    auto value = static_cast<float>(static_cast<double>(cfg.mR_SkillParam_Init) *
                                    std::pow(1.0 + static_cast<double>(cfg.mR_SkillParam_Inc), level - 1.0));
    switch (petData->mItemId) {
        case NO_SPEED_DOWN_HIT_PMC_ID: mNoSpeedDownHitPMCPro = value; break;
        case MISS_MAFENGWO_ID: mMissMafengwoPro = value; break;
        case INVISIBLE_JIASUDAI_ID: mInvisibleJiasudaiAdd = value; break;
        case DOUBLE_COIN_ID: mDoubleCoinPro = value; break;
        case SPEED_UP_HIT_PMC_ID: mIfTriggerSpeedUpHitPro = value; break;
        case DRIFT_SPEED_ADD_ID: mTriggerDriftSpeedAddPro = value; break;
        default: break;
    }
}

void Pet::ChangeFollowNPC(const std::shared_ptr<NPC>& follow) {
    // A null racer clears both links, and DoUpdate then leaves the model where it is.
    mFollowNPC = follow;
    mFollowTrans = follow ? follow->mRigidbodyTransform : engine::Handle<engine::Transform>();
    // The racer holds the pet; the pet only watches the racer.
    if (follow) follow->mPet = shared_from_this();
}

void Pet::DoUpdate(float) {
    engine::Transform* model = mTrans.Get();
    engine::Transform* follow = mFollowTrans.Get();
    std::shared_ptr<NPC> racer = mFollowNPC.lock();
    if (!model || !follow || !racer) return;
    Vector3 forward = follow->Forward();
    model->SetRotation(engine::Quaternion::LookRotation(forward, Vector3::Up()));
    // The resting point is 2 to the racer's right and 1 up; only the distance along the forward
    // axis changes with speed.
    Vector3 base = follow->Position() + follow->Right() * 2.0f + Vector3::Up();
    Vector3 nearPlace = base + forward * 1.2f;
    Vector3 farPlace = base - forward * 6.0f;
    // A top speed of 0 keeps the pet beside the car.
    float top = 1.5f * racer->mMaxSpeed;
    // Clamping keeps the pet between the two places at any speed. With a top speed of 40 the
    // divisor is 60, so at speed 30 the share is 0.5 and the pet floats 2.4 behind the resting
    // point.
    float d = top != 0.0f ? engine::Mathf::Clamp01(racer->mNowSpeed / top) : 0.0f;
    model->SetPosition(nearPlace + (farPlace - nearPlace) * d);
}

void Pet::DoDestroy() {
    if (engine::Transform* model = mTrans.Get()) engine::GameObject::Destroy(model->gameObject());
    // With the handle emptied, a later DoUpdate or second DoDestroy finds no model and does
    // nothing.
    mTrans.Reset();
}

bool Pet::Roll(float chance, const char* tip) {
    if (chance <= 0.0f) return false;
    // The draw is skipped at 1 or above, and the tip below is reached only on success, so a failed
    // roll shows nothing.
    if (chance < 1.0f && engine::Random::Range(0.0f, 1.0f) >= chance) return false;
    ShowSkillTriggerEffect(tip);
    return true;
}

bool Pet::IfTriggerNoSpeedDownHitPMC() {
    if (mNoSpeedDownHitPMCPro <= 0.0f) return false;
    float now = engine::Time::RealtimeSinceStartup();
    // A contact told on several frames rolls once.
    if (now - mNoSpeedDownHitPMCLastTi < REPEAT_ROLL_SECONDS) return mNoSpeedDownHitPMCLastRes;
    mNoSpeedDownHitPMCLastTi = now;
    // A failure is kept as well as a success: a contact that failed at 10.0 still fails at 10.2,
    // without a new draw or tip.
    mNoSpeedDownHitPMCLastRes = Roll(mNoSpeedDownHitPMCPro, TIP_NO_SPEED_DOWN);
    return mNoSpeedDownHitPMCLastRes;
}

bool Pet::IfTriggerSpeedUpHitPMC() { return Roll(mIfTriggerSpeedUpHitPro, TIP_SPEED_UP); }

bool Pet::IfTriggerDoubleCoin() { return Roll(mDoubleCoinPro, TIP_DOUBLE_COIN); }

bool Pet::TriggerMissMafengwo() { return Roll(mMissMafengwoPro, TIP_MISS_MAFENGWO); }

bool Pet::TriggerDriftSpeedAdd() { return Roll(mTriggerDriftSpeedAddPro, TIP_DRIFT); }

bool Pet::IfTriggerInvisibleJiasudai() {
    // The strength is a time in seconds here, not a chance, so there is no roll. TriggerInvisible
    // adds the driver's own bonus on top.
    if (std::shared_ptr<NPC> racer = mFollowNPC.lock()) racer->TriggerInvisible(mInvisibleJiasudaiAdd);
    ShowSkillTriggerEffect(TIP_INVISIBLE);
    return true;
}

void Pet::ShowSkillTriggerEffect(const std::string& txtTip) {
    // A changed text drops the wait left by the previous tip, so two different tips can follow
    // each other at once.
    if (txtTip != mLastTxtTip) mLastShowTi = 0.0f;
    float now = engine::Time::RealtimeSinceStartup();
    if (now - mLastShowTi < TIP_SECONDS) return;
    if (std::shared_ptr<IRaceMenu> hud = LogicGame::instance().mUIPage.lock()) hud->ShowPetSkillTip(mTrans.Get(), TextSystem::instance().pGameText().GetData(txtTip));
    mLastTxtTip = txtTip;
    // The time is noted even when no race menu is there to show the tip.
    mLastShowTi = now;
}
