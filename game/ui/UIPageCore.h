#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "ui/PageEnums.h"
#include "ui/UIComponent.h"
#include "ui/UIPageInterface.h"

/// Base of every screen and dialog. Its show and hide report to the UI system, which orders the
/// pages and moves the modal backdrop; pages override OnCreateChild, OnTick and the show/hide hooks.
class UIPageCore : public UIComponent {
public:
    /// The settings component of the page's object, or none when the asset lacks one.
    UIPageInterface* pInterface() const { return mPageInterface.Get(); }
    /// The settings the page is ordered by: its own, or the defaults when it has none.
    const UIPageInterface& Settings() const;

    EPageStage pStageSorting() const { return mStageSorting; }
    void pStageSorting(EPageStage stage) { mStageSorting = stage; }
    int32_t pStageSortIndex() const { return mStageSortIndex; }
    void pStageSortIndex(int32_t index) { mStageSortIndex = index; }
    EPageLayer pLayerSorting() const { return mLayerSorting; }
    void pLayerSorting(EPageLayer layer) { mLayerSorting = layer; }
    int32_t pLayerSortIndex() const { return mLayerSortIndex; }
    void pLayerSortIndex(int32_t index) { mLayerSortIndex = index; }

    void Show() override;
    void Hide() override;

    /// Find the controls once; run by Init when the page is created.
    virtual void OnCreateChild() {}
    /// A tap on the backdrop under this page.
    virtual void OnClickModalBackground() {}
    /// Every frame, shown or hidden, with the unscaled frame time.
    virtual void OnTick(float /*deltaTime*/) {}

    /// The creation step: bind the settings and refresh the click-through (runs once).
    void BindPageInterface();

protected:
    void Awake() override;
    void OnComponentInit() override;
    void OnShow() override {}
    void OnBeginAnimationHide() override;
    void OnBeginAnimationShow() override;

private:
    engine::Handle<UIPageInterface> mPageInterface;
    bool mBound = false;
    EPageStage mStageSorting = EPageStage::Scene;
    int32_t mStageSortIndex = 0;
    EPageLayer mLayerSorting = EPageLayer::Background;
    int32_t mLayerSortIndex = 0;
};
