/*
 * Checks how GameStateMgr switches between named states: the current state's OnDeactivate gets the
 * next name, then the new state's OnActivate gets the previous one. The fixture registers
 * recording states that append to one shared list, so order and names are compared together, while
 * other tests use the real states from DoInit. A switch given a scene name passes through the
 * blank state, and a second call without one enters the destination. The manager is a singleton,
 * so tests that register states call DoTerminate before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/state/GSBlank.h"
#include "app/state/GSRace.h"
#include "app/state/GameStateMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace {

// Shared by the recording states so that calls on different objects keep their relative order;
// SetUp empties it.
std::vector<std::string> gCalls;

class RecordingState : public GSBase {
public:
    explicit RecordingState(std::string name) : GSBase(std::move(name)) {}
    void OnActivate(const std::string& prev) override {
        gCalls.push_back("enter " + name() + " from '" + prev + "'");
        if (onEnter) {
            // Copied and cleared before the call, because f may switch states and come back into
            // this one, which would run it again. The entry is recorded first, so lines from a
            // nested switch follow it.
            auto f = onEnter;
            onEnter = nullptr;
            f();
        }
    }
    void OnDeactivate(const std::string& next) override { gCalls.push_back("leave " + name() + " for " + next); }
    std::function<void()> onEnter;
};

class GameStateMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        // Must come before registration: the first state of a name is kept, so a leftover would
        // win over the recording one.
        mgr().DoTerminate();
        for (const char* name : {"GSMainMenu", "GSMissionChoose", "GSRace"}) mgr().RegisterState(std::make_unique<RecordingState>(name));
    }
    void TearDown() override { mgr().DoTerminate(); }
    static GameStateMgr& mgr() { return GameStateMgr::instance(); }
    // The cast is unchecked, so use it only for names registered as RecordingState.
    RecordingState* state(const std::string& name) { return static_cast<RecordingState*>(mgr().GetGameState(name)); }
    // As a member it is built before SetUp and destroyed after TearDown, so it outlives the last
    // DoTerminate.
    engine::Runtime runtime;
};

TEST_F(GameStateMgrTest, NamesFollowTheSwitchesIncludingTheFirstAndARepeat) {
    mgr().ChangeToGameState("GSMainMenu");
    mgr().ChangeToGameState("GSMissionChoose");
    // Switching to the current state is not skipped: it leaves and enters again, with its own name
    // as both next and previous.
    mgr().ChangeToGameState("GSMissionChoose");
    EXPECT_EQ(gCalls, (std::vector<std::string>{
                          "enter GSMainMenu from ''",
                          "leave GSMainMenu for GSMissionChoose",
                          "enter GSMissionChoose from 'GSMainMenu'",
                          "leave GSMissionChoose for GSMissionChoose",
                          "enter GSMissionChoose from 'GSMissionChoose'",
                      }));
    EXPECT_EQ(mgr().GetTopActiveGameState(), state("GSMissionChoose"));
    EXPECT_EQ(state("GSMissionChoose")->prevName(), "GSMissionChoose");
}

TEST_F(GameStateMgrTest, UnknownStateLogsAndKeepsTheCurrentOne) {
    mgr().ChangeToGameState("GSMainMenu");
    engine::LogCapture capture;
    mgr().ChangeToGameState("GSNowhere");
    mgr().ChangeToGameState("GSNowhere", "UIMainScene");
    EXPECT_EQ(mgr().GetTopActiveGameState(), state("GSMainMenu"));
    // The single record is the entry into GSMainMenu, so a failed lookup must not have told the
    // current state to leave.
    EXPECT_EQ(gCalls.size(), 1u);
    EXPECT_TRUE(capture.Contains("GSNowhere"));
}

TEST_F(GameStateMgrTest, RegistrationKeepsTheFirstOfAName) {
    auto* first = mgr().GetGameState("GSRace");
    mgr().RegisterState(std::make_unique<RecordingState>("GSRace"));
    EXPECT_EQ(mgr().GetGameState("GSRace"), first);
    EXPECT_EQ(mgr().GetGameState("GSUnknown"), nullptr);
}

// The blank state stands for a scene switch: it is never reported as the previous or next state,
// also when the state entered switches on at once from its OnActivate (a restart does so).
TEST_F(GameStateMgrTest, BlankStateIsNeverReportedAndNestedSwitchesKeepTheNames) {
    // A stand-in blank state that records instead of loading a scene.
    class QuietBlank : public GSBlank {
    public:
        // Overriding both hooks keeps GSBlank's own scene work from running.
        void OnActivate(const std::string& prev) override { gCalls.push_back("enter GSBlank from '" + prev + "'"); }
        void OnDeactivate(const std::string& next) override { gCalls.push_back("leave GSBlank for " + next); }
    };
    mgr().RegisterState(std::make_unique<QuietBlank>());
    mgr().RegisterState(std::make_unique<RecordingState>("GSReRaceMid"));
    mgr().ChangeToGameState("GSMissionChoose");
    // The scene name makes this enter GSBlank first, yet GSMissionChoose is told it leaves for
    // GSRace.
    mgr().ChangeToGameState("GSRace", "Race01");
    // The scene manager enters the destination once the scene is in.
    mgr().ChangeToGameState("GSRace");
    // A restart: the middle state switches on with a scene from its OnActivate.
    state("GSReRaceMid")->onEnter = [] { GameStateMgr::instance().ChangeToGameState("GSRace", "Race01"); };
    // The nested switch runs inside this call, which returns with the blank state current.
    // GSReRaceMid must count as current before its OnActivate runs, and the outer call must not
    // overwrite the names afterwards.
    mgr().ChangeToGameState("GSReRaceMid");
    mgr().ChangeToGameState("GSRace");
    EXPECT_EQ(gCalls, (std::vector<std::string>{
                          "enter GSMissionChoose from ''",
                          "leave GSMissionChoose for GSRace",
                          "enter GSBlank from 'GSMissionChoose'",
                          "leave GSBlank for GSRace",
                          "enter GSRace from 'GSMissionChoose'",
                          "leave GSRace for GSReRaceMid",
                          "enter GSReRaceMid from 'GSRace'",
                          "leave GSReRaceMid for GSRace",
                          "enter GSBlank from 'GSReRaceMid'",
                          "leave GSBlank for GSRace",
                          "enter GSRace from 'GSReRaceMid'",
                      }));
    EXPECT_EQ(mgr().GetTopActiveGameState(), state("GSRace"));
}

TEST(GameStates, RegisteredInTheirOrderByClassName) {
    engine::Runtime runtime;
    GameStateMgr::instance().DoTerminate();
    GameStateMgr::instance().DoInit();
    // The whole list is compared, so adding, removing or moving a state in DoInit means changing
    // it here.
    EXPECT_EQ(GameStateMgr::instance().RegisteredNames(),
              (std::vector<std::string>{"GSBlank", "GSMainMenu", "GSCharacterChoose", "GSEndlessChoose", "GSEndlessMode",
                                        "GSPet", "GSSkill", "GSMissionChoose", "GSGunChoose", "GSRace", "GSReRaceMid"}));
    GameStateMgr::instance().DoTerminate();
}

// Entering the endless choice holds the player's input for 1.5 s.
TEST(GameStates, TheEndlessChoiceBlocksInputForOneAndAHalfSeconds) {
    engine::Runtime runtime;
    auto oldRoot = engine::ResourcePath::Root();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    // Clears what was cached under the old root; the same is done after the root is put back.
    engine::Resources::ClearCache();
    UISystem::instance().DoInit();
    auto& gs = GameStateMgr::instance();
    gs.DoTerminate();
    gs.DoInit();
    gs.ChangeToGameState("GSEndlessChoose");
    EXPECT_TRUE(UISystem::pUIBlockOP().IsBlock());
    // Fourteen steps reach 1.4 s, still blocked. The next one brings 1.51 s; a step of 0.1 could
    // fall just short of 1.5 through float rounding.
    for (int i = 0; i < 14; ++i) UISystem::Update(0.1f);
    EXPECT_TRUE(UISystem::pUIBlockOP().IsBlock());
    UISystem::Update(0.11f);
    EXPECT_FALSE(UISystem::pUIBlockOP().IsBlock());
    gs.DoTerminate();
    UISystem::instance().CloseAllPage();
    engine::ResourcePath::SetRoot(oldRoot);
    engine::Resources::ClearCache();
}

// The last digit decides: 1, 4, 6 and 9 give bgm2, 2, 5 and 8 give bgm3, and 0, 3 and 7 give bgm1.
// So 1001 plays bgm2.
TEST(GameStates, RaceTrackByMissionIdModuloTen) {
    const std::vector<std::pair<uint32_t, std::string>> cases = {
        {1, "bgm2"}, {4, "bgm2"}, {6, "bgm2"}, {9, "bgm2"}, {10, "bgm1"}, {20, "bgm1"}, {3, "bgm1"}, {7, "bgm1"},
        {12, "bgm3"}, {5, "bgm3"}, {8, "bgm3"}, {1000, "bgm1"}, {1001, "bgm2"}, {1002, "bgm3"}};
    for (const auto& [id, track] : cases) EXPECT_EQ(GSRace::TrackOfMission(id), track) << id;
}

}  // namespace
