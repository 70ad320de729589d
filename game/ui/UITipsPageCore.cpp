/*
 * Places a tip's page beside the control it describes and keeps it there. AttachTips binds the
 * tip, takes over the stage and layer of the page its target stands on, positions itself and
 * shows; OnTick repeats the positioning and OnHide drops the references. Positioning chooses a
 * side with room, sets the coordinate that touches the target, then centres and clamps the other.
 * Rects start at their left-bottom corner with y upward, while the resulting position is the tip's
 * left-top corner.
 */
#include "ui/UITipsPageCore.h"

#include "engine/ui/Canvas.h"
#include "ui/RectTips.h"
#include "ui/Tools.h"

using engine::Rect;
using engine::Vector2;
using Dir = RectTips::Dir;

RectTips* UITipsPageCore::pRectTips() const { return dynamic_cast<RectTips*>(mRectTips.Get()); }

void UITipsPageCore::AttachTips(RectTips* rectTips) {
    if (!rectTips || !rectTips->pTarget()) return;
    mRectTips = engine::Handle<engine::Component>(rectTips);
    // The settings must be found before RefreshStage copies them, and the position is computed
    // after the OnAttachTips hook but before Show, so the page does not appear at its old place.
    InitDependPage();
    OnAttachTips(rectTips);
    RefreshStage();
    RefreshPos();
    Show();
}

void UITipsPageCore::InitDependPage() {
    RectTips* tips = pRectTips();
    engine::RectTransform* target = tips ? tips->pTarget() : nullptr;
    mDependInterface =
        engine::Handle<UIPageInterface>(target ? Tools::FindInParents<UIPageInterface>(target->gameObject()) : nullptr);
}

void UITipsPageCore::RefreshStage() {
    UIPageInterface* depend = mDependInterface.Get();
    UIPageInterface* own = pInterface();
    // Without settings on either side the tip keeps its current stage and layer.
    if (!depend || !own) return;
    own->pPageStage(depend->pPageStage());
    own->pPageLayer(depend->pPageLayer());
}

void UITipsPageCore::OnTick(float) { RefreshPos(); }

void UITipsPageCore::OnHide() {
    UIPageCore::OnHide();
    mRectTips.Reset();
    mDependInterface.Reset();
}

void UITipsPageCore::RefreshPos() {
    Vector2 pos{0.0f, 0.0f};
    TryGetTipsPos(pRectTips(), pos);
    pWorldPosition_LT(pos);
}

Rect UITipsPageCore::GetWorldLBRect(engine::RectTransform* rt) {
    if (!rt) return Rect();
    Vector2 lb = Tools::GetWorldPosition_LB(rt);
    Vector2 size = Tools::GetWorladSize(rt);
    return Rect(lb.x, lb.y, size.x, size.y);
}

Rect UITipsPageCore::GetUIRootRect(engine::RectTransform* rt) {
    if (!rt) return Rect();
    auto* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>();
    auto* canvasRt = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    return canvasRt ? GetWorldLBRect(canvasRt) : Rect();
}

bool UITipsPageCore::TryGetTipsPos(RectTips* rectTips, Vector2& pos) {
    // On false, pos is left as the caller set it.
    if (!rectTips || !rectTips->pTarget()) return false;
    engine::RectTransform* target = rectTips->pTarget();
    Rect targetRect = GetWorldLBRect(target);
    Rect tipRect = GetWorldLBRect(pRectTransform());
    Rect rootRect = GetUIRootRect(target);
    int32_t dir = TryGetTipsDir(static_cast<int32_t>(rectTips->pDir()), targetRect, tipRect, rootRect);
    // The two steps each write one coordinate, and together they fill both.
    Atom_TryGetTipsPos_1st(dir, targetRect, tipRect, pos);
    Atom_TryGetTipsPos_2nd(dir, targetRect, tipRect, rootRect, pos);
    return true;
}

bool UITipsPageCore::TryPutTipsAtDir(int32_t dir, const Rect& target, const Rect& tip, const Rect& root) {
    switch (static_cast<Dir>(dir)) {
        // The whole tip must fit between target and root edge; touching counts. With target.x 100
        // and root.x 0, a width of 80 fits on the left (20), one of 120 does not (-20).
        case Dir::Left: return target.x - tip.width >= root.x;
        case Dir::Right: return target.XMax() + tip.width <= root.XMax();
        case Dir::Top: return target.YMax() + tip.height <= root.YMax();
        case Dir::Bottom: return target.y - tip.height >= root.y;
    }
    return false;
}

int32_t UITipsPageCore::TryGetTipsDir(int32_t preferred, const Rect& target, const Rect& tip, const Rect& root) {
    if (TryPutTipsAtDir(preferred, target, tip, root)) return preferred;
    // Rows follow the numeric order of Dir: the opposite side is tried first, then the two sides
    // of the other axis.
    static constexpr Dir kNext[4][3] = {
        {Dir::Right, Dir::Top, Dir::Bottom},  // Left
        {Dir::Left, Dir::Top, Dir::Bottom},   // Right
        {Dir::Bottom, Dir::Left, Dir::Right}, // Top
        {Dir::Top, Dir::Left, Dir::Right},    // Bottom
    };
    // Guards the table index against values outside Dir.
    if (preferred < 0 || preferred > 3) return preferred;
    for (Dir d : kNext[preferred])
        if (TryPutTipsAtDir(static_cast<int32_t>(d), target, tip, root)) return static_cast<int32_t>(d);
    // No side has room: the preferred one stays, and the tip may reach past the root there, since
    // only the other axis is clamped.
    return preferred;
}

void UITipsPageCore::Atom_TryGetTipsPos_1st(int32_t dir, const Rect& target, const Rect& tip, Vector2& pos) {
    switch (static_cast<Dir>(dir)) {
        case Dir::Left: pos.x = target.x - tip.width; break;
        case Dir::Right: pos.x = target.XMax(); break;
        // The top edge is what gets set. For a target from y 200 to 240 and a tip 30 high, Top
        // gives 270 (tip from 240 to 270) and Bottom gives 200 (170 to 200).
        case Dir::Top: pos.y = target.YMax() + tip.height; break;
        case Dir::Bottom: pos.y = target.y; break;
    }
}

void UITipsPageCore::Atom_TryGetTipsPos_2nd(int32_t dir, const Rect& target, const Rect& tip, const Rect& root,
                                            Vector2& pos) {
    switch (static_cast<Dir>(dir)) {
        case Dir::Top:
        case Dir::Bottom:
            // Centred on the target: x 100, width 40 and a tip 100 wide give 70. If the root
            // starts at 80, the tip moves to 80.
            pos.x = target.x + (target.width - tip.width) / 2.0f;
            if (pos.x < root.x) pos.x = root.x;
            else if (pos.x + tip.width > root.XMax()) pos.x = root.XMax() - tip.width;
            break;
        case Dir::Left:
        case Dir::Right:
            // The same centring measured from the top edge: a target from 200 to 240 and a tip 30
            // high give 235, so the tip spans 205 to 235.
            pos.y = target.YMax() + (tip.height - target.height) / 2.0f;
            if (pos.y > root.YMax()) pos.y = root.YMax();
            else if (pos.y - tip.height < root.y) pos.y = root.y + tip.height;
            break;
    }
}
