// The race logic's side of a change of form: the new racer in the old one's place.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "race/AiBoat.h"
#include "race/AiCar.h"
#include "race/AiCraft.h"
#include "race/Boat.h"
#include "race/CameraMgr.h"
#include "race/Car.h"
#include "race/Craft.h"
#include "race/LogicGame.h"
#include "race/Pet.h"

using engine::Quaternion;

namespace {

// The shortest wait between two changes of one racer, on the real-time clock. A change 2.9 after
// the last one is refused, one at exactly 3.0 goes through.
constexpr float CHANGE_SPACING = 3.0f;

}  // namespace

std::shared_ptr<NPC> LogicGame::ChangeToCar(const std::shared_ptr<NPC>& racer) { return ChangeForm(racer, NPC::VEHICLE_CAR); }

std::shared_ptr<NPC> LogicGame::ChangeToBoat(const std::shared_ptr<NPC>& racer) { return ChangeForm(racer, NPC::VEHICLE_BOAT); }

std::shared_ptr<NPC> LogicGame::ChangeToCraft(const std::shared_ptr<NPC>& racer) {
    return ChangeForm(racer, NPC::VEHICLE_CRAFT);
}

// Returns the replacement, or null with nothing altered when the racer is null, already has this
// type, changed too recently or is not in mPlayersList. Past those checks the new racer takes over
// the race state before the old one is destroyed, and it joins the list at the back, so positions
// in the list shift.
std::shared_ptr<NPC> LogicGame::ChangeForm(const std::shared_ptr<NPC>& old, int32_t vehicleType) {
    float now = engine::Time::RealtimeSinceStartup();
    if (!old || old->mVehicleType == vehicleType || now - old->mLastChangeTi < CHANGE_SPACING) return nullptr;
    auto it = std::find(mPlayersList.begin(), mPlayersList.end(), old);
    if (it == mPlayersList.end()) return nullptr;
    mPlayersList.erase(it);

    std::shared_ptr<NPC> next;
    if (old->pIsHost()) {
        if (vehicleType == NPC::VEHICLE_BOAT)
            next = NPC::Create<Boat>();
        else if (vehicleType == NPC::VEHICLE_CRAFT)
            next = NPC::Create<Craft>();
        else
            next = NPC::Create<Car>();
        mPlayerHost = next;
        if (old->mMainGO && next->mMainGO) next->mMainGO->SetName(old->mMainGO->Name());
        // Moving the pet out leaves the old racer without one before DoDestroy runs on it below.
        if (std::shared_ptr<Pet> pet = std::move(old->mPet)) {
            pet->ChangeFollowNPC(next);
            next->mPet = std::move(pet);
        }
    } else {
        bool traffic = old->pIsPingminChe();
        if (vehicleType == NPC::VEHICLE_BOAT)
            next = NPC::Create<AiBoat>(traffic, old);
        else if (vehicleType == NPC::VEHICLE_CRAFT)
            next = NPC::Create<AiCraft>(traffic, old);
        else
            next = NPC::Create<AiCar>(traffic, old);
        next->mAiCPOffset = old->mAiCPOffset;
    }

    engine::Transform* from = old->mRigidbodyTransform.Get();
    engine::Transform* to = next->mRigidbodyTransform.Get();
    if (from && to) {
        to->SetPosition(from->Position());
        // Built from the forward vector alone, so roll is dropped here; the body's rotation below
        // also takes the up vector and keeps the tilt.
        to->SetRotation(Quaternion::LookRotation(from->Forward()));
    }
    // A racer without a body transform lends its root transform's direction instead.
    engine::Transform* oldBody = old->mBodyTransform ? old->mBodyTransform.Get() : from;
    if (engine::Transform* body = next->mBodyTransform.Get(); body && oldBody)
        body->SetRotation(Quaternion::LookRotation(oldBody->Forward(), oldBody->Up()));
    next->mCurCPId = old->mCurCPId;
    next->mCurLap = old->mCurLap;
    next->mMaxSpeed = old->mMaxSpeed;
    next->mMoveSpeed = old->mMoveSpeed;
    next->mMoveSpeed0 = old->mMoveSpeed0;
    next->mSpeedUpDuration = old->mSpeedUpDuration;
    next->mMoveDirection = old->mMoveDirection;
    next->mCtrlEnable = old->mCtrlEnable;
    if (!next->pIsCar()) next->mExitGroupY = old->mExitGroupY;
    next->InheritSkillStatus(*old);
    next->InitCapability();
    next->StartEngineNow();

    CameraMgr& camera = CameraMgr::instance();
    // The camera is handed over only if it was on the old racer, so a change by another racer
    // leaves the view alone.
    if (camera.mFollowPlayer.lock() == old) camera.SetFollow(next);
    old->StopEngineNow();
    old->StopDriftNow();
    old->StopSpeedUpNow();
    old->DoDestroy();
    // The stamp goes on the new racer, since that is the object the spacing check will read next
    // time.
    next->mLastChangeTi = now;
    mPlayersList.push_back(next);
    if (next->pIsHost()) RaceAudio::Current().PlayGameSound("BianxingDone");
    return next;
}
