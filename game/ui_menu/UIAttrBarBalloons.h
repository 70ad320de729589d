#pragma once

#include <span>

namespace engine {
class GameObject;
}
class UIAttrBarForDirver;

/// The description balloons of a choose screen's attribute rows, the same on every screen: a tap on a
/// row's tap target opens its balloon for four seconds (anew when tapped again) and closes the others.
class UIAttrBarBalloons {
public:
    static constexpr float SHOW_SECONDS = 4.0f;

    /// The row was tapped: its timer starts at 0 and its balloon shows; the other rows' balloons close.
    static void Open(UIAttrBarForDirver* tapped, std::span<UIAttrBarForDirver* const> bars);
    /// One page frame: each open balloon ages by the frame time and closes once past four seconds.
    static void Tick(std::span<UIAttrBarForDirver* const> bars, float deltaTime);
    /// The row of bars whose tap target is the clicked object, or none.
    static UIAttrBarForDirver* FindByClick(std::span<UIAttrBarForDirver* const> bars, const engine::GameObject* clicked);
};
