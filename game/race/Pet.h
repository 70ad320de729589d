#pragma once

#include <memory>
#include <string>

#include "data/ItemInfo.h"
#include "data/archive/ItemArchiveInfo.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class NPC;

/// The player's pet in the race: a model floating beside the vehicle, and the one chance-based perk of its
/// kind that the racing code asks for at fixed moments (hitting traffic, a missile attack, a boost pad, a
/// coin, the end of a drift). The perk's strength grows with the pet's level.
class Pet : public std::enable_shared_from_this<Pet> {
public:
    static constexpr uint32_t NO_SPEED_DOWN_HIT_PMC_ID = 40001;
    static constexpr uint32_t MISS_MAFENGWO_ID = 40002;
    static constexpr uint32_t INVISIBLE_JIASUDAI_ID = 40003;
    static constexpr uint32_t DOUBLE_COIN_ID = 40004;
    static constexpr uint32_t SPEED_UP_HIT_PMC_ID = 40005;
    static constexpr uint32_t DRIFT_SPEED_ADD_ID = 40006;
    /// Real seconds within which a 40001 roll repeats its result.
    static constexpr float REPEAT_ROLL_SECONDS = 0.3f;
    /// Real seconds between two shows of the same tip.
    static constexpr float TIP_SECONDS = 3.0f;

    /// A pet following the racer, set up at once (DoInit needs the pet's own handle, so only Create makes
    /// pets). Without a chosen pet it has no model, no perks and the racer holds no pet.
    static std::shared_ptr<Pet> Create(const std::shared_ptr<NPC>& follow);

    void DoInit(const std::shared_ptr<NPC>& follow);
    /// Follow another racer (a change of form), which then holds this pet.
    void ChangeFollowNPC(const std::shared_ptr<NPC>& follow);
    /// Float beside the followed racer: 1.2 ahead standing, 6 behind at 1.5 x its top speed.
    void DoUpdate(float deltaTime);
    /// The model goes.
    void DoDestroy();

    // The perks: whether each fires now (callers check the pet's kind first).
    bool IfTriggerNoSpeedDownHitPMC();
    bool IfTriggerSpeedUpHitPMC();
    bool IfTriggerDoubleCoin();
    bool TriggerMissMafengwo();
    bool TriggerDriftSpeedAdd();
    /// The followed racer goes invisible for the perk's seconds; always fires.
    bool IfTriggerInvisibleJiasudai();
    /// The perk's tip (a text key) over the pet; the same tip at most every 3 s of real time.
    void ShowSkillTriggerEffect(const std::string& txtTip);

    /// The pet kind's item id, 0 without a pet record.
    uint32_t PetId() const { return petData ? petData->mItemId : 0; }

    engine::Handle<engine::Transform> mTrans;
    std::weak_ptr<NPC> mFollowNPC;
    engine::Handle<engine::Transform> mFollowTrans;
    /// Nothing reads them.
    float mSpeed = 12.0f;
    engine::Vector3 mMoveDelta;
    float mNoSpeedDownHitPMCPro = 0.0f;
    float mMissMafengwoPro = 0.0f;
    float mInvisibleJiasudaiAdd = 0.0f;
    float mDoubleCoinPro = 0.0f;
    float mIfTriggerSpeedUpHitPro = 0.0f;
    float mTriggerDriftSpeedAddPro = 0.0f;
    /// Nothing sets it.
    ItemInfoPtr petCfg;
    std::shared_ptr<ItemArchiveInfo> petData;
    float mNoSpeedDownHitPMCLastTi = 0.0f;
    bool mNoSpeedDownHitPMCLastRes = false;
    float mLastShowTi = 0.0f;
    std::string mLastTxtTip;

private:
    /// A chance: never at or below 0, always at or above 1 (without a draw), else a uniform draw below it.
    bool Roll(float chance, const char* tip);
};
