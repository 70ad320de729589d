/*
 * Plays a group of tweeners on a target and reports once when they have all finished. Play
 * collects the tweeners, hooks a finish callback into each, starts them and counts them in
 * mActive; OnFinished counts down and raises mOnFinish at zero. When nothing is left running by
 * the end of Play, the event is put off to the next Update. Update also watches the collected list
 * to switch the target off after the tweens stop. Pointer, selection and toggle events are just
 * ways into Play, with true for forward and false for backward.
 */
#include "ui/PlayTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/ComponentListPool.h"
#include "ui/Tools.h"
#include "ui/TweenRegistration.h"

engine::GameObject* PlayTween::Target() const {
    engine::GameObject* target = mTweenTarget.Get();
    return target ? target : gameObject();
}

// Built anew for each add and each remove, with this component as the owner in both cases. The
// lambda holds a handle instead of the bare pointer, so a tween that ends after this component is
// gone calls nothing.
UITweenerBase::FinishCallback PlayTween::FinishedCallback() {
    engine::Handle<engine::Component> self(this);
    return {this, [self](UITweenerBase* tween) {
                if (auto* me = dynamic_cast<PlayTween*>(self.Get())) me->OnFinished(tween);
            }};
}

void PlayTween::Play(bool forward) {
    mActive = 0;
    mCallbackWhenNoTweenActive = false;
    engine::GameObject* target = Target();
    if (target && !target->ActiveSelf()) {
        // Leaves with the count and the pending event already cleared, so a refused play raises no
        // finish event.
        if (mIfDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        Tools::SetActive(target, true);
    }

    GatherTweens(target, mIncludeChildren);

    if (mTweens->empty()) {
        if (mDisableWhenFinished != DisableCondition::DoNotDisable) Tools::SetActive(mTweenTarget.Get(), false);
    } else {
        // Marks the start phase. If the first of two tweens ends immediately, the count goes 1, 0
        // before the second is started; without this flag OnFinished would report the end too
        // early.
        mActiveingTween = true;
        bool activated = false;
        // Reverse flips the request, so a pointer exit, which asks for false, plays forward.
        // Toggle ignores this value, as each tween turns round by itself.
        const bool d = mPlayDirection == Tween::Direction::Reverse ? !forward : forward;
        for (auto& handle : *mTweens) {
            UITweenerBase* tween = handle.Get();
            // Handles may have lost their tweener since they were gathered, for instance through a
            // callback during this loop.
            if (!tween || tween->tweenGroup != mTweenGroup) continue;
            if (!activated && !Tools::GetActive(target)) {
                Tools::SetActive(target, true);
                activated = true;
            }
            ++mActive;
            if (mPlayDirection == Tween::Direction::Toggle) {
                // Hooked in before the start, here and in the other branch, so that a tween ending
                // at once is still counted down.
                tween->AddOnFinished(FinishedCallback());
                tween->Toggle();
            } else {
                // mResetOnPlay rewinds each tween; mResetIfDisabled spares those still running,
                // which then carry on from where they are.
                if (mResetOnPlay || (mResetIfDisabled && !tween->IsEnabled())) tween->ResetToBeginning(d);
                tween->AddOnFinished(FinishedCallback());
                tween->Play(d);
            }
        }
    }
    mActiveingTween = false;
    // True when no tween was started, and also when all of them ended during the loop, where
    // OnFinished had to stay silent.
    if (mActive == 0) mCallbackWhenNoTweenActive = true;
}

void PlayTween::OnFinished(UITweenerBase* tween) {
    // Unhooked after each run, so a later run of the tween started elsewhere doesn't disturb the
    // count.
    if (tween) tween->RemoveOnFinished(FinishedCallback());
    --mActive;
    if (mActive == 0 && !mActiveingTween) mOnFinish.Invoke(this);
    if (mActive < 0) engine::Log::Debug("mActive is navite:" + std::to_string(mActive));
}

// Ends the run without a finish event: the callbacks are removed and the count is cleared. When
// nothing is being counted it returns early and leaves a pending event in place.
void PlayTween::Stop() {
    if (mActive <= 0) return;
    if (mTweens) {
        for (auto& handle : *mTweens) {
            UITweenerBase* tween = handle.Get();
            if (!tween) continue;
            if (tween->IsEnabled()) tween->SetEnabled(false);
            tween->RemoveOnFinished(FinishedCallback());
        }
    }
    mActive = 0;
    mCallbackWhenNoTweenActive = false;
}

void PlayTween::ResetToBeginning(bool forward) {
    if (mTweens)
        for (auto& handle : *mTweens)
            if (auto* tween = handle.Get()) tween->ResetToBeginning(forward);
    mActiveingTween = false;
    mCallbackWhenNoTweenActive = false;
    // The pointer flags follow the direction. After true, the next enter or down is taken as a
    // repeat and plays nothing, while an exit or up can play.
    mIsOver = forward;
    mIsPressed = forward;
}

// Fills the list ahead of the first Play so that ResetToBeginning has tweeners to work on.
// Children are included here regardless of mIncludeChildren.
void PlayTween::InitTween() { GatherTweens(Target(), true); }

void PlayTween::GatherTweens(engine::GameObject* target, bool inChildren) {
    // The list keeps its capacity from play to play.
    if (mTweens) mTweens->clear();
    else mTweens.emplace();
    UITweenerBase::VisitTweens<UITweenerBase>(target, inChildren, [this](UITweenerBase* tween) {
        if (tween->tweenGroup == mTweenGroup) mTweens->emplace_back(tween);
        return true;
    });
}

void PlayTween::AddRuntimeFinishListener(std::function<void()> listener) {
    if (!listener) return;
    // The running count gives each listener its own number, since they all share this component as
    // owner.
    mOnFinish.AddListener({this, [listener = std::move(listener)](PlayTween*) { listener(); }, ++mRuntimeListenerCount});
}

void PlayTween::Start() {
    // Play and Update pass mTweenTarget on directly, without the fallback in Target, so an unset
    // target becomes the own object here.
    if (!mTweenTarget.Get()) mTweenTarget = gameObject();
}

void PlayTween::Update() {
    if (mDisableWhenFinished != DisableCondition::DoNotDisable && mTweens) {
        if (mTweens->empty()) {
            Tools::SetActive(mTweenTarget.Get(), false);
            mTweens.reset();
        } else {
            bool anyRunning = false;
            bool allInDirection = true;
            // The cast requires the DisableCondition values other than DoNotDisable to equal the
            // matching Tween::Direction values; renumbering either enum breaks the test below.
            const auto wanted = static_cast<Tween::Direction>(static_cast<int32_t>(mDisableWhenFinished));
            for (auto& handle : *mTweens) {
                UITweenerBase* tween = handle.Get();
                if (!tween || tween->tweenGroup != mTweenGroup) continue;
                if (tween->IsEnabled()) {
                    anyRunning = true;
                    break;
                }
                // One tween that stopped in the other direction is enough to keep the target
                // active.
                if (tween->direction() != wanted) allInDirection = false;
            }
            if (!anyRunning) {
                if (allInDirection) Tools::SetActive(mTweenTarget.Get(), false);
                // Dropping the list makes this a single check per run; the next Play gathers a new
                // one.
                mTweens.reset();
            }
        }
    }
    if (mCallbackWhenNoTweenActive) {
        // Cleared first, so a listener that plays again keeps the event it schedules.
        mCallbackWhenNoTweenActive = false;
        mOnFinish.Invoke(this);
    }
}

void PlayTween::OnEnable() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    // The toggle and listener id are kept so that OnDisable unhooks from this same toggle, even if
    // the object's component has changed by then.
    mListenToggle = toggle;
    engine::Handle<engine::Component> self(this);
    mToggleListenerId = toggle->onValueChanged.AddListener([self](bool value) {
        if (auto* me = dynamic_cast<PlayTween*>(self.Get())) me->OnToggle(value);
    });
}

