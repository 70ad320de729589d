#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class LogicGame;

/// Scripted runs of a race from the command line: "--mission N" takes the boot page's end straight
/// into mission N's race, as the mission page would start it, and "--autopilot" drives the player's car
/// through the game-pad stick and the HUD's buttons, as a good player would.
class ScriptedRace {
public:
    /// The race's random source starts from this seed in a scripted race, unless another is set.
    static constexpr uint32_t RACE_SEED = 1;
    static void SetSeed(uint32_t seed);

    /// Race this mission once the boot page ends (none for the main menu).
    static void SetMission(std::optional<uint32_t> missionId);
    static std::optional<uint32_t> Mission();
    /// The mission ids of the item table, read without loading the registry (empty when it cannot be read).
    static std::vector<uint32_t> MissionIds();

    /// At the boot page's end: start the pending mission's race, as the mission page does; false when none
    /// is pending (or the registry lacks it, logged), so the game goes to the main menu.
    static bool EnterPendingRace();
    /// A player who owns no vehicle yet gets the table's first one, owned, driven and stored with a flush.
    static void EnsureVehicle();

    static void SetAutopilot(bool on);
    static bool Autopilot();
    /// Once a frame before the objects update: the scripted race's start, a knock-out and its end go to the log, and with the
    /// autopilot (RaceAutopilot) the stick steers the player's car (the tilt the car reads in tilt mode), the HUD's
    /// power-up buttons are tapped as it decides, and a revive offer is declined, so a knocked-out car loses the race.
    static void OnFrame();
    /// When the run ends with a scripted race under way: each racer's lap, checkpoint, place, heading and
    /// speed to the log, exactly, so two runs of the same race can be compared.
    static void LogStandings();

private:
    static void DriveAutopilot(LogicGame& game);
    static void DeclineReLive(LogicGame& game);
};
