/*
 * Sets up a race by creating the HUD, initialising LogicGame and starting the mission's music;
 * leaving stops the music and deletes the HUD.
 */
#include "app/state/GSRace.h"

#include "app/audio/AudioSystem.h"
#include "race/LogicGame.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

std::string GSRace::TrackOfMission(uint32_t missionId) {
    // The last decimal digit picks the track: mission 14 gets "bgm2", 25 gets "bgm3", and 30 gets
    // "bgm1", as do endings 3 and 7.
    switch (missionId % 10) {
        case 1: case 4: case 6: case 9: return "bgm2";
        case 2: case 5: case 8: return "bgm3";
        default: return "bgm1";
    }
}

void GSRace::OnActivate(const std::string&) {
    // Every race gets a fresh HUD; the page puts itself into the race logic.
    if (UIPageCore* hud = UISystem::instance().CreateAndGetUIPage(LogicGame::PAGE_FOLDER, HUD_PAGE_CLASS))
        hud->AnimationShow();
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    // Without a current mission the id is 0, which plays "bgm1".
    uint32_t missionId = game.mCurMissionInfo ? game.mCurMissionInfo->mItemId : 0;
    AudioSystem::instance().pBGMusic().Play(TrackOfMission(missionId));
}

void GSRace::OnDeactivate(const std::string&) {
    AudioSystem::instance().pBGMusic().Atom_StopFade();
    if (UIPageCore* hud = UISystem::instance().GetUIPage(HUD_PAGE_CLASS)) UISystem::instance().DeleteUIPage(hud);
}
