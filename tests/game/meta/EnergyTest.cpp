#include <gtest/gtest.h>

#include <string>

#include "WalletFixture.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "meta/LogicEnergy.h"

// Energy against a wall clock the test moves: points due while closed, suspended or paused are paid once.
namespace {

constexpr uint32_t ENERGY = PlayerArchiveMgr::ENERGY_ITEM_ID;

class EnergyTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        LogicEnergy::instance() = LogicEnergy();
        ArchiveHooks::Current().mCheckEnergy = [] { LogicEnergy::instance().checkEnergy(); };
    }
    static LogicEnergy& Energy() { return LogicEnergy::instance(); }
    /// A saved state: the energy and the next point's due time.
    void Saved(uint32_t energy, uint32_t due) {
        SetCount(ENERGY, energy);
        Info().pAddEnergyNextTime(due);
        ArchiveStore::Current().SetUInt(LocalStorgeConst::ADD_ENERGY_TI, due);
        SimpleLSManager::instance().Save();
    }
    /// A new run of the game on the save: the archive, then the energy's start-up step.
    void StartGame() {
        Restart();
        LogicEnergy::instance() = LogicEnergy();
        Energy().DoInitialize();
    }
    /// Frames of the game for that many seconds, the clock moving with them.
    void Play(int seconds, float timeScale = 1.0f) {
        for (int t = 0; t < seconds; ++t) {
            Pass(1.0);
            Energy().DoUpdate(timeScale);
        }
    }
    static uint32_t Points() { return CountOf(ENERGY); }
};

TEST_F(EnergyTest, StartUpPaysEveryPointDueWhileClosedUpToTheCap) {
    Saved(50, Now() - 35);
    StartGame();
    EXPECT_EQ(Points(), 54u);
    EXPECT_FALSE(Energy().ifEnergyFull);
    EXPECT_FLOAT_EQ(Energy().mRemainTime, 10.0f) << "the wait to the stored due time";
    EXPECT_EQ(Info().pAddEnergyNextTime(), Now() + 10);

    Saved(98, Now() - 35);
    StartGame();
    EXPECT_EQ(Points(), 100u);
    EXPECT_TRUE(Energy().ifEnergyFull);

    Saved(50, Now() + 4);
    StartGame();
    EXPECT_EQ(Points(), 50u);
    EXPECT_FLOAT_EQ(Energy().mRemainTime, 4.0f);

    Saved(120, Now() - 1000);
    StartGame();
    EXPECT_EQ(Points(), 120u) << "bought energy above the cap stays";
    EXPECT_TRUE(Energy().ifEnergyFull);
}

TEST_F(EnergyTest, SpendingFromFullStartsAFreshWait) {
    Saved(100, Now() - 5000);
    StartGame();
    ASSERT_TRUE(Energy().ifEnergyFull);
    Archive().UpdateEnergy(-16, true);
    EXPECT_FALSE(Energy().ifEnergyFull);
    EXPECT_EQ(Info().pAddEnergyNextTime(), Now() + 10);
    Play(9);
    EXPECT_EQ(Points(), 84u);
    EXPECT_FLOAT_EQ(Energy().mRemainTime, 1.0f);
    Play(1);
    EXPECT_EQ(Points(), 85u);
}

TEST_F(EnergyTest, ACatchUpAtZeroEnergyThenARestartAtOncePaysOnce) {
    Saved(0, Now() - 100);
    StartGame();
    EXPECT_EQ(Points(), 11u);
    Crash();
    LogicEnergy::instance() = LogicEnergy();
    Energy().DoInitialize();
    EXPECT_EQ(Points(), 11u);
}

TEST_F(EnergyTest, AClockSetBackBringsThePointWithinTenSeconds) {
    for (double back : {86400.0, 3600.0}) {
        NewPlayer();
        Saved(40, Now() + static_cast<uint32_t>(back));
        StartGame();
        EXPECT_EQ(Info().pAddEnergyNextTime(), Now() + 10) << back;
        Crash();
        EXPECT_EQ(Info().pAddEnergyNextTime(), Now() + 10) << back << ": stored";
        LogicEnergy::instance() = LogicEnergy();
        Energy().DoInitialize();
        Play(10);
        EXPECT_EQ(Points(), 41u) << back;
        // While running: the clock goes back an hour; the next tick sees it and the point comes 10 s later.
        At(Now() - 3600.0);
        Play(10);
        EXPECT_EQ(Points(), 41u) << back;
        Play(1);
        EXPECT_EQ(Points(), 42u) << back;
        EXPECT_LE(Info().pAddEnergyNextTime(), Now() + 10) << back;
    }
}

TEST_F(EnergyTest, ASuspensionOrAPausedRacePaysWhatARestartWouldAndNoMore) {
    // What a restart pays for a 300 s gap from 20 energy, due 10 s after the gap began.
    Saved(20, Now() + 10);
    Pass(300);
    StartGame();
    uint32_t restart = Points();
    ASSERT_EQ(restart, 20u + 30u);

    // The same gap with the game suspended: the first tick after it pays it all.
    NewPlayer();
    Saved(20, Now() + 10);
    StartGame();
    Pass(300);
    Energy().DoUpdate(0.016f);
    EXPECT_EQ(Points(), restart);
    Play(5);
    EXPECT_EQ(Points(), restart) << "never more";

    // A race paused at time scale 0 for the gap: its frames have no time, the wall clock pays as it goes.
    NewPlayer();
    Saved(20, Now() + 10);
    StartGame();
    Play(300, 0.0f);
    EXPECT_EQ(Points(), restart);
}

TEST_F(EnergyTest, TheTickRefreshesTheTopBarAndBuyingGives100ForTenDiamonds) {
    UseStandInPages({"UIPMainTop"});
    ShowStandIn("UIPMainTop");
    recorder.Record(MetaHooks::Current().mUIPMainTopRefreshUI_Energy);
    Saved(60, Now() + 1);
    StartGame();
    recorder.Take();
    Play(1);
    EXPECT_EQ(Points(), 61u);
    std::vector<std::string> calls = recorder.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "UIPMainTop::RefreshUI_Energy"), calls.end());

    Energy().RequestBuyEnergy();
    EXPECT_EQ(Points(), 61u) << "no diamonds";
    SetDiamonds(10);
    ClearTips();
    Energy().RequestBuyEnergy();
    EXPECT_EQ(Points(), 161u);
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 0u);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Buy.Item.Succeed.NoName")});
    EXPECT_TRUE(Energy().ifEnergyFull);
}

}  // namespace
