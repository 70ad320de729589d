/*
 * Builds pages from their assets, keeps them in a table by name, hands them to the page
 * controller, and runs the guide mask and the full-screen fade. State is split in two: State()
 * holds what the static methods share, while the page table, the UI root and the guide mask belong
 * to the instance. DoInit has to run before pages are built, or they are not put under the UI
 * root. Show and hide notifications from pages lead to layer lifting, backdrop refreshes and the
 * modal callbacks. Each Update runs the service steps, then the pages, then the fade.
 */
#include "ui/UISystem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/TipsData.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UIFullScreenBlock.h"
#include "ui/PageLayerHelper.h"
#include "ui/UITools.h"
#include "ui/UITweenAlpha.h"

namespace {
// Class-level state: it outlives any one instance and is set up before the first use of the class.
struct ClassState {
    PageController pageController;
    UISystem::PageCallback onModalPageShow;
    UISystem::PageCallback onModalPageHide;
    // Indexed by TickStep, so the enum's order is the running order and its size must match the
    // enum.
    std::array<std::function<void(float)>, 3> tickSteps;
    TipsData tipsData;
    UISystem::AssetSource assetSource;
    // Fade and blink.
    bool fadeEffect = false;
    engine::Handle<UIGuideMask> maskFadeEffect;
    // Held apart from the mask component so that the object can be destroyed even when its
    // template carries no UIGuideMask.
    engine::Handle<engine::GameObject> maskFadeObject;
    float fadeFrom = 0.0f;
    float fadeTo = 0.0f;
    float fadeTime = 0.0f;
    // Starts at minus the delay; the fade stands still until this passes zero.
    float fadeNowTime = 0.0f;
    // How long a blink stays fully covered between its two halves.
    float blinkClosedTime = 0.0f;
    float blinkNextHalfTime = 0.0f;
    bool blinking = false;
    // Modal pages lifted into a higher layer while shown, with the layer to give back when they hide.
    std::vector<std::pair<engine::Handle<UIPageCore>, EPageLayer>> liftedPages;
};

ClassState& State() {
    static ClassState state;
    return state;
}

engine::GameObject* LoadAsset(const std::string& path) {
    // Without an installed source, the path is instantiated directly.
    auto& source = State().assetSource;
    return source ? source(path) : engine::Instantiate(path);
}

// The backdrop fades with the alpha tween on a modal page's root.
std::optional<float> AlphaTweenDuration(UIPageCore* page) {
    // No page, no object or no such tween gives nullopt, and the callers then start no backdrop
    // fade.
    auto* tween = page && page->gameObject() ? page->gameObject()->GetComponent<UITweenAlpha>() : nullptr;
    if (!tween) return std::nullopt;
    return tween->duration;
}
}  // namespace

UISystem& UISystem::instance() { return Singleton<UISystem>::Instance(); }

bool UISystem::isInstanceExist() { return Singleton<UISystem>::IsLoadInstance(); }

UISystem::UISystem()
    : mUIBlockOP(std::make_unique<UIBlockOP>(*this)), mUIFloatTips(std::make_unique<UIFloatTips>(*this)) {
    InstallServiceTickSteps();
}

// Defined here because the unique_ptr members need the complete UIBlockOP and UIFloatTips types,
// which the header only declares.
UISystem::~UISystem() = default;

UIBlockOP& UISystem::pUIBlockOP() { return *instance().mUIBlockOP; }

UIFloatTips& UISystem::pFloatTips() { return *instance().mUIFloatTips; }

TipsData& UISystem::pTipsData() { return State().tipsData; }

void UISystem::InstallServiceTickSteps() {
    // The lambdas look their service up on each tick instead of now, so nothing here calls
    // instance() while the constructor is still running.
    SetTickStep(TickStep::BlockOP, [](float dt) { pUIBlockOP().DoUpdate(dt); });
    SetTickStep(TickStep::FloatTips, [](float dt) { pFloatTips().TickAllTips(dt); });
    SetTickStep(TickStep::RectTips, [](float dt) { pTipsData().Update(dt); });
}

PageController& UISystem::pPageController() { return State().pageController; }

int UISystem::UILayer() { return 5; }

const std::string& UISystem::pWhiteSprite() {
    static const std::string white = "Builtin/White";
    return white;
}

const std::string& UISystem::pBlankSprite() {
    static const std::string blank = "Builtin/Blank";
    return blank;
}

