/*
 * Builds live objects from parsed template nodes, recursing through children and included
 * templates. Plain field values are set at once, while references are queued in mReferences
 * because their targets may not exist yet. Finish then resolves the queue, attaches the roots to a
 * parent and applies their wanted active state, so it must follow Build. During the recursion,
 * base carries the root that reference paths start from; it is null for nodes belonging directly
 * to a scene.
 */
#include "engine/resources/TemplateBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::vector<GameObject*> TemplateBuilder::Build(const Template& tpl, const std::vector<const TemplateNode*>& roots) {
    mIsScene = tpl.IsScene();
    // The stack names the templates now being built, outermost first, for the cycle check in
    // BuildInclude.
    mIncludeStack.push_back(tpl.File());
    std::vector<GameObject*> out;
    for (const TemplateNode* node : roots) {
        GameObject* object = node->include.empty() ? BuildNode(tpl, *node, nullptr, nullptr) : BuildInclude(tpl, *node, nullptr, nullptr);
        if (!object) continue;
        out.push_back(object);
        if (mIsScene) mSceneRoots.push_back(object);
    }
    mIncludeStack.pop_back();
    return out;
}

GameObject* TemplateBuilder::BuildNode(const Template& tpl, const TemplateNode& node, GameObject* parent, GameObject* base) {
    GameObject* object = GameObject::Create(node.name, parent);
    if (!object) return nullptr;
    bool active = node.active.value_or(true);
    if (!parent) {
        // Roots stay inactive until the tree is linked.
        object->SetActive(false);
        // Remembers the state the root should end in, for Finish to apply.
        mRoots.emplace_back(object, active);
    } else {
        object->SetActive(active);
    }
    // The first node of a template becomes the base for itself and its descendants. In a scene
    // base stays null, and paths start with a root's name.
    if (!base && !mIsScene) base = object;
    if (node.tag) object->SetTag(*node.tag);
    if (node.layer) object->SetLayer(*node.layer);
    ApplyComponents(tpl, node.components, object, base, false);
    for (const TemplateNode& child : node.children) BuildChild(tpl, child, object, base);
    return object;
}

GameObject* TemplateBuilder::BuildChild(const Template& tpl, const TemplateNode& node, GameObject* parent, GameObject* base) {
    return node.include.empty() ? BuildNode(tpl, node, parent, base) : BuildInclude(tpl, node, parent, base);
}

GameObject* TemplateBuilder::BuildInclude(const Template& tpl, const TemplateNode& node, GameObject* parent, GameObject* base) {
    // An include of "Cars/Wheel" matches the stacked name "Cars/Wheel.xml". Finished templates are
    // off the stack, so including one twice side by side is allowed.
    if (std::find(mIncludeStack.begin(), mIncludeStack.end(), node.include + ".xml") != mIncludeStack.end()) {
        Report(Where(tpl, node.line) + ": circular include of " + node.include);
        return nullptr;
    }
    auto included = Resources::Load<Template>(node.include);
    if (!included || included->Roots().empty()) {
        Report(Where(tpl, node.line) + ": missing include " + node.include);
        return nullptr;
    }
    mIncludeStack.push_back(included->File());
    bool wasScene = mIsScene;
    // An included tree resolves references from its own root even inside a scene, so scene mode is
    // off and base starts as null while it is built.
    mIsScene = false;
    const TemplateNode& top = included->Roots().front();
    GameObject* object = BuildChild(*included, top, parent, nullptr);
    mIsScene = wasScene;
    mIncludeStack.pop_back();
    if (!object) return nullptr;

    // Applies when the include is itself the root of a template: references given on it and its
    // children then start from the included object.
    if (!base && !mIsScene) base = object;
    if (!node.name.empty()) object->SetName(node.name);
    if (node.tag) object->SetTag(*node.tag);
    if (node.layer) object->SetLayer(*node.layer);
    // A root is held inactive until Finish, so the state recorded in mRoots is changed instead of
    // the object.
    if (node.active) {
        if (parent)
            object->SetActive(*node.active);
        else
            for (auto& [root, wanted] : mRoots)
                if (root == object) wanted = *node.active;
    }
    // Applied once the included tree is complete, so values given at the include replace the
    // included template's own. Resolved references follow the same rule, as Finish sets them in
    // queue order.
    ApplyComponents(tpl, node.components, object, base, true);
    for (const TemplateOverride& o : node.overrides) {
        // "./Body/Wheel" is looked up as "Body/Wheel". Children added by the include element are
        // built later, so they do not exist yet for this search.
        GameObject* target = o.path == "." ? object : object->FindChild(o.path.starts_with("./") ? o.path.substr(2) : o.path);
        if (!target) {
            Report(Where(tpl, o.line) + ": override path '" + o.path + "' not found in " + node.include);
            continue;
        }
        ApplyComponents(tpl, o.components, target, base, true);
    }
    for (const TemplateNode& child : node.children) BuildChild(tpl, child, object, base);
    return object;
}

