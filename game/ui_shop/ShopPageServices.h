#pragma once

#include <memory>

namespace engine {
class Transform;
}

/// What the shop, reward and event pages and their widgets need of the application shell above them (the
/// audio system). The shell installs its own at start-up; this base is silent.
class ShopPageServices {
public:
    virtual ~ShopPageServices() = default;

    /// The installed services (this base until another is installed).
    static ShopPageServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<ShopPageServices> services);

    /// Play every sound source on the node and below it once, as UI sounds (Sound::PlaySoundsInChildren).
    virtual void PlayUISoundsInChildren(engine::Transform* node);
};
