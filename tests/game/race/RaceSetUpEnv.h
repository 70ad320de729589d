#pragma once

// A whole race on the test's ring track: the player's gun owned, stand-ins of the mode tip card and the
// teaching page, and frames that run the UI on unscaled time and the race logic on scaled time.

#include "race/IMissionTip.h"
#include "tests/game/race/RaceTestEnv.h"
#include "ui/UIPSysFloatTips.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"

namespace race_test {

/// The pages a test saw shown, by class.
inline std::vector<std::string> shownPages;

/// The mode tip card: remembers what to run when it closes.
class FakeMissionTip : public UIPageCore, public IMissionTip {
public:
    void pHideFun(std::function<int32_t()> hideFun) override { mHideFun = std::move(hideFun); }
    void OnShow() override { shownPages.push_back("UIPMissionTip"); }
    void OnHide() override {
        if (auto run = std::exchange(mHideFun, nullptr)) run();
    }

    std::function<int32_t()> mHideFun;
};

class FakeTeach : public UIPageCore {
public:
    void OnShow() override { shownPages.push_back("UIPFirstGameTeach"); }
};

class RaceSetUpTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        static const bool registered = [] {
            UIPageRegistry::Register("UIPMissionTip", [](engine::GameObject* go) -> UIPageCore* {
                return go->AddComponent<FakeMissionTip>();
            });
            UIPageRegistry::Register("UIPFirstGameTeach", [](engine::GameObject* go) -> UIPageCore* {
                return go->AddComponent<FakeTeach>();
            });
            return true;
        }();
        (void)registered;
        for (const char* page : {"UIPMissionTip", "UIPFirstGameTeach"})
            templates[std::string(LogicGame::PAGE_FOLDER) + page] =
                std::string("<Template><Node name=\"") + page +
                "\" layer=\"5\"><RectTransform anchorMin=\"0 0\" anchorMax=\"1 1\"/>"
                "<UIPageInterface mPageStage=\"Normal\"/></Node></Template>";
        shownPages.clear();
        Own(30001).mLv_GunParam_1 = 1;
        Archive().mCurGunId = 30001;
        Archive().m_IsFirstInGame = false;
        BuildTrack();
    }

    /// The track the races run on: the ring unless a test brings another.
    virtual void BuildTrack() { BuildRing(); }

    void TearDown() override {
        LogicGame::instance().DoDestroy();
        RaceTest::TearDown();
    }

    /// The mission's record, to bend for a case.
    static MissionCfg* pCfg() { return LogicGame::instance().mCurMissionInfo->pMissionCfg().get(); }

    /// One frame of the game: the engine, the UI on unscaled time, the race logic on scaled time.
    void RaceFrame(float dt = kDt) {
        runtime.Step(dt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
        LogicGame::instance().DoUpdate(engine::Time::DeltaTime());
    }

    /// Frames for that many seconds of unscaled time.
    void RunUnscaled(float seconds) {
        for (int frames = static_cast<int>(std::lround(seconds / kDt)); frames > 0; --frames) RaceFrame();
    }

    /// The texts of the float tips on screen, oldest first.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
            if (UIPSysFloatTips* page = tip->pPage()) texts.push_back(page->pTxtContent()->GetText());
        return texts;
    }

    /// The player closes the mode tip card.
    static void CloseMissionTip() {
        if (UIPageCore* tip = UISystem::instance().GetUIPage("UIPMissionTip")) tip->Hide();
    }

    /// Tear the race down for the next case, as the result page would.
    void NextRace() {
        LogicGame::instance().DoDestroy();
        LogicGame::instance().PauseGame(false);
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        UISystem::instance().CloseAllPage();
        shownPages.clear();
        hud->Take();
    }
};

}  // namespace race_test
