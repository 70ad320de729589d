/*
 * Deep-copies a live object tree in two passes. First CopyTree creates the objects and components
 * and records in CopyState which copy stands for which source. Then the registered fields are read
 * from the sources and written to the copies, with Remap redirecting references that point inside
 * the copied tree. The new root stays inactive until its fields and parent are set.
 */
#include "engine/resources/Instantiate.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

struct CopyState {
    std::map<const GameObject*, GameObject*> objects;
    std::map<const Component*, Component*> components;
    // Source components with their types, in creation order, for the field pass.
    std::vector<std::pair<const Component*, const ComponentType*>> copied;
};

GameObject* CopyTree(const GameObject* source, GameObject* parent, CopyState& state) {
    GameObject* copy = GameObject::Create(source->Name(), parent);
    if (!copy) return nullptr;
    // Children take their own flag at once; the inactive root above them holds activation back
    // until Instantiate switches it on.
    copy->SetActive(parent ? source->ActiveSelf() : false);
    copy->SetTag(source->Tag());
    copy->SetLayer(source->Layer());
    state.objects[source] = copy;
    const auto& registry = ComponentRegistry::Instance();
    for (const auto& c : source->Components()) {
        if (c->IsGone()) continue;
        const ComponentType* type = registry.TypeOf(c.get());
        if (!type) {
            if (c.get() != source->transform())
                Log::Warning("Instantiate: a component of an unregistered class is left out on '" + source->Name() + "'");
            continue;
        }
        Component* made = type->AddTo(copy);
        if (!made) continue;
        made->SetEnabled(c->IsEnabled());
        state.components[c.get()] = made;
        state.copied.emplace_back(c.get(), type);
    }
    for (size_t i = 0; i < source->ChildCount(); ++i) {
        const GameObject* child = source->Child(i);
        if (!child->IsGone()) CopyTree(child, copy, state);
    }
    return copy;
}

// Pointers that are not in the maps, null included, pass through unchanged, so references to
// outside objects keep their target. In a list this is decided per element.
FieldValue Remap(FieldValue value, const CopyState& state) {
    if (auto* o = std::get_if<GameObject*>(&value)) {
        if (auto it = state.objects.find(*o); it != state.objects.end()) *o = it->second;
    } else if (auto* c = std::get_if<Component*>(&value)) {
        if (auto it = state.components.find(*c); it != state.components.end()) *c = it->second;
    } else if (auto* list = std::get_if<std::vector<GameObject*>>(&value)) {
        for (GameObject*& e : *list)
            if (auto it = state.objects.find(e); it != state.objects.end()) e = it->second;
    }
    return value;
}

}  // namespace

GameObject* Instantiate(GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original || original->IsGone()) return nullptr;
    CopyState state;
    GameObject* copy = CopyTree(original, nullptr, state);
    if (!copy) return nullptr;
    // Fields wait until the whole tree exists: a component on the root may refer to a grandchild
    // that had no copy yet when the component was added.
    for (const auto& [source, type] : state.copied) {
        Component* target = state.components[source];
        for (const FieldInfo* f : type->Fields()) {
            if (!f->get || !f->set) continue;
            f->set(target, Remap(f->get(source), state));
        }
    }
    if (parent) copy->SetParent(parent, worldPositionStays);
    // CopyTree forced the root inactive, so its own flag is taken from the original here.
    copy->SetActive(original->ActiveSelf());
    return copy;
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent, bool worldPositionStays) {
    auto tpl = Resources::Load<Template>(templatePath);
    return tpl ? tpl->Instantiate(parent, worldPositionStays) : nullptr;
}

}  // namespace engine
