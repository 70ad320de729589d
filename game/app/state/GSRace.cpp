#include "app/state/GSRace.h"

#include "app/audio/AudioSystem.h"

std::string GSRace::TrackOfMission(uint32_t missionId) {
    switch (missionId % 10) {
        case 1: case 4: case 6: case 9: return "bgm2";
        case 2: case 5: case 8: return "bgm3";
        default: return "bgm1";
    }
}

void GSRace::OnDeactivate(const std::string&) { AudioSystem::instance().pBGMusic().Atom_StopFade(); }
