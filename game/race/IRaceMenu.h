#pragma once

#include <cstdint>
#include <string>

#include "data/config/ERaceMode.h"

namespace engine {
class Transform;
}
class NPC;

/// The race HUD as the race logic, the racers, the pet and the gift packs drive it (UIPRaceMenu, in the
/// race pages above the race, implements it and puts itself in LogicGame::mUIPage while it lives). Every
/// operation does nothing here, so a page or a test fake overrides only what it shows.
class IRaceMenu {
public:
    virtual ~IRaceMenu() = default;

    // Counters.
    /// Speed text: the integer.
    virtual void RefreshSpeedUI(int32_t /*speed*/) {}
    /// Coin text: the coins of this race.
    virtual void RefreshCoinUI(int32_t /*coin*/) {}
    /// Race-time text: t with two decimals and " s".
    virtual void RefreshTimeUI(float /*t*/) {}
    /// Lap-time text: t with two decimals and " s".
    virtual void RefreshLapTimeUI(float /*t*/) {}
    /// Rank text: the rank, two spaces, the field size.
    virtual void RefreshRankingUI(int32_t /*topPos*/, int32_t /*allCnt*/) {}
    /// Lap text: the lap followed by the total.
    virtual void RefreshLapCntUI(int32_t /*lap*/) {}
    /// The lap total behind the lap number, and the mode name.
    virtual void SetLapTotalCntAndUI(int32_t /*totalLap*/, ERaceMode /*raceMode*/) {}
    /// Time left of a time-limit race or to the next elimination.
    virtual void RefreshLimitTimeUI(float /*t*/) {}
    /// Progress flags: shares of the race distance, 0..1.
    virtual void RefreshRaceProgress(float /*host*/, float /*ai1*/, float /*ai2*/, float /*ai3*/, float /*ai4*/,
                                     float /*ai5*/) {}
    virtual void RefreshRaceProgress(float /*host*/, float /*ai1*/) {}
    virtual void RefreshRaceProgress(float /*host*/) {}
    /// Duel: the player's race distance minus the rival's.
    virtual void RefreshDisFromMatchUI(float /*dis*/) {}
    /// Endless score, counted up to the total.
    virtual void setmxtEndlessScore(uint32_t /*totalScore*/) {}
    /// The prop-box item the player holds.
    virtual void RefreshPropUI() {}
    /// The four owned power-up counts, from the archive.
    virtual void RefreshPropCnt() {}
    /// Tilt (0) or touch (1) steering.
    virtual void ChangeCtrMode(int32_t /*mode*/) {}

    // Tips, banners and HP bars.
    /// The player's rank changed.
    virtual void ShowRankTip(int32_t /*rank*/) {}
    /// The player's HP bar, made at the start.
    virtual void initHpTips() {}
    /// The HP bar of AI racer rank, made at the start in AI order after pEHpTipsCnt(0).
    virtual void initEnemyHpTips(int32_t /*rank*/) {}
    virtual uint32_t pEHpTipsCnt() const { return 0; }
    virtual void pEHpTipsCnt(uint32_t /*count*/) {}
    /// Per race frame, scaled time.
    virtual void UpdateHpTipsPos(float /*dt*/) {}
    virtual void UpdateEnemyHpTipsPos(int32_t /*rank*/, NPC* /*racer*/, float /*dt*/) {}
    virtual void HideEnemyHpTips(int32_t /*rank*/, NPC* /*racer*/) {}
    /// A pet skill fired.
    virtual void ShowPetSkillTip(engine::Transform* /*pet*/, const std::string& /*text*/) {}
    /// The player picked something ("Coin", "Crystal", "FengMi", "Fragment", "Chest", "PropBox").
    virtual void ShowGetPropTips(const std::string& /*itemName*/, uint32_t /*getCnt*/) {}
    /// A power-up was used.
    virtual void ShowUsePropTips(uint32_t /*propId*/) {}
    /// The player's shield or pet blocked a hit.
    virtual void ShowDefenseTip() {}
    /// The wrong-way flag.
    virtual void ShowWrongSideFlag() {}
    virtual void HideWrongSideFlag() {}
    /// The last-lap banner.
    virtual void ShowLastRoundTips() {}
    /// Elimination announcement (1), countdown digit (2) or eliminated place (3).
    virtual void ShowNextTaoTai(int32_t /*type*/, int32_t /*num*/, int32_t /*rank*/) {}
    /// The shield button's alert while a missile aims at the player.
    virtual void PlayHundunBtnTipAnim() {}
    virtual void StopHundunBtnTipAnim() {}

    /// Hide the HUD at once (replay, quit).
    virtual void HideRaceMenu() {}
};
