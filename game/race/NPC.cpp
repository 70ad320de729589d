/*
 * Covers the parts of a racer that all vehicle forms share: its identity and kind, its physics
 * set-up, damage, death and revival, its driver model and its release. The vehicle's root object
 * must be in mMainGO before SetRigidbodyAndCollider, which finds the visual body that SetCharacter
 * then searches for the seat. Damage only lowers mHp in Onhurt; CheckIfReLive acts on it for the
 * player, while an AI racer comes back through the countdown in UpdateReLiveTime. mStopRace and
 * the engine sound change together wherever a racer stops, starts, revives or is destroyed.
 */
#include "race/NPC.h"

#include "data/ItemInfo.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "race/LogicGame.h"
#include "race/Pet.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* PHS_ROOT_NAME = "PhsRoot";
constexpr const char* PLAYER_SEAT_NAME = "PlayerSeat";
constexpr const char* HURT_EFFECT_PATH = "HalcyraBattle/Effect/feijian_Player";
constexpr float HURT_EFFECT_SECONDS = 2.0f;
constexpr float HP_SHOW_SECONDS = 2.0f;
constexpr float RELIVE_BLOCK_SECONDS = 2.0f;
constexpr float AI_TUMBLE_SECONDS = 2.0f;
constexpr int32_t AI_RELIVE_HP = 100;
constexpr uint32_t DRIFT_SCORE = 3;

struct ColliderBox {
    engine::Vector3 center;
    engine::Vector3 size;
    const char* material;
};

// Boat and craft differ only in size; a car, and any unknown type, gets the default box.
ColliderBox BoxOf(int32_t vehicleType) {
    switch (vehicleType) {
        case NPC::VEHICLE_BOAT: return {{0, 0.5f, 0.2f}, {1.5f, 1, 4.02f}, "PhyMaterials/Ship"};
        case NPC::VEHICLE_CRAFT: return {{0, 0.5f, 0.2f}, {1.98f, 1, 2.78f}, "PhyMaterials/Ship"};
        default: return {{0, 0.54f, 0}, {2.3f, 1.5f, 4.54f}, "PhyMaterials/Car"};
    }
}

}  // namespace

NPC::NPC(CreateKey, bool isPingminChe, const std::shared_ptr<NPC>& prev) {
    mInsId = INS_ID_SEED++;
    // The player is never chosen here; pIsHost(true) has to follow construction.
    mDriverType = isPingminChe ? DRIVER_TRAFFIC : DRIVER_AI;
    if (prev) {
        mAiCarPrefabPath = prev->mAiCarPrefabPath;
        mAiBoatPrefabPath = prev->mAiBoatPrefabPath;
        mAiCraftPrefabPath = prev->mAiCraftPrefabPath;
    }
    // The timer starts at a random 1.5 to 4.5 seconds, so racers created together do not all
    // re-roll their top speed at the same moment.
    changeMaxSpeedTi = 3.0f + engine::Random::Range(-1.5f, 1.5f);
}

NPC::~NPC() = default;

void NPC::pIsHost(bool value) {
    if (value) mDriverType = DRIVER_PLAYER;
}

void NPC::pIsAi(bool value) {
    if (value) mDriverType = DRIVER_AI;
}

void NPC::pIsPingminChe(bool value) {
    if (value) mDriverType = DRIVER_TRAFFIC;
}

void NPC::pIsCar(bool value) {
    if (value) mVehicleType = VEHICLE_CAR;
}

void NPC::pIsBoat(bool value) {
    if (value) mVehicleType = VEHICLE_BOAT;
}

void NPC::pIsCraft(bool value) {
    if (value) mVehicleType = VEHICLE_CRAFT;
}

// Create calls this after construction, because a virtual call from the constructor would not
// reach the derived form's version.
void NPC::DoInit() {
    mIsAiFalseAddSpeed = false;
    firstMaxSpeed = 0.0f;
    mHpShowTime = HP_SHOW_SECONDS;
}

void NPC::DoUpdate(float) {}

void NPC::DoFixedUpdate(float) {}

void NPC::HideShadow() {}

void NPC::OnBeginJump() {}

void NPC::OnEndJump() {}

void NPC::OnBeginDrift() {
    if (!pIsHost()) return;
    LogicGame::instance().RunComboAction(EComboAction::Drift);
    LogicGame::instance().SetEndlessScore(DRIFT_SCORE, 0);
}

void NPC::OnEndDrift() {
    // The pet is asked to trigger only once its id has matched. The stronger, shorter boost values
    // are set before the boost starts; in every other case they go back to 1, so a pet's values do
    // not linger into a later boost.
    if (mPet && mPet->PetId() == Pet::DRIFT_SPEED_ADD_ID && mPet->TriggerDriftSpeedAdd()) {
        addSmallSpeedUpMul_pet = 1.2f;
        addSmallSpeedUpDecreaseTime = 0.3f;
        TriggerSmallSpeedUp();
        return;
    }
    addSmallSpeedUpMul_pet = 1.0f;
    addSmallSpeedUpDecreaseTime = 1.0f;
}

