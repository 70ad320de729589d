#pragma once

// Stand-ins for the pages the newbie guide works on, for tests below the page layers: each is a bare page
// under the real class name with one "Button" child, and the guide overlay records what it is asked to show.

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "meta/NewbieGuidePages.h"
#include "ui/UIGuideMask.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageInterface.h"
#include "ui/UISystem.h"

namespace guide_fakes {

class UIPSignIn : public UIPageCore {};
class UIPMainBottom : public UIPageCore {};
class UIPGunChoose : public UIPageCore {};
class UIPMissionChoose : public UIPageCore {};
class UIPMissionInfo : public UIPageCore {};
class UIPGuideNPC : public UIPageCore {
protected:
    void OnHide() override {
        UIPageCore::OnHide();
        UISystem::instance().DeleteUIPage(this);
    }
};

/// Installs the stand-ins and records the overlay's talk and arrows; restores the table when destroyed.
class GuidePagesFake {
public:
    GuidePagesFake() : mSaved(NewbieGuidePages::Current()) {
        UISystem::SetAssetSource([](const std::string& path) -> engine::GameObject* {
            const std::string name = path.substr(path.rfind('/') + 1);
            auto* rt = engine::RectTransform::Create(name);
            if (name == "UIGuideMask") {
                rt->gameObject()->AddComponent<UIGuideMask>();
                return rt->gameObject();
            }
            rt->gameObject()->AddComponent<UIPageInterface>();
            engine::RectTransform::Create("Button", rt)->SetSizeDelta({200.0f, 80.0f});
            return rt->gameObject();
        });
        NewbieGuidePages& pages = NewbieGuidePages::Current();
        pages = NewbieGuidePages();
        pages.createGuidePage = [] {
            auto* page = UISystem::instance().CreateAndGetUIPage<UIPGuideNPC>("QyxUI/Page/");
            if (page) page->Show();
            return page != nullptr;
        };
        pages.showTalk = [this](const std::string& text) { talks.push_back(text); };
        pages.hideTalk = [](bool) {};
        pages.showArrow = [this](engine::RectTransform* target, int32_t dir, const std::string& text) {
            arrows.push_back(target->Parent()->gameObject()->Name() + " " + std::to_string(dir) + " " + text);
        };
        pages.hideArrow = [] {};
        pages.signInAward = pages.signInBack = Button<UIPSignIn>();
        pages.mainWeapon = pages.mainGo = Button<UIPMainBottom>();
        pages.gunFirst = pages.gunBuy = pages.gunEquip = pages.gunReturn = Button<UIPGunChoose>();
        pages.gunMoveToFirstItem = [this] { ++movesToFirst; };
        pages.gunListScroll = [this](bool on) { gunScroll = on; };
        pages.missionFirst = Button<UIPMissionChoose>();
        pages.missionListScroll = [this](bool on) { missionScroll = on; };
        pages.missionStart = Button<UIPMissionInfo>();
    }
    ~GuidePagesFake() {
        NewbieGuidePages::Current() = mSaved;
        UISystem::SetAssetSource(nullptr);
    }

    /// The stand-in page of the class, created and shown.
    template <typename T>
    static T* Open() {
        T* page = UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
        if (page) page->Show();
        return page;
    }
    template <typename T>
    static engine::RectTransform* ButtonOf() {
        T* page = UISystem::instance().GetUIPage<T>();
        return page ? page->GetChildCtrl("Button") : nullptr;
    }

    std::vector<std::string> talks;
    /// "page direction text" per arrow shown.
    std::vector<std::string> arrows;
    int movesToFirst = 0;
    bool gunScroll = true;
    bool missionScroll = true;

private:
    template <typename T>
    static NewbieGuidePages::Target Button() {
        return [] { return ButtonOf<T>(); };
    }
    NewbieGuidePages mSaved;
};

}  // namespace guide_fakes
