#pragma once

#include <cstdint>

/// Energy, the stamina races cost: one point every 10 s of wall-clock time up to 100, also while the game
/// is closed, suspended or a race is paused (every point due is paid at once, at start-up and in the tick),
/// and 100 energy for 10 diamonds. The next point's due time lives in the save archive with the energy, so a
/// restart never pays the same points twice; a clock set back brings a due time far ahead to 10 s from now.
class LogicEnergy {
public:
    /// Seconds between two points.
    static constexpr uint32_t NEXT_ADD_ENERGY_SECONDS = 10;
    /// Regeneration stops here; bought energy goes on to the item's maximum.
    static constexpr uint32_t REGEN_CAP = 100;

    static LogicEnergy& instance();
    static bool isInstanceExist();

    /// The energy regained while the game was closed; once at start-up, after the archive loaded.
    void DoInitialize();
    /// The regeneration tick: every point due by the wall clock is paid; the scaled frame time runs the
    /// countdown the top bar shows.
    void DoUpdate(float deltaTime);
    /// After a change of the energy: the full flag, and a fresh wait when the due time has passed.
    void checkEnergy();
    /// 100 energy for 10 diamonds.
    void RequestBuyEnergy();

    /// Seconds until the next point, as the top bar shows it.
    float mRemainTime = 0.0f;
    /// Energy is at 100 or more.
    bool ifEnergyFull = false;

private:
    /// Bring a due time more than a step ahead of now (a clock set back) to one step from now.
    void BringDueTimeNear(uint32_t now);
    /// Pay every point due by now, up to the cap, and make the next due a step from now, in one save.
    void CatchUp(uint32_t now);
    void StoreDueTime(uint32_t due);
};
