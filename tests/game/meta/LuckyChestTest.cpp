/*
 * Drives the lucky chest's turn from weighted draw to payment, with the built-in prize table and
 * with tables or draws sent by a fake server. A local press rolls the prize index itself, while a
 * server answer brings the index with it; either way a paid turn takes one chest and the coin
 * cost, grants the prize at that index and starts the spin. The chest, the switch numbers and the
 * hooks are shared by the whole process, so the fixtures reset the chest before each test. A local
 * press takes nothing until the chest page is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SaveWatch.h"
#include "ServerServiceFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "meta/LogicLuckyChest.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
constexpr uint32_t CHEST = PlayerArchiveMgr::CHEST_ITEM_ID;
constexpr uint32_t LIST_REQUEST = 5003;
constexpr uint32_t AWARD_REQUEST = 5004;
constexpr uint32_t LIST_ANSWER = 10003;
constexpr uint32_t AWARD_ANSWER = 10004;

// Returned by reference because tests reset the chest by assigning a fresh object to it; the
// address handed to the network manager stays the same.
LogicLuckyChest& Chest() { return LogicLuckyChest::instance(); }

/// The server's number switches with switch 18 at that weight (none: fewer numbers than 18).
void SetBigPrizeWeight(std::optional<int32_t> weight) {
    // Switches count from 1 and the vector from 0, so switch 18 sits at index 17. Clearing comes
    // first so that, with no weight given, the vector is shorter than 18, which is a different
    // case from a stored 0.
    std::vector<int32_t>& numbers = NetCodeMgr::instance()->m_SwitchValueNumbers;
    numbers.clear();
    if (weight) {
        numbers.assign(18, 0);
        numbers[17] = *weight;
    }
}

/// How often each index comes up in that many seeded draws, in per cent.
std::array<double, 8> DrawShares(int draws) {
    engine::Random::InitState(20261227);
    std::array<int, 8> hits{};
    // at() throws for an index outside 0 to 7; a -1 becomes a huge size_t and is caught the same
    // way.
    for (int i = 0; i < draws; ++i) ++hits.at(static_cast<size_t>(Chest().GetRewardIdx()));
    std::array<double, 8> shares{};
    for (size_t i = 0; i < 8; ++i) shares[i] = 100.0 * hits[i] / draws;
    return shares;
}

// Differs from the built-in table in its last prize and its cost, so a test can tell which one is
// in force. The weights add up to 1000. Id 10002 appears at indexes 3 and 6, so a usable table may
// repeat an item.
struct Table {
    std::array<uint32_t, 8> ids{10001, 50005, 9000, 10002, 9002, 50008, 10002, 50001};
    std::array<int32_t, 8> counts{500, 2, 5, 10, 15, 1, 30, 3};
    std::array<int32_t, 8> weights{100, 100, 100, 100, 100, 100, 100, 300};
    uint32_t cost = 1500;

    // The wire order is fixed: eight ids, eight counts, eight weights, then the cost. Nothing is
    // checked here, which lets a test send a negative count or a cost of 0.
    std::vector<uint8_t> Record() const {
        netpeer::WireWriter w;
        for (uint32_t id : ids) w.U32(id);
        for (int32_t n : counts) w.I32(n);
        for (int32_t n : weights) w.I32(n);
        w.U32(cost);
        return w.Take();
    }
};

// Two numbers precede the index and are the same for each draw, so a prize of 9002 for index 4
// shows that the index alone picks what is paid.
std::vector<uint8_t> Award(int32_t index) { return netpeer::WireWriter().U32(9001).I32(2).I32(index).Take(); }

}  // namespace

class LuckyChestTest : public ServerServiceTest {
protected:
    // The reset brings back the built-in table; registering follows it so that server answers
    // reach the chest. The spin hook counts first and then runs onSpin, which lets a test act from
    // the middle of a turn. Switch 18 starts absent, which leaves the big prize at weight 0.
    void SetUp() override {
        ServerServiceTest::SetUp();
        UseStandInPages({LogicLuckyChest::PAGE_NAME, Reward00::PAGE_NAME});
        Chest() = LogicLuckyChest();
        NetMgr::instance().RegINotifyNetEvent(&Chest());
        MetaHooks::Current().mUIPLuckyChestRotateGO = [this] {
            ++spins;
            if (onSpin) onSpin();
        };
        SetBigPrizeWeight(std::nullopt);
    }
    void TearDown() override {
        Chest() = LogicLuckyChest();
        ServerServiceTest::TearDown();
    }
    static void ShowPage() { ShowStandIn(LogicLuckyChest::PAGE_NAME); }
    static UIPSysMsgDlg* Dialog() {
        auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
        return dlg && dlg->pVisible() ? dlg : nullptr;
    }
    // A rejected table leaves this flag false, so tests of bad tables wait for the log line
    // instead.
    bool PumpUntilTable() { return Pump([] { return Chest().isAlreadyGetRemoteData; }); }

    int spins = 0;
    std::function<void()> onSpin;
};

// The built-in weights add up to 1000 with 390 on index 0, hence 39%. A switch value of 1000
// raises the total to 2000: index 0 falls to 390 / 2000 = 19.5% and index 7 gets 1000 / 2000 =
// 50%. A negative value or an unknown gun counts as weight 0.
TEST_F(LuckyChestTest, DrawsFollowTheWeightsAndTheBigPrizeOnlyWithAKnownItem) {
    constexpr int kDraws = 100000;
    struct Case {
        const char* name;
        std::optional<int32_t> weight;
        bool registryHasGun;
        double share0, share7;
        size_t logs;
    };
    const std::vector<Case> cases = {
        {"switch 18 absent", std::nullopt, false, 39.0, 0.0, 0},
        {"switch 18 = 1000, the shipped registry with gun 30008", 1000, true, 19.5, 50.0, 0},
        {"switch 18 = 1000, a registry without the gun", 1000, false, 39.0, 0.0, 1},
        {"switch 18 = -50", -50, true, 39.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chest() = LogicLuckyChest();
        if (!c.registryHasGun) Chest().mKnowsItem = [](uint32_t id) { return id != 30008; };
        SetBigPrizeWeight(c.weight);
        engine::LogCapture log;
        const std::array<double, 8> shares = DrawShares(kDraws);
        std::printf("%s:", c.name);
        for (double share : shares) std::printf(" %.2f%%", share);
        std::printf("\n");
        EXPECT_NEAR(shares[0], c.share0, 0.5);
        EXPECT_NEAR(shares[7], c.share7, 0.5);
        // The tolerance above would let up to 500 of the 100000 draws through, so a weight of 0 is
        // also checked for exactly no hits.
        if (c.share7 == 0.0) {
            EXPECT_EQ(shares[7], 0.0) << "never";
        }
        size_t unknownLogs = 0;
        for (const std::string& line : log.Texts())
            if (line.find("prize item 30008 is unknown") != std::string::npos) ++unknownLogs;
        EXPECT_EQ(unknownLogs, c.logs) << "logged once per table";
    }
}

TEST_F(LuckyChestTest, TheRollPicksTheFirstIndexWhoseRunningSumPassesIt) {
    const std::vector<int32_t> builtIn{390, 110, 100, 5, 200, 150, 45, 0};
    // The running sums are 390, 500, 600, 605, 805, 955, 1000 and 1000. Roll 389 is below 390 and
    // gives 0; roll 390 is not, so it goes on to 500 and gives 1. Roll 999, the highest for this
    // total, stops at index 6, so index 7 with weight 0 is out of reach.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0}, {389, 0}, {390, 1}, {499, 1}, {500, 2}, {999, 6}};
    for (const auto& [roll, index] : cases) EXPECT_EQ(LogicLuckyChest::IndexForRoll(builtIn, roll), index) << roll;
    EXPECT_EQ(LogicLuckyChest::IndexForRoll(std::vector<int32_t>(8, 0), 0), 0) << "a total of 0 gives 0";
    // A table whose weights are all 0 draws the first prize.
    Chest().mOdds.assign(8, 0);
    EXPECT_EQ(Chest().GetRewardIdx(), 0);
}

TEST_F(LuckyChestTest, ATurnTakesTheCostAndGrantsThePrizeOnlyWithThePageLive) {
    SetCoins(5000);
    SetCount(CHEST, 2);
    Chest().BeginGetChestReward();
    EXPECT_EQ(spins, 0);
    EXPECT_EQ(CountOf(CHEST), 2u) << "no page: drawn, nothing taken";

    ShowPage();
    // Seeded after the first press, because that press draws too and would shift the sequence.
    engine::Random::InitState(7);
    const uint32_t diamonds = CountOf(DIAMOND);
    Chest().BeginGetChestReward();
    EXPECT_EQ(spins, 1);
    EXPECT_FALSE(Chest().mRequiringLuckyChestAward);
    EXPECT_EQ(CountOf(CHEST), 1u);
    const uint32_t prize = Chest().pLuckyItemId();
    const auto count = static_cast<uint32_t>(Chest().pLuckyItemCnt());
    EXPECT_EQ(Chest().GetLuckyAngelReady(), Chest().mAllAngles[static_cast<size_t>(
                                                std::find(Chest().mItemIds.begin(), Chest().mItemIds.end(), prize) -
                                                Chest().mItemIds.begin())]);
    // This covers both presses: 5000 less one cost of 2000 is 3000, while a cost also taken
    // without the page would leave 1000. A coin prize lands on the same balance and is added.
    EXPECT_EQ(CountOf(COIN), 3000u + (prize == COIN ? count : 0));
    EXPECT_EQ(CountOf(DIAMOND), diamonds + (prize == DIAMOND ? count : 0));
}

TEST_F(LuckyChestTest, WithSwitch18At1000HalfOfTheTurnsPayTheRedCar) {
    ShowPage();
    SetBigPrizeWeight(1000);
    engine::Random::InitState(30008);
    constexpr int kTurns = 400;
    int cars = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        // Each turn gets exactly its price, so a coin prize from one turn can't pay for the next.
        SetCoins(2000);
        SetCount(CHEST, 1);
        Chest().BeginGetChestReward();
        // Stops at the first turn without a spin; otherwise the prize left from the turn before
        // would be counted again.
        ASSERT_EQ(spins, turn + 1);
        if (Chest().pLuckyItemId() == 30008) ++cars;
    }
    std::printf("%d of %d turns paid gun 30008\n", cars, kTurns);
    EXPECT_NEAR(100.0 * cars / kTurns, 50.0, 6.0);
    EXPECT_TRUE(Archive().IsOwnItem(30008));
}

TEST_F(LuckyChestTest, ShortOfChestsOrCoinsNothingIsTakenAndASecondPressIsIgnored) {
    ShowPage();
    // Coins enough, no chest: the dialog names the one missing chest.
    SetCoins(5000);
    SetCount(CHEST, 0);
    Chest().BeginGetChestReward();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->pTextTitle()->GetText(), Text("Buy.Material.NotEnough.Title"));
    EXPECT_EQ(Dialog()->pTextContain()->GetText(), MetaTips::Text("Buy.Chest.NotEnough", {1u}));
    EXPECT_EQ(CountOf(COIN), 5000u);
    EXPECT_EQ(spins, 0);
    Dialog()->Hide();

    // Coins short (and chests too): only the coin prompt, which offers the exchange.
    SetCoins(100);
    // The chest count is still 0, so this also settles which shortage is reported first. The
    // diamonds are set to show that the prompt offers the exchange without carrying it out.
    SetDiamonds(50);
    Chest().BeginGetChestReward();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->pMsgID(), LogicCurrencySystem::MsgID::DiamondExChangeCoin);
    EXPECT_EQ(CountOf(COIN), 100u);
    EXPECT_EQ(CountOf(DIAMOND), 50u);
    EXPECT_FALSE(Chest().mRequiringLuckyChestAward);
    Dialog()->Hide();

    // A press while a turn is being started (here from inside the spin's start) does nothing.
    SetCoins(5000);
    SetCount(CHEST, 3);
    // The hook runs while the outer press is still on the stack. Three chests and 5000 coins would
    // pay for a second turn, so a shortage can't be what stops the nested press.
    onSpin = [] { Chest().BeginGetChestReward(); };
    Chest().BeginGetChestReward();
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(CountOf(CHEST), 2u);
}

TEST_F(LuckyChestTest, AServerTableReplacesTheBuiltInOneOnlyWhenWholeAndSound) {
    Table good;
    Answer(LIST_REQUEST, {Reply(LIST_ANSWER, 0, good.Record())});
    Chest().RequireLuckyChestList();
    EXPECT_FALSE(Blocking()) << "no wait";
    ASSERT_TRUE(PumpUntilTable());
    EXPECT_EQ(Received(LIST_REQUEST).at(0).payload.size(), 0u);
    EXPECT_EQ(Chest().pItemIds(), std::vector<uint32_t>(good.ids.begin(), good.ids.end()));
    EXPECT_EQ(Chest().pItemCnts(), std::vector<int32_t>(good.counts.begin(), good.counts.end()));
    EXPECT_EQ(Chest().pCoinCost(), 1500u);
    // The table's own last weight is replaced by switch 18 (absent: 0) at every draw.
    EXPECT_NEAR(DrawShares(20000)[7], 0.0, 1e-9);

    struct Case {
        const char* name;
        Table table;
    };
    // Each case copies the usable table and spoils one thing, so a rejection can be put down to
    // that alone.
    std::vector<Case> bad = {{"a negative count", good}, {"an unknown item", good}, {"a zero sum", good},
                             {"a negative weight", good}, {"a cost of 0", good}};
    bad[0].table.counts[3] = -10;
    bad[1].table.ids[5] = 123456;
    bad[2].table.weights.fill(0);
    bad[3].table.weights[2] = -1;
    bad[4].table.cost = 0;
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        // Without this reset the usable table from the first part would still be in force, and the
        // built-in values checked below would not be there.
        Chest() = LogicLuckyChest();
        NetMgr::instance().RegINotifyNetEvent(&Chest());
        engine::LogCapture log;
        Answer(LIST_REQUEST, {Reply(LIST_ANSWER, 0, c.table.Record())});
        const size_t before = Received(LIST_REQUEST).size();
        Chest().RequireLuckyChestList();
        ASSERT_TRUE(Pump([&] { return log.Has("lucky chest: the server's prize table is not usable; the table in force stays"); }));
        EXPECT_GT(Received(LIST_REQUEST).size(), before);
        EXPECT_FALSE(Chest().isAlreadyGetRemoteData);
        EXPECT_EQ(Chest().pItemIds().front(), 10001u);
        // The sent table starts with 10001 too, so the last id and the cost tell the two apart:
        // 50001 or 1500 would mean that it got in.
        EXPECT_EQ(Chest().pItemIds().back(), 30008u);
        EXPECT_EQ(Chest().pCoinCost(), 2000u);
    }
}

TEST_F(LuckyChestTest, AServerDrawPaysAndSpinsOnlyForAPrizeOnTheWheel) {
    ShowPage();
    SetCoins(5000);
    SetCount(CHEST, 2);
    // The wheel has indexes 0 to 7, so 9 lies past its end and -1 before its start. The flag, set
    // by hand as if a press were under way, has to clear although nothing is paid.
    for (int32_t index : {9, -1}) {
        SCOPED_TRACE(index);
        engine::LogCapture log;
        Chest().mRequiringLuckyChestAward = true;
        Answer(AWARD_REQUEST, {Reply(AWARD_ANSWER, 0, Award(index))});
        Chest().RequireLuckyChestAward();
        ASSERT_TRUE(Pump([] { return !Chest().mRequiringLuckyChestAward; }));
        EXPECT_TRUE(log.Has("lucky chest: the server drew prize " + std::to_string(index) + ", which is not on the wheel"));
        EXPECT_EQ(spins, 0);
        EXPECT_EQ(CountOf(CHEST), 2u);
    }
    Answer(AWARD_REQUEST, {Reply(AWARD_ANSWER, 0, Award(4))});
    Chest().RequireLuckyChestAward();
    ASSERT_TRUE(Pump([this] { return spins == 1; }));
    EXPECT_EQ(Chest().pLuckyItemId(), 9002u) << "the prize comes from the local table at that index";
    // 202.5 is 4 × 45 + 22.5, the middle of the fifth of eight equal sectors of a circle.
    EXPECT_EQ(Chest().GetLuckyAngelReady(), 202.5f);
    EXPECT_EQ(CountOf(CHEST), 1u);
    EXPECT_EQ(CountOf(COIN), 3000u);
    EXPECT_EQ(CountOf(9002), 30u);


    // A draw the player can no longer pay takes nothing.
    SetCount(CHEST, 0);
    engine::LogCapture log;
    // No new answer is scripted, so this request relies on the last one, index 4, still standing.
    Chest().RequireLuckyChestAward();
    ASSERT_TRUE(Pump([&] { return log.Has("lucky chest: the turn cannot be paid; nothing taken"); }));
    EXPECT_EQ(CountOf(COIN), 3000u);
    EXPECT_EQ(spins, 1);

    // The big prize is on the wheel too: its draw pays the gun.
    SetCount(CHEST, 1);
    // Index 7 has weight 0 here because switch 18 is absent, so a local roll could not reach it; a
    // server draw goes past the weights.
    Answer(AWARD_REQUEST, {Reply(AWARD_ANSWER, 0, Award(7))});
    Chest().RequireLuckyChestAward();
    ASSERT_TRUE(Pump([this] { return spins == 2; }));
    EXPECT_EQ(Chest().pLuckyItemId(), 30008u);
    EXPECT_TRUE(Archive().IsOwnItem(30008));
    EXPECT_EQ(CountOf(COIN), 1000u);
}

TEST_F(LuckyChestTest, ARefusedConnectClearsTheFlagWithItsTipAndTheAwardTimeOutToo) {
    NetCodeMgr::instance()->m_GSPort = netpeer::FakePeer::UnusedPort();
    Chest().mRequiringLuckyChestAward = true;
    Chest().RequireLuckyChestAward();
    ASSERT_TRUE(Pump([] { return !Chest().mRequiringLuckyChestAward; }));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.NotConnect")});
    EXPECT_EQ(Chest().mRequest.mGSConnId, 0u);

    ClearTips();
    Chest().mRequiringLuckyChestAward = true;
    // Calling the handler directly saves waiting out the real time. It tells the two waits apart
    // by the block it is handed.
    Chest().OnBlockOPFinish_NetworkOverTime(std::any(Chest().mGetLuckyChestListBlock));
    EXPECT_TRUE(Chest().mRequiringLuckyChestAward) << "the table's wait keeps the flag";
    Chest().OnBlockOPFinish_NetworkOverTime(std::any(Chest().mGetLuckyChestAwardBlock));
    EXPECT_FALSE(Chest().mRequiringLuckyChestAward);
    EXPECT_EQ(Tips().back(), Text("Common.RequestNetworkTimeout"));
}

// Cost and prize reach the disk in one save, so a process that dies at any step of a turn finds neither or both.
class LuckyChestSaveTest : public SaveWatchTest {
protected:
    void SetUp() override {
        SaveWatchTest::SetUp();
        UseStandInPages({LogicLuckyChest::PAGE_NAME});
        LogicLuckyChest::instance() = LogicLuckyChest();
        MetaHooks::Current().mUIPLuckyChestRotateGO = [] {};
        ShowStandIn(LogicLuckyChest::PAGE_NAME);
    }
};

TEST_F(LuckyChestSaveTest, CostAndPrizeAreOneSave) {
    LogicLuckyChest& chest = LogicLuckyChest::instance();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        SetCoins(5000);
        SetCount(CHEST, 1);
        std::map<uint32_t, uint32_t> expected{{COIN, 3000}, {CHEST, 0}};
        // Prizes from earlier seeds stay in the save, so their counts are read just before each
        // turn. Coins are left out because the balance is still 5000 here, while the turn has to
        // bring it to 3000.
        for (uint32_t id : chest.pItemIds())
            if (id != COIN) expected[id] = CountOf(id);
        engine::Random::InitState(seed);
        Watch("a turn", [&] { chest.BeginGetChestReward(); });
        // Adding to the expected count covers a coin prize as well: 500 coins, for instance, would
        // make 3500.
        expected[chest.pLuckyItemId()] += static_cast<uint32_t>(chest.pLuckyItemCnt());
        // Unsaved writes are dropped and the save is loaded again, so a cost or prize that the
        // turn left pending would be missing below.
        Crash();
        for (const auto& [id, count] : expected) EXPECT_EQ(CountOf(id), count) << id;
    }
}
