/*
 * Keeps the one installed service object behind Current and supplies the defaults used while there
 * is none. Those defaults do nothing or return empty values, so pages can call them before the
 * shell has installed its own.
 */
#include "ui_shop/ShopPageServices.h"

namespace {

std::unique_ptr<ShopPageServices>& Installed() {
    // Created on first use, so it also works when called during another file's static
    // initialisation.
    static std::unique_ptr<ShopPageServices> installed;
    return installed;
}

}  // namespace

ShopPageServices& ShopPageServices::Current() {
    static ShopPageServices silent;
    return Installed() ? *Installed() : silent;
}

// This destroys the services installed before, so a reference taken from Current must not be kept
// across an Install.
void ShopPageServices::Install(std::unique_ptr<ShopPageServices> services) { Installed() = std::move(services); }

void ShopPageServices::PlayUISoundsInChildren(engine::Transform*) {}

std::string ShopPageServices::GrayMaterialName() { return {}; }

void ShopPageServices::ScrollRectSelectObject(engine::ScrollRect*, engine::RectTransform*, float) {}

void ShopPageServices::JumpToGunChoose(uint32_t) {}

void ShopPageServices::JumpToCharacterChoose(uint32_t) {}

void ShopPageServices::ShowMoneyShoppingDiamondTab() {}

ShopPageServices::BuildInfo ShopPageServices::GetBuildInfo() { return {}; }

void ShopPageServices::RateLike() {}
