#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// Delivery of UI events to handler interfaces on objects.
class ExecuteEvents {
public:
    /// Call fn on every active, enabled component of target implementing T. Returns whether any did.
    template <typename T, typename F>
    static bool Execute(GameObject* target, F&& fn) {
        if (!target || target->IsGone() || !target->ActiveInHierarchy()) return false;
        std::vector<T*> handlers;
        for (const auto& c : target->Components())
            if (!c->IsGone() && c->IsActiveAndEnabled())
                if (auto* h = dynamic_cast<T*>(c.get())) handlers.push_back(h);
        for (T* h : handlers) fn(h);
        return !handlers.empty();
    }

    /// Whether target has an active, enabled component implementing T.
    template <typename T>
    static bool CanHandle(const GameObject* target) {
        if (!target || target->IsGone() || !target->ActiveInHierarchy()) return false;
        for (const auto& c : target->Components())
            if (!c->IsGone() && c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get())) return true;
        return false;
    }

    /// The first object from root upwards that handles T, or nullptr.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* o = root; o; o = o->Parent())
            if (CanHandle<T>(o)) return o;
        return nullptr;
    }

    /// Bubble: deliver to the first object from root upwards that handles T; returns that object.
    template <typename T, typename F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& fn) {
        GameObject* target = GetEventHandler<T>(root);
        if (target) Execute<T>(target, fn);
        return target;
    }
};

}  // namespace engine
