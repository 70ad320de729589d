#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIChildPathError.h"

class UIShowHideGroup;

/// Base of every UI node of the game: cached object and rect transform, child lookup by path,
/// visibility with show and hide hooks, animated show and hide through named tween groups,
/// pixel and world geometry, and one-time initialisation and destruction.
class UIComponent : public engine::Component {
public:
    /// Callbacks waiting for the end of a show or hide animation.
    class AnimationShowOrHideFinishEvent {
    public:
        using Listener = std::function<void(UIComponent*)>;
        void AddListener(Listener listener) {
            if (listener) mListeners.push_back(std::move(listener));
        }
        void RemoveAllListeners() { mListeners.clear(); }
        /// Call every listener with the component.
        void Invoke(UIComponent* component) {
            auto listeners = mListeners;
            for (auto& listener : listeners) listener(component);
        }

    private:
        std::vector<Listener> mListeners;
    };
    using FinishCallback = AnimationShowOrHideFinishEvent::Listener;

    static constexpr const char* ANIMATION_SHOW_TWEEN_NAME = "AnimationShow";
    static constexpr const char* ANIMATION_HIDE_TWEEN_NAME = "AnimationHide";
    static constexpr const char* ANIMATION_SHOW_OR_HIDE_TWEEN_NAME = "AnimationShowOrHide";

    // Object access.
    engine::GameObject* pSceneObject();
    engine::RectTransform* pRectTransform();
    /// The parent of the rect transform.
    engine::Transform* pParent();
    const std::string& pName();
    void pName(std::string name);
    /// The page order key, rewritten on every re-sort.
    int32_t pSortingOrder() const { return mSortingOrder; }
    void pSortingOrder(int32_t order) { mSortingOrder = order; }
    /// Index among the siblings; -1 (and writes ignored) while the rect transform was never fetched.
    int32_t pSiblingIndex() const;
    void pSiblingIndex(int32_t index);

    // Child lookup by slash path from this node.
    /// This node for an empty path, the child at the path, or none.
    engine::RectTransform* GetChildCtrl(const std::string& childPath);
    /// The T on this node or on the child at the path (UIComponents are initialised first); none when
    /// the node has no T. A path that names no child raises UIChildPathError while a page is being created
    /// and is logged with the page's name (giving none) at any other time.
    template <typename T>
    T* GetChildCtrl(const std::string& childPath);
    template <typename T>
    static T* CheckTypeAndGetComp(engine::Transform* node);
    template <typename T>
    static T* CheckTypeAndGetComp(engine::Transform* rootNode, const std::string& childPath);
    /// An empty object with a rect transform, under parent when given.
    static engine::RectTransform* CreateNewNode(engine::RectTransform* parent);
    /// A new control of the class through its registered CreateNew (UIShellRegistry) under parentNode;
    /// none (with an error) when the class has none or it gives a component of another class.
    static UIComponent* CreateNewShell(const std::type_info& cls, engine::RectTransform* parentNode);
    /// A new initialised child control of class T under this node.
    template <typename T>
    T* CreateChildCtrl();

    // Pixel geometry from the parent's top-left corner, x right, y down.
    engine::Vector2 pPixelPos();
    void pPixelPos(engine::Vector2 pos);
    float pPixelX();
    void pPixelX(float x);
    float pPixelY();
    void pPixelY(float y);
    engine::Vector2 pPixelSize();
    void pPixelSize(engine::Vector2 size);
    float pPixelWidth();
    void pPixelWidth(float width);
    float pPixelHeight();
    void pPixelHeight(float height);
    /// (x, y, width, height).
    engine::Rect pPixelRect();
    void pPixelRect(engine::Rect rect);
    /// Offset from the pivot to the top-left corner; zero for none.
    static engine::Vector2 GetLTPointOffset(engine::RectTransform* rt);

