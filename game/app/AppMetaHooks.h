#pragma once

/// Connects the meta-game's calls into the shell and the pages (the main object's do-not-escape flag, the
/// current game state, the main menu's wallet and quit flow, game sounds, the reward popup), the save
/// archive's calls into the meta-game (packs bought, energy, VIP grade, pet level-ups, the online awards' first
/// wait) and the race's task and achievement reports and switch reads; once at start-up, before the archive
/// loads.
class AppMetaHooks {
public:
    static void Install();
};
