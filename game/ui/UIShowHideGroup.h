#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Component;
class Transform;
}

/// What the show and hide animations of UIComponent need of a named tween group. The tween groups
/// implement it and install the lookup; until then no node has a group and show and hide act at once.
class UIShowHideGroup {
public:
    using Finder = std::function<UIShowHideGroup*(engine::Transform* node, std::string_view name)>;

    virtual ~UIShowHideGroup() = default;

    /// The group named name on the node, or none.
    static UIShowHideGroup* Find(engine::Transform* node, std::string_view name);
    /// Install the lookup (the tween groups do so once).
    static void SetFinder(Finder finder);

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
