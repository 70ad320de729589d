/*
 * Drives LogicGame's combo chain by hand: RunComboAction feeds actions, TickCombo passes time and
 * StopComboNow cuts the chain. A recording banner page is registered under the name the UI looks
 * up, so the tests read back the exact texts the game asked for. The game object and the record
 * outlive a single test, so SetUp resets the chain and empties the record before each one.
 */
#include <string>
#include <vector>

#include "race/IComboBanner.h"
#include "tests/game/race/RaceTestEnv.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"

namespace race_test {

/// The combo banner as a list of what it showed.
class UIPCombo : public UIPageCore, public IComboBanner {
public:
    void ShowAction(const std::string& actionName) override {
        Show();
        shown.push_back(actionName);
    }
    void ShowCombo(const std::string& actionName, uint32_t combo) override {
        Show();
        shown.push_back(actionName + " " + std::to_string(combo));
    }
    // Static, so a test can read the record even when no page was made, as when the actions are
    // ignored.
    static inline std::vector<std::string> shown;
};
KIVO_REGISTER_PAGE(UIPCombo);

namespace {

class ComboTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        templates["QyxUI/Page/UIPCombo"] =
            R"(<Template><Node name="UIPCombo" layer="5"><RectTransform anchorMin="0 0" anchorMax="1 1"/><UIPageInterface/></Node></Template>)";
        UIPCombo::shown.clear();
        LogicGame& game = LogicGame::instance();
        game.StopAndResetCombo();
        // Without a started race RunComboAction drops the action, so no chain would begin.
        game.mStartRace = true;
    }
    static UIPageCore* Banner() { return UISystem::instance().GetUIPage(std::string("UIPCombo")); }
};

TEST_F(ComboTest, AChainShowsTheFirstActionAloneThenCountsFromOneAndEndsThreeSecondsAfterItsLastAction) {
    LogicGame& game = LogicGame::instance();
    game.RunComboAction(EComboAction::Drift);
    // 2.9 + 2.9 = 5.8 s in all, yet the chain lives, because each action starts the three seconds
    // anew.
    game.TickCombo(2.9f);
    game.RunComboAction(EComboAction::PickItem);
    game.TickCombo(2.9f);
    game.RunComboAction(EComboAction::UseNo2);
    EXPECT_EQ(UIPCombo::shown, (std::vector<std::string>{Text("Combo.Drift.Desc"), Text("Combo.PickItem.Desc") + " 1",
                                                          Text("Combo.UseNo2.Desc") + " 2"}));
    EXPECT_EQ(game.GetComboCount(), 2u);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_TRUE(Banner()->pVisible());

    // A pause holds the chain; three seconds of play end it and hide the banner.
    game.TickCombo(0.0f);
    // With the next 0.01 this reaches 3.00 s since the last action, the moment the chain ends.
    game.TickCombo(2.99f);
    EXPECT_TRUE(game.mIsBeginCombo);
    game.TickCombo(0.01f);
    EXPECT_FALSE(game.mIsBeginCombo);
    EXPECT_FALSE(Banner()->pVisible());
    EXPECT_EQ(game.GetComboCount(), 0u);

    game.RunComboAction(EComboAction::PassOther);
    EXPECT_EQ(UIPCombo::shown.back(), Text("Combo.PassOther.Desc"));
    EXPECT_EQ(game.GetComboCount(), 0u);

    // A contact of the player ends it at once.
    game.StopComboNow();
    EXPECT_FALSE(game.mIsBeginCombo);
    EXPECT_FALSE(Banner()->pVisible());
}

TEST_F(ComboTest, ActionsBeforeTheStartOrAfterTheFinishAreIgnored) {
    LogicGame& game = LogicGame::instance();
    game.mStartRace = false;
    game.RunComboAction(EComboAction::Drift);
    game.mStartRace = true;
    // Started and over at once: the finish must win over the start flag.
    game.mRaceOver = true;
    game.RunComboAction(EComboAction::Drift);
    EXPECT_FALSE(game.mIsBeginCombo);
    EXPECT_TRUE(UIPCombo::shown.empty());
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(ComboTest, EveryActionHasItsTextAndNoneOrAnUnknownValueHasNone) {
    for (int32_t value = 1; value <= 9; ++value)
        EXPECT_FALSE(LogicGame::GetComboNameString(static_cast<EComboAction>(value)).empty()) << value;
    EXPECT_EQ(LogicGame::GetComboNameString(EComboAction::None), "");
    // 10 lies just past the nine actions and -1 below them, so both ends of the range are tried.
    EXPECT_EQ(LogicGame::GetComboNameString(static_cast<EComboAction>(10)), "");
    EXPECT_EQ(LogicGame::GetComboNameString(static_cast<EComboAction>(-1)), "");
}

}  // namespace
}  // namespace race_test
