#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/config/CarBaseParam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "race/CheckPoint.h"
#include "race/DriftType.h"
#include "race/EPropBoxItem.h"
#include "race/RaceAudio.h"

namespace engine {
class Animation;
class MeshRenderer;
class Rigidbody;
class Template;
class Transform;
}  // namespace engine

class CarBehaviour;
class GunCfg;
class Pet;

/// One racer of every kind on every vehicle form: the player's vehicle, an AI racer or a civilian traffic
/// car, as a car, boat or craft. It owns the vehicle's scene object and its kinematic state and moves it
/// itself every frame (the rigid body only serves for contacts). The vehicle forms derive from it; the
/// race logic creates racers through Create, keeps them and ticks them.
class NPC : public std::enable_shared_from_this<NPC> {
public:
    /// Only Create constructs racers, so every racer has run its DoInit before anyone sees it.
    class CreateKey {
        friend class NPC;
        CreateKey() = default;
    };

    /// The HP widget record of a racer; nothing creates one.
    class HpTips {
    public:
        HpTips(engine::GameObject* text, engine::GameObject* background, engine::GameObject* slider,
               engine::Vector3 position, engine::GameObject* rect)
            : mText(text), mBackground(background), mSlider(slider), mPosition(position), mRect(rect) {}

        engine::Handle<engine::GameObject> mText;
        engine::Handle<engine::GameObject> mBackground;
        engine::Handle<engine::GameObject> mSlider;
        engine::Vector3 mPosition;
        engine::Handle<engine::GameObject> mRect;
    };

