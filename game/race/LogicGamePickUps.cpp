// What lies on the track to be picked up, the player's power-up buttons, the missile threat that the race
// rolls for every 10 s, and the leaf effect.

#include <algorithm>
#include <string>

#include "data/StaticDef.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Instantiate.h"
#include "race/IRaceMenu.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/Pet.h"
#include "race/RaceAudio.h"
#include "race/RaceMetaServices.h"
#include "race/SectionBehaviour.h"

using engine::Vector3;

namespace {

// Spreads pick-ups along the track, books what the player collects, passes the power-up buttons on
// to the player's car and runs the missile threat. A threat starts in CheckAimHost, which rolls
// against AimChance, or in an AI car's prop box. Both go through TriggerAimHost, which queues a
// countdown; TickAimHits runs it down and OnBlockOPFinishToHitHost lands the hit. The HUD is held
// weakly and locked for each use, so the rules also work with no page open. Leaf effect and track
// sections are kept as handles that are checked before use.
constexpr const char* COIN_PATH = "Effect/SceneObject/Coin/Coin";
constexpr const char* CRYSTAL_PATH = "Effect/SceneObject/Coin/chaonengshuijing";
constexpr const char* FRAGMENT_PATH = "Effect/SceneObject/Coin/suipian";
constexpr const char* CHEST_PATH = "Effect/SceneObject/Coin/Baoxiang";
constexpr const char* PROPBOX_PATH = "Effect/PropBox";
constexpr const char* PICK_GLOW_PATH = "Effect/SceneObject/Coin/PropEffect";
constexpr const char* PROPBOX_GLOW_PATH = "Effect/SceneObject/Coin/PropBoxEffect";
constexpr const char* AIM_EFFECT_PATH = "Effect/BeiMiaoZhun";
constexpr const char* LEAF_EFFECT_PATH = "Effect/Zone/Leaf";
constexpr float AIM_HIT_SECONDS = 3.0f;
constexpr float AIM_AFTER_RACE_CLOCK = 15.0f;
// Compared with the real-time clock, so time spent in a pause counts towards the spacing, unlike
// the hit countdown.
constexpr float AIM_SPACING_REAL_SECONDS = 9.0f;

/// A pick-up at a place, facing along the track, tagged, with its glow as a child.
engine::GameObject* PlacePickUp(const char* path, const char* tag, Vector3 at, const CheckPoint& cp, const char* glow,
                                Vector3 glowAt) {
    engine::GameObject* pick = engine::Instantiate(path);
    if (!pick) return nullptr;
    pick->transform()->SetPosition(at);
    pick->transform()->SetRotation(engine::Quaternion::LookRotation(cp.GetDirection(), Vector3::Up()));
    pick->SetTag(tag);
    if (engine::GameObject* child = engine::Instantiate(glow, pick)) child->transform()->SetLocalPosition(glowAt);
    return pick;
}

}  // namespace

// Called with checkpoint i of n; the remainder of i decides what goes there. With n = 100, the
// first block places items at 10 and 50 but not at 90, since the last 18 checkpoints stay free of
// them.
void LogicGame::PlacePickUps(int32_t i, int32_t n, const CheckPoint& cp) {
    Vector3 p = cp.GetPoint();
    Vector3 up = cp.GetUpDir();
    Vector3 left = cp.GetLeftDir();
    if (i % 40 == 10 && i < n - 18) {
        int32_t a = engine::Random::Range(1, 4);
        int32_t b = engine::Random::Range(-2, 3);
        const char* path = a == 3 ? FRAGMENT_PATH : a == 2 ? CRYSTAL_PATH : COIN_PATH;
        const char* tag = a == 3 ? "SuiPian" : a == 2 ? "ShuiJing" : "Coin";
        // The lane number b is scaled by this spacing: b = -2 puts a coin 12 units to the right of
        // the centre line, but a fragment only 6.
        float spacing = a == 3 ? 3.0f : 6.0f;
        PlacePickUp(path, tag, p + up * 0.5f + left * (static_cast<float>(b) * spacing), cp, PICK_GLOW_PATH, Vector3::Zero());
    }
    auto& lucky = RaceMetaServices::Current().showLuckyChest;
    // The callback is optional. When it is unset or returns false, neither chests nor prop boxes
    // are placed, while the items above are not affected.
    if (!lucky || !lucky()) return;
    // Without the test for 0 a chest would stand on the very first checkpoint, as 0 % 80 is 0.
    // Multiples of 80 never meet the remainders 10 and 23 used for the other pick-ups, so no two
    // share a checkpoint.
    if (i != 0 && i % 80 == 0 && i < n - 30) PlacePickUp(CHEST_PATH, "Chest", p + up * 0.5f, cp, PICK_GLOW_PATH, Vector3::Zero());
    if (i % 40 == 23 && i < n - 30) {
        float lane = static_cast<float>(engine::Random::Range(-2, 3)) * 4.0f;
        PlacePickUp(PROPBOX_PATH, "PropBox", p + up * 2.5f + left * lane, cp, PROPBOX_GLOW_PATH, {0.0f, -0.8f, 0.0f});
    }
}

