/*
 * Gives the shop pages access to the shell's audio, scrolling, main menu, build data and rating.
 * Most calls go straight to the owning system. The two jumps work in two steps through
 * LogicMainMenu: start the screen change, then leave the item id there.
 */
#include "app/AppShopPageServices.h"

#include "app/GameConfig.h"
#include "app/KivoGame.h"
#include "app/MainObj.h"
#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "engine/core/Log.h"
#include "ui_shop/UIPMoneyShopping.h"

void AppShopPageServices::PlayUISoundsInChildren(engine::Transform* node) {
    AudioSystem::instance().pSound().PlaySoundsInChildren(node, ESoundType::UI);
}

// Only the shader's name is handed out; the material itself stays shared inside GameConfig, which
// creates it on first use.
std::string AppShopPageServices::GrayMaterialName() { return GameConfig::MATERIAL_UI_GRAY()->ShaderName(); }

void AppShopPageServices::ScrollRectSelectObject(engine::ScrollRect* scrollRect, engine::RectTransform* item, float t) {
    GameConfig::ScrollRectSelectObject(scrollRect, item, t);
}

void AppShopPageServices::JumpToGunChoose(uint32_t fixItemId) {
    LogicMainMenu::instance().AnimationJumpToGunChoose();
    // The id is not an argument of the jump but is stored in the menu logic, separately from the
    // screen change.
    LogicMainMenu::instance().pFixItemId(fixItemId);
    engine::Log::Info("activity look: gun screen with item " + std::to_string(fixItemId));
}

void AppShopPageServices::JumpToCharacterChoose(uint32_t fixItemId) {
    LogicMainMenu::instance().AnimationJumpToCharacterChoose();
    LogicMainMenu::instance().pFixItemId(fixItemId);
    engine::Log::Info("activity look: driver screen with item " + std::to_string(fixItemId));
}

void AppShopPageServices::ShowMoneyShoppingDiamondTab() { UIPMoneyShopping::ShowOnTab(EMONEY_SHOP_SHOW_TYPE::Diamond); }

ShopPageServices::BuildInfo AppShopPageServices::GetBuildInfo() {
    // Without a main object the caller gets a BuildInfo with its default fields.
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
