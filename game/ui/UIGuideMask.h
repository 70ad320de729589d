#pragma once

#include <array>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <typename T>
struct ComponentDescription;
}

/// The newbie guide's dimmed overlay: a full-screen mesh with a rectangular or circular hole over a
/// target control. Hits inside the target's rectangle fall through to it; every other hit stops here.
/// Its local space runs from (0, 0) at the lower-left corner to (width, height).
class UIGuideMask : public engine::Graphic, public engine::RaycastFilter {
public:
    using OnClickDelegate = std::function<void()>;
    static constexpr int CIRCLE_POINTS_CNT = 25;

    /// Set when a confirm hook is armed is answered by a tap on the dark area; shared by all masks.
    static bool m_ClickMaskConfirm;

    /// The alpha of the colour (the dimming strength); rebuilds the mesh.
    void SetAlpha(float a);
    float GetAlpha() const;
    /// The control the hole is cut over; none for a mask without a hole.
    void SetTarget(engine::RectTransform* target);
    engine::RectTransform* GetTarget() const { return m_Target.Get(); }
    /// Circular instead of rectangular hole.
    void SetCircleMask(bool circle);
    /// After delay seconds of scaled time (at least the next frame), the next tap on the dark area calls cb once.
    void SetClickMaskCallback(OnClickDelegate cb, float delay, bool dontClickTarget);
    /// The same with a hook that sets m_ClickMaskConfirm; the caller watches the flag.
    void SetClickMaskConfirm(float delay, bool dontClickTarget);
    /// After delay seconds, a tap on the target calls cb; the hole passes nothing meanwhile.
    void SetClickTargetCallback(OnClickDelegate cb, float delay);

    /// Whether the mask takes the hit: always without a target or with m_DontClickTarget, else outside the target.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

    bool pDontClickTarget() const { return m_DontClickTarget; }
    bool pIsCircle() const { return m_IsCircle; }
    engine::Vector3 pCircleCenter() const { return m_CircleCenter; }
    float pCircleRadius() const { return m_CircleRadius; }

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    friend struct engine::ComponentDescription<UIGuideMask>;
    /// The target's rectangle in the mask's local space: (left, top - height) is its lower-left corner.
    engine::Rect HoleRect() const;
    void AddRectHole(engine::VertexHelper& mesh, engine::Color color, float w, float h) const;
    void AddCircleHole(engine::VertexHelper& mesh, engine::Color color, float w, float h);
    /// The template's "Edge" child over a rectangular hole round a kit button or close disc: it dims the hole outside
    /// the button's face, so the highlight has the button's shape; hidden for any other hole.
    void FitEdge(engine::Color color) const;
    engine::Routine ArmMaskClick(float delay);
    engine::Routine ArmTargetClick(OnClickDelegate cb, float delay);
    void OnClickMask();
    void OnClickTarget();

    engine::Handle<engine::RectTransform> m_Target;
    OnClickDelegate m_ClickMaskEvent;
    OnClickDelegate m_ClickTargetEvent;
    bool m_DontClickTarget = false;
    bool m_IsCircle = false;
    engine::Vector3 m_CircleCenter;
    float m_CircleRadius = 0.0f;
    std::array<engine::Vector3, CIRCLE_POINTS_CNT> m_BigCirclePoints{};
    std::array<engine::Vector3, CIRCLE_POINTS_CNT> m_SmallCirclePoints{};
};
