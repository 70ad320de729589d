#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Singleton.h"
#include "ui/PageController.h"
#include "ui/UIGuideMask.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"

/// The one UI manager: builds the persistent UI root, creates pages from their assets by class name,
/// keeps at most one live page per class, hands every page to the page controller, keeps the guide
/// mask above its page and runs the full-screen fade; its Update is the only per-frame UI driver.
class UIBlockOP;
class UIFloatTips;
class TipsData;

class UISystem {
public:
    using PageCallback = std::function<void(UIPageCore*)>;
    /// Builds the object of a page asset (by resource path); none when it is missing.
    using AssetSource = std::function<engine::GameObject*(const std::string& path)>;
    /// The services ticked before the pages, in this order.
    enum class TickStep { BlockOP, FloatTips, RectTips };

    static constexpr const char* DEFAULT_UI_LAYER_NAME = "UI";

    static UISystem& instance();
    static bool isInstanceExist();
    /// Creates the blocking operations and the float tips and puts their steps in the tick.
    UISystem();
    ~UISystem();
    /// The blocking operations, the float tips and the rect-tips state.
    static UIBlockOP& pUIBlockOP();
    static UIFloatTips& pFloatTips();
    static TipsData& pTipsData();
    /// Put the services' own steps back in the tick (the constructor does so).
    static void InstallServiceTickSteps();
    static PageController& pPageController();
    /// The layer number of "UI".
    static int UILayer();
    /// The plain white and blank sprite names.
    static const std::string& pWhiteSprite();
    static const std::string& pBlankSprite();

    /// The per-frame UI tick, with the unscaled frame time.
    static void Update(float deltaTime);
    /// Install the step of a service ticked before the pages (the blocking operations, the tips).
    static void SetTickStep(TickStep step, std::function<void(float)> tick);
    /// Where page assets come from; the default instantiates the template at the path.
    static void SetAssetSource(AssetSource source);

    static void OnPageAfterShow(UIPageCore* page);
    static void OnPageAfterHide(UIPageCore* page);
    /// A modal page shown over a visible modal page of a higher layer of its stage takes that layer while shown.
    static void LiftOverTopModalPage(UIPageCore* page);
    /// Give a lifted page its own layer back.
    static void GiveBackLayer(UIPageCore* page);
    static void OnPageBeginAnimationShow(UIPageCore* page);
    static void OnPageBeginAnimationHide(UIPageCore* page);
    static void SetOnModalPageShowCallback(PageCallback cb);
    static void SetOnModalPageHideCallback(PageCallback cb);
    /// Keeps the guide mask under its page after a re-sort.
    static void OnAfterSortAllPage();

    // Fade and blink (one at a time).
    static void CreateFadeEffect(float from, float to, float t, float delay);
    static void CreateBlinkEffect(float blinkTime, float closedTime);
    static void CreateBlinkEffectEx(float beginBlinkTime, float endBlinkTime, float closedTime);
    static bool pFadeEffect();

    /// Build the UI root ("UICamera" with the canvas "UIRoot") and the event system, kept across loads.
    void DoInit();
    engine::GameObject* pUICamera() const { return mUICamera.Get(); }
    engine::RectTransform* pUIRootRectTransform() const { return mUIRootRectTransform.Get(); }
    engine::Canvas* pUICanvas() const { return m_UICanvas.Get(); }

    /// The page of class T, created from rootPath + class name when missing.
    template <typename T>
    T* CreateAndGetUIPage(const std::string& rootPath);
    /// The page of class T, instantiated from the given template object when missing.
    template <typename T>
    T* CreateAndGetUIPage(engine::GameObject* objPage);
    /// The page registered under className, created from rootPath + className when missing.
    UIPageCore* CreateAndGetUIPage(const std::string& rootPath, const std::string& className);
    /// The live page of class T, never created here.
    template <typename T>
    T* GetUIPage(const std::string& rootPath = "");
    UIPageCore* GetUIPage(const std::string& className);
    /// A new system page from "SystemPage/" + pageName on every call, listed but not in the table.
    template <typename T>
    T* AtomCreateAndGetUISysPage(const std::string& pageName);
    /// A system page kept in the table under pageName.
    template <typename T>
    T* CreateAndGetUISysPage(const std::string& pageName);
    /// Hide (when in the table), unlist and destroy a page.
    void DeleteUIPage(UIPageCore* page);
    void CloseAllPage();

