/*
 * Keeps the one services object the race pages ask, created as the base on first use.
 */
#include "ui_race/RacePageServices.h"

#include "data/archive/PlayerArchiveMgr.h"

namespace {
std::unique_ptr<RacePageServices>& Installed() {
    static std::unique_ptr<RacePageServices> services = std::make_unique<RacePageServices>();
    return services;
}
}  // namespace

RacePageServices& RacePageServices::Current() { return *Installed(); }

// Replacing destroys the previous object, so a reference from Current() must not be kept across
// this call.
void RacePageServices::Install(std::unique_ptr<RacePageServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<RacePageServices>();
}

bool RacePageServices::IsBattleCtrlFinish() { return PlayerArchiveMgr::instance().GetIsGuideCtrlFinish(); }
