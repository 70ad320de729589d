/*
 * Ties a page's life cycle to UISystem: Awake binds the settings component, Init leads to
 * OnCreateChild, and Show and Hide tell UISystem after the base class has done its part.
 */
#include "ui/UIPageCore.h"

#include "engine/core/Log.h"
#include "ui/PageLayerHelper.h"
#include "ui/PageStageHelper.h"
#include "ui/UISystem.h"

const UIPageInterface& UIPageCore::Settings() const {
    static const UIPageInterface defaults;
    const UIPageInterface* settings = mPageInterface.Get();
    return settings ? *settings : defaults;
}

void UIPageCore::Awake() { BindPageInterface(); }

void UIPageCore::BindPageInterface() {
    // Awake and the template check both call this; the flag makes the second call harmless.
    if (mBound) return;
    mBound = true;
    auto* settings = gameObject() ? gameObject()->GetComponent<UIPageInterface>() : nullptr;
    mPageInterface = engine::Handle<UIPageInterface>(settings);
    if (!settings) engine::Log::Error("have not UIPageInterface");
    // These indexes come from the page's starting stage and layer, not from its settings; the page
    // comparison replaces them once the settings name others.
    mStageSortIndex = PageStageHelper::PageStage2SortIndex(mStageSorting);
    mLayerSortIndex = PageLayerHelper::PageLayer2SortIndex(mLayerSorting);
    pPenetrate(Settings().pPenetrate() == EPenetrateType::Yes);
}

void UIPageCore::OnComponentInit() { OnCreateChild(); }

void UIPageCore::Show() {
    // A page already visible returns here, so UISystem is not told twice about one opening.
    if (pVisible()) return;
    UIComponent::Show();
    UISystem::OnPageAfterShow(this);
}

void UIPageCore::Hide() {
    if (!pVisible()) return;
    UIComponent::Hide();
    UISystem::OnPageAfterHide(this);
}

void UIPageCore::OnBeginAnimationShow() { UISystem::OnPageBeginAnimationShow(this); }

void UIPageCore::OnBeginAnimationHide() { UISystem::OnPageBeginAnimationHide(this); }
