#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class NPC;

/// Where the race logic reaches what it may not call directly, or what is not built yet: the game states
/// and the do-not-escape flag, the music, the audio block, the rating answer and the server's switches of the
/// layers above the race.
/// Nothing happens while a hook is unset, so the race runs headless without any of them; the shell
/// installs its hooks, tests set hooks to watch the calls.
class RaceHooks {
public:
    /// The one set of hooks.
    static RaceHooks& Current();
    /// Unset every hook.
    static void Reset();

    /// Told of a race's end (won or lost, or an endless run) and of the revive offer as each begins;
    /// tests watch the race through them.
    std::function<void(bool win)> finishGame;
    std::function<void()> finishEndless;
    std::function<void()> showReLive;

    /// The shell's game-state switch (GameStateMgr::ChangeToGameState within the loaded scene).
    std::function<void(const std::string& state)> changeGameState;
    /// The same switch into another scene, loaded first behind the loading page.
    std::function<void(const std::string& state, const std::string& scene)> changeGameStateInScene;
    /// The main object's do-not-escape flag (MainObj::mDoNotEscape): while set the Back key does nothing.
    std::function<void(bool doNotEscape)> setDoNotEscape;
    /// LogicMainMenu::RefreshCoinDiamond_Num: the main menu's coin and diamond figures, when its bars exist.
    std::function<void()> refreshCoinDiamond;
    /// The race music fades out (BGMusic::Atom_StopFade).
    std::function<void()> musicFadeOut;
    /// KivoGame::pIsRate: the player answered a rating prompt.
    std::function<bool()> isRated;
    /// The game server's switches (NetCodeMgr::GetSwitchNumber and GetSwitchBool by switch type).
    std::function<int32_t(int32_t type)> switchNumber;
    std::function<bool(int32_t type)> switchBool;
};