void UISystem::SetTickStep(TickStep step, std::function<void(float)> tick) {
    State().tickSteps[static_cast<size_t>(step)] = std::move(tick);
}

void UISystem::SetAssetSource(AssetSource source) { State().assetSource = std::move(source); }

void UISystem::Update(float deltaTime) {
    for (auto& step : State().tickSteps)
        if (step) step(deltaTime);
    State().pageController.UpdateAll(deltaTime);
    // The fade's state is class-level but its step is an instance method, so without an instance a
    // fade does not advance.
    if (isInstanceExist()) instance().StepFade(deltaTime);
}

// Start-up.

void UISystem::DoInit() {
    engine::GameObject* rootObject = UITools::CreateNewCanvas();
    engine::GameObject* camera = UITools::CreateNewCamera();
    auto* root = dynamic_cast<engine::RectTransform*>(rootObject->transform());
    // The canvas hangs under the camera, so keeping the camera across loads below keeps the canvas
    // with it.
    root->SetParent(camera->transform(), false);
    auto* canvas = rootObject->GetComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera, 10.0f);
    m_UICanvas = engine::Handle<engine::Canvas>(canvas);
    mUICamera = engine::Handle<engine::GameObject>(camera);
    mUIRootRectTransform = engine::Handle<engine::RectTransform>(root);
    engine::GameObject::KeepAcrossLoads(camera);
    if (engine::GameObject* eventSystem = UITools::CreateEventSystem())
        engine::GameObject::KeepAcrossLoads(eventSystem);
    // The UI sound player is installed by the audio side once it exists.
}

// Pages.

UIPageCore* UISystem::FindInTable(const std::string& key) {
    auto it = mNormalUIPageDict.find(key);
    if (it == mNormalUIPageDict.end()) return nullptr;
    UIPageCore* page = it->second.Get();
    // A dead handle or a page already being destroyed counts as missing. Dropping its entry here
    // frees the name, so the callers can build a new page under it.
    if (!page || page->pIsDestroy()) {
        mNormalUIPageDict.erase(it);
        return nullptr;
    }
    return page;
}

UIPageCore* UISystem::CreateAndGetUIPage(const std::string& rootPath, const std::string& className) {
    if (UIPageCore* page = FindInTable(className)) return page;
    // Checked before loading, so an unknown class never instantiates an asset. The class name is
    // both the table key and the end of the path: "Shop/" with "ShopPage" loads "Shop/ShopPage".
    if (!UIPageRegistry::Has(className)) {
        engine::Log::Error("Unknown page class:" + className);
        return nullptr;
    }
    return CreatePage(rootPath + className, className,
                      [className](engine::GameObject* go) { return UIPageRegistry::Create(className, go); }, true);
}

UIPageCore* UISystem::GetUIPage(const std::string& className) { return FindInTable(className); }

UIPageCore* UISystem::CreatePage(const std::string& path, const std::string& name, const Factory& factory,
                                 bool toTable) {
    return BuildPage(LoadAsset(path), name, factory, toTable);
}