// Driver and vehicle kind must be set first: the box depends on the vehicle type, and all racers
// but the player ignore collisions through IgnoreSections.
void NPC::SetRigidbodyAndCollider() {
    engine::GameObject* root = mMainGO.Get();
    if (!root) return;
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->mass = 1500.0f;
    body->drag = 1.26f;
    body->angularDrag = 0.05f;
    body->useGravity = false;
    // Gravity is off and every axis frozen, so the physics engine does not move the vehicle; the
    // racer's own movement step does.
    body->constraints = engine::Rigidbody::FreezeAll;
    mRigidbody = body;

    engine::GameObject* phsRoot = root->FindChild(PHS_ROOT_NAME);
    if (!phsRoot) {
        engine::Log::Warning("Vehicle without " + std::string(PHS_ROOT_NAME) + ": " + root->Name());
        // The collider needs this node, and Onhurt later finds it by the same name to attach the
        // hurt effect.
        phsRoot = engine::GameObject::Create(PHS_ROOT_NAME, root);
    }
    ColliderBox box = BoxOf(mVehicleType);
    auto* collider = phsRoot->AddComponent<engine::BoxCollider>();
    collider->isTrigger = false;
    collider->SetCenter(box.center);
    collider->SetSize(box.size);
    collider->sharedMaterial = engine::PhysicMaterial::Load(box.material);
    if (!pIsHost()) LogicGame::instance().IgnoreSections(collider);

    engine::GameObject* model = root->Child(0);
    engine::GameObject* visual = model ? model->Child(0) : nullptr;
    mBodyTransform = visual ? visual->transform() : nullptr;
    mRigidbodyTransform = root->transform();
}

// The hit points are lost even if the vehicle has no scene object; only the effect is skipped
// then. They are not clamped here, because CheckIfReLive recognises death by a value below 0.
void NPC::Onhurt(int32_t damage) {
    mHpShowTime = HP_SHOW_SECONDS;
    mHp -= damage;
    engine::GameObject* root = mMainGO.Get();
    engine::GameObject* phsRoot = root ? root->FindChild(PHS_ROOT_NAME) : nullptr;
    if (!phsRoot) return;
    if (engine::GameObject* effect = engine::Instantiate(HURT_EFFECT_PATH, phsRoot)) {
        if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        engine::GameObject::Destroy(effect, HURT_EFFECT_SECONDS);
    }
}

void NPC::CheckIfReLive() {
    // Exactly 0 still counts as alive. With 10 HP, a hit of 30 leaves -20, which is handled once:
    // setting mHp to 0 makes the next check return here.
    if (!pIsHost() || mHp >= 0) return;
    mHp = 0;
    if (mEngineSound) mEngineSound->Stop();
    mStopRace = true;
    LogicGame& game = LogicGame::instance();
    if (game.mRaceOver) return;
    // Counts 0 and 1 still bring the offer; from 2 on the race ends.
    if (game.m_ReLiveCnt <= 1) {
        // The racer may be gone before the wait is over, so the callback holds it weakly and then
        // does nothing.
        std::weak_ptr<NPC> self = weak_from_this();
        UISystem::pUIBlockOP().Begin(RELIVE_BLOCK_SECONDS, [self](const std::any& userData) {
            if (auto racer = self.lock()) racer->OnBlockOPReLive(userData);
        });
        return;
    }
    const MissionCfg* mission = game.pCurMissionCfg();
    if (mission && mission->mIsEndless)
        game.FinishEndless();
    else
        game.FinishGame(false);
}

void NPC::OnBlockOPReLive(const std::any&) {
    LogicGame& game = LogicGame::instance();
    // The race can end during the wait, so this is checked again before the offer pauses it.
    if (game.mRaceOver) return;
    game.PauseGame(true);
    game.ShowReLive();
}

void NPC::UpdateReLiveTime(float deltaTime) {
    // Zero means no countdown is running. The frame that crosses zero revives the racer: 0.01 left
    // and a step of 0.016 give -0.006, which is then reset to 0 so the revival happens once.
    if (mAI_ReLiveTi <= 0.0f) return;
    mAI_ReLiveTi -= deltaTime;
    if (mAI_ReLiveTi > 0.0f) return;
    if (mEngineSound) mEngineSound->Play();
    mStopRace = false;
    mAI_ReLiveTi = 0.0f;
    mHp = AI_RELIVE_HP;
}

void NPC::AiCarDead() {
    // A racer already tumbling keeps its remaining time instead of starting again.
    if (mFangunTimeToDestroyAiChe > 0.0f) return;
    mFangunTimeToDestroyAiChe = AI_TUMBLE_SECONDS;
    // The tumble goes on in the direction of travel at top speed: (0, 0, 20) with a top speed of
    // 68 becomes (0, 0, 68). A standing racer has no direction to normalize, so it takes the way
    // it faces.
    if (mVelocity.SqrMagnitude() < 1e-10f) {
        engine::Vector3 forward = mRigidbodyTransform ? mRigidbodyTransform->Forward() : engine::Vector3::Forward();
        mVelocity = forward * mMaxSpeed;
    } else {
        mVelocity = mVelocity.Normalized() * mMaxSpeed;
    }
    HideShadow();
    RaceAudio::Current().PlayGameSound("hit");
}

