#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "foundation/EnumReflection.h"
#include "ui/ComponentListPool.h"
#include "ui/FinishEvent.h"
#include "ui/Tween.h"

namespace engine {
template <typename T>
struct ComponentDescription;
}

/// Base of the game's own UI tweens: drives one value of its object from a start to an end value over a
/// duration, eased and optionally curved, once, looping or ping-ponging, on unscaled (default) or scaled
/// time. A derived class supplies OnUpdate and, where it has them, the two copy hooks.
class UITweenerBase : public engine::Component {
public:
    KIVO_CLASS_ENUM(Method, int32_t, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut, BackIn, BackOut,
                    ElasticIn, ElasticOut, SineIn, SineOut)
    KIVO_CLASS_ENUM(Style, int32_t, Once, Loop, PingPong)
    using PlayTweenFinishEvent = FinishEvent<UITweenerBase>;
    using FinishCallback = PlayTweenFinishEvent::Callback;

    /// The tween whose finish event is being delivered, or none.
    static UITweenerBase* current;

    /// The speed of the factor per second (its sign is the direction), recomputed when duration changed.
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    /// Clamped to 0..1, stored without sampling.
    void tweenFactor(float factor);
    Tween::Direction direction();

    /// Play in the direction; a running tween keeps its factor and start time.
    void Play(bool forward);
    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Turn around (or start forward from 0); the next frame moves it.
    void Toggle();
    /// Back to the start of the current direction, sampled at once.
    void ResetToBeginning();
    /// Back to the start of a play in the direction, sampled at once.
    void ResetToBeginning(bool forward);
    /// One step at the current clock with a frame time of 0.
    void FirstUpdate();
    void InitState() { ChildInit(); }
    /// Ease and apply a factor.
    void Sample(float factor, bool isFinished);
    /// The eased value of a factor by the method (before the curve).
    static float Ease(Method method, bool steeperCurves, float factor);

    /// Add a run-time finish listener, at most once per key.
    void AddOnFinished(const FinishCallback& callback);
    void RemoveOnFinished(const FinishCallback& callback);
    void RemoveAllOnFinished() { mOnFinish.RemoveAllListeners(); }
    PlayTweenFinishEvent& onFinished() { return mOnFinish; }

    /// A tween of class T on the object ready to run: the first one of group 0 (added when missing).
    template <typename T>
    static T* Begin(engine::GameObject* object, float duration);

    // Lookups among the tweens of class T on one node (or, InChildren, the node and all below).
    template <typename T = UITweenerBase>
    static T* GetTween(engine::GameObject* node);
    template <typename T = UITweenerBase>
    static T* GetTween(engine::GameObject* node, int32_t tweenID);
    template <typename T = UITweenerBase>
    static T* GetTween(engine::GameObject* node, const std::string& tweenName);
    /// Every tween of the group, in component order (empty for a missing node).
    template <typename T = UITweenerBase>
    static std::vector<T*> GetTweens(engine::GameObject* node, int32_t tweenID);
    /// Every tween of the group on the node and its descendants, inactive ones included, in hierarchy order.
    template <typename T = UITweenerBase>
    static std::vector<T*> GetTweensInChildren(engine::GameObject* node, int32_t tweenID);
    /// Call visit with each T on the node (or, inChildren, the node and all below, inactive ones included) until
    /// it returns false, through one list borrowed from ComponentListPool.
    template <typename T, typename Visit>
    static void VisitTweens(engine::GameObject* node, bool inChildren, Visit&& visit);

    // Settings (from the templates).
    Method method = Method::Linear;
    Style style = Style::Once;
    bool withoutCurve = false;
    engine::AnimationCurve animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    int32_t tweenGroup = 0;
    std::string tweenName;

