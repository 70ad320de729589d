/*
 * Gives UI nodes cached object access, child lookup, geometry, canvas group settings and plain or
 * animated show and hide. Geometry and visibility code goes through pRectTransform and
 * pSceneObject, which fetch on first use. Show and Hide switch the object and call the hooks;
 * AnimationShow and AnimationHide find a tween group, keep it in mPlayingShowOrHideTween and wait
 * for its finish listener to enter a callback. mIsAnimationHide ties both paths together: a hiding
 * node already counts as invisible, so the flag must be cleared before Hide can act on it.
 */
#include "ui/UIComponent.h"

#include "engine/core/Log.h"
#include "ui/RTInterPos.h"
#include "ui/Tools.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"
#include "ui/UIShellRegistry.h"
#include "ui/UIShowHideGroup.h"

using engine::Vector2;

engine::GameObject* UIComponent::pSceneObject() {
    if (!mSceneObject) mSceneObject = gameObject();
    return mSceneObject;
}

// A transform that is no RectTransform gives null, and as null isn't kept, the cast is tried again
// on the next call.
engine::RectTransform* UIComponent::pRectTransform() {
    if (!mRectTransform && gameObject()) mRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return mRectTransform;
}

engine::Transform* UIComponent::pParent() {
    auto* rt = pRectTransform();
    return rt ? rt->Parent() : nullptr;
}

const std::string& UIComponent::pName() { return pSceneObject()->Name(); }

void UIComponent::pName(std::string name) { pSceneObject()->SetName(std::move(name)); }

// Reads the bare member because a const method can't call pRectTransform; fetch the rect transform
// first when a real index is needed.
int32_t UIComponent::pSiblingIndex() const { return mRectTransform ? mRectTransform->GetSiblingIndex() : -1; }

void UIComponent::pSiblingIndex(int32_t index) {
    if (mRectTransform) mRectTransform->SetSiblingIndex(index);
}

// Unlike the typed GetChildCtrl, a missing child gives null here with no log and no exception.
engine::RectTransform* UIComponent::GetChildCtrl(const std::string& childPath) {
    auto* rt = pRectTransform();
    if (childPath.empty() || !rt) return rt;
    return dynamic_cast<engine::RectTransform*>(rt->Find(childPath));
}

void UIComponent::MissingChild(const std::string& childPath) {
    if (UIChildPathError::InCreation()) throw UIChildPathError(childPath);
    auto* page = Tools::FindInParents<UIPageCore>(gameObject());
    std::string where = page ? page->pName() : pName();
    // The node's own name is added only when it isn't the page itself: node Row in page Bag gives
    // "Bag: no child at Icon (under Row)", the page alone "Bag: no child at Icon".
    if (page && page != this) where += ": no child at " + childPath + " (under " + pName() + ")";
    else where += ": no child at " + childPath;
    engine::Log::Error(where);
}

engine::RectTransform* UIComponent::CreateNewNode(engine::RectTransform* parent) {
    auto* rt = engine::RectTransform::Create("GameObject");
    if (parent) rt->SetParent(parent, false);
    return rt;
}

// Doesn't run Init on the new control; CreateChildCtrl does that once this returns.
UIComponent* UIComponent::CreateNewShell(const std::type_info& cls, engine::RectTransform* parentNode) {
    const UIShellRegistry::Shell* shell = UIShellRegistry::Find(cls);
    if (!shell) {
        engine::Log::Error("CreateNewShell: Is type not a Shell Type or has not a \"Create\" static function.");
        return nullptr;
    }
    engine::Component* result = shell->createNew(parentNode);
    if (!result) return nullptr;
    // The cast at the end accepts any UIComponent, so this test is what catches a creator that
    // gives a different control than cls.
    if (!shell->isA(result)) {
        engine::Log::Error("CreateNewShell: \"Create\" function return value type error. want:" +
                           UIPageRegistry::SimpleName(cls) + " cur:" + UIPageRegistry::SimpleName(typeid(*result)));
        return nullptr;
    }
    return dynamic_cast<UIComponent*>(result);
}

// Pixel geometry.

Vector2 UIComponent::ParentSize() { return Tools::GetParentSize(pRectTransform()); }

Vector2 UIComponent::pPixelPos() { return Tools::GetRectTransformPixelPos(pRectTransform()); }

// The two calls are independent: one rewrites only the x parts of the offsets, the other only the
// y parts.
void UIComponent::pPixelPos(Vector2 pos) {
    pPixelX(pos.x);
    pPixelY(pos.y);
}

