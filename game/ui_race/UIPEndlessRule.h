#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "race/IEndlessRule.h"
#include "ui/UIPageCore.h"

/// The rules of the endless mode as one scrolling text, opened and closed by LogicEndless; every showing
/// starts at the top of the text.
class UIPEndlessRule : public UIPageCore, public IEndlessRule {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A frame after the showing: the text at its top, the scrolling stopped.
    engine::Routine StopMoveEndOfFrame();

    engine::Text* pTxtContent() override { return mTxtContent.Get(); }
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::ScrollRect* pScrollList() const { return mScrollList.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    engine::Handle<engine::GameObject> mBtnClose;
    engine::Handle<engine::Text> mTxtContent;
    engine::Handle<engine::ScrollRect> mScrollList;
};
