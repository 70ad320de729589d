/*
 * Draws a dimming mesh with a hole over a target control and decides which hits the mask keeps.
 * Setters change the colour, target or hole shape, and OnPopulateMesh rebuilds the geometry from
 * them, with HoleRect converting the target into local space. FitEdge lays a matching picture over
 * the hole when the target shows a known button sprite. Click callbacks are armed by routines
 * after a delay; m_DontClickTarget links the two halves, since it closes the hole to input while
 * the drawing stays the same.
 */
#include "ui/UIGuideMask.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/EventClickListener.h"
#include "ui/UIClickMaskTarget.h"

bool UIGuideMask::m_ClickMaskConfirm = false;

namespace {
// The colour as the canvas stores it per vertex: 8 bits a channel, halves to even.
engine::Color Quantised(engine::Color c) {
    // For example 0.5 gives 127.5, which rounds to 128 and comes back as about 0.502. The mesh and
    // the edge picture are both given the rounded colour, so they agree where they meet.
    auto q = [](float v) { return std::rint(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}
// The kit's pictures (by the start of their names: the states of a button share one silhouette) and the edge
// picture that fits round each, drawn sliced as the button is or at its size as the close disc is.
struct KitEdge {
    std::string_view face;
    const char* edge;
    bool sliced;
};
constexpr KitEdge kKitEdges[] = {{"Kit/Button", "Kit/ButtonHole", true}, {"Kit/Close", "Kit/CloseHole", false}};

const KitEdge* EdgeFor(const engine::Image* face) {
    if (!face || !face->IsActiveAndEnabled()) return nullptr;
    // The first entry whose prefix matches wins, so a longer prefix that overlaps a shorter one
    // has to stand before it.
    for (const KitEdge& kit : kKitEdges)
        if (face->ActiveSprite().starts_with(kit.face)) return &kit;
    return nullptr;
}
}  // namespace

void UIGuideMask::SetAlpha(float a) {
    engine::Color c = GetColor();
    c.a = a;
    SetColor(c);
    FitEdge(Quantised(c));
}

float UIGuideMask::GetAlpha() const { return GetColor().a; }

void UIGuideMask::SetTarget(engine::RectTransform* target) {
    m_Target = engine::Handle<engine::RectTransform>(target);
    SetVerticesDirty();
    FitEdge(Quantised(GetColor()));
}

void UIGuideMask::SetCircleMask(bool circle) {
    m_IsCircle = circle;
    SetVerticesDirty();
    FitEdge(Quantised(GetColor()));
}

// Clicks.

void UIGuideMask::SetClickMaskCallback(OnClickDelegate cb, float delay, bool dontClickTarget) {
    // The callback is stored at once, but the listener that fires it is installed only when
    // ArmMaskClick's wait is over.
    m_ClickMaskEvent = std::move(cb);
    m_DontClickTarget = dontClickTarget;
    StartRoutine(ArmMaskClick(delay));
}

void UIGuideMask::SetClickMaskConfirm(float delay, bool dontClickTarget) {
    // Cleared before arming, so a true left by an earlier confirm is not read as the answer to
    // this one.
    m_ClickMaskConfirm = false;
    SetClickMaskCallback([] { m_ClickMaskConfirm = true; }, delay, dontClickTarget);
}

void UIGuideMask::SetClickTargetCallback(OnClickDelegate cb, float delay) {
    if (!m_Target) return;
    // Closes the hole for the length of the delay; ArmTargetClick opens it again once its hook is
    // in place.
    m_DontClickTarget = true;
    StartRoutine(ArmTargetClick(std::move(cb), delay));
}

engine::Routine UIGuideMask::ArmMaskClick(float delay) {
    // A tap made while the guide is still appearing must not count, so even a delay of 0 waits a frame.
    co_await engine::WaitForSeconds{delay};
    EventClickListener::Get(gameObject())->onPointerClick = [this](engine::PointerEventData&, engine::GameObject*) {
        OnClickMask();
    };
}

engine::Routine UIGuideMask::ArmTargetClick(OnClickDelegate cb, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Read again after the wait, because the target may have been replaced or destroyed meanwhile.
    engine::RectTransform* target = m_Target.Get();
    if (!target) co_return;
    // The hook sits on the target's object, which may outlive the mask, so it holds a handle and
    // does nothing once the mask is gone.
    engine::Handle<UIGuideMask> self(this);
    UIClickMaskTarget::Get(target->gameObject())->m_ClickCB = [self] {
        if (UIGuideMask* mask = self.Get()) mask->OnClickTarget();
    };
    m_ClickTargetEvent = std::move(cb);
    // Opened last, so the first tap let through already finds the hook and its callback.
    m_DontClickTarget = false;
}

void UIGuideMask::OnClickMask() {
    if (!m_ClickMaskEvent) return;
    // Moved out before the call, so it fires once and the callback may itself arm the next one
    // without having it wiped on return.
    OnClickDelegate event = std::move(m_ClickMaskEvent);
    m_ClickMaskEvent = nullptr;
    event();
}

void UIGuideMask::OnClickTarget() {
    if (engine::RectTransform* target = m_Target.Get()) UIClickMaskTarget::DoDestroy(target->gameObject());
    if (m_ClickTargetEvent) m_ClickTargetEvent();
}

bool UIGuideMask::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    engine::RectTransform* target = m_Target.Get();
    if (!target || m_DontClickTarget) return true;
    // The test uses the target's rectangle for circular holes too. On a 200 by 100 target the
    // circle has radius 50, so a point 80 left of the centre looks dimmed yet still falls through
    // to the target.
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(target, screenPoint);
}

// Mesh.

engine::Rect UIGuideMask::HoleRect() const {
    // The caller must have checked m_Target. Going through world space lets the target sit under
    // any parent or scale. Width comes from x alone and height from y alone, which suits a target
    // that is not rotated against the mask: an upper left of (100, 300) and a lower right of (260,
    // 220) give the rectangle (100, 220, 160, 80).
    std::array<engine::Vector3, 4> corners = m_Target->GetWorldCorners();
    for (auto& c : corners) c = transform()->InverseTransformPoint(c);
    const engine::Vector3& lowerLeft = corners[0];
    const engine::Vector3& upperLeft = corners[1];
    const engine::Vector3& lowerRight = corners[3];
    float width = std::fabs(lowerRight.x - upperLeft.x);
    float height = std::fabs(upperLeft.y - lowerLeft.y);
    return {upperLeft.x, upperLeft.y - height, width, height};
}

void UIGuideMask::OnPopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    engine::Vector2 size = rt->GetRect().Size();
    engine::Color color = Quantised(GetColor());
    // No target means no hole: one quad of two triangles covers the whole rectangle.
    if (!m_Target) {
        mesh.AddVert({0, 0, 0}, color, {});
        mesh.AddVert({size.x, 0, 0}, color, {});
        mesh.AddVert({size.x, size.y, 0}, color, {});
        mesh.AddVert({0, size.y, 0}, color, {});
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(0, 2, 3);
        FitEdge(color);
        return;
    }
    if (m_IsCircle) AddCircleHole(mesh, color, size.x, size.y);
    else AddRectHole(mesh, color, size.x, size.y);
    FitEdge(color);
}

