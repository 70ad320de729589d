#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// The first race's picture page of the controls, over the paused race. Any way it closes opens the
/// control choice.
class UIPFirstGameTeach : public UIPageCore {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void UIDrag(engine::PointerEventData& eventData, engine::GameObject* dragged);

    engine::GameObject* pBtnGO() const { return mBtnGO.Get(); }
    engine::GameObject* pDrag() const { return mDrag.Get(); }

protected:
    void OnCreateChild() override;
    void OnHide() override;

private:
    engine::Handle<engine::GameObject> mBtnGO, mPanel, mDrag;
    // Kept from the page's first form; nothing reads them.
    engine::Vector2 mRelativeVec2;
    float mScreenWidth = 0.0f;
    float mScreenHeight = 0.0f;
};
