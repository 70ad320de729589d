#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

/// Base of everything attached to a scene object. The runtime calls the life-cycle hooks; a subclass
/// overrides the ones it needs and never calls its own hooks.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component is attached to.
    GameObject* gameObject() const { return mGameObject; }
    /// The object's transform.
    Transform* transform() const;
    /// Whether the component itself is enabled.
    bool IsEnabled() const { return mEnabled; }
    /// Enable or disable; OnEnable/OnDisable follow when the object is active.
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// True once the component has been destroyed (its handles read none).
    bool IsGone() const { return mGone; }
    /// Whether Destroy was asked for (the component still lives until the end of the frame).
    bool IsDestroyPending() const { return mDestroyPending; }

    /// Shortcuts to the owning object's components.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    /// Start a routine owned by this component; its first step runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    /// Stop one routine of this component.
    void StopRoutine(RoutineHandle handle);
    /// Stop every routine of this component.
    void StopAllRoutines();

    /// Deliver the children-changed hook (the object calls it when its children list changes).
    void SendChildrenChanged();
    /// For Handle<T>: the shared owner of this component.
    std::shared_ptr<Component> SharedFromBase() { return shared_from_this(); }

protected:
    /// Called once, when added to an active object or on the object's first activation.
    virtual void Awake() {}
    /// Called when the component becomes enabled and active.
    virtual void OnEnable() {}
    /// Called before the component's first Update.
    virtual void Start() {}
    /// Called every frame while enabled and active.
    virtual void Update() {}
    /// Called every frame after every Update and the routines.
    virtual void LateUpdate() {}
    /// Called when the component stops being enabled and active.
    virtual void OnDisable() {}
    /// Called once before the component is destroyed.
    virtual void OnDestroy() {}
    /// Called on the application's pause (true) and resume (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Called once when the application quits.
    virtual void OnApplicationQuit() {}
    /// Called when the object's parent changed.
    virtual void OnTransformParentChanged() {}
    /// Called when the object's list of children changed.
    virtual void OnTransformChildrenChanged() {}
    /// Called when a rect transform's size changed.
    virtual void OnRectTransformDimensionsChange() {}
    /// Whether the runtime should call Update/LateUpdate at all (transforms and pure data opt out).
    virtual bool WantsFrameCallbacks() const { return true; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class RectTransform;

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    bool mDestroyPending = false;
    bool mGone = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