    /// Construct a racer of the form T and run its DoInit (the form's set-up).
    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto racer = std::make_shared<T>(CreateKey{}, std::forward<Args>(args)...);
        racer->DoInit();
        return racer;
    }

    /// The defaults of every racer; prev is the racer a change of form replaces (its AI model paths carry over).
    NPC(CreateKey, bool isPingminChe, const std::shared_ptr<NPC>& prev);
    virtual ~NPC();
    NPC(const NPC&) = delete;
    NPC& operator=(const NPC&) = delete;

    /// Same instance id.
    bool IsEquals(const NPC* obj) const { return obj && obj->mInsId == mInsId; }

    // The racer's operations that the forms override, in slot order.
    /// The movement step, once a frame.
    virtual void CalcMoveDirection(float deltaTime);
    /// A guardrail contact.
    virtual void NotifyCollisionHulan(const engine::Collision& collision, bool enter);
    /// A contact with another racer.
    virtual void NotifyCollisionOther(const engine::Collision& collision, NPC* other, bool enter);
    /// Struck by the track missile.
    virtual void NotifyCollisionMafengwo(const engine::Collision& collision);
    /// The AI's steering input.
    virtual void CalcAIAxisH(float deltaTime);
    /// The form's set-up (Create runs it).
    virtual void DoInit();
    /// The racer's frame step.
    virtual void DoUpdate(float deltaTime);
    virtual void DoFixedUpdate(float deltaTime);
    virtual void HideShadow();
    /// Release the vehicle's objects, sounds and pet.
    virtual void DoDestroy();
    /// Take-off and landing.
    virtual void OnBeginJump();
    virtual void OnEndJump();
    virtual void OnBeginDrift();
    virtual void OnEndDrift();

    // Driver and vehicle kind; the setters change the kind only when given true.
    bool pIsHost() const { return mDriverType == DRIVER_PLAYER; }
    void pIsHost(bool value);
    bool pIsAi() const { return mDriverType == DRIVER_AI; }
    void pIsAi(bool value);
    bool pIsPingminChe() const { return mDriverType == DRIVER_TRAFFIC; }
    void pIsPingminChe(bool value);
    bool pIsCar() const { return mVehicleType == VEHICLE_CAR; }
    void pIsCar(bool value);
    bool pIsBoat() const { return mVehicleType == VEHICLE_BOAT; }
    void pIsBoat(bool value);
    bool pIsCraft() const { return mVehicleType == VEHICLE_CRAFT; }
    void pIsCraft(bool value);

    int32_t pAI_id() const { return mAI_id; }
    void pAI_id(int32_t value) { mAI_id = value; }
    float pAI_ReLiveTi() const { return mAI_ReLiveTi; }
    void pAI_ReLiveTi(float value) { mAI_ReLiveTi = value; }
    int32_t pHp() const { return mHp; }
    void pHp(int32_t value) { mHp = value; }
    int32_t pMaxHp() const { return mMaxHp; }
    void pMaxHp(int32_t value) { mMaxHp = value; }
    const std::shared_ptr<ItemArchiveInfo>& PetData() const { return petData; }
    void PetData(std::shared_ptr<ItemArchiveInfo> value) { petData = std::move(value); }
    const ItemInfoPtr& PetInfo() const { return petInfo; }
    void PetInfo(ItemInfoPtr value) { petInfo = std::move(value); }
    const std::shared_ptr<Pet>& pPet() const { return mPet; }
    void pPet(std::shared_ptr<Pet> value) { mPet = std::move(value); }
    int32_t pCurLap() const { return mCurLap; }
    void pCurLap(int32_t value) { mCurLap = value; }
    int32_t pCurCPId() const { return mCurCPId; }
    void pCurCPId(int32_t value) { mCurCPId = value; }
    engine::GameObject* pCharacterGo() const { return mCharacterGo.Get(); }
    void pCharacterGo(engine::GameObject* value) { mCharacterGo = value; }
    EPropBoxItem pCurPropItem() const { return curPropItem; }
    void pCurPropItem(EPropBoxItem value) { curPropItem = value; }
    uint32_t pCurCharcterModelNum() const { return curCharcterModelNum; }
    void pCurCharcterModelNum(uint32_t value) { curCharcterModelNum = value; }
    float pSpeedUpDuration() const { return mSpeedUpDuration; }
    void pSpeedUpDuration(float value) { mSpeedUpDuration = value; }
    /// Nothing writes it.
    float pDriftSpeedAddByPet() const { return mDriftSpeedAddByPet; }

    /// The rigid body and box collider of the vehicle form; finds the visual body.
    void SetRigidbodyAndCollider();
    /// The player's driving numbers from vehicle, driver, pet and skills (nothing for other drivers).
    void InitCapability();

    /// Lose hit points (which may go below 0) and show the hurt effect.
    void Onhurt(int32_t damage);
    /// The player's death below 0 HP: the revive offer 2 s later, or the end of the race after two revives.
    void CheckIfReLive();
    void OnBlockOPReLive(const std::any& userData);
    /// The AI's revive countdown: back with the engine on and 100 HP.
    void UpdateReLiveTime(float deltaTime);
    /// Send an AI racer tumbling to its removal.
    void AiCarDead();
    /// Engine off: the racer slows to a stop and ignores throttle.
    void StopEngineNow();
    void StartEngineNow();

    /// The driver model number the race set-up chose.
    void SetCharacter(uint32_t modelNum);
    /// Load the driver model by path and seat it.
    void SetCharacter(const std::string& path);
    /// Seat a driver model on the body's "PlayerSeat", unless one is set already.
    void SetCharacter(std::shared_ptr<const engine::Template> character);
    /// Keep the first mesh renderer of the vehicle and its shader for the end of invisibility.
    void SetRenderer();
    /// The driver leans into the steering.
    void UpdateCharacterAnima();
    void PlayWinAnima();
    /// A random AI car model number: 6 to 8 in a duel, else 1 to 8.
    int32_t AiSetRandomCar();
    /// The speed as the player sees it.
    float GetCurShowSpeed() const { return mNowSpeed * 5.0f; }

    // The driving model.
    /// Two ground rays, ahead of and behind the racer; updates the airborne state. False without ground.
    bool PickGround(float deltaTime);
    /// Height of p above the ground; 0 without ground.
    float PickGroundHight(engine::Vector3 p);
    /// A guardrail lies between the current checkpoint and the racer.
    bool PickHulanFromCheckPoint();
    /// The nitro curve.
    void AddSpeed(float deltaTime);
    /// The AI's display boost: only its clock runs.
    void AddSpeed_AiCar(float deltaTime);
    /// The small boost curve.
    void AddSmallSpeed(float deltaTime);
    /// Launch from a ramp.
    void TriggerJump(float jumpUpSpeed);
    /// The player's wrong-way watch: the flag after 1 s, a reset after 2 s.
    void CheckWrongSide(float deltaTime);
    /// The AI racer's top speed band, re-rolled every few seconds.
    void AiCarChangeMaxSpeed(float deltaTime);
    /// Put the racer back on the track before the checkpoint, facing along it; speed and lap are kept.
    void ResetToCheckPoint(int32_t cpId);

    // Checkpoints and laps.
    /// The checkpoint the racer is in; null for an empty ring.
    std::shared_ptr<CheckPoint> GetCurCP() const;
    /// The checkpoint n + 1 places ahead round the ring.
    std::shared_ptr<CheckPoint> GetNextCP(int32_t n) const;
    /// The checkpoint before the current one.
    std::shared_ptr<CheckPoint> GetPrevCP() const;
    /// The direction of the checkpoint before the current one.
    engine::Vector3 GetCurCPLineDir() const;
    /// The current checkpoint's distance from the start plus the straight distance from it.
    float GetDistanceFromZero() const;
    /// GetDistanceFromZero with the laps before the current one.
    float GetDistanceFromZeroAndLaps() const;
    /// Step the current checkpoint to the one the racer is in, counting laps and lap-based finishes.
    void UpdateCurCheckPointId();

    // Contacts and track triggers.
    /// The pushes of guardrail and racer contacts, faded each frame.
    void CalcCollectionsList(float deltaTime);
    /// Forget the racer contacts and the guardrail directions; nothing calls it.
    void ClearCollectionsList();
    /// A boost pad: the nitro curve for 0.7 x the nitro length.
    void TriggerSpeedUpJSD();
    /// Into (true) or out of a slow zone.
    void TriggerSpeedDown(bool down);
    /// A routine pushing the body sideways off a rail for 2 s; nothing starts it.
    engine::Routine OnHitHulan(engine::Collision collision, engine::Vector3 cpDir);

    // Power-up states.
    /// Nitro; for the AI's display boost only the effect shows.
    void TriggerSpeedUpN2o();
    void TriggerSmallSpeedUp();
    /// Invisible for t seconds plus the driver's skill.
    void TriggerInvisible(float t);
    void UpdateInvisible(float deltaTime);
    /// The shield for 5 s plus the driver's skill.
    void TriggerInvincible();
    /// The pet's 1 s shield.
    void TriggerInvincible_Pet();
    void UpdateInvincible(float deltaTime);
    /// Launch the track missile from here.
    void TriggerMafengwo();
    /// A spin-out: 1080 degrees slowing down, or aiLoseCtrDuration seconds at 600 a second for an AI racer.
    void TriggerLoseControl(bool ifMafengwo, float aiLoseCtrDuration);
    /// End a running nitro and small boost.
    void StopSpeedUpNow();
    void StopDriftNow();
    /// The third skill of the player's driver at its level when it is the named one, else 0.
    float DriverSkillBonus(std::string_view skillName) const;

    // The change of form and the craft's barrel roll.
    /// Start a change into the form named ("boat", "car", anything else the craft), with a hop where there is
    /// ground ahead; nothing while a change runs.
    void BeginFirstChange(const std::string& targetName);
    /// The roll of a change or of a barrel roll, posing the body in place of the form's own lean.
    void UpdateTransform(float deltaTime);
    /// The new form goes on with the roll of the racer it replaces and takes over its change effect.
    void BeginSecondChange(const std::shared_ptr<NPC>& prev);
    /// Take over the running nitro, shield and invisibility, the aim marker and the racer's numbers.
    void InheritSkillStatus(const NPC& prev);
    /// A barrel roll of 360 degrees unless one runs.
    void BeginCraftTurn();
    /// The boat's lean gain: 1.5 up to 56 units a second, 2.5 from 100.
    float BoatLeanFactor() const;
    /// Degrees per second of a roll a degrees along: 10 at its start and end, about 120 half-way.
    static float RollSpeed(float a);
    /// A change or a barrel roll is posing the body.
    bool IsRolling() const { return mChangingFirst || mChangingSecond || mCraftTurning; }

    static constexpr int32_t DRIVER_PLAYER = 0;
    static constexpr int32_t DRIVER_AI = 1;
    static constexpr int32_t DRIVER_TRAFFIC = 2;
    static constexpr int32_t VEHICLE_CAR = 0;
    static constexpr int32_t VEHICLE_BOAT = 1;
    static constexpr int32_t VEHICLE_CRAFT = 2;
    static constexpr int32_t ANIMA_FINAL = 666;

    /// Hands out instance ids.
    static inline int32_t INS_ID_SEED = 0;

    int32_t mInsId = 0;
    /// The vehicle's root object ("PlayerHost" for the player).
    engine::Handle<engine::GameObject> mMainGO;
    /// The visual body: the first child of the root's first child; it leans and yaws for drift.
    engine::Handle<engine::Transform> mBodyTransform;
    engine::Handle<engine::Rigidbody> mRigidbody;
    /// The root's transform, which the movement step moves.
    engine::Handle<engine::Transform> mRigidbodyTransform;
    std::shared_ptr<const engine::Template> mCharacterObj;
    /// Seconds a traffic car has been behind the player.
    float mDelayDestroyPingminChe = 0.0f;
    float mDelayDestroyAiChe = 0.0f;
    /// Tumble time left after a hit.
    float mFangunTimeToDestroyPingminChe = 0.0f;
    float mFangunTimeToDestroyAiChe = 0.0f;
    /// Real time of the last change of form.
    float mLastChangeTi = 0.0f;
    /// Turning rate, degrees per second.
    float mRotateSpeed = 250.0f;
    /// Turning-rate cap and gain per second of AI and traffic.
    float mMaxRotateSpeed = 160.0f;
    float mRotateSpeedAcc = 30.0f;
    float mMaxSpeed = 68.0f;
    float mMoveSpeed = 0.0f;
    /// Speed gained per second.
    float mWalkSpeed = 20.0f;
    float mMoveSpeed0 = 10.0f;
    /// Speed measured over the last frame.
    float mNowSpeed = 0.0f;
    /// The player's turning-rate cap and gain per second.
    float mSteerMaxRotaSpeed = 50.0f;
    float mSteerRotaAcc = 70.0f;
    /// Orientation of the ground under the racer.
    engine::Quaternion mPickRota;
    /// Engine off.
    bool mStopRace = true;
    /// Seconds since the last contact.
    float mNoCollideTime = 0.0f;
    bool mIsInvisible = false;
    float mInvisibleTime = 0.0f;
    /// Nitro running.
    bool mSpeedUp = false;
    /// Inside a slow zone.
    bool mSpeedDown = false;
    /// Airborne.
    bool mIsJump = false;
    float mExitGroupY = std::numeric_limits<float>::max();
    /// The AI racer's lane: its offset from the checkpoint line.
    float mAiCPOffset = 0.0f;
    /// The checkpoint for which the AI target was last computed.
    int32_t mAiCtrlCurCPId = -1;
    engine::Vector3 mAiCtrlTargetPoint;
    /// Unit direction of travel.
    engine::Vector3 mMoveDirection;
    /// Last frame's displacement over its time.
    engine::Vector3 mVelocity;
    /// Steering input, -1 left to 1 right.
    float mAxisH = 0.0f;
    /// Body lean for drift.
    float mDrift = 0.0f;
    float mUp = 0.0f;
    DriftType mDT = DriftType::None;
    int32_t mCurCPId = 0;
    /// 0 until the racer first passes checkpoint 0.
    int32_t mCurLap = 0;
    float mWrongSideEscapedTime = 0.0f;
    /// Steering fully effective (false while airborne).
    bool mCtrlEnable = true;
    engine::Handle<CarBehaviour> mCarBehaviour;
    engine::Handle<engine::GameObject> mJSEffect;
    engine::Handle<engine::GameObject> mBXEffect;
    engine::Handle<engine::GameObject> mInGrassEffect;
    std::shared_ptr<RaceAudio::Sound> mEngineSound;
    std::shared_ptr<RaceAudio::Sound> mDriftSound;
    /// The AI's speed-band timer.
    float changeMaxSpeedTi = 0.0f;
    /// The AI racer's base top speed from the race set-up.
    float firstMaxSpeed = 0.0f;
    std::string mAiCarPrefabPath;
    std::string mAiBoatPrefabPath;
    std::string mAiCraftPrefabPath;
    /// The running nitro is the AI's display boost.
    bool mIsAiFalseAddSpeed = false;
    /// Seconds the HUD keeps the HP bar.
    float mHpShowTime = 0.0f;
    /// The AI racer's HUD slot, 0 for none.
    int32_t mAI_id = 0;
    float mAI_ReLiveTi = 0.0f;
    int32_t mHp = 0;
    int32_t mMaxHp = 0;
    /// The player's vehicle (gun) record and item.
    std::shared_ptr<ItemArchiveInfo> craftData;
    ItemInfoPtr cracftInfo;
    /// The player's driver record and item.
    std::shared_ptr<ItemArchiveInfo> characterData;
    ItemInfoPtr characterInfo;
    std::shared_ptr<ItemArchiveInfo> petData;
    /// Factor on the small boost's speed cap.
    float addSmallSpeedUpMul_pet = 1.0f;
    /// Small boost length in seconds.
    float addSmallSpeedUpDecreaseTime = 1.0f;
    ItemInfoPtr petInfo;
    std::shared_ptr<Pet> mPet;
    int32_t mVehicleType = VEHICLE_CAR;
    int32_t mDriverType = DRIVER_AI;
    engine::Handle<engine::Animation> mCharacterAnima;
    engine::Handle<engine::GameObject> mCharacterGo;
    /// The renderer whose material invisibility changes, and its shader as loaded.
    engine::Handle<engine::MeshRenderer> mCharacterRenderer;
    std::string mCharacterOldShader;
    EPropBoxItem curPropItem = EPropBoxItem::None;
    uint32_t curCharcterModelNum = 0;
    std::shared_ptr<HpTips> mHpTip;
    /// The displacement being built for this frame.
    engine::Vector3 mMoveDelta;
    /// The smoothed centre assist.
    engine::Vector3 mFixMoveDelta;
    /// The last displacement of a frame on the track.
    engine::Vector3 mLastNormalMoveDelta;
    /// The direction the steering turns toward.
    engine::Vector3 mTargetDir;
    float mDriftRotaAngleTotal = 0.0f;
    std::vector<float> mHulanCollisionPassList;
    std::vector<engine::Vector3> mHulanCollisionNorList;
    engine::Vector3 mLastCollisionHulanNormal;
    std::vector<engine::Collision> mOtherCollisionList;
    std::vector<float> mOtherCollisionPassList;
    engine::RaycastHit mPickGroundHitFront;
    engine::RaycastHit mPickGroundHitBack;
    /// Height above the ground: mean, larger and smaller of the two picks.
    float mPickHight = 0.0f;
    float mPickMaxHight = 0.0f;
    float mPickMinHight = 0.0f;
    /// Time off the track.
    float mPickNothingTime = 0.0f;
    /// Frames in a row without ground.
    int32_t mPickNothingCnt = 0;
    /// -1 left, 0 drive, 1 right, 666 finish.
    int32_t mCharacterAnimaState = 0;
    /// Elapsed time and length of the running nitro.
    float mTimePass = 0.0f;
    float mInterSpeedUpDuration = 0.0f;
    /// Nitro length in seconds.
    float mSpeedUpDuration = 2.0f;
    float mSmallSpeedUpTimePass = 0.0f;
    /// First and second half of a change of form.
    bool mChangingFirst = false;
    bool mChangingSecond = false;
    float mChangeRotaDegrees = 0.0f;
    std::string mTargetName;
    bool mCraftTurning = false;
    float mCraftTurnRotaDegrees = 0.0f;
    engine::Handle<engine::GameObject> mXJSEffect;
    bool mSmallSpeedUp = false;
    /// Shield running.
    bool mIsInvincible = false;
    float mInvincibleTime = 0.0f;
    engine::Handle<engine::GameObject> mHudunEffect;
    /// Spinning out.
    bool mIsLoseControl = false;
    float mLoseControlRotate = 0.0f;
    float mLoseControlRotateSpeed = 0.0f;
    float mLoseControlRotateSpeedAdd = 0.0f;
    float mGravitySpeed = 0.0f;
    float mJumpSpeed = 0.0f;
    float mDriftSpeedAddByPet = 0.0f;
    /// The slow zone's effect.
    engine::Handle<engine::GameObject> mSpeedDownEffect;

