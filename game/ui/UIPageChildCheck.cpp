#include "ui/UIPageChildCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "ui/UIChildPathError.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"

std::optional<std::string> UIPageChildCheck::Check(const std::string& className, const engine::Template& page) {
    engine::LogCapture quiet;  // the copy's own start-up messages are not the check's business
    engine::GameObject* go = page.Instantiate();
    if (!go) return page.File() + ": does not build";
    go->SetName(className);
    std::optional<std::string> problem;
    if (UIPageCore* core = UIPageRegistry::Create(className, go)) {
        core->BindPageInterface();
        try {
            UIChildPathError::CreationScope creating;
            core->Init();
        } catch (const UIChildPathError& e) {
            problem = page.File() + ": " + className + " binds the missing child " + e.Path();
        }
    } else {
        problem = className + " is no registered page class";
    }
    engine::GameObject::DestroyImmediate(go);
    return problem;
}

std::vector<std::string> UIPageChildCheck::CheckAll() {
    std::vector<std::string> problems;
    for (const std::string& name : UIPageRegistry::Names()) {
        for (const char* folder : {"QyxUI/Page/", "SystemPage/"}) {
            std::string path = folder + name;
            if (!engine::ResourcePath::Resolve(path, {".xml"})) continue;
            auto page = engine::Resources::Load<engine::Template>(path);
            if (!page) continue;  // the template lint reports it
            if (auto problem = Check(name, *page)) problems.push_back(*problem);
        }
    }
    return problems;
}