float UIComponent::pPixelX() { return pPixelPos().x; }

// Puts the left edge at v and shifts the right one equally, which keeps the width. With a parent
// 1000 wide, anchorMin.x 0.5, offsets -100 and 100 and v 300, b is 500 and the offsets become -200
// and 0, still 200 apart.
void UIComponent::pPixelX(float v) {
    auto* rt = pRectTransform();
    float b = ParentSize().x * rt->AnchorMin().x;
    Vector2 oMin = rt->OffsetMin();
    Vector2 oMax = rt->OffsetMax();
    float newMinX = v - b;
    // Needs the old oMin.x, so that is replaced only afterwards.
    oMax.x = v - b - oMin.x + oMax.x;
    oMin.x = newMinX;
    rt->SetOffsetMin(oMin);
    rt->SetOffsetMax(oMax);
}

float UIComponent::pPixelY() { return pPixelPos().y; }

// Pixel y runs down while offsets run up, so v is taken from a, the distance from the parent's top
// to the upper anchor. With a parent 600 high, anchorMax.y 0.5, offsets -50 and 50 and v 100, a is
// 300 and the offsets become 100 and 200.
void UIComponent::pPixelY(float v) {
    auto* rt = pRectTransform();
    float a = ParentSize().y * (1.0f - rt->AnchorMax().y);
    Vector2 oMin = rt->OffsetMin();
    Vector2 oMax = rt->OffsetMax();
    // Uses the old oMax.y, so it must come before the line that overwrites it.
    oMin.y = oMin.y + (a - v - oMax.y);
    oMax.y = a - v;
    rt->SetOffsetMin(oMin);
    rt->SetOffsetMax(oMax);
}

Vector2 UIComponent::pPixelSize() { return Tools::GetRectTransformPixelSize(pRectTransform()); }

void UIComponent::pPixelSize(Vector2 size) {
    pPixelWidth(size.x);
    pPixelHeight(size.y);
}

float UIComponent::pPixelWidth() { return pPixelSize().x; }

void UIComponent::pPixelWidth(float width) { Tools::SetRectTransformPixelWidth(pRectTransform(), width); }

float UIComponent::pPixelHeight() { return pPixelSize().y; }

void UIComponent::pPixelHeight(float height) { Tools::SetRectTransformPixelHeight(pRectTransform(), height); }

engine::Rect UIComponent::pPixelRect() { return engine::Rect(pPixelPos(), pPixelSize()); }

// Sets position and size together without reading the old offsets. With a parent of 1000 by 600,
// both anchors at (0.5, 0.5) and r (300, 100, 200, 50), oMin is (-200, 150) and oMax (0, 200).
void UIComponent::pPixelRect(engine::Rect r) {
    auto* rt = pRectTransform();
    Vector2 p = ParentSize();
    Vector2 aMin = rt->AnchorMin();
    Vector2 aMax = rt->AnchorMax();
    // The two products in y add up to p.y * (1 - aMin.y), the distance from the parent's top down
    // to the lower anchor.
    Vector2 oMin{r.x - p.x * aMin.x, p.y * (aMax.y - aMin.y) + p.y * (1.0f - aMax.y) - r.y - r.height};
    Vector2 oMax{p.x * (aMin.x - aMax.x) + r.x - p.x * aMin.x + r.width, p.y * (1.0f - aMax.y) - r.y};
    rt->SetOffsetMin(oMin);
    rt->SetOffsetMax(oMax);
}

// Here y points up, unlike pixel positions: a 200 by 100 rect with pivot (0.5, 0.5) gives (-100,
// 50).
Vector2 UIComponent::GetLTPointOffset(engine::RectTransform* rt) {
    if (!rt) return {};
    Vector2 size = rt->GetRect().Size();
    Vector2 pivot = rt->Pivot();
    return {-size.x * pivot.x, size.y * (1.0f - pivot.y)};
}

// World geometry.

