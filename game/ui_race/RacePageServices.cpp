#include "ui_race/RacePageServices.h"

#include "app/MainObj.h"
#include "engine/render/Camera.h"
#include "race/CameraMgr.h"
#include "engine/ui/Canvas.h"

namespace {
std::unique_ptr<RacePageServices>& Installed() {
    static std::unique_ptr<RacePageServices> services = std::make_unique<RacePageServices>();
    return services;
}
}  // namespace

RacePageServices& RacePageServices::Current() { return *Installed(); }

void RacePageServices::Install(std::unique_ptr<RacePageServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<RacePageServices>();
}

ELangType RacePageServices::LanguageType() {
    MainObj* main = MainObj::instance();
    return main ? main->LANGUAGE : ELangType::CHS;
}

bool RacePageServices::WorldToScreen(engine::Vector3 world, engine::Vector2& screen) {
    engine::Camera* camera = CameraMgr::isInstanceExist() ? CameraMgr::instance().mMainCamera.Get() : nullptr;
    if (!camera) return false;
    engine::Vector2 size = engine::Canvas::ScreenSize();
    engine::Vector3 p = camera->WorldToScreenPoint(world, static_cast<int32_t>(size.x), static_cast<int32_t>(size.y));
    // A point behind the camera has no place on the screen.
    if (p.z <= 0.0f) return false;
    screen = {p.x, p.y};
    return true;
}
