/*
 * Holds the one installed service object in a function-local static, so Current has something to
 * return before any Install, and installing null restores the no-ads base.
 */
#include "app/GameConfigAdServices.h"

namespace {
std::unique_ptr<GameConfigAdServices>& Installed() {
    static std::unique_ptr<GameConfigAdServices> services = std::make_unique<GameConfigAdServices>();
    return services;
}
}  // namespace

GameConfigAdServices& GameConfigAdServices::Current() { return *Installed(); }

void GameConfigAdServices::Install(std::unique_ptr<GameConfigAdServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<GameConfigAdServices>();
}
