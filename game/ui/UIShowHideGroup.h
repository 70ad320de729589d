#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Component;
class Transform;
}

/// What the show and hide animations of UIComponent need of a named tween group (a PlayTween).
class UIShowHideGroup {
public:
    virtual ~UIShowHideGroup() = default;

    /// The group named name on the node, or none.
    static UIShowHideGroup* Find(engine::Transform* node, std::string_view name);

    /// The component that carries the group, for weak references.
    virtual engine::Component* AsComponent() = 0;
    /// Play forward or backward.
    virtual void Play(bool forward) = 0;
    /// Stop where it is.
    virtual void Stop() = 0;
    /// Put every tween back to the start of a play in the direction.
    virtual void ResetToBeginning(bool forward) = 0;
    /// Whether playing first rewinds.
    virtual void SetResetOnPlay(bool reset) = 0;
    /// Whether the group rewinds when its target was disabled.
    virtual void SetResetIfDisabled(bool reset) = 0;
    /// Add a listener to the finish event that RemoveRuntimeFinishListeners takes away again.
    virtual void AddRuntimeFinishListener(std::function<void()> listener) = 0;
    virtual void RemoveRuntimeFinishListeners() = 0;
};
