#include "app/AppShopPageServices.h"

#include "app/GameConfig.h"
#include "app/KivoGame.h"
#include "app/MainObj.h"
#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "engine/core/Log.h"
#include "meta/MetaPages.h"
#include "ui/UISystem.h"

void AppShopPageServices::PlayUISoundsInChildren(engine::Transform* node) {
    AudioSystem::instance().pSound().PlaySoundsInChildren(node, ESoundType::UI);
}

std::string AppShopPageServices::GrayMaterialName() { return GameConfig::MATERIAL_UI_GRAY()->ShaderName(); }

void AppShopPageServices::ScrollRectSelectObject(engine::ScrollRect* scrollRect, engine::RectTransform* item, float t) {
    GameConfig::ScrollRectSelectObject(scrollRect, item, t);
}

void AppShopPageServices::JumpToGunChoose(uint32_t fixItemId) {
    LogicMainMenu::instance().AnimationJumpToGunChoose();
    LogicMainMenu::instance().pFixItemId(fixItemId);
    engine::Log::Info("activity look: gun screen with item " + std::to_string(fixItemId));
}

void AppShopPageServices::JumpToCharacterChoose(uint32_t fixItemId) {
    LogicMainMenu::instance().AnimationJumpToCharacterChoose();
    LogicMainMenu::instance().pFixItemId(fixItemId);
    engine::Log::Info("activity look: driver screen with item " + std::to_string(fixItemId));
}

void AppShopPageServices::ShowMoneyShoppingDiamondTab() {
    // The shop page's tabs come with the shop itself; until then it opens as it stands.
    UIPageCore* shop = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, "UIPMoneyShopping");
    if (!shop) {
        engine::Log::Info("AppShopPageServices: no currency shop page yet");
        return;
    }
    shop->AnimationShow();
}

ShopPageServices::BuildInfo AppShopPageServices::GetBuildInfo() {
    BuildInfo info;
    if (MainObj* main = MainObj::instance()) {
        info.spId = static_cast<uint32_t>(main->SP_ID);
        info.gameVersion = main->GAME_VERSION;
        info.versionCode = main->VERSION_CODE;
    }
    return info;
}

void AppShopPageServices::RateLike() {
    if (KivoGame* game = KivoGame::instance()) game->RateLike();
}