void NPC::StopEngineNow() {
    if (mEngineSound) mEngineSound->Stop();
    mStopRace = true;
}

void NPC::StartEngineNow() {
    if (mEngineSound) mEngineSound->Play();
    mStopRace = false;
}

void NPC::DoDestroy() {
    if (mEngineSound) mEngineSound->Stop();
    mStopRace = true;
    // The object is destroyed before the handle is reset, which would lose it. Everything released
    // here is checked and cleared, so a repeated call finds nothing left to release.
    if (engine::GameObject* root = mMainGO.Get()) engine::GameObject::Destroy(root);
    mMainGO.Reset();
    // Without their loop the sounds end and remove themselves.
    if (mEngineSound) mEngineSound->SetLoop(false);
    mEngineSound.reset();
    if (mDriftSound) mDriftSound->SetLoop(false);
    mDriftSound.reset();
    if (mPet) mPet->DoDestroy();
    mPet.reset();
}

void NPC::SetCharacter(uint32_t modelNum) { curCharcterModelNum = modelNum; }

void NPC::SetCharacter(const std::string& path) { SetCharacter(engine::Resources::Load<engine::Template>(path)); }

void NPC::SetCharacter(std::shared_ptr<const engine::Template> character) {
    // The first valid template wins, and a null one leaves the racer open for a later call. The
    // template is stored before it is instantiated, so a failed instance also blocks further
    // attempts.
    if (mCharacterObj || !character) return;
    engine::Transform* seat = mBodyTransform ? mBodyTransform->Find(PLAYER_SEAT_NAME) : nullptr;
    mCharacterObj = std::move(character);
    engine::GameObject* driver = mCharacterObj->Instantiate(seat ? seat->gameObject() : nullptr);
    if (!driver) return;
    mCharacterGo = driver;
    mCharacterAnima = driver->GetComponentInChildren<engine::Animation>(true);
    if (auto* renderer = driver->GetComponentInChildren<engine::MeshRenderer>(true)) {
        mCharacterRenderer = renderer;
        mCharacterOldShader = renderer->GetMaterial()->ShaderName();
    }
}

void NPC::SetRenderer() {
    engine::GameObject* root = mMainGO.Get();
    auto* renderer = root ? root->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (!renderer) return;
    // SetCharacter writes the same two fields, so the later of the two calls decides which
    // renderer is kept.
    mCharacterRenderer = renderer;
    mCharacterOldShader = renderer->GetMaterial()->ShaderName();
}

void NPC::UpdateCharacterAnima() {
    if (mCharacterAnimaState == ANIMA_FINAL) return;
    if (mSpeedUp) {
        // Nitro sets the state to 0 without a crossfade here, so steering still held when it ends
        // starts its turn clip again.
        mCharacterAnimaState = 0;
        return;
    }
    engine::Animation* anima = mCharacterAnima.Get();
    auto crossFade = [anima](const char* clip) {
        if (anima) anima->CrossFade(clip);
    };
    // The state remembers the last clip chosen, so a crossfade starts only when the steering
    // changes side and not on every frame.
    if (mAxisH < 0.0f && mCharacterAnimaState != -1) {
        crossFade("turnleft");
        mCharacterAnimaState = -1;
    } else if (mAxisH > 0.0f && mCharacterAnimaState != 1) {
        crossFade("turnright");
        mCharacterAnimaState = 1;
    } else if (mAxisH == 0.0f && mCharacterAnimaState != 0) {
        crossFade("drive");
        mCharacterAnimaState = 0;
    }
}

void NPC::PlayWinAnima() {
    // This state makes UpdateCharacterAnima return at once, so steering no longer replaces the
    // finish clip.
    mCharacterAnimaState = ANIMA_FINAL;
    if (engine::Animation* anima = mCharacterAnima.Get()) anima->CrossFade("finish");
}

int32_t NPC::AiSetRandomCar() {
    const MissionCfg* mission = LogicGame::instance().pCurMissionCfg();
    bool duel = mission && mission->pRealRaceMode() == ERaceMode::DuiKangSaiMode;
    // The integer range leaves out its upper bound, hence 9 for a highest number of 8.
    return duel ? engine::Random::Range(6, 9) : engine::Random::Range(1, 9);
}

void NPC::Face(engine::Transform* transform, engine::Vector3 direction) {
    // The limit is on the squared length, so directions shorter than 0.00001 count as zero; they
    // would give no usable rotation.
    if (!transform || direction.SqrMagnitude() < 1e-10f) return;
    transform->SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::Up()));
}
