#pragma once

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "ui/UIPageCore.h"

/// What the endless top-list and winners pages share: the close button, the three map toggles (the one of
/// LogicEndless::mCurMapId switched on at every showing), the scroll list of rows and the routine that stops
/// its movement a frame later.
class EndlessListPage : public UIPageCore {
public:
    static constexpr uint32_t MAP_COUNT = 3;

    virtual void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked) = 0;

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    /// The toggle of map 1 to 3.
    engine::Toggle* pTogMap(uint32_t map) const;
    engine::ScrollRect* pScrollList() const { return mScrollList.Get(); }

protected:
    void OnShow() override;
    /// Find the close button, the toggles and the scroll list, and route the clicks of the controls.
    void BindCommon();
    void Listen(engine::GameObject* control);
    /// The map 1 to 3 whose toggle was clicked; 0 for another object.
    int32_t ToggledMap(engine::GameObject* clicked) const;
    /// Stop the list's movement on the next frame (only while the page shows).
    void StartStopMove();
    engine::Routine StopMoveEndOfFrame();

    engine::Handle<engine::GameObject> mBtnClose;
    std::array<engine::Handle<engine::Toggle>, MAP_COUNT> mTogMap;
    engine::Handle<engine::ScrollRect> mScrollList;
};
