#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/resources/Instantiate.h"
#include "meta/MetaSlot.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

/// Connects slots to a list that takes each call's callee name, answering with a given value.
class MetaRecorder {
public:
    template <typename... A>
    void Record(MetaSlot<void(A...)>& slot) {
        slot = [this, name = std::string(slot.pCallee())](A...) { calls.push_back(name); };
    }
    template <typename R, typename... A>
    void Record(MetaSlot<R(A...)>& slot, R answer) {
        slot = [this, name = std::string(slot.pCallee()), answer](A...) {
            calls.push_back(name);
            return answer;
        };
    }
    /// The calls so far, forgotten.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

/// A page standing in for a page class the later layers build: registered under that class name, built from
/// a test dialog whose show and hide fade for 0.1 s.
class UIPStandInPage : public UIPageCore {};

/// Make CreateAndGetUIPage build a stand-in page for each of these class names (none else changes).
inline void UseStandInPages(const std::vector<std::string>& classNames) {
    for (const std::string& name : classNames)
        if (!UIPageRegistry::Has(name))
            UIPageRegistry::Register(name, [](engine::GameObject* go) -> UIPageCore* { return go->AddComponent<UIPStandInPage>(); });
    UISystem::SetAssetSource([classNames](const std::string& path) -> engine::GameObject* {
        for (const std::string& name : classNames)
            if (path == "QyxUI/Page/" + name) return engine::Instantiate("QyxUI/Page/UIPTestDialog");
        return engine::Instantiate(path);
    });
}

/// The stand-in page of the class, created and shown at once.
inline UIPageCore* ShowStandIn(const std::string& className) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", className);
    if (page) page->Show();
    return page;
}
