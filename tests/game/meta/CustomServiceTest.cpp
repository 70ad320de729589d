/*
 * Submits feedback messages to a fake server and checks the tips, the blocking state, the page and
 * the number of requests received. A confirmation starts a wait of ten minutes, while a time-out
 * leaves the way open for the next message. Pumping lets the network traffic happen, and Advance
 * moves the clock that the time-out and the wait are measured on, so most tests need both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerServiceFixture.h"

namespace {

constexpr uint32_t REQUEST = 5008;
constexpr uint32_t ANSWER = 10008;

}  // namespace

class CustomServiceTest : public ServerServiceTest {
protected:
    static LogicCustomService& Service() { return LogicCustomService::instance(); }
    static void Submit(const std::string& text) { Service().BeginSubmit(text); }
    static void ShowPage() { ShowStandIn(LogicCustomService::PAGE_NAME); }
};

TEST_F(CustomServiceTest, AConfirmedMessageClosesThePageAndTheNextWaitsTenMinutesOpenly) {
    Answer(REQUEST, {Reply(ANSWER)});
    ShowPage();
    Submit("The race froze");
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Feedback.Commiting.Text")});
    ASSERT_TRUE(Pump([] { return !Service().mRequest.IsWaiting(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("CS.Submit.Tips")});
    const auto sent = Received(REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].payload.size(), 218u);
    EXPECT_EQ(sent[0].payload[16], 'T') << "the message as UTF-16 behind the package signature";
    EXPECT_EQ(sent[0].payload[17], 0);
    // The page is given 0.2 s to close, and these already count towards the ten minutes.
    Advance(0.2f);
    EXPECT_FALSE(PageVisible(LogicCustomService::PAGE_NAME));

    // A minute after the confirmation 539.5 s are left, nine minutes rounded up; the text stays on the open page.
    ShowPage();
    Advance(60.3f, 0.3f);
    ClearTips();
    Submit("Still frozen");
    EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text("CS.Submit.TooOften", {9u})});
    EXPECT_FALSE(Blocking());
    // A request sent by mistake would need time to arrive; without this pause the count of one
    // could pass too early.
    PumpFor(std::chrono::milliseconds(100));
    Advance(1.0f);
    EXPECT_EQ(Received(REQUEST).size(), 1u);
    EXPECT_TRUE(PageVisible(LogicCustomService::PAGE_NAME));

    // Since the confirmation 0.2 + 60.3 + 1.0 + 539.0 = 600.5 s have passed, just over the limit.
    Advance(539.0f, 0.5f);
    Submit("Still frozen");
    ASSERT_TRUE(PumpUntilReceived(REQUEST, 2)) << "600 s after the confirmation";
}

TEST_F(CustomServiceTest, OfflineTheNoNetworkTipShowsAndNothingIsSent) {
    NetSettings::instance().mReachability = "never";
    Submit("Hello");
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(LogicCustomService::TEXT_NOT_REACHABLE)});
    EXPECT_FALSE(Blocking());
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(server.Frames().empty());
}

TEST_F(CustomServiceTest, AfterATimeOutANewMessageGoesOutAtOnce) {
    ShowPage();
    Submit("First");
    ASSERT_TRUE(PumpUntilReceived(REQUEST));
    Advance(10.1f);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(LogicCustomService::TEXT_NET_ERROR)});
    EXPECT_FALSE(Blocking());
    EXPECT_TRUE(PageVisible(LogicCustomService::PAGE_NAME)) << "the text is kept for another try";
    // No time is advanced before this submit, so a wait begun by the failed message would show
    // here.
    Submit("Second");
    ASSERT_TRUE(PumpUntilReceived(REQUEST, 2));
}

TEST_F(CustomServiceTest, ARefusedConnectShowsTheNetworkErrorTipAndEndsTheWait) {
    // Nothing listens on this port, so the connect fails; it has to be set before the submit opens
    // the connection.
    NetCodeMgr::instance()->m_GSPort = netpeer::FakePeer::UnusedPort();
    Submit("Hello");
    ASSERT_TRUE(Pump([] { return !Blocking(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(LogicCustomService::TEXT_NET_ERROR)});
    EXPECT_EQ(Service().mRequest.mGSConnId, 0u);
}
