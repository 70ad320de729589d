#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}

/// What the shop, reward and event pages and their widgets need of the application shell above them (the
/// audio system, the game configuration's helpers, the main menu's jumps). The shell installs its own at
/// start-up; this base is silent.
class ShopPageServices {
public:
    virtual ~ShopPageServices() = default;

    /// The installed services (this base until another is installed).
    static ShopPageServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<ShopPageServices> services);

    /// Play every sound source on the node and below it once, as UI sounds (Sound::PlaySoundsInChildren).
    virtual void PlayUISoundsInChildren(engine::Transform* node);
    /// The shader of the grey UI material (GameConfig::MATERIAL_UI_GRAY); empty here.
    virtual std::string GrayMaterialName();
    /// Scroll the item into the list's view over t seconds, starting next frame (GameConfig::ScrollRectSelectObject).
    virtual void ScrollRectSelectObject(engine::ScrollRect* scrollRect, engine::RectTransform* item, float t);
    /// The main menu's animated jump to the gun or character screen, showing that item first
    /// (LogicMainMenu::AnimationJumpToGunChoose or ...CharacterChoose, then mFixItemId).
    virtual void JumpToGunChoose(uint32_t fixItemId);
    virtual void JumpToCharacterChoose(uint32_t fixItemId);
    /// The currency shop on its diamond tab, with its show animation.
    virtual void ShowMoneyShoppingDiamondTab();

    /// What the about page tells of the build (MainObj::SP_ID, GAME_VERSION, VERSION_CODE).
    struct BuildInfo {
        uint32_t spId = 0;
        std::string gameVersion;
        int32_t versionCode = 0;
    };
    virtual BuildInfo GetBuildInfo();
    /// Remember that the player rated the game positively (KivoGame::RateLike).
    virtual void RateLike();
};