protected:
    /// Turn a transform to look along a direction with world up; a zero direction leaves it.
    static void Face(engine::Transform* transform, engine::Vector3 direction);
    /// Where the boat and craft forms first appear: four checkpoints before the last, 0.5 up, facing along
    /// it, 10 units toward world -x; a change of form then moves them to the racer they replace.
    void PlaceAtFormSpot();
    /// The player's current vehicle in one form (a model path of its table row) as the racer's root; a gun
    /// without that model is logged and leaves none.
    void InstantiatePlayerForm(std::string GunCfg::*modelPath);
    /// The component that routes the root's contacts and triggers to this racer.
    void AttachCarBehaviour();
    /// The first steps of the player's boat and craft: the tilt input (kept before the start and after the
    /// finish), the wrong-way watch, the move, the engine pitch and the speed display. False once the racer
    /// has no vehicle left.
    bool MovePlayerForm(float deltaTime, float tiltGain);
    /// While a roll runs it poses the body; otherwise the body turns toward the move direction on the rigid
    /// body's up, leaned by the given rotation, at 20 x deltaTime.
    void PoseBody(float deltaTime, engine::Quaternion lean);
    /// A spin-out cuts a running change short: in the first half the new form takes over at once and spins
    /// out itself, in the second the body comes upright.
    void CutChangeShort();
    /// The craft's lean (toward -0.4 of the steering, all of it while drifting) and its drift past 10
    /// degrees near top speed; the player's craft calls the drift hooks.
    void UpdateCraftPose(float deltaTime, bool driftHooks);
    /// The boat's lean and, unless bowUp is false (traffic), its bow raised with speed or while drifting.
    void UpdateBoatPose(float deltaTime, float leanFactor, bool bowUp);
    /// A boat drifts off the ground when its body's yaw is more than 15 degrees off the rigid body's near top speed.
    bool BoatDrifts() const;
    /// The boat's shadow on the ground under its body (rays rayLength long); off the water by more than 1.8
    /// the splash goes off. Without ground the shadow stays with the body, or is parked out of sight.
    void UpdateBoatShadow(engine::Transform* shadow, engine::GameObject* splash, float rayLength, bool parkOnMiss);

private:
    /// The driver's material as invisible or as loaded.
    void SetInvisibleLook(bool invisible);
    /// Hand the racer to the race logic's change into the target form; the new racer, or null when refused.
    std::shared_ptr<NPC> ReplaceForm();
    /// An effect under the body, made on first use and kept in the handle.
    engine::GameObject* BodyEffect(engine::Handle<engine::GameObject>& effect, const char* path);
    /// The crash effect at a contact point, and above a speed the shake and vibration.
    void ShowCrash(const engine::Collision& collision, float shakeAbove);
    /// The damage traffic does to the player.
    int32_t TrafficDamage() const;
    bool IsInCheckPoint(int32_t id, engine::Vector3 p) const;
    void OnLap();
    void OnLapFinishedByPlayer(int32_t lap);
    void OnLapFinishedByAi();
    void ApplyPartnerBonus(const CarBaseParam& base);
    void ApplySkillBonus(const CarBaseParam& base);
    bool Tumble(float deltaTime);
    void UpdateSpeed(float deltaTime);
    void UpdateTurning(float deltaTime, bool airborne);
    void UpdateCentreAssist(float deltaTime);
    void ApplyGravity(float deltaTime);
};