    /// The two keys (0, 0, 0, 1) and (1, 1, 1, 0).
    static engine::AnimationCurve DefaultCurve();
    /// The finish messages of the templates: target objects and the method each is sent.
    std::vector<engine::Handle<engine::GameObject>> OnFinishTargets() const { return mOnFinish.MessageTargets(); }
    void SetOnFinishTargets(std::vector<engine::Handle<engine::GameObject>> t) { mOnFinish.SetMessageTargets(std::move(t)); }
    std::vector<std::string> OnFinishMethods() const { return mOnFinish.MessageMethods(); }
    void SetOnFinishMethods(std::vector<std::string> m) { mOnFinish.SetMessageMethods(std::move(m)); }
    /// The curve as text, keys "time value inTangent outTangent" separated by ';' (the templates' form).
    std::string CurveText() const;
    /// Set the curve from its text; a text that cannot be read keeps the curve and logs an error.
    void SetCurveText(const std::string& text);

protected:
    /// Apply the eased factor to the driven value.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    /// Cache the driven target.
    virtual void ChildInit() {}

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// One step of the run at the clock time with the frame time delta.
    void Atom_Update(float time, float delta);
    /// v with the axes flagged in ignoreFlags (x 1, y 2, z 4) kept at their current values.
    static engine::Vector3 KeepAxes(engine::Vector3 current, engine::Vector3 v, int32_t ignoreFlags);
    /// The last step of a derived Begin: a run without length shows its end at once and stops.
    void EndBegin(float beginDuration);

    PlayTweenFinishEvent mOnFinish;
    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;

private:
    template <typename T>
    friend struct engine::ComponentDescription;
    float Clock() const;
    void Prepare(float newDuration);
};

template <typename T, typename Visit>
void UITweenerBase::VisitTweens(engine::GameObject* node, bool inChildren, Visit&& visit) {
    if (!node) return;
    ComponentListPool::List* list = ComponentListPool::Get();
    if (inChildren) node->GetComponentsInChildren<T>(true, *list);
    else node->GetComponents<T>(*list);
    for (engine::Component* c : *list)
        if (!visit(static_cast<T*>(c))) break;
    ComponentListPool::Release(list);
}

template <typename T>
T* UITweenerBase::Begin(engine::GameObject* object, float duration) {
    static_assert(std::is_base_of_v<UITweenerBase, T>, "tweens derive from UITweenerBase");
    if (!object) return nullptr;
    // The first of group 0, added when there is none.
    T* tween = nullptr;
    VisitTweens<T>(object, false, [&](T* t) {
        if (t->tweenGroup == 0) tween = t;
        return tween == nullptr;
    });
    if (!tween) tween = object->AddComponent<T>();
    tween->Prepare(duration);
    return tween;
}

template <typename T>
T* UITweenerBase::GetTween(engine::GameObject* node) {
    static_assert(std::is_base_of_v<UITweenerBase, T>, "tweens derive from UITweenerBase");
    T* found = nullptr;
    VisitTweens<T>(node, false, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template <typename T>
T* UITweenerBase::GetTween(engine::GameObject* node, int32_t tweenID) {
    static_assert(std::is_base_of_v<UITweenerBase, T>, "tweens derive from UITweenerBase");
    T* found = nullptr;
    VisitTweens<T>(node, false, [&](T* t) {
        if (t->tweenGroup == tweenID) found = t;
        return found == nullptr;
    });
    return found;
}

template <typename T>
T* UITweenerBase::GetTween(engine::GameObject* node, const std::string& tweenName) {
    static_assert(std::is_base_of_v<UITweenerBase, T>, "tweens derive from UITweenerBase");
    T* found = nullptr;
    VisitTweens<T>(node, false, [&](T* t) {
        if (t->tweenName == tweenName) found = t;
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> UITweenerBase::GetTweens(engine::GameObject* node, int32_t tweenID) {
    static_assert(std::is_base_of_v<UITweenerBase, T>, "tweens derive from UITweenerBase");
    std::vector<T*> out;
    VisitTweens<T>(node, false, [&](T* t) {
        if (t->tweenGroup == tweenID) out.push_back(t);
        return true;
    });
    return out;
}

template <typename T>
std::vector<T*> UITweenerBase::GetTweensInChildren(engine::GameObject* node, int32_t tweenID) {
    static_assert(std::is_base_of_v<UITweenerBase, T>, "tweens derive from UITweenerBase");
    std::vector<T*> out;
    VisitTweens<T>(node, true, [&](T* t) {
        if (t->tweenGroup == tweenID) out.push_back(t);
        return true;
    });
    return out;
}
