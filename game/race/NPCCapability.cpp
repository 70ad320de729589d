/*
 * Works out the host racer's speed, boost, acceleration and steering figures from the current gun,
 * the partner pet and the learned skills. InitCapability has LogicGame fill mCarBaseParam, copies
 * it into the racer's fields and hands the same copy to ApplyPartnerBonus and ApplySkillBonus.
 * Both add shares of that unchanged base, so the bonuses sum and do not compound, and both need
 * the base fields set first because they only add to them. The skill values also stay in
 * LogicGame's mTechno_ fields.
 */
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/EPetBuffType.h"
#include "data/config/PetCfg.h"
#include "data/config/SkillCfg.h"
#include "race/LogicGame.h"
#include "race/NPC.h"

namespace {

// SkillValue uses each id twice: for the player's skill record and for the item entry that carries
// the skill's config.
constexpr uint32_t SKILL_SPEED_ID = 11001;
constexpr uint32_t SKILL_NO2_ID = 11002;
constexpr uint32_t SKILL_ACC_ID = 11003;
constexpr uint32_t SKILL_DRIFT_ID = 11004;
constexpr uint32_t SKILL_CAR_SPEED_ID = 11005;
constexpr uint32_t SKILL_BOAT_SPEED_ID = 11006;
constexpr uint32_t SKILL_CRAFT_SPEED_ID = 11007;

/// A skill's value at the player's level; 0 for a skill not learned or not in the tables.
float SkillValue(uint32_t skillId) {
    std::shared_ptr<SkillArchiveInfo> record = PlayerArchiveMgr::instance().GetSkillArchive(skillId);
    uint32_t level = record ? record->mLvl : 0;
    if (level < 1) return 0.0f;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(skillId);
    if (!item || !item->pSkillCfg()) return 0.0f;
    return item->pSkillCfg()->GetDuraTimeOrDamage_SiWangOrYuanSu(level);
}

}  // namespace

void NPC::InitCapability() {
    if (!pIsHost()) return;
    LogicGame& game = LogicGame::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    if (!info) return;
    ItemSystem& items = ItemSystem::instance();

    uint32_t gunId = info->mCurGunId;
    // A probation gun is set up without an archive record, so GetCarBaseParam gets null in its
    // place.
    if (game.mIfProbationGun) {
        cracftInfo = items.GetItemInfo(gunId);
        game.GetCarBaseParam(nullptr, cracftInfo);
    } else {
        craftData = archive.GetItemArchiveInfo(gunId);
        if (craftData) {
            cracftInfo = items.GetItemInfo(gunId);
            game.GetCarBaseParam(craftData, cracftInfo);
        }
    }
    const CarBaseParam base = game.mCarBaseParam;
    mMaxSpeed = base.mBaseSpeed;
    mSpeedUpDuration = base.mBaseNo2;
    mWalkSpeed = base.mBaseAcc;
    mSteerMaxRotaSpeed = base.mBaseDrift_1;
    // The flat 15 is not part of the base that bonuses are taken from: a base of 40 starts at 55,
    // and a drift skill of 10 adds 4, not 5.5.
    mSteerRotaAcc = base.mBaseDrift_2 + 15.0f;

    uint32_t characterId = info->mCurCharacterId;
    characterData = archive.GetItemArchiveInfo(characterId);
    if (characterData) characterInfo = items.GetItemInfo(characterId);

    uint32_t petId = info->mCurPetId;
    petData = archive.GetItemArchiveInfo(petId);
    if (petData) {
        petInfo = items.GetItemInfo(petId);
        ApplyPartnerBonus(base);
    }
    ApplySkillBonus(base);
}

void NPC::ApplyPartnerBonus(const CarBaseParam& base) {
    const PetCfg* pet = petInfo ? petInfo->pPetCfg().get() : nullptr;
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // The bonus counts only while the pet's mCpId is the character in use.
    if (!pet || !info || info->mCurCharacterId != pet->mCpId) return;
    // This is a fraction, unlike the percentages in ApplySkillBonus: 0.1 on a base speed of 200
    // adds 20.
    float p = pet->mCpBuffParam;
    switch (pet->mCpBuffType) {
        case EPetBuffType::SpeedAdd: mMaxSpeed += p * base.mBaseSpeed; break;
        case EPetBuffType::No2Add: mSpeedUpDuration += p * base.mBaseNo2; break;
        case EPetBuffType::AccAdd: mWalkSpeed += p * base.mBaseAcc; break;
        case EPetBuffType::DriftAdd:
            mSteerMaxRotaSpeed += p * base.mBaseDrift_1;
            mSteerRotaAcc += p * base.mBaseDrift_2;
            break;
        default: break;
    }
}

void NPC::ApplySkillBonus(const CarBaseParam& base) {
    LogicGame& game = LogicGame::instance();
    game.mTechno_Speed = SkillValue(SKILL_SPEED_ID);
    game.mTechno_No2 = SkillValue(SKILL_NO2_ID);
    game.mTechno_Acc = SkillValue(SKILL_ACC_ID);
    game.mTechno_Drift = SkillValue(SKILL_DRIFT_ID);
    mMaxSpeed += base.mBaseSpeed * game.mTechno_Speed * 0.01f;
    mSpeedUpDuration += base.mBaseNo2 * game.mTechno_No2 * 0.01f;
    mWalkSpeed += base.mBaseAcc * game.mTechno_Acc * 0.01f;
    mSteerMaxRotaSpeed += base.mBaseDrift_1 * game.mTechno_Drift * 0.01f;
    mSteerRotaAcc += base.mBaseDrift_2 * game.mTechno_Drift * 0.01f;

    game.mTechno_CarSpeed = SkillValue(SKILL_CAR_SPEED_ID);
    game.mTechno_BoatSpeed = SkillValue(SKILL_BOAT_SPEED_ID);
    game.mTechno_CraftSpeed = SkillValue(SKILL_CRAFT_SPEED_ID);
    // Only the value for the racer's present form counts, on top of the general speed skill: base
    // 200 with skills of 10 and 5 gains 20 + 10.
    float formSpeed = pIsBoat() ? game.mTechno_BoatSpeed : pIsCraft() ? game.mTechno_CraftSpeed : game.mTechno_CarSpeed;
    mMaxSpeed += base.mBaseSpeed * 0.01f * formSpeed;
}
