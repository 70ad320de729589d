#pragma once

#include "ui_shop/ShopPageServices.h"

/// The shop, reward and event pages' services from the shell: their effects' sounds play as UI sounds of
/// the audio system, so the sound switch and the audio blocks reach them.
class AppShopPageServices : public ShopPageServices {
public:
    void PlayUISoundsInChildren(engine::Transform* node) override;
    std::string GrayMaterialName() override;
    void ScrollRectSelectObject(engine::ScrollRect* scrollRect, engine::RectTransform* item, float t) override;
    void JumpToGunChoose(uint32_t fixItemId) override;
    void JumpToCharacterChoose(uint32_t fixItemId) override;
    void ShowMoneyShoppingDiamondTab() override;
    BuildInfo GetBuildInfo() override;
    void RateLike() override;
};
