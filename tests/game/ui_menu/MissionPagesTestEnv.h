#pragma once

// The mission map's and mission dialog's tests: the menu frame's world in the mission map's state, a player
// past the first game, the missions unlocked and starred as a test says, a vehicle when it asks, and the
// UI sounds recorded.

#include <memory>
#include <string>
#include <vector>

#include "MenuFrameTestEnv.h"
#include "data/config/MissionCfg.h"
#include "game/meta/MetaRecorder.h"
#include "engine/audio/AudioClip.h"
#include "race/LogicGame.h"
#include "ui/IUIAudioPlayer.h"
#include "ui/UIAudioPlayer.h"
#include "ui_menu/UIPMissionChoose.h"
#include "ui_menu/UIPMissionInfo.h"

namespace menu_frame_test {

/// Records the resource of every UI sound played.
class RecordingSounds : public IUIAudioPlayer {
public:
    engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float, float) override {
        played.push_back(clip ? clip->ResourcePath() : std::string());
        return nullptr;
    }
    std::vector<std::string> played;
};

class MissionPagesTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        UIAudioPlayer::SetInterface(sounds);
        Info().pIsFirstInGame(false);
        LogicGame::instance().mCurMissionInfo.reset();
        GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
    }
    void TearDown() override {
        UISystem::SetAssetSource(nullptr);
        LogicGame::instance().mCurMissionInfo.reset();
        UIAudioPlayer::DestroyInterface();
        MenuFrameTest::TearDown();
    }

    /// Missions 1 to last unlocked with those stars (missing ones 0).
    static void Progress(uint32_t last, const std::vector<uint32_t>& stars) {
        for (uint32_t id = 1; id <= last; ++id) {
            UnlockMission(id);
            Archive().GetMissionArchive(id)->pStarCnt(id <= stars.size() ? stars[id - 1] : 0);
        }
    }
    /// The first vehicle owned and driven.
    static uint32_t OwnVehicle() {
        const uint32_t gun = ItemSystem::instance().GetItemInfoList(EItemType::Gun).front()->mItemId;
        Archive().UpdateItem(gun, 1, false);
        Info().pCurGunId(gun);
        return gun;
    }
    /// The map shown again, as after a race or a gear screen.
    UIPMissionChoose* ShowMap() {
        auto* map = UISystem::instance().CreateAndGetUIPage<UIPMissionChoose>("QyxUI/Page/");
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        map->Hide();
        map->Show();
        return map;
    }
    static UIPMissionInfo* InfoPage() {
        auto* page = UISystem::instance().GetUIPage<UIPMissionInfo>();
        return page && page->pVisible() ? page : nullptr;
    }
    static UIPSysMsgDlg* Dialog() {
        auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
        return dlg && dlg->pVisible() ? dlg : nullptr;
    }
    static void Press(UIPSysMsgDlg* dlg, int32_t button) {
        ASSERT_NE(dlg, nullptr);
        engine::RectTransform* rt = dlg->ButtonOf(button);
        ASSERT_NE(rt, nullptr) << button;
        engine::PointerEventData data;
        dlg->UIPointerClick(data, rt->gameObject());
    }
    /// The dialog of the mission, opened as the map opens it.
    UIPMissionInfo* OpenInfo(uint32_t missionId) {
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPMissionInfo>("QyxUI/Page/");
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->SetInfoData(Item(missionId));
        page->Show();
        return page;
    }

    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
};

}  // namespace menu_frame_test
