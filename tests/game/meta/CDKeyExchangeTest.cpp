/*
 * Redeems codes against a fake game server and checks the request sent, the tips, the wait and the
 * goods granted. A submit connects if needed, sends the code and blocks the screen until an
 * answer, a lost connection or the time-out ends the wait. The answer's result code picks the tip,
 * and only the success code goes on to its goods, which are filtered, granted and shown in one
 * popup. Answers are either set up beforehand with Answer() or sent by hand when their timing
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "ServerServiceFixture.h"
#include "engine/core/Log.h"
#include "engine/net/NetWorker.h"

namespace {

constexpr uint32_t REQUEST = 5009;
constexpr uint32_t ANSWER = 10009;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;

/// The answer's record: a gift name and up to five goods.
std::vector<uint8_t> Goods(const std::string& giftName, const std::vector<std::pair<uint32_t, int32_t>>& goods) {
    // Builds the record in its wire order: the name in a field of fixed length, then all five ids,
    // then all five counts, not id and count in pairs. Unused places are filled with 0, which is
    // also what ends the list for the reader.
    netpeer::WireWriter w;
    w.U32(1).Utf16Fixed(giftName, 52);
    for (size_t i = 0; i < 5; ++i) w.U32(i < goods.size() ? goods[i].first : 0);
    for (size_t i = 0; i < 5; ++i) w.I32(i < goods.size() ? goods[i].second : 0);
    return w.Take();
}

/// The code a request carried.
std::string CodeOf(const netpeer::Frame& request) {
    // The code sits in a payload of fixed size and ends at its first zero byte; without one, the
    // whole payload is taken.
    auto end = std::find(request.payload.begin(), request.payload.end(), uint8_t{0});
    return std::string(request.payload.begin(), end);
}

}  // namespace

class CDKeyExchangeTest : public ServerServiceTest {
protected:
    static LogicCDKeyExchange& Exchange() { return LogicCDKeyExchange::instance(); }
    static void Submit(const std::string& code) { Exchange().BeginSubmit(code); }
    // Tells only that the wait is over. A time-out or a lost connection ends it as well, so the
    // tests look at the tip or the goods to learn which it was.
    bool PumpUntilAnswered() {
        return Pump([] { return !Exchange().mRequest.IsWaiting(); });
    }
    /// The redeem page, shown.
    static void ShowPage() { ShowStandIn(LogicCDKeyExchange::PAGE_NAME); }
};

// The same goods come with each result code, so a grant on a refused code would show in the
// balance. 7 stands for codes without a tip of their own, which fall to the invalid-key tip.
TEST_F(CDKeyExchangeTest, EachResultCodeShowsItsTipAndOnlyARedeemedCodeGrants) {
    const std::vector<std::pair<int32_t, const char*>> cases = {{1011, "ExchangeTip.Success"},
                                                                {1013, "ExchangeTip.WasExchanged"},
                                                                {1014, "ExchangeTip.Expire"},
                                                                {7, "ExchangeTip.InvalidCDKey"}};
    for (const auto& [code, tip] : cases) {
        SCOPED_TRACE(code);
        const bool redeemed = code == 1011;
        ClearTips();
        popups.clear();
        recorder.Take();
        ShowPage();
        // Read anew in each round, because the same player goes through all four codes and keeps
        // the diamonds of the first.
        const uint32_t diamonds = CountOf(DIAMOND);
        Answer(REQUEST, {Reply(ANSWER, code, Goods("Starter Gift", {{DIAMOND, 100}}))});
        Submit("KIVO-2027");
        EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetwork")});
        EXPECT_TRUE(Blocking());
        ASSERT_TRUE(PumpUntilAnswered());
        EXPECT_FALSE(Blocking());
        EXPECT_EQ(Tips(), std::vector<std::string>{Text(tip)});
        EXPECT_EQ(CountOf(DIAMOND), diamonds + (redeemed ? 100 : 0));
        ASSERT_EQ(popups.size(), redeemed ? 1u : 0u);
        if (redeemed) {
            EXPECT_EQ(popups[0].title, Text("ExchangeTip.Success"));
            EXPECT_EQ(popups[0].contain, MetaTips::Text("ExchangeTip.SuccessContent", {std::string("Starter Gift")}));
            ASSERT_EQ(popups[0].items.size(), 1u);
            EXPECT_EQ(popups[0].items[0].mItemCfg->mItemId, DIAMOND);
            EXPECT_EQ(popups[0].items[0].mItemCount, 100u);
            EXPECT_EQ(recorder.Take(), std::vector<std::string>{"LogicMainMenu::RefreshCoinDiamond_Num"});
        }
        // Closing the page takes a moment, so game time moves on before its visibility is checked.
        Advance(0.2f);
        EXPECT_EQ(PageVisible(LogicCDKeyExchange::PAGE_NAME), !redeemed) << "only a redeemed code closes the page";
        // The next code may go 3 s after an answer.
        Advance(3.0f);
    }
    const auto requests = Received(REQUEST);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(CodeOf(requests[0]), "KIVO-2027");
    EXPECT_EQ(requests[0].playerId, PLAYER_ID);
    // The nine characters of the code travel in a payload of 62 bytes, the rest being padding.
    EXPECT_EQ(requests[0].payload.size(), 62u);
}

// Traces one list: 19999 unlocks the maps without a line in the popup, the 100 diamonds are
// granted and listed, and the 0 in third place ends the list, so the 50 coins after it are not
// paid.
TEST_F(CDKeyExchangeTest, TheGoodsUpToTheFirstZeroAreGrantedInOneSaveAndTheUnlockIsNotListed) {
    // Without a locked mission at the start, the unlock checked at the end would prove nothing.
    ASSERT_TRUE(Archive().GetMissionArchive(2) && Archive().GetMissionArchive(2)->mIsLock) << "a new player";
    const uint32_t coins = CountOf(COIN);
    Answer(REQUEST, {Reply(ANSWER, 1011, Goods("All Maps", {{19999, 1}, {DIAMOND, 100}, {0, 0}, {COIN, 50}}))});
    Submit("ALLMAPS");
    ASSERT_TRUE(PumpUntilAnswered());
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_EQ(popups[0].items.size(), 1u);
    EXPECT_EQ(popups[0].items[0].mItemCfg->mItemId, DIAMOND);
    // The diamonds and the unlock are read only after this, so both must already have been saved.
    Crash();
    EXPECT_EQ(CountOf(DIAMOND), 100u);
    EXPECT_EQ(CountOf(COIN), coins) << "nothing after the first 0";
    ASSERT_TRUE(Archive().GetMissionArchive(2));
    EXPECT_FALSE(Archive().GetMissionArchive(2)->mIsLock);
}

// Unlike an id of 0, a bad entry does not end the list: it is logged and passed over, and the 20
// diamonds in third place are still granted. A count of 0 is skipped like a negative one.
TEST_F(CDKeyExchangeTest, GoodsWithANegativeCountOrAnUnknownItemAreSkipped) {
    const uint32_t coins = CountOf(COIN);
    // Ten coins more make sure that the balance could cover the -5, so taking it away would show.
    SetCoins(coins + 10);
    Answer(REQUEST, {Reply(ANSWER, 1011, Goods("Odd", {{COIN, -5}, {123456, 3}, {DIAMOND, 20}, {COIN, 0}}))});
    engine::LogCapture log;
    Submit("ODD");
    ASSERT_TRUE(PumpUntilAnswered());
    EXPECT_EQ(CountOf(COIN), coins + 10) << "a negative count takes nothing away";
    EXPECT_EQ(CountOf(DIAMOND), 20u);
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_EQ(popups[0].items.size(), 1u);
    EXPECT_EQ(popups[0].items[0].mItemCfg->mItemId, DIAMOND);
    EXPECT_TRUE(log.Has("redeem goods skipped: item 10001 x -5"));
    EXPECT_TRUE(log.Has("redeem goods skipped: item 123456 x 3"));
    EXPECT_TRUE(log.Has("redeem goods skipped: item 10001 x 0"));
}

TEST_F(CDKeyExchangeTest, OfflineNothingIsSent) {
    NetSettings::instance().mReachability = "never";
    Submit("OFFLINE");
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.NotConnect")});
    EXPECT_FALSE(Blocking());
    // Time for a frame to arrive if one had been sent; without it the empty list would prove
    // little.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(server.Frames().empty());
    EXPECT_EQ(Exchange().mRequest.mGSConnId, 0u);
}

TEST_F(CDKeyExchangeTest, TheThreeSecondGapCountsFromTheLastAnswer) {
    Submit("ONE");
    ASSERT_TRUE(PumpUntilReceived(REQUEST, 1));
    Submit("TWO");
    ASSERT_TRUE(PumpUntilReceived(REQUEST, 2)) << "two submits before any answer both go out";
    // Sent by hand, since the moment of the answer is what starts the gap.
    server.WaitForConnection(1)->Send(Reply(ANSWER, 1013, Goods("", {})));
    ASSERT_TRUE(PumpUntilAnswered());
    Advance(2.9f);
    ClearTips();
    Submit("THREE");
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("CDKey.TooOften")});
    EXPECT_FALSE(Blocking());
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Received(REQUEST).size(), 2u);
    Advance(0.2f);
    Submit("FOUR");
    ASSERT_TRUE(PumpUntilReceived(REQUEST, 3));
    // The third request is FOUR, so the refused THREE was dropped and not kept for later.
    EXPECT_EQ(CodeOf(Received(REQUEST)[2]), "FOUR");
}

TEST_F(CDKeyExchangeTest, ASubmitWhileConnectingReplacesTheWaitingCode) {
    // The network worker held, so the connect cannot finish in between.
    std::promise<void> release;
    // Blocks the network worker until the promise is set, which keeps the connection in its
    // connecting state for both submits. The shared future can be copied along with the task,
    // which a plain future cannot.
    engine::NetWorker::Instance().Post([gate = release.get_future().share()] { gate.wait(); });
    Submit("FIRST");
    EXPECT_EQ(NetMgr::instance().GetConnState(Exchange().mRequest.mGSConnId), ConnState::CONNNECTING);
    Submit("SECOND");
    release.set_value();
    EXPECT_EQ(UISystem::pUIBlockOP().pCount(), 1u) << "one wait";
    ASSERT_TRUE(PumpUntilReceived(REQUEST, 1));
    // Leaves time for a second request, so the count of one shows that FIRST was replaced and not
    // merely delayed.
    PumpFor(std::chrono::milliseconds(200));
    const auto requests = Received(REQUEST);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(CodeOf(requests[0]), "SECOND");
}

TEST_F(CDKeyExchangeTest, AnAnswerAfterTheTimeOutStillGrants) {
    Submit("LATE");
    ASSERT_TRUE(PumpUntilReceived(REQUEST));
    // Game time passes the 10 s wait while the server has the request but has not answered it.
    Advance(12.0f);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetworkTimeout")});
    EXPECT_FALSE(Blocking());
    server.WaitForConnection(1)->Send(Reply(ANSWER, 1011, Goods("Late", {{DIAMOND, 100}})));
    // Waits for the popup and not for PumpUntilAnswered, which would return at once because the
    // time-out has already ended the wait.
    ASSERT_TRUE(Pump([this] { return !popups.empty(); }));
    EXPECT_EQ(CountOf(DIAMOND), 100u);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("ExchangeTip.Success")});
}

// The cases share one player and one connection set-up, so their order matters: the second puts
// back the port that the first made unusable, and the third stops the server from closing on the
// request. None of them gets an answer, so the three-second gap does not hold back the next
// submit.
TEST_F(CDKeyExchangeTest, ARefusedConnectADisconnectAndTheTimeOutEachTipOnceAndEndTheWait) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // A failed ASSERT in one of these functions leaves only the function, so the checks after
        // the call still run.
        std::function<void()> await;
        const char* tip;
    };
    const std::vector<Case> cases = {
        {"refused connect", [] { NetCodeMgr::instance()->m_GSPort = netpeer::FakePeer::UnusedPort(); },
         [this] { ASSERT_TRUE(Pump([] { return !Blocking(); })); }, "Common.NotConnect"},
        {"disconnect while waiting",
         [this] {
             NetCodeMgr::instance()->m_GSPort = server.Port();
             CloseOn(REQUEST);
         },
         [this] { ASSERT_TRUE(Pump([] { return !Blocking(); })); }, "Common.NotConnect"},
        {"time-out", [this] { CloseOn(REQUEST, false); }, [this] { Advance(10.1f); }, "Common.RequestNetworkTimeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTips();
        c.arrange();
        Submit(c.name);
        c.await();
        EXPECT_FALSE(Exchange().mRequest.IsWaiting());
        EXPECT_EQ(Tips(), std::vector<std::string>{Text(c.tip)});
        PumpFor(std::chrono::milliseconds(100));
        // Network time and game time both go on after the wait has ended, to catch a second tip
        // from a late event or a timer left running.
        Advance(0.5f);
        EXPECT_EQ(Tips(), std::vector<std::string>{Text(c.tip)}) << "once";
    }
    EXPECT_TRUE(popups.empty());
}
