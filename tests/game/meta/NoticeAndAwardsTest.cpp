/*
 * Drives the notice page, the online award chain and the user data upload through their singletons
 * on top of the shared server fixture. Where a reply matters it is queued with Answer before the
 * request goes out, and the test then pumps until a condition holds; a missing reply is played by
 * advancing the clock. The notice tests record page hook calls in one list, so order counts as
 * much as content. The award tests compare the list the singleton holds with literal tables, and
 * the upload test reads the gather timer before and after a purchase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerServiceFixture.h"
#include "engine/core/Log.h"
#include "net/messages/C2G_GatherUserData.h"
#include "net/messages/G2C_GetOnlineAwardList.h"

class NoticeTest : public ServerServiceTest {
protected:
    // The base set-up runs first so that these recorders are the hooks in force. The lambdas
    // capture this, so they may be called only while the fixture object lives.
    void SetUp() override {
        ServerServiceTest::SetUp();
        MetaHooks& hooks = MetaHooks::Current();
        hooks.mUIPNetNoticeSetContent = [this](UIPageCore*, const std::string& text) { calls.push_back("text " + text); };
        hooks.mUIPNetNoticeSetShowGiftPageOnHide = [this](UIPageCore*, bool gift) {
            calls.push_back(std::string("gift ") + (gift ? "on" : "off"));
        };
        hooks.mUIPNetNoticeBeforeShow = [this](UIPageCore*) { calls.push_back("before show"); };
    }
    static LogicNetNotice& Notice() { return LogicNetNotice::instance(); }

    std::vector<std::string> calls;
};

TEST_F(NoticeTest, TheNoticePageShowsTheBuiltInTextAndTheBadgeStaysHidden) {
    Notice().ShowNoticePage(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"text " + Text("notice_msg"), "gift off", "before show"}));
    EXPECT_TRUE(PageVisible(LogicNetNotice::PAGE_NAME));
    EXPECT_EQ(Notice().pAlreadyShowPageTimes(), 1);
    EXPECT_FALSE(Notice().pIsAlreadyGetData());
    // Pumping for a while gives a request sent late the time to arrive; looking at Frames straight
    // away could pass too early.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(server.Frames().empty()) << "no server notice is asked for";
}

TEST_F(NoticeTest, AServerNoticeAskedForWithThePageShowsItsContent) {
    netpeer::WireWriter w;
    // Two bytes, then three fixed-width UTF-16 fields of 50, 512 and 42. The order and widths are
    // the wire layout of the reply, so a changed width shifts what follows it. The third field is
    // the one the page must show.
    w.U8(1).U8(0).Utf16Fixed("Title", 50).Utf16Fixed("", 512).Utf16Fixed("Servers rest at 3 am", 42);
    Answer(5007, {Reply(10007, 0, w.Take())});
    Notice().BeginGetNoticeData(true);
    EXPECT_EQ(doNotEscape, std::vector<bool>{true});
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetwork")});
    ASSERT_TRUE(Pump([] { return Notice().pIsAlreadyGetData(); }));
    EXPECT_EQ(doNotEscape, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(Blocking());
    // The list holds a single text entry: unlike ShowNoticePage(false) above, this path makes no
    // gift or before-show call.
    EXPECT_EQ(calls, std::vector<std::string>{"text Servers rest at 3 am"});
    EXPECT_TRUE(PageVisible(LogicNetNotice::PAGE_NAME));
    EXPECT_EQ(Notice().pAlreadyShowPageTimes(), 1);
}

TEST_F(NoticeTest, AServerNoticeThatDoesNotComeLetsTheBackKeyWorkAgain) {
    Notice().BeginGetNoticeData(true);
    // The request must have arrived before the clock moves, so that the 10.1 seconds count against
    // the wait for its reply.
    ASSERT_TRUE(PumpUntilReceived(5007));
    Advance(10.1f);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.NotConnect")});
    EXPECT_EQ(doNotEscape, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Blocking());
}

using OnlineAwardTest = ServerServiceTest;

TEST_F(OnlineAwardTest, TheBuiltInChainEndsAfterStepSeven) {
    LogicOnlineAward& awards = LogicOnlineAward::instance();
    EXPECT_EQ(awards.pOnlineAwardList(), nullptr) << "before the switch reply";
    EXPECT_EQ(awards.FirstWait(), std::nullopt);
    awards.BeginGetOnlineAwardList();
    const auto& table = *awards.pOnlineAwardList();
    // Three parallel columns: entry i is one step with its item, count and wait. Indices 0 to 7
    // pay something, and index 8, zero in all three, marks the end of the chain.
    const std::vector<uint32_t> items{10001, 10002, 50005, 50006, 50008, 9000, 9002, 10002, 0};
    const std::vector<int32_t> counts{20000, 20, 10, 10, 10, 40, 60, 40, 0};
    const std::vector<int32_t> waits{60, 180, 2400, 900, 3600, 300, 1800, 7200, 0};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(table.mItemIdList[i], items[i]) << i;
        EXPECT_EQ(table.mItemCntList[i], counts[i]) << i;
        EXPECT_EQ(table.mTimeList[i], waits[i]) << i;
    }
    EXPECT_EQ(awards.FirstWait(), 60);
}

TEST_F(OnlineAwardTest, AReplacementChainNeedsAPayableStepUpToItsEnd) {
    struct Case {
        const char* name;
        std::vector<uint32_t> items;
        std::vector<int32_t> counts;
        std::vector<int32_t> waits;
        bool taken;
    };
    // The refused chains start with 10001, the same item as the built-in chain, so the item check
    // alone cannot tell them apart; the wait does, as 60 must stay instead of 10 or -1. In the
    // last case the 0 at index 1 ends the chain, so the unknown item and negative numbers behind
    // it do no harm.
    const std::vector<Case> cases = {
        {"a count of 0", {10001, 10002}, {100, 0}, {10, 20}, false},
        {"an unknown item", {10001, 123456}, {100, 5}, {10, 20}, false},
        {"a negative wait", {10001}, {100}, {-1}, false},
        {"junk after the end", {10002, 0, 123456}, {5, 0, -3}, {30, 0, -9}, true},
    };
    LogicOnlineAward& awards = LogicOnlineAward::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        awards.BeginGetOnlineAwardList();
        G2C_GetOnlineAwardList reply;
        for (size_t i = 0; i < c.items.size(); ++i) {
            reply.mItemIdList[i] = c.items[i];
            reply.mItemCntList[i] = c.counts[i];
            reply.mTimeList[i] = c.waits[i];
        }
        engine::LogCapture log;
        awards.SetAwardListFromG2CData(reply);
        EXPECT_EQ(awards.pOnlineAwardList()->mItemIdList[0], c.taken ? c.items[0] : 10001u);
        EXPECT_EQ(awards.FirstWait(), c.taken ? c.waits[0] : 60);
        EXPECT_EQ(log.Contains("online award list refused"), !c.taken);
    }
}

using GatherUserDataTest = ServerServiceTest;

TEST_F(GatherUserDataTest, TheUploadSendsTheGatheredRecordAndAPurchaseResetsTheTime) {
    LogicGatherUserData& gather = LogicGatherUserData::instance();
    EXPECT_GT(gather.mGatherTime, 1e30f);
    gather.BeginGatherUserData();
    // The timer starts at a huge value, gets 900 when gathering begins and drops to 0 on a
    // successful fee response.
    EXPECT_FLOAT_EQ(gather.mGatherTime, 900.0f);
    ASSERT_TRUE(PumpUntilReceived(5010));
    EXPECT_EQ(Received(5010)[0].payload.size(), C2G_GatherUserData().GetByteCount());
    LogicFeeSystem::instance().ResponseFee(static_cast<EFeePointID>(10020), EFeeResultCode::FeeSucc, "");
    EXPECT_FLOAT_EQ(gather.mGatherTime, 0.0f);
}