Vector2 UIComponent::GetWorldInterPosition(Vector2 inner) { return Tools::GetWorldInterPosition(pRectTransform(), inner); }
void UIComponent::SetWorldInterPosition(Vector2 inner, Vector2 pos) { Tools::SetWorldInterPosition(pRectTransform(), inner, pos); }
Vector2 UIComponent::pWorldPosition() { return Tools::GetWorldPosition(pRectTransform()); }
void UIComponent::pWorldPosition(Vector2 pos) { Tools::SetWorldPosition(pRectTransform(), pos); }
Vector2 UIComponent::pWorldPosition_LT() { return GetWorldInterPosition(RTInterPos::LeftTop); }
void UIComponent::pWorldPosition_LT(Vector2 p) { SetWorldInterPosition(RTInterPos::LeftTop, p); }
Vector2 UIComponent::pWorldPosition_LM() { return GetWorldInterPosition(RTInterPos::LeftMiddle); }
void UIComponent::pWorldPosition_LM(Vector2 p) { SetWorldInterPosition(RTInterPos::LeftMiddle, p); }
Vector2 UIComponent::pWorldPosition_LB() { return GetWorldInterPosition(RTInterPos::LeftBottom); }
void UIComponent::pWorldPosition_LB(Vector2 p) { SetWorldInterPosition(RTInterPos::LeftBottom, p); }
Vector2 UIComponent::pWorldPosition_CT() { return GetWorldInterPosition(RTInterPos::CenterTop); }
void UIComponent::pWorldPosition_CT(Vector2 p) { SetWorldInterPosition(RTInterPos::CenterTop, p); }
Vector2 UIComponent::pWorldPosition_CM() { return GetWorldInterPosition(RTInterPos::CenterMiddle); }
void UIComponent::pWorldPosition_CM(Vector2 p) { SetWorldInterPosition(RTInterPos::CenterMiddle, p); }
Vector2 UIComponent::pWorldPosition_CB() { return GetWorldInterPosition(RTInterPos::CenterBottom); }
void UIComponent::pWorldPosition_CB(Vector2 p) { SetWorldInterPosition(RTInterPos::CenterBottom, p); }
Vector2 UIComponent::pWorldPosition_RT() { return GetWorldInterPosition(RTInterPos::RightTop); }
void UIComponent::pWorldPosition_RT(Vector2 p) { SetWorldInterPosition(RTInterPos::RightTop, p); }
Vector2 UIComponent::pWorldPosition_RM() { return GetWorldInterPosition(RTInterPos::RightMiddle); }
void UIComponent::pWorldPosition_RM(Vector2 p) { SetWorldInterPosition(RTInterPos::RightMiddle, p); }
Vector2 UIComponent::pWorldPosition_RB() { return GetWorldInterPosition(RTInterPos::RightBottom); }
void UIComponent::pWorldPosition_RB(Vector2 p) { SetWorldInterPosition(RTInterPos::RightBottom, p); }

// Anchors: the maximum first, then the minimum.

namespace {
// With both anchors on one point the rect no longer stretches with its parent; its size comes from
// the offsets alone.
void PutAnchor(engine::RectTransform* rt, Vector2 point) {
    if (!rt) return;
    rt->SetAnchorMax(point);
    rt->SetAnchorMin(point);
}
}  // namespace

void UIComponent::PutAnchor_LeftTop() { PutAnchor(pRectTransform(), RTInterPos::LeftTop); }
void UIComponent::PutAnchor_LeftMiddle() { PutAnchor(pRectTransform(), RTInterPos::LeftMiddle); }
void UIComponent::PutAnchor_LeftBottom() { PutAnchor(pRectTransform(), RTInterPos::LeftBottom); }
void UIComponent::PutAnchor_CenterTop() { PutAnchor(pRectTransform(), RTInterPos::CenterTop); }
void UIComponent::PutAnchor_CenterMiddle() { PutAnchor(pRectTransform(), RTInterPos::CenterMiddle); }
void UIComponent::PutAnchor_CenterBottom() { PutAnchor(pRectTransform(), RTInterPos::CenterBottom); }
void UIComponent::PutAnchor_RightTop() { PutAnchor(pRectTransform(), RTInterPos::RightTop); }
void UIComponent::PutAnchor_RightMiddle() { PutAnchor(pRectTransform(), RTInterPos::RightMiddle); }
void UIComponent::PutAnchor_RightBottom() { PutAnchor(pRectTransform(), RTInterPos::RightBottom); }

// Visibility.

engine::CanvasGroup* UIComponent::GetCanvasGroup(bool cerateIfNull) {
    // When the handle gives nothing the object is searched again, so a group that other code added
    // later is still found.
    if (auto* cached = mCanvasGroup.Get()) return cached;
    auto* go = pSceneObject();
    if (!go) return nullptr;
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (!group && cerateIfNull) {
        // These values match what pAlpha, pEnable and pPenetrate report without a group, so adding
        // one changes none of them.
        group = go->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        group->SetIgnoreParentGroups(false);
    }
    mCanvasGroup = engine::Handle<engine::CanvasGroup>(group);
    return group;
}