void LogicGame::PickCoin(int32_t cnt) {
    const std::shared_ptr<NPC>& player = mPlayerHost;
    // The order of the tests matters: IfTriggerDoubleCoin is asked only of a pet with the
    // double-coin id. A count of 1 then books 200 coins instead of 100.
    if (player && player->mPet && player->mPet->PetId() == Pet::DOUBLE_COIN_ID && player->mPet->IfTriggerDoubleCoin()) cnt *= 2;
    auto coins = static_cast<uint32_t>(100 * cnt);
    mCoin += coins;
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->RefreshCoinUI(static_cast<int32_t>(mCoin));
    Picked("Coin", coins, 3);
}

void LogicGame::PickCrystal(int32_t cnt) {
    auto crystals = static_cast<uint32_t>(12 * cnt);
    mCrystal += crystals;
    Picked("Crystal", crystals, 3);
}

void LogicGame::PickFengMi(int32_t cnt) {
    auto honey = static_cast<uint32_t>(15 * cnt);
    // Honey has no counter of its own; it goes straight into mScore.
    mScore += honey;
    Picked("FengMi", honey, 4);
}

void LogicGame::PickFragment(int32_t cnt) {
    auto fragments = static_cast<uint32_t>(4 * cnt);
    mFragment += fragments;
    Picked("Fragment", fragments, 4);
}

void LogicGame::PickChest(int32_t cnt) {
    auto chests = static_cast<uint32_t>(cnt);
    mChest += chests;
    Picked("Chest", chests, 5);
}

// Common tail of the item pick-ups, run after the caller has raised its own total. The score is in
// points before the map factor, and SetEndlessScore drops it outside an endless mission.
void LogicGame::Picked(const std::string& itemName, uint32_t added, uint32_t score) {
    RunComboAction(EComboAction::PickItem);
    ShowGetPropTipsTime(itemName, added);
    SetEndlessScore(score, 0);
}

// The player keeps the drawn item, whereas an AI car uses it at once. This path skips Picked, so a
// prop box brings neither a combo action nor endless points.
void LogicGame::PickPropBox_PlayerHost() {
    if (!mPlayerHost) return;
    PropBoxRandomItem(*mPlayerHost);
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->RefreshPropUI();
    ShowGetPropTipsTime("PropBox", 1);
}

void LogicGame::PropBoxRandomItem(NPC& player) {
    player.curPropItem = EPropBoxItem::None;
    player.curPropItem = static_cast<EPropBoxItem>(engine::Random::Range(1, 4));
}

// The drawn item is spent within this call and the slot is emptied again, so an AI car never
// carries one.
void LogicGame::PickPropBox_AiCar(NPC& aiCar) {
    PropBoxRandomItem(aiCar);
    uint32_t id = mCurMissionInfo ? mCurMissionInfo->mItemId : 0;
    switch (aiCar.curPropItem) {
        case EPropBoxItem::MaFendWo:
            // 10 % in missions 1 to 3, otherwise 20 %, also when there is no mission and id is 0.
            // A hit here calls TriggerAimHost directly, so the race clock and spacing limits of
            // CheckAimHost do not apply.
            if (engine::Random::Range(0.0f, 100.0f) < (id >= 1 && id <= 3 ? 10.0f : 20.0f)) TriggerAimHost();
            break;
        case EPropBoxItem::HuDun: aiCar.TriggerInvincible(); break;
        case EPropBoxItem::DanQi: aiCar.TriggerSpeedUpN2o(); break;
        default: break;
    }
    aiCar.curPropItem = EPropBoxItem::None;
}

void LogicGame::ShowGetPropTipsTime(const std::string& itemName, uint32_t getCnt) {
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->ShowGetPropTips(itemName, getCnt);
}

