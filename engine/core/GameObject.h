#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform;
class Scene;
class Runtime;

/// A scene object: name, tag, layer, active state, a transform, ordered components and ordered children.
/// Objects are owned by their parent or their scene; keep them through Handle<GameObject>.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    /// Create an active object with a plain transform, in the active scene or under a parent.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    /// Layer 0-31.
    int Layer() const { return mLayer; }
    void SetLayer(int layer);
    /// Set the layer on this object and every descendant.
    void SetLayerRecursively(int layer);
    /// Grows whenever any object's layer changes (for lookups kept by layer).
    static uint64_t LayerChanges() { return sLayerChanges; }

    /// The object's own active flag.
    bool ActiveSelf() const { return mActiveSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    /// Activate or deactivate; OnEnable/OnDisable cascade over the subtree.
    void SetActive(bool active);

    /// The transform (a RectTransform on UI objects).
    Transform* transform() const { return mTransform; }
    /// The scene this object's root belongs to.
    Scene* GetScene() const;

    GameObject* Parent() const { return mParent; }
    /// The topmost ancestor (itself for a root).
    GameObject* Root();
    size_t ChildCount() const { return mChildren.size(); }
    /// The child at index, or nullptr when out of range.
    GameObject* Child(size_t index) const { return index < mChildren.size() ? mChildren[index].get() : nullptr; }
    /// Move under another parent (nullptr: a root of this object's scene). When worldPositionStays the
    /// world placement is kept, otherwise the local values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    /// Index among the parent's children (or the scene's roots).
    int SiblingIndex() const;
    /// Remove and reinsert at the index, clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by slash path of child names ("a/b/c"); first match, inactive included.
    GameObject* FindChild(std::string_view path) const;
    /// Whether other is this object or one of its ancestors.
    bool IsChildOf(const GameObject* other) const;

    /// Add a new component of type T (a transform type replaces the current transform).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    /// The first component of type T or derived from it.
    template <typename T>
    T* GetComponent() const;
    /// The first component whose type is exactly T.
    template <typename T>
    T* GetComponentExact() const;
    /// Every component of type T or derived.
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// Append every live component that is a T to a list of the caller's (lookups that must not allocate).
    template <typename T>
    void GetComponents(std::vector<Component*>& out) const;
    /// The first match on this object or below, depth-first pre-order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every match on this object and below, depth-first pre-order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Append the Ts of this object and everything below it, in depth-first pre-order, to the caller's list.
    template <typename T>
    void GetComponentsInChildren(bool includeInactive, std::vector<Component*>& out) const;
    /// The first match on this object or above.
    template <typename T>
    T* GetComponentInParent() const;
    /// Every component in order.
    const std::vector<std::shared_ptr<Component>>& Components() const { return mComponents; }

    /// Call the method registered under name on every component of this object that has one.
    /// Returns whether some component received it.
    bool SendMessage(std::string_view method, const std::optional<std::string>& argument = std::nullopt);

    /// Destroy at the end of the frame, or after delay scaled seconds.
    static void Destroy(GameObject* object, float delay = 0.0f);
    static void Destroy(Component* component, float delay = 0.0f);
    /// Destroy at once (tear-down and tools; never from inside the object's own callbacks).
    static void DestroyImmediate(GameObject* object);
    /// The first active object with the name, over every loaded scene and the kept objects.
    static GameObject* Find(std::string_view name);
    /// The first active object with the tag.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with the tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Keep this root object (with its subtree) across scene loads.
    static void KeepAcrossLoads(GameObject* object);

    /// Whether Destroy was asked for.
    bool IsDestroyPending() const { return mDestroyPending; }
    /// True once destroyed; handles read none.
    bool IsGone() const { return mGone; }
    /// For Handle<GameObject>.
    std::shared_ptr<GameObject> SharedFromBase() { return shared_from_this(); }

private:
    friend class Runtime;
    friend class Component;
    friend class Transform;
    friend class Scene;
    struct Key {};

public:
    GameObject(Key, Runtime* runtime, std::string name);

private:
    void AttachComponent(const std::shared_ptr<Component>& component);
    void ReplaceTransform(const std::shared_ptr<Transform>& transform);
    void RefreshActiveInHierarchy(bool notify);

    Runtime* mRuntime = nullptr;
    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    static inline uint64_t sLayerChanges = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroyPending = false;
    bool mGone = false;
    Scene* mScene = nullptr;        // set on roots; children ask their root
    GameObject* mParent = nullptr;
    std::vector<std::shared_ptr<GameObject>> mChildren;
    std::vector<std::shared_ptr<Component>> mComponents;  // [0] is the transform
    Transform* mTransform = nullptr;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (requires { T::kIsTransform; }) {
        ReplaceTransform(component);
    } else {
        AttachComponent(component);
    }
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : mComponents)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsGone()) return t;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentExact() const {
    for (const auto& c : mComponents)
        if (typeid(*c) == typeid(T) && !c->IsGone()) return static_cast<T*>(c.get());
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : mComponents)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsGone()) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::GetComponents(std::vector<Component*>& out) const {
    for (const auto& c : mComponents)
        if (dynamic_cast<T*>(c.get()) && !c->IsGone()) out.push_back(c.get());
}

template <typename T>
void GameObject::GetComponentsInChildren(bool includeInactive, std::vector<Component*>& out) const {
    if (!includeInactive && !mActiveInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : mChildren) child->GetComponentsInChildren<T>(includeInactive, out);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !mActiveInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : mChildren)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !mActiveInHierarchy) return out;
    auto mine = GetComponents<T>();
    out.insert(out.end(), mine.begin(), mine.end());
    for (const auto& child : mChildren) {
        auto below = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