float UIComponent::pAlpha() {
    auto* group = GetCanvasGroup(false);
    return group ? group->Alpha() : 1.0f;
}

void UIComponent::pAlpha(float alpha) {
    // Without a group alpha already reads 1, so nothing needs writing; with one, the write must go
    // through to bring 0.5 back to 1.
    if (alpha == 1.0f && !GetCanvasGroup(false)) return;
    GetCanvasGroup(true)->SetAlpha(alpha);
}

bool UIComponent::pEnable() {
    auto* group = GetCanvasGroup(false);
    return group ? group->Interactable() : true;
}

void UIComponent::pEnable(bool enable) {
    if (enable && !GetCanvasGroup(false)) return;
    GetCanvasGroup(true)->SetInteractable(enable);
}

bool UIComponent::pPenetrate() {
    auto* group = GetCanvasGroup(false);
    return group ? !group->BlocksRaycasts() : false;
}

// Stored inverted: penetrate true means raycasts aren't blocked.
void UIComponent::pPenetrate(bool penetrate) {
    if (!penetrate && !GetCanvasGroup(false)) return;
    GetCanvasGroup(true)->SetBlocksRaycasts(!penetrate);
}

bool UIComponent::pVisible() { return Atom_IsVisible(); }

// A node playing its hide animation is still active but already counts as hidden; Show and Hide
// both rely on this.
bool UIComponent::Atom_IsVisible() {
    auto* go = pSceneObject();
    return go && go->ActiveSelf() && !mIsAnimationHide;
}

void UIComponent::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

// Also breaks off a running hide, since pVisible is false then: the group is rewound and the
// waiting hide callbacks are dropped uncalled.
void UIComponent::Show() {
    if (pVisible()) return;
    if (mIsAnimationHide) ClearAnimationHide();
    pSceneObject()->SetActive(true);
    OnShow();
}

// Returns during a hide animation, which plays on; FinishAnimationHide ends it early.
void UIComponent::Hide() {
    if (!pVisible()) return;
    if (mPlayingShowOrHideTween.Get()) ClearAnimationShow();
    pSceneObject()->SetActive(false);
    OnHide();
}

UIShowHideGroup* UIComponent::PlayingGroup() const {
    return dynamic_cast<UIShowHideGroup*>(mPlayingShowOrHideTween.Get());
}

void UIComponent::ForgetGroup(bool rewind) {
    if (auto* group = PlayingGroup()) {
        if (rewind) group->Stop();
        // Listeners go before the reset, so rewinding can't reach the finish callback. The reset
        // takes the direction that was played.
        group->RemoveRuntimeFinishListeners();
        if (rewind) group->ResetToBeginning(mShowOrHideTweenForward);
    }
    mPlayingShowOrHideTween.Reset();
}

void UIComponent::ClearAnimationHide() {
    if (!mIsAnimationHide) return;
    ForgetGroup(true);
    mOnAnimationHideFinish.RemoveAllListeners();
    mIsAnimationHide = false;
}

void UIComponent::ClearAnimationShow() {
    // While hiding, the stored group belongs to the hide and must be left alone.
    if (mIsAnimationHide) return;
    ForgetGroup(true);
    mOnAnimationShowFinish.RemoveAllListeners();
    mIsAnimationShow = false;
}

void UIComponent::StartGroup(UIShowHideGroup* group, bool forward, bool show) {
    mPlayingShowOrHideTween = engine::Handle<engine::Component>(group->AsComponent());
    mShowOrHideTweenForward = forward;
    group->SetResetOnPlay(false);
    group->SetResetIfDisabled(true);
    // A handle instead of a bare this: if the component is gone when the group finishes, the
    // listener does nothing.
    engine::Handle<engine::Component> self(this);
    group->AddRuntimeFinishListener([self, show] {
        auto* me = dynamic_cast<UIComponent*>(self.Get());
        if (!me) return;
        if (show)
            me->Callback_AnimationShow();
        else
            me->Callback_AnimationHide();
    });
    group->Play(forward);
}

// The empty name asks for the default group, and AddListener ignores the null callback.
void UIComponent::AnimationShow() { AnimationShow(std::string(), nullptr); }

void UIComponent::AnimationShow(FinishCallback finishEvent) { AnimationShow(std::string(), std::move(finishEvent)); }

