#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageInterface.h"

class RectTips;

/// Base of rect-tip pages: stands beside its control, on the preferred side when it fits inside the
/// canvas, sorted together with the page that holds the control.
class UITipsPageCore : public UIPageCore {
public:
    /// Attach to a control's tip, take the stage and layer of its page, place and show.
    void AttachTips(RectTips* rectTips);
    bool IsPageDestroyed() const { return pIsDestroy(); }
    /// The settings of the page that holds the control, or none.
    UIPageInterface* pDependInterface() const { return mDependInterface.Get(); }
    RectTips* pRectTips() const;

    /// The world top-left corner beside the control; false without a control.
    bool TryGetTipsPos(RectTips* rectTips, engine::Vector2& pos);
    /// The preferred side when the tip fits there, else the first other side that fits, else the preferred.
    static int32_t TryGetTipsDir(int32_t preferred, const engine::Rect& target, const engine::Rect& tip,
                                 const engine::Rect& root);
    /// Whether the tip fits inside the root on that side of the target.
    static bool TryPutTipsAtDir(int32_t dir, const engine::Rect& target, const engine::Rect& tip,
                                const engine::Rect& root);
    /// The coordinate across the side (not clamped).
    static void Atom_TryGetTipsPos_1st(int32_t dir, const engine::Rect& target, const engine::Rect& tip,
                                       engine::Vector2& pos);
    /// The coordinate along the side, centred on the target and kept inside the root.
    static void Atom_TryGetTipsPos_2nd(int32_t dir, const engine::Rect& target, const engine::Rect& tip,
                                       const engine::Rect& root, engine::Vector2& pos);
    /// World rectangle from the lower-left corner and the world size.
    static engine::Rect GetWorldLBRect(engine::RectTransform* rt);
    /// The rectangle of the nearest canvas at or above the node (zero without one).
    static engine::Rect GetUIRootRect(engine::RectTransform* rt);
    void RefreshPos();
    void RefreshStage();

protected:
    /// A tip page fills in its texts here.
    virtual void OnAttachTips(RectTips* /*rectTips*/) {}
    void OnTick(float deltaTime) override;
    void OnHide() override;
    void InitDependPage();

private:
    engine::Handle<engine::Component> mRectTips;
    engine::Handle<UIPageInterface> mDependInterface;
};