void PlayTween::OnDisable() {
    if (auto* toggle = mListenToggle.Get()) toggle->onValueChanged.RemoveListener(mToggleListenerId);
    mListenToggle.Reset();
    mToggleListenerId = 0;
}

void PlayTween::OnToggle(bool value) {
    switch (mTrigger) {
        case Trigger::OnToggle:
            Play(value);
            break;
        case Trigger::OnToggleTrue:
            if (value) Play(true);
            break;
        case Trigger::OnToggleFalse:
            // Switching off plays backward, so this trigger undoes what a forward play did.
            if (!value) Play(false);
            break;
        default:
            break;
    }
}

void PlayTween::OnPointerClick(engine::PointerEventData&) {
    if (mTrigger == Trigger::OnPointerClick) Play(true);
}

void PlayTween::OnPointerEnter(engine::PointerEventData&) {
    if (!mIsOver && (mTrigger == Trigger::OnPointerEnterOrExit || mTrigger == Trigger::OnPointerEnter)) Play(true);
    // Updated for each trigger, so the flag tracks the pointer even when this event plays nothing.
    mIsOver = true;
}

void PlayTween::OnPointerExit(engine::PointerEventData&) {
    if (mIsOver && (mTrigger == Trigger::OnPointerEnterOrExit || mTrigger == Trigger::OnPointerExit)) Play(false);
    mIsOver = false;
}