void UIComponent::AnimationShow(const std::string& tweenName, FinishCallback finishEvent) {
    // Comes first because it cancels a running hide and activates the object before the group
    // plays.
    Show();
    auto* node = pRectTransform();
    // A given name replaces the default one; if it isn't found, the search goes straight to the
    // shared group.
    UIShowHideGroup* group = UIShowHideGroup::Find(node, tweenName.empty() ? ANIMATION_SHOW_TWEEN_NAME : tweenName);
    if (!group) group = UIShowHideGroup::Find(node, ANIMATION_SHOW_OR_HIDE_TWEEN_NAME);
    // The node is simply shown in this case and finishEvent is never called.
    if (!group) return;
    mOnAnimationShowFinish.AddListener(std::move(finishEvent));
    mIsAnimationHide = false;
    mIsAnimationShow = true;
    StartGroup(group, true, true);
    OnBeginAnimationShow();
}

void UIComponent::Callback_AnimationShow() {
    // Cleared first, so the listeners and the end hook already see the animation as over.
    mIsAnimationShow = false;
    if (auto* group = PlayingGroup()) group->RemoveRuntimeFinishListeners();
    mOnAnimationShowFinish.Invoke(this);
    mOnAnimationShowFinish.RemoveAllListeners();
    OnEndAnimstionShow();
    mPlayingShowOrHideTween.Reset();
}

void UIComponent::AnimationHide() { AnimationHide(std::string(), nullptr); }

void UIComponent::AnimationHide(FinishCallback finishEvent) { AnimationHide(std::string(), std::move(finishEvent)); }

void UIComponent::AnimationHide(const std::string& tweenName, FinishCallback finishEvent) {
    auto* node = pRectTransform();
    bool forward = true;
    UIShowHideGroup* group = UIShowHideGroup::Find(node, tweenName.empty() ? ANIMATION_HIDE_TWEEN_NAME : tweenName);
    if (!group) {
        group = UIShowHideGroup::Find(node, ANIMATION_SHOW_OR_HIDE_TWEEN_NAME);
        // The shared group is played forward to show, so hiding plays it backward.
        forward = false;
    }
    // Without a group the node hides at once and finishEvent is dropped; callers that depend on it
    // can test pIsAnimationHide afterwards.
    if (!group) {
        Hide();
        return;
    }
    // Must run before the flag is set below, or it would return without cancelling the show.
    // During a running hide it does nothing, and earlier hide callbacks keep waiting beside the
    // new one.
    ClearAnimationShow();
    mOnAnimationHideFinish.AddListener(std::move(finishEvent));
    // Set before the group plays, because the finish callback clears it; set later, it would stay
    // true if the group ended at once.
    mIsAnimationHide = true;
    StartGroup(group, forward, false);
    OnBeginAnimationHide();
}

void UIComponent::Callback_AnimationHide() {
    if (auto* group = PlayingGroup()) group->RemoveRuntimeFinishListeners();
    // Must be cleared before Hide, which would otherwise find the node invisible and return. As
    // the group is still stored, Hide also rewinds it through ClearAnimationShow. The finish
    // listeners run last and find the object inactive.
    mIsAnimationHide = false;
    Hide();
    mOnAnimationHideFinish.Invoke(this);
    mOnAnimationHideFinish.RemoveAllListeners();
    mPlayingShowOrHideTween.Reset();
}

// Calls the callback directly after stopping the group, so the finish listeners run before this
// returns.
void UIComponent::FinishAnimationHide() {
    if (!mIsAnimationHide) return;
    if (auto* group = PlayingGroup()) group->Stop();
    Callback_AnimationHide();
}

// Life cycle.

void UIComponent::Init() {
    if (mInited) return;
    OnComponentInit();
    // Set last: if OnComponentInit throws, as a missing child does during page creation, the next
    // Init starts over. OnComponentInit must not call Init on its own node, which would recurse.
    mInited = true;
}

// The object lives on until the end of the frame, so other code tests pIsDestroy in the meantime.
void UIComponent::DoDestroy() {
    if (mIsDestroy) return;
    engine::GameObject::Destroy(pSceneObject());
    mIsDestroy = true;
}

void UIComponent::DestroyObject() {
    // Keeps lookups by the old name from matching during the rest of the frame.
    pSceneObject()->SetName("_delete_");
    engine::GameObject::Destroy(pSceneObject());
    mIsDestroy = true;
}

// Leaves mIsDestroy false, as the object itself stays.
void UIComponent::DestroySelf() { engine::GameObject::Destroy(this); }

// A subclass that overrides Update loses OnComponentUpdate unless it calls this.
void UIComponent::Update() { OnComponentUpdate(); }

void UIComponent::OnDestroy() { OnComponentDestroy(); }
