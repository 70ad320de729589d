/*
 * Builds a throwaway copy of a template, runs the class's own child binding on it and turns the
 * first UIChildPathError into a one-line problem text. CheckAll walks the page and cell registries
 * and passes each template that loads to Check or CheckCell, which return nullopt when they find
 * nothing wrong. Both destroy their copy before handing back the result.
 */
#include "ui/UIPageChildCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "ui/UICellRegistry.h"
#include "ui/UIChildPathError.h"
#include "ui/UIComponent.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"
#include "ui/UIShowHideGroup.h"

namespace {

// Either group is enough: one for hiding alone or one shared by show and hide.
bool HasHideGroup(engine::GameObject* root) {
    return UIShowHideGroup::Find(root->transform(), UIComponent::ANIMATION_HIDE_TWEEN_NAME) ||
           UIShowHideGroup::Find(root->transform(), UIComponent::ANIMATION_SHOW_OR_HIDE_TWEEN_NAME);
}

// Null means there is no .xml under the path or the load gave nothing. CheckAll skips both cases,
// so a registered class without a template is not a problem.
std::shared_ptr<engine::Template> LoadIfPresent(const std::string& path) {
    if (!engine::ResourcePath::Resolve(path, {".xml"})) return nullptr;
    return engine::Resources::Load<engine::Template>(path);  // one that does not load: the template lint reports it
}

}  // namespace

std::optional<std::string> UIPageChildCheck::Check(const std::string& className, const engine::Template& page) {
    engine::LogCapture quiet;  // the copy's own start-up messages are not the check's business
    engine::GameObject* go = page.Instantiate();
    if (!go) return page.File() + ": does not build";
    go->SetName(className);
    std::optional<std::string> problem;
    // The object exists by now, so a null page here can only come from the class name or its
    // factory.
    if (UIPageCore* core = UIPageRegistry::Create(className, go)) {
        // Binding comes before Init, as in creation, and does nothing if Awake has already run it.
        core->BindPageInterface();
        try {
            UIChildPathError::CreationScope creating;
            core->Init();
        } catch (const UIChildPathError& e) {
            problem = page.File() + ": " + className + " binds the missing child " + e.Path();
        }
        // Looked at only when every child was bound, so a page reports one problem at a time: a
        // missing child hides a missing group until it is fixed.
        if (!problem && UIPageRegistry::HidesWithAction(className) && !HasHideGroup(go))
            problem = page.File() + ": " + className + " runs an action after its hide animation but has no " +
                      UIComponent::ANIMATION_HIDE_TWEEN_NAME + " or " + UIComponent::ANIMATION_SHOW_OR_HIDE_TWEEN_NAME +
                      " group";
    } else {
        problem = className + " is no registered page class";
    }
    // Also reached after a caught missing child, so the half-initialised copy goes away too.
    engine::GameObject::DestroyImmediate(go);
    return problem;
}

std::optional<std::string> UIPageChildCheck::CheckCell(const std::string& className, const engine::Template& cell) {
    // Looked up before the copy is made, so an unknown class returns with nothing to destroy.
    const UICellRegistry::Entry* entry = UICellRegistry::Find(className);
    if (!entry) return className + " is no registered cell class";
    engine::LogCapture quiet;
    engine::GameObject* go = cell.Instantiate();
    if (!go) return cell.File() + ": does not build";
    std::optional<std::string> problem;
    try {
        UIChildPathError::CreationScope creating;
        entry->bind(go);
    } catch (const UIChildPathError& e) {
        problem = cell.File() + ": " + className + " binds the missing child " + e.Path();
    }
    engine::GameObject::DestroyImmediate(go);
    return problem;
}

std::vector<std::string> UIPageChildCheck::CheckAll() {
    std::vector<std::string> problems;
    for (const std::string& name : UIPageRegistry::Names()) {
        // Both folders are tried for each name: UIPSysMsgDlg gives "QyxUI/Page/UIPSysMsgDlg" and
        // then "SystemPage/UIPSysMsgDlg". A class with a template in each is checked twice and can
        // add two problems.
        for (const char* folder : {"QyxUI/Page/", "SystemPage/"}) {
            auto page = LoadIfPresent(folder + name);
            if (!page) continue;
            if (auto problem = Check(name, *page)) problems.push_back(*problem);
        }
    }
    for (const UICellRegistry::Entry& entry : UICellRegistry::Entries()) {
        auto cell = LoadIfPresent(entry.templatePath);
        if (!cell) continue;
        if (auto problem = CheckCell(entry.className, *cell)) problems.push_back(*problem);
    }
    return problems;
}