// Like the other buttons below, does nothing during a pause or without a player. Points are given
// for the press, whatever the car makes of it.
void LogicGame::TriggerSpeedUp() {
    if (mPause || !mPlayerHost) return;
    mPlayerHost->TriggerSpeedUpN2o();
    SetEndlessScore(20, 0);
}

void LogicGame::TriggerInvisible(float t) {
    if (mPause || !mPlayerHost) return;
    mPlayerHost->TriggerInvisible(t);
    SetEndlessScore(10, 0);
}

void LogicGame::TriggerInvincible() {
    if (mPause || !mPlayerHost) return;
    mPlayerHost->TriggerInvincible();
    SetEndlessScore(15, 0);
}

void LogicGame::TriggerMafengwo() {
    if (mPause || !mPlayerHost) return;
    mPlayerHost->TriggerMafengwo();
}

void LogicGame::TriggerJump() {
    if (mPause || !mPlayerHost) return;
    mPlayerHost->TriggerJump(StaticDef::COMMON_JUMPUP_SPEED);
    SetEndlessScore(8, 0);
}

void LogicGame::TriggerLoseControl(bool ifMafengwo) {
    if (mPause || !mPlayerHost) return;
    mPlayerHost->TriggerLoseControl(ifMafengwo, -1.0f);
}

// Returns a percentage for one roll and, as a side effect, stores the player's current rank in
// mCurRank.
float LogicGame::AimChance() {
    int32_t rank = 0;
    int32_t count = 0;
    CalculateRanking(rank, count, nullptr);
    mCurRank = rank;
    const MissionCfg* mission = pCurMissionCfg();
    float chance = 0.0f;
    if (mission && mission->mIsEndless) {
        int32_t map = LogicEndless::instance().mSelectedMapId;
        chance = map == 2 ? 30.0f : map == 3 ? 40.0f : 20.0f;
        // A player who is alone or last is never aimed at. The last but one in a field of three or
        // more gets half the chance: 20 instead of 40 on map 3.
        if (count == 1 || (count == 2 && rank == 2)) return 0.0f;
        if (count >= 3 && rank == count) return 0.0f;
        if (count >= 3 && rank == count - 1) chance *= 0.5f;
        return chance;
    }
    uint32_t id = mCurMissionInfo ? mCurMissionInfo->mItemId : 0;
    // Mission 20 gives 33 * 1.3 = 42.9 %. Id 0, meaning no mission, falls into the second formula
    // and gives 33 %.
    chance = id >= 1 && id <= 10 ? 13.0f : 33.0f * (1.0f + 0.015f * static_cast<float>(id));
    // Also covers a lone racer, where rank and count are both 1.
    if (rank == count) return 0.0f;
    // With two cars the leader is also last but one; the count test keeps the full chance for that
    // case.
    if (rank == count - 1 && count > 2) chance *= 0.5f;
    return chance;
}

void LogicGame::CheckAimHost(float deltaTime) {
    // Runs down before the guards, so the timer may already be below zero when they open, and the
    // roll then comes at once.
    mCheckMiaozhunFreqTi -= deltaTime;
    if (!mStartRace || mCheckMiaozhunFreqTi >= 0.0f || mPause || mTimeEscape <= AIM_AFTER_RACE_CLOCK) return;
    // Restarted before the roll, so a failed roll waits a full interval too.
    mCheckMiaozhunFreqTi = StaticDef::CheckMiaozhunFreqTi;
    float chance = AimChance();
    float now = engine::Time::RealtimeSinceStartup();
    if (engine::Random::Range(0.0f, 100.0f) < chance && now - mLastTimeAimHost > AIM_SPACING_REAL_SECONDS) {
        TriggerAimHost();
        mLastTimeAimHost = now;
    }
}

void LogicGame::TriggerAimHost() {
    if (mPause || !mPlayerHost || mPlayerHost->mStopRace) return;
    // Every call adds its own countdown, so several hits can be pending. It is queued even if the
    // warning below cannot be shown.
    mAimHitCountdowns.push_back(AIM_HIT_SECONDS);
    if (engine::Transform* body = mPlayerHost->mBodyTransform.Get()) {
        if (engine::GameObject* warning = engine::Instantiate(AIM_EFFECT_PATH, body->gameObject())) {
            // StopPlayerAimEffectNow finds the marker by this name.
            warning->SetName(LogicGame::AIM_MARKER_NAME);
            warning->transform()->SetLocalPosition({-0.02f, 0.4f, -2.5f});
            engine::GameObject::Destroy(warning, AIM_HIT_SECONDS);
        }
    }
    RaceAudio::Current().PlayGameSound("Warn_BeAimed");
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->PlayHundunBtnTipAnim();
}