void UIGuideMask::FitEdge(engine::Color color) const {
    // The edge is optional; without an "Edge" child that carries an image the mask works with its
    // plain hole.
    engine::Transform* child = transform()->Find("Edge");
    auto* edge = child ? dynamic_cast<engine::RectTransform*>(child) : nullptr;
    engine::Image* picture = edge ? edge->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!picture) return;
    engine::RectTransform* target = m_Target.Get();
    const KitEdge* kit = EdgeFor(target ? target->gameObject()->GetComponent<engine::Image>() : nullptr);
    // This is the target's own size before scaling. An empty one hides the edge, which also keeps
    // the divisions in the scale below from dividing by zero.
    const engine::Rect size = target ? target->GetRect() : engine::Rect();
    // Fitted when the hole is set and again at each mesh build; shown and hidden by its colour, since a mesh build
    // comes while the canvas draws, too late to add or drop an object.
    if (m_IsCircle || !kit || size.width <= 0.0f || size.height <= 0.0f) {
        picture->SetColor(engine::Color(color.r, color.g, color.b, 0.0f));
        return;
    }
    // Drawn at the button's own size and scaled as the button is, so its rounded corners meet the button's.
    const engine::Rect hole = HoleRect();
    // With anchors and pivot all at the lower-left corner, the anchored position is simply the
    // hole's corner in mask coordinates.
    edge->SetAnchors({0, 0}, {0, 0});
    edge->SetPivot({0, 0});
    edge->SetAnchoredPosition({hole.x, hole.y});
    edge->SetSizeDelta({size.width, size.height});
    // A 200 by 80 button that appears as 300 by 120 in the mask gets a scale of 1.5 both ways.
    edge->SetLocalScale({hole.width / size.width, hole.height / size.height, 1.0f});
    picture->SetSprite(kit->edge);
    picture->SetType(kit->sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
    picture->SetColor(color);
}

