#pragma once

#include <cstdint>
#include <functional>

class NPC;

/// Where the race logic's finish, pause, revive offer, endless score and racer removal lead until
/// those members are built: LogicGame hands each call on here, and nothing happens while a hook is unset.
/// Tests set hooks to watch the calls.
class RaceHooks {
public:
    /// The one set of hooks.
    static RaceHooks& Current();
    /// Unset every hook.
    static void Reset();

    std::function<void(bool win)> finishGame;
    std::function<void()> finishEndless;
    std::function<void(bool pause)> pauseGame;
    std::function<void()> showReLive;
    std::function<void(uint32_t score, int32_t logType)> setEndlessScore;
    /// True when the racer was removed.
    std::function<bool(NPC& racer, float deltaTime, bool forceDestroy)> checkIfDestroyPingminChe;
    std::function<bool(NPC& racer, float deltaTime, bool forceDestroy)> checkIfDestroyAIChe;
};
