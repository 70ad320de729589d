#include "app/state/GSEndlessChoose.h"

#include "app/audio/AudioSystem.h"
#include "app/state/GSRace.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

void GSEndlessChoose::OnActivate(const std::string& statePrev) {
    // Back from a race the menu music starts again; otherwise the track that plays goes on.
    if (statePrev == GSRace::STATE_NAME) AudioSystem::instance().pBGMusic().Play(GSRace::MENU_MUSIC_AFTER_RACE);
    // Input waits while the screen settles; the race's progress notices come at its end with the menu logic.
    UISystem::pUIBlockOP().Begin(BLOCK_SECONDS);
}