void UIGuideMask::AddRectHole(engine::VertexHelper& mesh, engine::Color color, float w, float h) const {
    engine::Rect hole = HoleRect();
    float left = hole.XMin();
    float top = hole.YMax();
    // Vertices 0 to 3 are the mask's corners and 4 to 7 the hole's, both starting at the lower
    // left and running through lower right, upper right and upper left. The eight triangles below
    // use two for each side of the frame, and the middle stays empty.
    mesh.AddVert({0, 0, 0}, color, {});
    mesh.AddVert({w, 0, 0}, color, {});
    mesh.AddVert({w, h, 0}, color, {});
    mesh.AddVert({0, h, 0}, color, {});
    mesh.AddVert({left, top - hole.height, 0}, color, {});
    mesh.AddVert({left + hole.width, top - hole.height, 0}, color, {});
    mesh.AddVert({left + hole.width, top, 0}, color, {});
    mesh.AddVert({left, top, 0}, color, {});
    mesh.AddTriangle(0, 4, 1);
    mesh.AddTriangle(4, 5, 1);
    mesh.AddTriangle(5, 2, 1);
    mesh.AddTriangle(5, 6, 2);
    mesh.AddTriangle(3, 2, 6);
    mesh.AddTriangle(3, 6, 7);
    mesh.AddTriangle(3, 7, 0);
    mesh.AddTriangle(0, 4, 7);
}

void UIGuideMask::AddCircleHole(engine::VertexHelper& mesh, engine::Color color, float w, float h) {
    engine::Rect hole = HoleRect();
    // The circle fits inside the target's rectangle: 160 by 80 gives a radius of 40 about the
    // centre.
    m_CircleRadius = std::min(hole.width, hole.height) / 2.0f;
    m_CircleCenter = {hole.XMin() + hole.width / 2.0f, hole.YMax() - hole.height / 2.0f, 0.0f};
    // The diagonal is the longest distance inside the mask, about 1469 for 1280 by 720, so the
    // outer ring runs past the screen's edges from a centre well inside it.
    float outer = std::sqrt(w * w + h * h);
    for (int k = 0; k < CIRCLE_POINTS_CNT; ++k) {
        float angle = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / CIRCLE_POINTS_CNT;
        engine::Vector3 dir{std::cos(angle), std::sin(angle), 0.0f};
        m_SmallCirclePoints[k] = m_CircleCenter + dir * m_CircleRadius;
        m_BigCirclePoints[k] = m_CircleCenter + dir * outer;
        mesh.AddVert(m_SmallCirclePoints[k], color, {});
        mesh.AddVert(m_BigCirclePoints[k], color, {});
    }
    const int count = 2 * CIRCLE_POINTS_CNT;
    // Even indices lie on the small circle and odd ones on the big circle, so each step joins two
    // neighbouring spokes with two triangles. The modulo closes the ring: with 50 vertices, k = 48
    // yields (48, 49, 0) and (49, 0, 1).
    for (int k = 0; k < count; k += 2) {
        mesh.AddTriangle(k, k + 1, (k + 2) % count);
        mesh.AddTriangle(k + 1, (k + 2) % count, (k + 3) % count);
    }
}

// The private fields can be named here thanks to the ComponentDescription friendship in the class.
KIVO_REGISTER_COMPONENT(UIGuideMask, "UIGuideMask") {
    type.Property("color", &engine::Graphic::GetColor, &engine::Graphic::SetColor)
        .Property("raycastTarget", &engine::Graphic::RaycastTarget, &engine::Graphic::SetRaycastTarget)
        .Field("m_Target", &UIGuideMask::m_Target)
        .Field("m_DontClickTarget", &UIGuideMask::m_DontClickTarget)
        .Field("m_IsCircle", &UIGuideMask::m_IsCircle);
}
