/*
 * Holds its object just past the screen camera's near plane and fires a particle burst when the
 * player's shown speed crosses a threshold. Placement goes on without a player; only the burst
 * needs one.
 */
#include "race/SpeedBillboard.h"

#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "race/CameraMgr.h"
#include "race/LogicGame.h"
#include "race/NPC.h"

void SpeedBillboard::Start() { mTrans = transform(); }

void SpeedBillboard::Update() {
    engine::Transform* self = transform();
    if (engine::Camera* screen = CameraMgr::instance().mScreenCamera.Get()) {
        engine::Transform* lens = screen->transform();
        // The extra 0.01 keeps the object beyond the near plane, where it would otherwise risk
        // being clipped.
        self->SetPosition(lens->Position() + lens->Forward() * (screen->nearClipPlane + 0.01f) + mOffset);
        mPos = lens->Position();
        mPos.y = self->Position().y;
        self->LookAt(mPos, lens->Up());
    }
    mCraft = LogicGame::instance().mPlayerHost;
    std::shared_ptr<NPC> craft = mCraft.lock();
    if (!craft) return;
    float speed = craft->GetCurShowSpeed();
    // Only the upward crossing fires: with a floor of 200, 190 then 205 bursts, while 205 then 210
    // does not.
    if (mPreSpeed < mSpeedFloor && speed >= mSpeedFloor) {
        // A ceiling of 15 gives 7.5, cut to 7 particles for each system.
        auto burst = static_cast<int32_t>(mParticleCeiling * 0.5f);
        mLines.clear();
        gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false, mLines);
        for (engine::Component* lines : mLines) static_cast<engine::ParticleSystem*>(lines)->Emit(burst);
    }
    mPreSpeed = speed;
}

KIVO_REGISTER_COMPONENT(SpeedBillboard, "SpeedBillboard") {
    type.Field("mParticleFloor", &SpeedBillboard::mParticleFloor)
        .Field("mParticleCeiling", &SpeedBillboard::mParticleCeiling)
        .Field("mSpeedFloor", &SpeedBillboard::mSpeedFloor)
        .Field("mSpeedCeiling", &SpeedBillboard::mSpeedCeiling)
        .Field("mOffset", &SpeedBillboard::mOffset);
}