    // World geometry of the named points (fractions of the rect from its lower-left corner).
    engine::Vector2 GetWorldInterPosition(engine::Vector2 innerOffset);
    void SetWorldInterPosition(engine::Vector2 innerOffset, engine::Vector2 worldPos);
    engine::Vector2 pWorldPosition();
    void pWorldPosition(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_LT();
    void pWorldPosition_LT(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_LM();
    void pWorldPosition_LM(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_LB();
    void pWorldPosition_LB(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_CT();
    void pWorldPosition_CT(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_CM();
    void pWorldPosition_CM(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_CB();
    void pWorldPosition_CB(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_RT();
    void pWorldPosition_RT(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_RM();
    void pWorldPosition_RM(engine::Vector2 pos);
    engine::Vector2 pWorldPosition_RB();
    void pWorldPosition_RB(engine::Vector2 pos);

    // Anchor presets: both anchors to the point.
    void PutAnchor_LeftTop();
    void PutAnchor_LeftMiddle();
    void PutAnchor_LeftBottom();
    void PutAnchor_CenterTop();
    void PutAnchor_CenterMiddle();
    void PutAnchor_CenterBottom();
    void PutAnchor_RightTop();
    void PutAnchor_RightMiddle();
    void PutAnchor_RightBottom();

    // Canvas group, added only when a non-default value is written.
    /// The cached or existing group; a new one (alpha 1, interactable, blocking) when asked.
    engine::CanvasGroup* GetCanvasGroup(bool cerateIfNull);
    engine::CanvasGroup* pCanvasGroup() { return GetCanvasGroup(true); }
    float pAlpha();
    void pAlpha(float alpha);
    /// Whether clicks pass through the node.
    bool pPenetrate();
    void pPenetrate(bool penetrate);

    // Visibility and animation.
    /// Whether the node is interactable (true without a canvas group).
    virtual bool pEnable();
    virtual void pEnable(bool enable);
    /// Active and not hiding.
    virtual bool pVisible();
    virtual bool Atom_IsVisible();
    virtual void SetVisible(bool visible);
    virtual void Show();
    virtual void Hide();
    /// Show, then play the show group (the named one, else "AnimationShow", else "AnimationShowOrHide").
    void AnimationShow();
    void AnimationShow(FinishCallback finishEvent);
    void AnimationShow(const std::string& tweenName, FinishCallback finishEvent);
    /// Play the hide group ("AnimationHide", else "AnimationShowOrHide" backward) and hide at its end.
    void AnimationHide();
    void AnimationHide(FinishCallback finishEvent);
    void AnimationHide(const std::string& tweenName, FinishCallback finishEvent);
    /// End a running hide animation now, as if its group had reached its end.
    void FinishAnimationHide();
    bool pIsAnimationHide() const { return mIsAnimationHide; }
    bool pIsAnimationShow() const { return mIsAnimationShow; }
    AnimationShowOrHideFinishEvent& pOnAnimationShowFinish() { return mOnAnimationShowFinish; }
    void pOnAnimationShowFinish(AnimationShowOrHideFinishEvent e) { mOnAnimationShowFinish = std::move(e); }
    AnimationShowOrHideFinishEvent& pOnAnimationHideFinish() { return mOnAnimationHideFinish; }
    void pOnAnimationHideFinish(AnimationShowOrHideFinishEvent e) { mOnAnimationHideFinish = std::move(e); }

    // Life cycle.
    /// Run OnComponentInit once.
    void Init();
    bool pInited() const { return mInited; }
    /// Destroy the object at the end of the frame, once.
    void DoDestroy();
    bool pIsDestroy() const { return mIsDestroy; }
    /// Rename the object "_delete_" and destroy it at the end of the frame.
    void DestroyObject();
    /// Destroy this component alone.
    void DestroySelf();

protected:
    virtual void OnComponentInit() {}
    virtual void OnComponentUpdate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnEndAnimstionShow() {}
    virtual void OnBeginAnimationHide() {}
    virtual void OnBeginAnimationShow() {}
    virtual void OnComponentDestroy() {}

    void Update() override;
    void OnDestroy() override;

    engine::Vector2 ParentSize();
    /// The missing child at the path: raised during page creation, else logged.
    void MissingChild(const std::string& childPath);

    int32_t mSortingOrder = 0;

private:
    UIShowHideGroup* PlayingGroup() const;
    void ForgetGroup(bool rewind);
    void ClearAnimationHide();
    void ClearAnimationShow();
    void StartGroup(UIShowHideGroup* group, bool forward, bool show);
    void Callback_AnimationShow();
    void Callback_AnimationHide();

    engine::GameObject* mSceneObject = nullptr;
    engine::RectTransform* mRectTransform = nullptr;
    engine::Handle<engine::CanvasGroup> mCanvasGroup;
    AnimationShowOrHideFinishEvent mOnAnimationShowFinish;
    AnimationShowOrHideFinishEvent mOnAnimationHideFinish;
    bool mIsAnimationHide = false;
    bool mIsAnimationShow = false;
    engine::Handle<engine::Component> mPlayingShowOrHideTween;
    bool mShowOrHideTweenForward = true;
    bool mInited = false;
    bool mIsDestroy = false;
};

template <typename T>
T* UIComponent::GetChildCtrl(const std::string& childPath) {
    engine::Transform* node = pRectTransform();
    if (!childPath.empty()) {
        node = node ? node->Find(childPath) : nullptr;
        if (!node) {
            MissingChild(childPath);
            return nullptr;
        }
    }
    if (!node) return nullptr;
    T* comp = node->gameObject()->GetComponent<T>();
    if constexpr (std::is_base_of_v<UIComponent, T>) {
        if (comp) comp->Init();
    }
    return comp;
}

template <typename T>
T* UIComponent::CreateChildCtrl() {
    UIComponent* shell = CreateNewShell(typeid(T), pRectTransform());
    if (shell) shell->Init();
    return dynamic_cast<T*>(shell);
}

template <typename T>
T* UIComponent::CheckTypeAndGetComp(engine::Transform* node) {
    return node ? node->gameObject()->GetComponent<T>() : nullptr;
}

template <typename T>
T* UIComponent::CheckTypeAndGetComp(engine::Transform* rootNode, const std::string& childPath) {
    if (!rootNode) return nullptr;
    auto* child = dynamic_cast<engine::RectTransform*>(rootNode->Find(childPath));
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}