UIPageCore* UISystem::BuildPage(engine::GameObject* go, const std::string& name, const Factory& factory,
                                bool toTable) {
    if (!go) return nullptr;
    go->SetName(name);
    UIPageCore* page = factory(go);
    // Without a page component nothing would own the new object, so it is destroyed at once.
    if (!page) {
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    page->BindPageInterface();
    if (auto* root = mUIRootRectTransform.Get()) page->pRectTransform()->SetParent(root, false);
    try {
        // The scope covers just Init: a child missing there arrives as UIChildPathError and ends
        // the build.
        UIChildPathError::CreationScope creating;
        page->Init();
    } catch (const UIChildPathError& e) {
        // Page code treats its controls as present: a page missing one is not handed out half-built.
        engine::Log::Error("Create page " + name + " failed, missing child: " + e.Path());
        // The page is not yet in the table or the controller's list at this point, so destroying
        // it is the whole clean-up. Keep both registrations after Init.
        page->DoDestroy();
        return nullptr;
    }
    // A new page is handed out inactive; showing it is left to the caller.
    page->pSceneObject()->SetActive(false);
    if (toTable) mNormalUIPageDict[name] = engine::Handle<UIPageCore>(page);
    State().pageController.Atom_AddToPageList(page);
    return page;
}

void UISystem::DeleteUIPage(UIPageCore* page) {
    if (!page) return;
    const std::string name = page->pName();
    auto it = mNormalUIPageDict.find(name);
    if (it != mNormalUIPageDict.end()) {
        UIPageCore* entry = it->second.Get();
        if (entry && entry != page) return;
        // Only the page the table holds under its name is hidden first. A page without an entry,
        // such as one from AtomCreateAndGetUISysPage, goes straight to being unlisted and
        // destroyed.
        if (entry == page) {
            // A page in its hide animation finishes its hide, so a modal backdrop never stays behind.
            if (page->pIsAnimationHide()) page->FinishAnimationHide();
            page->Hide();
        }
        // The hide callbacks may have opened a new page of the class: its entry stays.
        it = mNormalUIPageDict.find(name);
        if (it != mNormalUIPageDict.end() && (!it->second.Get() || it->second.Get() == page)) mNormalUIPageDict.erase(it);
    }
    // Unlisted before it is destroyed, so the controller's list does not keep a page that is going
    // away.
    State().pageController.Atom_DelFromPageList(page);
    page->DoDestroy();
}

void UISystem::CloseAllPage() {
    // The names are copied first because DeleteUIPage erases entries, and hide callbacks may add
    // some, while the loop runs. Each name is looked up again in case an earlier deletion already
    // removed its page. Pages outside the table, or added by a callback under a new name, are not
    // closed here.
    std::vector<std::string> keys;
    for (auto& [key, page] : mNormalUIPageDict) keys.push_back(key);
    for (const auto& key : keys)
        if (UIPageCore* page = FindInTable(key)) DeleteUIPage(page);
}

// Page notifications.

void UISystem::OnPageAfterShow(UIPageCore* page) {
    if (!page) return;
    // Scripted runs follow the player's way through the pages by these lines.
    engine::Log::Info("page " + page->gameObject()->Name() + " shown");
    auto& state = State();
    if (page->Settings().pModal()) {
        // The lift comes first, so that the ordering and the backdrop refresh work with the layer
        // the page will have. Modal pages always go to the front; pShowBring is read for other
        // pages only.
        LiftOverTopModalPage(page);
        state.pageController.BringPageToFront(page);
        state.pageController.RefreshFullScreenBlock();
        if (state.onModalPageShow) state.onModalPageShow(page);
        return;
    }
    switch (page->Settings().pShowBring()) {
        case EShowBring::Top: state.pageController.BringPageToFront(page); break;
        case EShowBring::Back: state.pageController.SendPageToBack(page); break;
        case EShowBring::None: break;
    }
}

void UISystem::LiftOverTopModalPage(UIPageCore* page) {
    UIPageInterface* settings = page->pInterface();
    UIPageCore* top = State().pageController.GetTopModalPage();
    // Stage ranks before layer in the page order, so a layer change would not help against a page
    // of another stage.
    if (!settings || !top || top == page || top->Settings().pPageStage() != settings->pPageStage()) return;
    const EPageLayer own = settings->pPageLayer(), over = top->Settings().pPageLayer();
    // Equal layers need no lift, since bringing the page to the front settles the order within a
    // layer. With sort index 1 for this page and 3 for the top one, it takes the top page's layer;
    // with 1 and 1 it keeps its own.
    if (PageLayerHelper::PageLayer2SortIndex(over) <= PageLayerHelper::PageLayer2SortIndex(own)) return;
    // The newest modal page stands in front: a popup opened from a message dialog (a reward over the dialog
    // whose ad earned it) shares the dialog's layer until it hides.
    State().liftedPages.emplace_back(engine::Handle<UIPageCore>(page), own);
    settings->pPageLayer(over);
}

// Also drops entries whose page no longer exists, so pages destroyed without a hide do not pile
// up. The page must not be null: a dead entry yields null too and would match it.
void UISystem::GiveBackLayer(UIPageCore* page) {
    auto& lifted = State().liftedPages;
    for (auto it = lifted.begin(); it != lifted.end();) {
        UIPageCore* held = it->first.Get();
        if (held == page && page->pInterface()) page->pInterface()->pPageLayer(it->second);
        it = !held || held == page ? lifted.erase(it) : it + 1;
    }
}

void UISystem::OnPageAfterHide(UIPageCore* page) {
    if (!page || !page->Settings().pModal()) return;
    // The layer goes back before the backdrop is refreshed, and the callback runs last, when both
    // are settled.
    GiveBackLayer(page);
    auto& state = State();
    state.pageController.RefreshFullScreenBlock();
    if (state.onModalPageHide) state.onModalPageHide(page);
}

void UISystem::OnPageBeginAnimationShow(UIPageCore* page) {
    if (!page || !page->Settings().pModal()) return;
    // Without an alpha tween on the page the backdrop gets no fade of its own.
    if (auto duration = AlphaTweenDuration(page))
        if (auto* block = State().pageController.pFullScreenBlock()) block->FadeIn(*duration);
}

void UISystem::OnPageBeginAnimationHide(UIPageCore* page) {
    if (!page || !page->Settings().pModal()) return;
    if (auto duration = AlphaTweenDuration(page)) State().pageController.FadeOutFullScreenBlock(*duration);
}

void UISystem::SetOnModalPageShowCallback(PageCallback cb) { State().onModalPageShow = std::move(cb); }

void UISystem::SetOnModalPageHideCallback(PageCallback cb) { State().onModalPageHide = std::move(cb); }

// Guide mask.

UIGuideMask* UISystem::CreateUIGuideRectMask(engine::RectTransform* target, float alpha) {
    return CreateUIGuideMask(target, false, alpha);
}

UIGuideMask* UISystem::CreateUIGuideCircleMask(engine::RectTransform* target, float alpha) {
    return CreateUIGuideMask(target, true, alpha);
}

UIGuideMask* UISystem::CreateUIGuideFullMask(float alpha) { return CreateUIGuideMask(nullptr, false, alpha); }

UIGuideMask* UISystem::CreateUIGuideFullMask(engine::RectTransform* pageOnMask, float alpha) {
    // The mask has to exist first: SetOnUIMask does nothing, not even remember the node, when
    // there is none.
    UIGuideMask* mask = CreateUIGuideFullMask(alpha);
    SetOnUIMask(pageOnMask);
    return mask;
}

UIGuideMask* UISystem::CreateUIGuideMask(engine::RectTransform* target, bool circle, float alpha) {
    // The old mask goes before the new one loads, so a failed load leaves no mask at all.
    ClearUIGuideMask();
    engine::GameObject* go = LoadAsset("SystemPage/UIGuideMask");
    if (!go) return nullptr;
    go->SetName("UIGuideMask");
    if (auto* root = mUIRootRectTransform.Get()) go->transform()->SetParent(root, false);
    UIGuideMask* mask = go->GetComponent<UIGuideMask>();
    if (!mask) {
        engine::Log::Error("SystemPage/UIGuideMask has no UIGuideMask");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    m_UIMask = engine::Handle<UIGuideMask>(mask);
    if (target) mask->SetTarget(target);
    if (circle) mask->SetCircleMask(true);
    mask->SetAlpha(alpha);
    return mask;
}

void UISystem::ClearUIGuideMask() {
    if (auto* mask = m_UIMask.Get()) engine::GameObject::Destroy(mask->gameObject());
    // Reset at once, so pUIMask() returns null whether or not the destroyed object lingers.
    m_UIMask.Reset();
}

void UISystem::SetOnUIMask(engine::RectTransform* node) {
    auto* mask = m_UIMask ? m_UIMask->rectTransform() : nullptr;
    if (!mask || !node) return;
    int p = node->GetSiblingIndex();
    int m = mask->GetSiblingIndex();
    // Swaps the two places among their siblings. With the node at 2 and the mask at 5, the node
    // ends at 5 and the mask at 2, so the siblings that lay between them now stand above the mask
    // too. Under different parents the indices cannot be compared, so nothing moves.
    if (p < m && node->Parent() == mask->Parent()) {
        node->SetSiblingIndex(m);
        mask->SetSiblingIndex(p);
    }
    // Remembered even when no swap was needed, because a later sort can put the node back under
    // the mask; OnAfterSortAllPage then corrects it.
    m_PageOnMask = engine::Handle<engine::RectTransform>(node);
}

void UISystem::OnAfterSortAllPage() {
    if (!isInstanceExist()) return;
    UISystem& self = instance();
    auto* mask = self.m_UIMask ? self.m_UIMask->rectTransform() : nullptr;
    auto* node = self.m_PageOnMask.Get();
    if (!mask || !node || mask->Parent() != node->Parent()) return;
    int p = node->GetSiblingIndex();
    // The node is already above the mask, so the mask stays where it is.
    if (p >= mask->GetSiblingIndex()) return;
    // Right under its page; under the page's backdrop too when the page is the dialog the backdrop dims for.
    // Any other neighbour stays under the mask: a guide page over a dialog must leave the dialog dimmed.
    UIFullScreenBlock* block = UISystem::pPageController().pFullScreenBlock();
    engine::RectTransform* blockRt = block ? block->pRectTransform() : nullptr;
    // The p > 0 test covers a node that is the first child and has nothing below it.
    const bool backdropBelow = p > 0 && blockRt && blockRt->Parent() == node->Parent() && blockRt->GetSiblingIndex() == p - 1;
    // Taking a lower index pushes the siblings from there on up by one. With the backdrop at 3,
    // the node at 4 and the mask at 7, the mask goes to 3, the backdrop to 4 and the node to 5.
    // Without the backdrop at 3, the mask goes to 4 and the node to 5.
    mask->SetSiblingIndex(backdropBelow ? p - 1 : p);
}

// Fade and blink.

bool UISystem::pFadeEffect() { return State().fadeEffect; }

void UISystem::CreateFadeEffect(float from, float to, float t, float delay) {
    auto& state = State();
    // A running fade is not replaced; the new request is dropped.
    if (state.fadeEffect) return;
    engine::GameObject* go = LoadAsset("SystemPage/UIGuideMask");
    if (!go) return;
    go->SetName("UIGuideMaskFade");
    if (isInstanceExist())
        if (auto* root = instance().mUIRootRectTransform.Get()) go->transform()->SetParent(root, false);
    UIGuideMask* mask = go->GetComponent<UIGuideMask>();
    state.maskFadeObject = engine::Handle<engine::GameObject>(go);
    state.maskFadeEffect = engine::Handle<UIGuideMask>(mask);
    // Applied right away, so the starting alpha already shows during the delay.
    if (mask) mask->SetAlpha(from);
    state.fadeFrom = from;
    state.fadeTo = to;
    state.fadeTime = t;
    // With a delay of 0.5 and a time of 2, the clock starts at -0.5, the alpha begins to move
    // after 0.5 and the fade ends after 2.5.
    state.fadeNowTime = -delay;
    state.fadeEffect = true;
}

void UISystem::CreateBlinkEffect(float blinkTime, float closedTime) {
    CreateBlinkEffectEx(blinkTime, blinkTime, closedTime);
}

void UISystem::CreateBlinkEffectEx(float beginBlinkTime, float endBlinkTime, float closedTime) {
    auto& state = State();
    // Needed although CreateFadeEffect tests the same flag: without it, a fade already running
    // would pass the check below and be turned into a blink.
    if (state.fadeEffect) return;
    CreateFadeEffect(0.0f, 1.0f, beginBlinkTime, 0.0f);
    // Still false when the mask asset could not be loaded; no blink is set up then.
    if (!state.fadeEffect) return;
    state.blinkClosedTime = closedTime;
    state.blinkNextHalfTime = endBlinkTime;
    state.blinking = true;
}

void UISystem::StepFade(float deltaTime) {
    auto& state = State();
    if (!state.fadeEffect) return;
    state.fadeNowTime += deltaTime;
    if (state.fadeNowTime <= 0.0f) return;
    // A fade time of zero or less jumps straight to the end value and avoids the division.
    float c = state.fadeTime > 0.0f ? std::clamp(state.fadeNowTime / state.fadeTime, 0.0f, 1.0f) : 1.0f;
    // Linear from start to end: from 0 to 1 over 2, at time 0.5, c is 0.25 and so is the alpha.
    if (auto* mask = state.maskFadeEffect.Get()) mask->SetAlpha(state.fadeFrom + c * (state.fadeTo - state.fadeFrom));
    if (state.fadeNowTime < state.fadeTime) return;
    // A plain fade, or the second half of a blink, ends here. The mask is removed whatever its
    // final alpha, and clearing the flag lets the next fade start.
    if (!state.blinking) {
        if (auto* go = state.maskFadeObject.Get()) engine::GameObject::Destroy(go);
        state.maskFadeObject.Reset();
        state.maskFadeEffect.Reset();
        state.fadeEffect = false;
        return;
    }
    // Until the closed time is over the clamp holds the alpha at 1. With a first half of 0.2 and a
    // closed time of 0.1, the switch comes at 0.3; the clock then restarts from zero and the mask
    // fades from 1 to 0. Clearing blinking makes that half end like a plain fade.
    if (state.fadeNowTime >= state.fadeTime + state.blinkClosedTime) {
        state.blinking = false;
        state.fadeFrom = 1.0f;
        state.fadeTo = 0.0f;
        state.fadeTime = state.blinkNextHalfTime;
        state.fadeNowTime = 0.0f;
    }
}
