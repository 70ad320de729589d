#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// The tip before each wave of the wave form of the endless mode: the wave number and the coming enemies.
/// A tap on the page outside its close button closes it and brings the race music back.
class UIPEndlessNextTips : public UIPageCore {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The title and enemy lines from the wave number and the drawn enemy codes; an unknown code leaves its
    /// texts as they are.
    void RefreshTexts();

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::Text* pTxtTitle() const { return mTxtTitle.Get(); }
    engine::Text* pTxtEnemy1() const { return mTxtEnemy1.Get(); }
    engine::Text* pTxtEnemy2() const { return mTxtEnemy2.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    engine::Handle<engine::GameObject> mBtnClose;
    engine::Handle<engine::Text> mTxtTitle, mTxtEnemy1, mTxtEnemy2;
    /// Nothing sets it.
    engine::Handle<engine::RectTransform> mPage;
};
