#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Toggle.h"
#include "foundation/EnumReflection.h"
#include "ui/FinishEvent.h"
#include "ui/Tween.h"
#include "ui/UIShowHideGroup.h"
#include "ui/UITweenerBase.h"

namespace engine {
template <typename T>
struct ComponentDescription;
}

/// Plays a group of tweens of a target object on a UI event or from code, forward or backward, and
/// raises its finish event once every tween it started has finished.
class PlayTween : public engine::Component,
                  public UIShowHideGroup,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::ISelectHandler,
                  public engine::IDeselectHandler {
public:
    KIVO_CLASS_ENUM(Trigger, int32_t, OnPointerClick, OnPointerEnterOrExit, OnPointerEnter, OnPointerExit,
                    OnPointerUpOrDown, OnPointerDown, OnPointerUp, OnToggle, OnToggleTrue, OnToggleFalse, OnSelect,
                    OnDeselect, NoEvent)
    KIVO_CLASS_ENUM(EnableCondition, int32_t, DoNothing = 0, EnableThenPlay = 1)
    KIVO_CLASS_ENUM(DisableCondition, int32_t, DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1)
    using PlayTweenFinishEvent = FinishEvent<PlayTween>;

    /// Play the group; the direction is inverted when the play direction is Reverse.
    void Play(bool forward) override;
    /// Whether tweens started by the last Play are still awaited.
    bool IsPlaying() const { return mActive > 0; }
    /// Stop the running tweens of the group; no finish event follows.
    void Stop() override;
    /// Rewind every gathered tween to the start of a play in the direction.
    void ResetToBeginning(bool forward) override;
    /// Gather the group from the target and its descendants.
    void InitTween();
    /// Raise the finish event.
    void InvokeFinish() { mOnFinish.Invoke(this); }
    /// The listener attached to every tween Play starts.
    void OnFinished(UITweenerBase* tween);
    /// The listener of the toggle on the same object.
    void OnToggle(bool value);

    /// The first group on the node with the id, or with the name (exact comparison).
    static PlayTween* GetPlayTween(engine::GameObject* node, int32_t tweenID);
    static PlayTween* GetPlayTween(engine::GameObject* node, const std::string& tweenName);

    // Settings (from the templates).
    engine::GameObject* pTweenTarget() const { return mTweenTarget.Get(); }
    const std::string& pTweenName() const { return mTweenName; }
    int32_t pTweenGroup() const { return mTweenGroup; }
    Trigger pTrigger() const { return mTrigger; }
    Tween::Direction pPlayDirection() const { return mPlayDirection; }
    bool pResetOnPlay() const { return mResetOnPlay; }
    void pResetOnPlay(bool reset) { mResetOnPlay = reset; }
    bool pResetIfDisabled() const { return mResetIfDisabled; }
    void pResetIfDisabled(bool reset) { mResetIfDisabled = reset; }
    EnableCondition pIfDisabledOnPlay() const { return mIfDisabledOnPlay; }
    DisableCondition pDisableWhenFinished() const { return mDisableWhenFinished; }
    bool pIncludeChildren() const { return mIncludeChildren; }
    PlayTweenFinishEvent& onFinish() { return mOnFinish; }
    /// The finish messages of the templates: target objects and the method each is sent.
    std::vector<engine::Handle<engine::GameObject>> OnFinishTargets() const { return mOnFinish.MessageTargets(); }
    void SetOnFinishTargets(std::vector<engine::Handle<engine::GameObject>> t) { mOnFinish.SetMessageTargets(std::move(t)); }
    std::vector<std::string> OnFinishMethods() const { return mOnFinish.MessageMethods(); }
    void SetOnFinishMethods(std::vector<std::string> m) { mOnFinish.SetMessageMethods(std::move(m)); }

    // The show and hide animations of the UI components.
    engine::Component* AsComponent() override { return this; }
    void SetResetOnPlay(bool reset) override { mResetOnPlay = reset; }
    void SetResetIfDisabled(bool reset) override { mResetIfDisabled = reset; }
    void AddRuntimeFinishListener(std::function<void()> listener) override;
    void RemoveRuntimeFinishListeners() override { mOnFinish.RemoveAllListeners(); }

    // UI events.
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename T>
    friend struct engine::ComponentDescription;
    engine::GameObject* Target() const;
    UITweenerBase::FinishCallback FinishedCallback();
    /// Gather the group's tweens of the target (and below) into mTweens.
    void GatherTweens(engine::GameObject* target, bool inChildren);
    static PlayTween* FindPlayTween(engine::GameObject* node, const std::function<bool(const PlayTween*)>& match);

    engine::Handle<engine::GameObject> mTweenTarget;
    std::string mTweenName;
    int32_t mTweenGroup = 0;
    Trigger mTrigger = Trigger::OnPointerClick;
    Tween::Direction mPlayDirection = Tween::Direction::Forward;
    bool mResetOnPlay = false;
    bool mResetIfDisabled = false;
    EnableCondition mIfDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition mDisableWhenFinished = DisableCondition::DoNotDisable;
    bool mIncludeChildren = false;
    PlayTweenFinishEvent mOnFinish;
    /// The tweens gathered by the last Play; none until then, and again once a disable check is done.
    std::optional<std::vector<engine::Handle<UITweenerBase>>> mTweens;
    int32_t mActive = 0;
    bool mActiveingTween = false;
    bool mCallbackWhenNoTweenActive = false;
    bool mIsOver = false;
    bool mIsPressed = false;
    int32_t mRuntimeListenerCount = 0;
    engine::Handle<engine::Toggle> mListenToggle;
    int mToggleListenerId = 0;
};
