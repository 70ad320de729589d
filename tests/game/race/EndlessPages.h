#pragma once

// The endless pages as the endless logic's tests see them: stand-ins under the real class names that keep
// what they were told, their templates, and the float tips' texts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/G2C_EndlessWinnerList.h"
#include "net/messages/G2C_TopList.h"
#include "race/IEndlessChoose.h"
#include "race/IEndlessTopList.h"
#include "race/IEndlessUploadButton.h"
#include "race/IEndlessWinners.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysFloatTips.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

namespace endless_pages {

class UIPEndlessTopList : public UIPageCore, public IEndlessTopList {
public:
    void RefreshScrollList(std::shared_ptr<const G2C_TopList> data) override { shown.push_back(std::move(data)); }
    std::vector<std::shared_ptr<const G2C_TopList>> shown;
};
class UIPEndlessWinners : public UIPageCore, public IEndlessWinners {
public:
    void RefreshScrollList(std::shared_ptr<const G2C_EndlessWinnerList> data) override { shown.push_back(std::move(data)); }
    void SetAwardGot(const std::string& label) override { awardLabels.push_back(label); }
    std::vector<std::shared_ptr<const G2C_EndlessWinnerList>> shown;
    std::vector<std::string> awardLabels;
};
class UIPEndlessChoose : public UIPageCore, public IEndlessChoose {
public:
    void RefreshMyInfo(std::shared_ptr<const G2C_TopList> data) override { shown.push_back(std::move(data)); }
    std::vector<std::shared_ptr<const G2C_TopList>> shown;
};
class UIPFinishMission : public UIPageCore, public IEndlessUploadButton {
public:
    void ShowUploadButton() override { ++shows; }
    void HideUploadButton() override { ++hides; }
    int shows = 0;
    int hides = 0;
};

/// Adds the four pages' templates to the test's template table and registers the two pages the endless logic
/// creates by name.
inline void AddPages(std::map<std::string, std::string>& templates) {
    for (const char* page : {"UIPEndlessTopList", "UIPEndlessWinners", "UIPEndlessChoose", "UIPFinishMission"})
        templates[std::string("QyxUI/Page/") + page] = std::string("<Template><Node name=\"") + page +
                                                       "\" layer=\"5\"><RectTransform anchorMin=\"0 0\" "
                                                       "anchorMax=\"1 1\"/><UIPageInterface/></Node></Template>";
    static const bool registered = [] {
        UIPageRegistry::Register("UIPEndlessTopList", [](engine::GameObject* go) -> UIPageCore* {
            return go->AddComponent<UIPEndlessTopList>();
        });
        UIPageRegistry::Register("UIPEndlessWinners", [](engine::GameObject* go) -> UIPageCore* {
            return go->AddComponent<UIPEndlessWinners>();
        });
        return true;
    }();
    (void)registered;
}

/// The page of that class, created when missing.
template <typename T>
T* Page() {
    return UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
}

/// The texts of the float tips, oldest first.
inline std::vector<std::string> Tips() {
    std::vector<std::string> out;
    for (const auto& tip : UISystem::pFloatTips().pFloatTipsList()) out.push_back(tip->pPage()->pTxtContent()->GetText());
    return out;
}

}  // namespace endless_pages