// With reuseExisting, an element updates the first live component of exactly its class and adds
// one if there is none, so two elements of one class end up on the same component. Without it,
// each element goes straight to AddTo.
void TemplateBuilder::ApplyComponents(const Template& tpl, const std::vector<TemplateComponent>& comps, GameObject* object,
                                      GameObject* base, bool reuseExisting) {
    for (const TemplateComponent& tc : comps) {
        Component* component = nullptr;
        if (reuseExisting)
            for (const auto& c : object->Components())
                if (!c->IsGone() && tc.type->IsExactly(c.get())) {
                    component = c.get();
                    break;
                }
        if (!component) component = tc.type->AddTo(object);
        if (!component) continue;
        if (tc.enabled) component->SetEnabled(*tc.enabled);
        for (const TemplateField& f : tc.fields) {
            if (f.field->IsReference()) {
                PendingReference ref;
                ref.component = component;
                ref.field = f.field;
                ref.path = f.reference;
                ref.base = base;
                // Formatted now, because Finish no longer knows which template the field came
                // from.
                ref.where = Where(tpl, f.line);
                mReferences.push_back(std::move(ref));
            } else {
                f.field->set(component, f.value);
            }
        }
    }
}

// A null result has already been reported, so callers need not report it again.
GameObject* TemplateBuilder::ResolvePath(const PendingReference& ref, const std::string& raw) {
    std::string_view path = raw;
    if (path == ".") {
        if (ref.base) return ref.base;
        Report(ref.where + ": '.' names no root in a scene");
        return nullptr;
    }
    if (path.starts_with("./")) path.remove_prefix(2);
    GameObject* found = nullptr;
    if (ref.base) {
        found = ref.base->FindChild(path);
    } else {
        // "Track/Start" takes the first scene root named Track and looks for Start below it. A
        // later root of the same name is not tried.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* root : mSceneRoots)
            if (root->Name() == first) {
                found = slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
                break;
            }
    }
    if (!found) Report(ref.where + ": reference '" + raw + "' of " + ref.field->name + " not found");
    return found;
}

void TemplateBuilder::Finish(GameObject* parent, bool worldPositionStays, bool activate) {
    for (const PendingReference& ref : mReferences) {
        if (ref.component->IsGone()) continue;
        const FieldInfo& f = *ref.field;
        if (f.kind == FieldKind::ObjectList) {
            std::vector<GameObject*> list;
            size_t start = 0;
            std::string_view all = ref.path;
            // "A; ;B" gives three entries with the middle one null, and "A;" ends in a null entry.
            // Steps that are not found also leave null, so positions match the text. Empty text
            // skips the loop and sets an empty list.
            while (start <= all.size() && !all.empty()) {
                size_t semi = all.find(';', start);
                std::string step(all.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
                step.erase(0, step.find_first_not_of(' '));
                step.erase(step.find_last_not_of(' ') + 1);
                list.push_back(step.empty() ? nullptr : ResolvePath(ref, step));
                if (semi == std::string_view::npos) break;
                start = semi + 1;
            }
            f.set(ref.component, FieldValue(std::move(list)));
            continue;
        }
        if (ref.path.empty()) continue;
        GameObject* target = ResolvePath(ref, ref.path);
        if (!target) continue;
        if (f.kind == FieldKind::Object) {
            f.set(ref.component, FieldValue(target));
        } else {
            // The path names an object; the field's findComponent then picks the component on it.
            Component* c = f.findComponent ? f.findComponent(target) : nullptr;
            if (!c)
                Report(ref.where + ": reference '" + ref.path + "' of " + f.name + " has no fitting component");
            else
                f.set(ref.component, FieldValue(c));
        }
    }
    mReferences.clear();
    // Comes after linking, and attaches before activating, so a root is switched on with its
    // references and parent in place.
    for (auto& [root, wanted] : mRoots) {
        if (parent) root->SetParent(parent, worldPositionStays);
        if (activate) root->SetActive(wanted);
    }
}

void TemplateBuilder::Report(const std::string& text) {
    if (mErrors)
        mErrors->push_back(text);
    else
        Log::Error(text);
}

}  // namespace engine