    // Guide mask (one at a time, parented last under the UI root so it covers every page).
    UIGuideMask* pUIMask() const { return m_UIMask.Get(); }
    /// A new mask with a rectangular hole over the target; none when the template is missing.
    UIGuideMask* CreateUIGuideRectMask(engine::RectTransform* target, float alpha);
    /// A new mask with a circular hole over the target.
    UIGuideMask* CreateUIGuideCircleMask(engine::RectTransform* target, float alpha);
    /// A new mask without a hole.
    UIGuideMask* CreateUIGuideFullMask(float alpha);
    /// A new mask without a hole, with pageOnMask kept above it.
    UIGuideMask* CreateUIGuideFullMask(engine::RectTransform* pageOnMask, float alpha);
    void ClearUIGuideMask();
    /// Raise the node above the guide mask and remember it.
    void SetOnUIMask(engine::RectTransform* page);
    engine::RectTransform* pPageOnMask() const { return m_PageOnMask.Get(); }

private:
    using Factory = UIPageRegistry::Factory;
    UIPageCore* FindInTable(const std::string& key);
    UIPageCore* BuildPage(engine::GameObject* go, const std::string& name, const Factory& factory, bool toTable);
    UIPageCore* CreatePage(const std::string& path, const std::string& name, const Factory& factory, bool toTable);
    void StepFade(float deltaTime);
    UIGuideMask* CreateUIGuideMask(engine::RectTransform* target, bool circle, float alpha);
    template <typename T>
    static Factory FactoryOf() {
        return [](engine::GameObject* go) -> UIPageCore* { return go->AddComponent<T>(); };
    }

    std::unique_ptr<UIBlockOP> mUIBlockOP;
    std::unique_ptr<UIFloatTips> mUIFloatTips;
    engine::Handle<engine::RectTransform> mUIRootRectTransform;
    engine::Handle<engine::Canvas> m_UICanvas;
    engine::Handle<engine::GameObject> mUICamera;
    std::map<std::string, engine::Handle<UIPageCore>> mNormalUIPageDict;
    engine::Handle<UIGuideMask> m_UIMask;
    engine::Handle<engine::RectTransform> m_PageOnMask;
};

template <typename T>
T* UISystem::CreateAndGetUIPage(const std::string& rootPath) {
    std::string key = UIPageRegistry::NameOf<T>();
    if (UIPageCore* page = FindInTable(key)) return dynamic_cast<T*>(page);
    return dynamic_cast<T*>(CreatePage(rootPath + key, key, FactoryOf<T>(), true));
}

template <typename T>
T* UISystem::CreateAndGetUIPage(engine::GameObject* objPage) {
    std::string key = UIPageRegistry::NameOf<T>();
    if (UIPageCore* page = FindInTable(key)) return dynamic_cast<T*>(page);
    if (!objPage) return nullptr;
    return dynamic_cast<T*>(BuildPage(engine::Instantiate(objPage), key, FactoryOf<T>(), true));
}

template <typename T>
T* UISystem::GetUIPage(const std::string&) {
    return dynamic_cast<T*>(FindInTable(UIPageRegistry::NameOf<T>()));
}

template <typename T>
T* UISystem::AtomCreateAndGetUISysPage(const std::string& pageName) {
    return dynamic_cast<T*>(CreatePage("SystemPage/" + pageName, pageName, FactoryOf<T>(), false));
}

template <typename T>
T* UISystem::CreateAndGetUISysPage(const std::string& pageName) {
    if (UIPageCore* page = FindInTable(pageName)) return dynamic_cast<T*>(page);
    T* page = AtomCreateAndGetUISysPage<T>(pageName);
    if (page) mNormalUIPageDict[pageName] = engine::Handle<UIPageCore>(page);
    return page;
}
