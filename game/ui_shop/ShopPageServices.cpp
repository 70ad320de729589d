#include "ui_shop/ShopPageServices.h"

namespace {

std::unique_ptr<ShopPageServices>& Installed() {
    static std::unique_ptr<ShopPageServices> installed;
    return installed;
}

}  // namespace

ShopPageServices& ShopPageServices::Current() {
    static ShopPageServices silent;
    return Installed() ? *Installed() : silent;
}

void ShopPageServices::Install(std::unique_ptr<ShopPageServices> services) { Installed() = std::move(services); }

void ShopPageServices::PlayUISoundsInChildren(engine::Transform*) {}