void PlayTween::OnPointerDown(engine::PointerEventData&) {
    if (!mIsPressed && (mTrigger == Trigger::OnPointerUpOrDown || mTrigger == Trigger::OnPointerDown)) Play(true);
    mIsPressed = true;
}

void PlayTween::OnPointerUp(engine::PointerEventData&) {
    if (mIsPressed && (mTrigger == Trigger::OnPointerUpOrDown || mTrigger == Trigger::OnPointerUp)) Play(false);
    mIsPressed = false;
}

void PlayTween::OnSelect(engine::BaseEventData&) {
    if (mTrigger == Trigger::OnSelect) Play(true);
}

void PlayTween::OnDeselect(engine::BaseEventData&) {
    if (mTrigger == Trigger::OnDeselect) Play(false);
}

PlayTween* PlayTween::GetPlayTween(engine::GameObject* node, int32_t tweenID) {
    return FindPlayTween(node, [tweenID](const PlayTween* play) { return play->mTweenGroup == tweenID; });
}

PlayTween* PlayTween::GetPlayTween(engine::GameObject* node, const std::string& tweenName) {
    return FindPlayTween(node, [&tweenName](const PlayTween* play) { return play->mTweenName == tweenName; });
}

// Returns the first match in component order. The list is borrowed from a pool and has to go back,
// which is why the loop breaks instead of returning.
PlayTween* PlayTween::FindPlayTween(engine::GameObject* node, const std::function<bool(const PlayTween*)>& match) {
    if (!node) return nullptr;
    ComponentListPool::List* list = ComponentListPool::Get();
    node->GetComponents<PlayTween>(*list);
    PlayTween* found = nullptr;
    for (engine::Component* c : *list) {
        auto* play = static_cast<PlayTween*>(c);
        if (match(play)) {
            found = play;
            break;
        }
    }
    ComponentListPool::Release(list);
    return found;
}

KIVO_REGISTER_COMPONENT(PlayTween, "PlayTween") {
    using TweenRegistration::EnumNames;
    type.Field("mTweenTarget", &PlayTween::mTweenTarget)
        .Field("mTweenName", &PlayTween::mTweenName)
        .Field("mTweenGroup", &PlayTween::mTweenGroup)
        .Enum("mTrigger", &PlayTween::mTrigger, EnumNames<PlayTween::Trigger>())
        .Enum("mPlayDirection", &PlayTween::mPlayDirection, EnumNames<Tween::Direction>())
        .Field("mResetOnPlay", &PlayTween::mResetOnPlay)
        .Field("mResetIfDisabled", &PlayTween::mResetIfDisabled)
        .Enum("mIfDisabledOnPlay", &PlayTween::mIfDisabledOnPlay, EnumNames<PlayTween::EnableCondition>())
        .Enum("mDisableWhenFinished", &PlayTween::mDisableWhenFinished, EnumNames<PlayTween::DisableCondition>())
        .Field("mIncludeChildren", &PlayTween::mIncludeChildren)
        .Property("mOnFinishTargets", &PlayTween::OnFinishTargets, &PlayTween::SetOnFinishTargets)
        .Property("mOnFinishMethods", &PlayTween::OnFinishMethods, &PlayTween::SetOnFinishMethods);
}