void LogicGame::TickAimHits(float deltaTime) {
    // Scaled time: a pause delays the hit; nothing cancels it.
    for (size_t k = 0; k < mAimHitCountdowns.size();) {
        mAimHitCountdowns[k] -= deltaTime;
        if (mAimHitCountdowns[k] > 0.0f) {
            ++k;
            continue;
        }
        // Erasing moves the next countdown to index k, so k must not advance. With {0.01, 2.0} and
        // a step of 0.02, the first entry fires and the second, now at 0, drops to 1.98 in the
        // same call.
        mAimHitCountdowns.erase(mAimHitCountdowns.begin() + static_cast<std::ptrdiff_t>(k));
        OnBlockOPFinishToHitHost({});
    }
}

void LogicGame::OnBlockOPFinishToHitHost(const std::any&) {
    if (!mPlayerHost || mPlayerHost->mStopRace) return;
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->StopHundunBtnTipAnim();
    if (!mPlayerHost->mIsInvincible) RaceAudio::Current().PlayGameSound("Destroy");
    if (!mPause) mPlayerHost->TriggerLoseControl(true, -1.0f);
}

// Only hides the marker; the countdown goes on and the hit still lands.
void LogicGame::StopPlayerAimEffectNow() {
    engine::Transform* body = mPlayerHost ? mPlayerHost->mBodyTransform.Get() : nullptr;
    if (engine::Transform* warning = body ? body->Find(LogicGame::AIM_MARKER_NAME) : nullptr) warning->gameObject()->SetActive(false);
}

// The effect is created once and replayed afterwards; the flag makes repeated calls harmless until
// StopAllEffect clears it.
void LogicGame::ShowLeafEffect() {
    if (mIsLeafEffectActive) return;
    mIsLeafEffectActive = true;
    if (engine::Transform* leaf = mLeafEffectTrans.Get()) {
        if (auto* particles = leaf->gameObject()->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        return;
    }
    if (engine::GameObject* leaf = engine::Instantiate(LEAF_EFFECT_PATH)) mLeafEffectTrans = leaf->transform();
}

void LogicGame::StopAllEffect() {
    engine::Transform* leaf = mLeafEffectTrans.Get();
    if (!mIsLeafEffectActive || !leaf) return;
    mIsLeafEffectActive = false;
    if (auto* particles = leaf->gameObject()->GetComponentInChildren<engine::ParticleSystem>()) particles->Stop();
}

void LogicGame::UpdateWeatherEffects() {
    engine::Transform* leaf = mLeafEffectTrans.Get();
    engine::Transform* player = mPlayerHost ? mPlayerHost->mRigidbodyTransform.Get() : nullptr;
    if (!leaf || !player) return;
    leaf->SetPosition(player->Position() + player->Forward() * 9.0f + Vector3::Up() * 3.0f);
}

// Must run before IgnoreSections and SetSectionsVisible, which work on the list built here.
void LogicGame::InitSections() {
    mSectionBehaviourList.clear();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("TSectionVision")) {
        auto* section = object->AddComponent<SectionBehaviour>();
        section->DoInit();
        mSectionBehaviourList.emplace_back(section);
    }
}

void LogicGame::IgnoreSections(engine::Collider* collider) const {
    for (const engine::Handle<SectionBehaviour>& known : mSectionBehaviourList)
        if (SectionBehaviour* section = known.Get())
            for (engine::Collider* volume : section->gameObject()->GetComponents<engine::Collider>())
                engine::Physics::IgnoreCollision(collider, volume);
}

// Sets every known section, so those absent from visibleList are hidden and an empty list hides
// them all.
void LogicGame::SetSectionsVisible(const std::vector<SectionBehaviour*>& visibleList) {
    for (const engine::Handle<SectionBehaviour>& known : mSectionBehaviourList) {
        SectionBehaviour* section = known.Get();
        if (!section) continue;
        bool shown = std::find(visibleList.begin(), visibleList.end(), section) != visibleList.end();
        section->SetAllVisible(shown);
    }
}
