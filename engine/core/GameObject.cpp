/*
 * Keeps the tree of scene objects. Shared pointers in a parent's child list or a scene's root list
 * own the objects, while links upward are raw pointers. The scene is stored on roots, so a move
 * between lists must change the list entry, mParent and mScene together. Each object caches its
 * effective active flag, which RefreshActiveInHierarchy pushes down the subtree after SetActive or
 * SetParent. Component callbacks may change the tree, so loops that run them work on copies and
 * recheck state; destruction is handed to the runtime.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MessageRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Erasing may drop the last owning pointer, so callers hold a shared copy if they still need the
// object. A child that is not listed is ignored.
void EraseChild(std::vector<std::shared_ptr<GameObject>>& list, const GameObject* child) {
    auto it = std::find_if(list.begin(), list.end(), [child](const auto& p) { return p.get() == child; });
    if (it != list.end()) list.erase(it);
}

int IndexIn(const std::vector<std::shared_ptr<GameObject>>& list, const GameObject* child) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == child) return static_cast<int>(i);
    return -1;
}

void NotifyChildrenChanged(GameObject* parent) {
    if (!parent || parent->IsGone()) return;
    // Plain auto makes a copy here, so a callback may add or remove components without breaking
    // the loop, and each one stays alive until its turn.
    auto comps = parent->Components();
    for (const auto& c : comps)
        if (!c->IsGone()) c->SendChildrenChanged();
}

}  // namespace

GameObject::GameObject(Key, Runtime* runtime, std::string name) : mRuntime(runtime), mName(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // A parent's runtime wins over the current one, so both objects belong to the same runtime.
    Runtime* rt = parent ? parent->mRuntime : Runtime::Current();
    if (!rt) {
        Log::Error("GameObject::Create: no runtime");
        return nullptr;
    }
    auto object = std::make_shared<GameObject>(Key{}, rt, std::move(name));
    auto t = std::make_shared<Transform>();
    // The transform is linked by hand instead of through AttachComponent, so it gets no Register
    // or Activated call. It must go in first: slot 0 is reserved for it.
    t->mGameObject = object.get();
    object->mTransform = t.get();
    object->mComponents.push_back(std::move(t));
    if (parent) {
        object->mParent = parent;
        // A new object's own flag is true, so its effective state is simply the parent's.
        object->mActiveInHierarchy = parent->mActiveInHierarchy;
        parent->mChildren.push_back(object);
        NotifyChildrenChanged(parent);
    } else {
        Scene* scene = rt->ActiveScene();
        object->mScene = scene;
        scene->mRoots.push_back(object);
    }
    return object.get();
}

void GameObject::SetLayer(int layer) {
    // Out-of-range layers are pulled in, not refused: 40 becomes 31 and -3 becomes 0. The change
    // counter moves on a real change alone, so setting the same layer again does not invalidate
    // lookups.
    int clamped = std::clamp(layer, 0, 31);
    if (clamped == mLayer) return;
    mLayer = clamped;
    ++sLayerChanges;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& c : mChildren) c->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    RefreshActiveInHierarchy(true);
}

void GameObject::RefreshActiveInHierarchy(bool notify) {
    bool now = mActiveSelf && (!mParent || mParent->mActiveInHierarchy);
    // Descendants depend on this object through this flag alone, so when it stays the same the
    // whole subtree can be skipped. Switching on a child under an inactive parent ends here.
    if (now == mActiveInHierarchy) return;
    // Set before the callbacks run, so they see the new state and a nested SetActive compares
    // against it.
    mActiveInHierarchy = now;
    // Copies, as the callbacks may change both lists; on loan, as effects switch on and off every frame.
    if (notify) {
        ScratchList<std::shared_ptr<Component>> comps;
        *comps = mComponents;
        for (const auto& c : *comps) {
            // The copy may hold components that an earlier callback destroyed or detached; the
            // transform takes no part in activation.
            if (c.get() == mTransform || c->mGone || c->mGameObject != this) continue;
            if (now) {
                mRuntime->Activated(c.get());
            } else {
                mRuntime->Deactivated(c.get());
                mRuntime->StopRoutinesOf(c.get());
            }
            if (mActiveInHierarchy != now) return;  // a callback flipped us again; that call finished the job
        }
    }
    ScratchList<std::shared_ptr<GameObject>> kids;
    *kids = mChildren;
    // A child that a callback moved elsewhere was already refreshed by SetParent under its new
    // parent.
    for (const auto& k : *kids)
        if (k->mParent == this) k->RefreshActiveInHierarchy(notify);
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->mParent) o = o->mParent;
    return o->mScene;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

bool GameObject::IsChildOf(const GameObject* other) const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (o == other) return true;
    return false;
}

// Relinks first, then restores the placement, then refreshes the active state, and sends the
// parent and children notifications last, when the tree is consistent again.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == mParent) return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: an object cannot become a child of its own descendant");
        return;
    }
    // World values must be read while the old parent is still linked.
    Vector3 pos = mTransform->Position();
    Quaternion rot = mTransform->Rotation();
    Vector3 scale = mTransform->LossyScale();

    // Erasing from the old list may release the last owner; this pointer keeps the object alive
    // until it is in the new list.
    std::shared_ptr<GameObject> self = shared_from_this();
    GameObject* oldParent = mParent;
    // Looked up before unlinking, because a child finds its scene by walking up to its root.
    Scene* scene = GetScene();
    if (oldParent)
        EraseChild(oldParent->mChildren, this);
    else if (mScene)
        EraseChild(mScene->mRoots, this);

    if (parent) {
        parent->mChildren.push_back(self);
        mParent = parent;
        mScene = nullptr;
    } else {
        mParent = nullptr;
        mScene = scene ? scene : mRuntime->ActiveScene();
        mScene->mRoots.push_back(self);
    }
    mTransform->WorldChanged();

    if (worldPositionStays) {
        mTransform->SetPosition(pos);
        mTransform->SetRotation(rot);
        Vector3 parentScale = parent ? parent->mTransform->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
        // scale is zero, the world value is used as the local one, which avoids dividing by zero.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        mTransform->SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    RefreshActiveInHierarchy(true);

    std::vector<GameObject*> subtree{this};
    // Collects the subtree breadth first. The list grows while it is read, so the outer loop uses
    // an index; iterators would be invalidated by push_back.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (const auto& k : subtree[i]->mChildren) subtree.push_back(k.get());
    for (GameObject* o : subtree) {
        auto comps = o->mComponents;
        for (const auto& c : comps)
            if (!c->mGone) c->OnTransformParentChanged();
    }
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
}

int GameObject::SiblingIndex() const {
    if (mParent) return IndexIn(mParent->mChildren, this);
    return mScene ? IndexIn(mScene->mRoots, this) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = mParent ? mParent->mChildren : mScene->mRoots;
    int current = IndexIn(list, this);
    if (current < 0) return;
    std::shared_ptr<GameObject> self = list[current];
    list.erase(list.begin() + current);
    // The size is taken after removal, so index counts positions among the other siblings. With
    // four siblings, index 9 clamps to 3, which is the last place, and -2 clamps to 0.
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, self);
    if (clamped != current) NotifyChildrenChanged(mParent);
}

void GameObject::SetAsLastSibling() {
    auto& list = mParent ? mParent->mChildren : mScene->mRoots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Takes the first match at each level and does not go back: if two children are named "a" and just
// the second has a "b", "a/b" finds nothing. Empty steps are skipped, so "a//b" equals "a/b" and
// an empty path returns this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!step.empty()) {
            const GameObject* next = nullptr;
            for (const auto& c : cur->mChildren)
                if (!c->mGone && c->mName == step) {
                    next = c.get();
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    component->mGameObject = this;
    mComponents.push_back(component);
    // The owner is set and the component listed before the runtime hears of it, and registration
    // comes before activation.
    mRuntime->Register(component.get());
    if (mActiveInHierarchy) mRuntime->Activated(component.get());
}

void GameObject::ReplaceTransform(const std::shared_ptr<Transform>& transform) {
    Transform* old = mTransform;
    transform->mGameObject = this;
    transform->mLocalPosition = old->mLocalPosition;
    transform->mLocalRotation = old->mLocalRotation;
    transform->mLocalScale = old->mLocalScale;
    // Must be marked before slot 0 is overwritten, since that may free the old transform. Handles
    // to it read none from here on.
    old->mGone = true;
    mComponents[0] = transform;
    mTransform = transform.get();
    // The children's world values were taken from the old transform.
    for (const auto& child : mChildren) child->mTransform->WorldChanged();
    transform->OnLocalChanged();
}

bool GameObject::SendMessage(std::string_view method, const std::optional<std::string>& argument) {
    bool delivered = false;
    auto comps = mComponents;
    for (const auto& c : comps)
        if (!c->mGone) delivered = MessageRegistry::Deliver(c.get(), method, argument) || delivered;
    if (!delivered) Log::Warning("SendMessage " + std::string(method) + " has no receiver!");
    return delivered;
}

void GameObject::Destroy(GameObject* object, float delay) {
    if (!object || object->mGone) return;
    object->mRuntime->ScheduleDestroy(object, nullptr, delay);
}

void GameObject::Destroy(Component* component, float delay) {
    if (!component || component->mGone || !component->mGameObject) return;
    // Other methods use mTransform without a null check, so an object must keep its transform.
    if (component == component->mGameObject->mTransform) {
        Log::Error("Can't destroy the Transform component of an object; destroy the object instead");
        return;
    }
    component->mGameObject->mRuntime->ScheduleDestroy(nullptr, component, delay);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object && !object->mGone) object->mRuntime->DestroyObjectNow(object);
}

namespace {

GameObject* FindIn(GameObject* o, const std::function<bool(GameObject*)>& match) {
    // An inactive object has no active descendants, so the whole branch can be skipped.
    if (!o->ActiveInHierarchy() || o->IsGone()) return nullptr;
    if (match(o)) return o;
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (GameObject* r = FindIn(o->Child(i), match)) return r;
    return nullptr;
}

void CollectIn(GameObject* o, const std::function<bool(GameObject*)>& match, std::vector<GameObject*>& out) {
    if (!o->ActiveInHierarchy() || o->IsGone()) return;
    if (match(o)) out.push_back(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectIn(o->Child(i), match, out);
}

std::vector<Scene*> SearchScenes() {
    Runtime* rt = Runtime::Current();
    if (!rt) return {};
    auto scenes = rt->LoadedScenes();
    // Added last, so a match in a loaded scene wins over one among the kept objects. The list is a
    // copy; the runtime's own is untouched.
    scenes.push_back(rt->KeptScene());
    return scenes;
}

GameObject* FindFirst(const std::function<bool(GameObject*)>& match) {
    for (Scene* s : SearchScenes())
        for (GameObject* root : s->RootObjects())
            if (GameObject* r = FindIn(root, match)) return r;
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindFirst([name](GameObject* o) { return o->Name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst([tag](GameObject* o) { return o->Tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* s : SearchScenes())
        for (GameObject* root : s->RootObjects()) CollectIn(root, [tag](GameObject* o) { return o->Tag() == tag; }, out);
    return out;
}

void GameObject::KeepAcrossLoads(GameObject* object) {
    if (!object || object->mGone) return;
    // A child cannot be kept alone: its topmost ancestor moves, with everything below it.
    GameObject* root = object->Root();
    Scene* kept = root->mRuntime->KeptScene();
    if (root->mScene == kept) return;
    std::shared_ptr<GameObject> self = root->shared_from_this();
    if (root->mScene) EraseChild(root->mScene->mRoots, root);
    root->mScene = kept;
    kept->mRoots.push_back(self);
}

std::vector<GameObject*> Scene::RootObjects() const {
    // A separate list, so callers can loop over it while roots are added or removed; the raw
    // pointers do not keep the objects alive.
    std::vector<GameObject*> out;
    out.reserve(mRoots.size());
    for (const auto& r : mRoots)
        if (!r->IsGone()) out.push_back(r.get());
    return out;
}

}  // namespace engine
