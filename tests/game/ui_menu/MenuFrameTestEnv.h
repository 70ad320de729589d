#pragma once

// The main-menu frame's tests: the menu logic's world (menu scene, a new player's save, the shipped tables,
// recorded hooks), the menu pages' services recorded with switches a test sets, and helpers to tap and read
// the pages' controls.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/app/menu/MenuTestFixture.h"
#include "meta/LogicOnlineAward.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/EventClickListener.h"
#include "ui_menu/MenuPageServices.h"

namespace menu_frame_test {

/// The menu pages' services: switches and flags a test sets, every opener recorded.
class FakeMenuServices : public MenuPageServices {
public:
    bool GetSwitchBool(int32_t type) override { return type == 3 || switches[type]; }
    bool ShowPet() override { return showPet; }
    bool ShowLuckyChest() override { return showLuckyChest; }
    bool ActivityBtnShow() override { return activityBtnShow; }
    bool CSBtnShow() override { return csBtnShow; }
    /// The built-in chain while awardList is set.
    const G2C_GetOnlineAwardList* OnlineAwardList() override {
        if (!awardList) return nullptr;
        LogicOnlineAward& awards = LogicOnlineAward::instance();
        if (!awards.pOnlineAwardList()) awards.BeginGetOnlineAwardList();
        return awards.pOnlineAwardList().get();
    }
    uint32_t FinishDailyTaskCount() override { return dailyTasks; }
    uint32_t FinishAchievementCount() override { return achievements; }
    uint32_t FinishActivityCount() override { return activities; }
    bool NoticeDataArrived() override { return notice; }
    void Open(const std::string& what) override {
        opened.push_back(what);
        if (openPages) MenuPageServices::Open(what);
    }

    std::map<int32_t, bool> switches;
    bool showPet = false, showLuckyChest = false, activityBtnShow = true, csBtnShow = false, awardList = true;
    uint32_t dailyTasks = 0, achievements = 0, activities = 0;
    bool notice = false;
    /// Whether an opener also opens what the game would.
    bool openPages = false;
    std::vector<std::string> opened;
};

class MenuFrameTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        auto fake = std::make_unique<FakeMenuServices>();
        services = fake.get();
        MenuPageServices::Install(std::move(fake));
        // The archive starts the online gift's chain by the same switch and table.
        ArchiveHooks& archive = ArchiveHooks::Current();
        archive.mGetSwitchBool = [this](int32_t type) { return services->GetSwitchBool(type); };
        archive.mOnlineAwardFirstInterval = [this]() -> std::optional<int32_t> {
            const G2C_GetOnlineAwardList* list = services->OnlineAwardList();
            if (!list) return std::nullopt;
            return list->mTimeList[0];
        };
        NewbieGuideMgr::NewbieGuideClickConfirm = false;
    }
    void TearDown() override {
        MenuPageServices::Install(nullptr);
        MenuTest::TearDown();
    }

    template <typename T>
    T* Open() {
        T* page = UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
        EXPECT_NE(page, nullptr);
        if (page) page->Show();
        return page;
    }
    static engine::GameObject* Node(UIComponent* page, const std::string& path) {
        engine::RectTransform* rt = page->GetChildCtrl(path);
        EXPECT_NE(rt, nullptr) << path;
        return rt ? rt->gameObject() : nullptr;
    }
    static bool Shown(UIComponent* page, const std::string& path) {
        engine::GameObject* go = Node(page, path);
        return go && go->ActiveSelf();
    }
    static std::string TextAt(UIComponent* page, const std::string& path) {
        auto* text = page->GetChildCtrl<engine::Text>(path);
        return text ? text->GetText() : "<none>";
    }
    static void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* listener = go->GetComponentExact<EventClickListener>();
        ASSERT_TRUE(listener && listener->onPointerClick) << go->Name();
        engine::PointerEventData data;
        listener->onPointerClick(data, go);
    }
    static void Tap(UIComponent* page, const std::string& path) { Tap(Node(page, path)); }
    /// Unlock a mission in the archive.
    static void UnlockMission(uint32_t missionId) {
        auto record = Archive().GetMissionArchive(missionId);
        ASSERT_TRUE(record) << missionId;
        record->pIsLock(0);
    }

    FakeMenuServices* services = nullptr;
};

}  // namespace menu_frame_test
