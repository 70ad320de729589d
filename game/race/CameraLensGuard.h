#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

class NPC;

/// Keeps the vehicles out of a race camera's lens. A hit traffic car tumbles up and on at about the speed of
/// the car behind it, so it rises right through the chase camera that trails that car; a car flying off a
/// ramp may pass the camera too. A vehicle nearer to the lens than its own size is not drawn until it is
/// clear again, so no vehicle ever fills the screen.
class CameraLensGuard {
public:
    /// Nearer than this to the lens, a vehicle is hidden: half a car's diagonal and the near plane.
    static constexpr float HIDE_DISTANCE = 3.0f;
    /// Farther than this, a hidden vehicle is drawn again.
    static constexpr float SHOW_DISTANCE = 3.5f;

    /// Hide or show again every racer but the followed one by its distance to the camera.
    void Keep(const engine::Transform& camera, const std::vector<std::shared_ptr<NPC>>& racers, const NPC* followed);
    /// Draw every hidden vehicle again.
    void ShowAll();
    /// Whether the guard hides this racer now.
    bool IsHidden(const NPC& racer) const;

private:
    /// The renderers the guard switched off for one racer, and the last call that found the racer near.
    struct Hidden {
        std::vector<engine::Handle<engine::MeshRenderer>> renderers;
        uint32_t seen = 0;
    };
    /// Switch a hidden racer's renderers on again, those that still exist.
    static void Show(const Hidden& hidden);

    /// By racer.
    std::map<int32_t, Hidden> mHidden;
    /// Counts the calls to Keep.
    uint32_t mCall = 0;
};
