// The endless rule, top-list and winners pages with their rows, on their own and against the local server.
#include "EndlessPagesTestEnv.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "net/messages/G2C_EndlessWinnerList.h"
#include "net/messages/G2C_TopList.h"
#include "ui_race/UIPEndlessRule.h"
#include "ui_race/UIPEndlessTopList.h"
#include "ui_race/UIPEndlessWinners.h"

namespace race_pages_test {
namespace {

// Any id that differs from kDevice will do: a row gets the own mark by comparing the two.
constexpr const char* kOther = "ffeeddccbbaa99887766";

/// One entry of a scripted list.
struct Entry {
    const char* device;
    const char* name;
    uint32_t score;
    // A ranking of 0 means unranked and ends the winners list.
    uint32_t ranking;
    bool claimed = false;
};

// N comes from the field. Plain text is cut at N bytes and no terminator is added, so the bytes
// after it keep what the message was built with; names go in as Unicode bytes.
template <size_t N>
void Fill(std::array<uint8_t, N>& field, const std::string& text, bool utf16) {
    if (utf16) KivoUtility::StringEx::ToUnicodeByte(text, field);
    else std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
}

// Fills the message's fixed array from the front, and the units after the last entry keep their
// defaults. The index is not checked, so there must be no more entries than units.
std::shared_ptr<G2C_TopList> TopList(const std::vector<Entry>& entries) {
    auto list = std::make_shared<G2C_TopList>();
    for (size_t i = 0; i < entries.size(); ++i) {
        RankInfoUnit& unit = list->mTopList[i];
        Fill(unit.mUserId, entries[i].device, false);
        Fill(unit.mName, entries[i].name, true);
        unit.mScore = entries[i].score;
        unit.mRanking = entries[i].ranking;
    }
    return list;
}

std::shared_ptr<G2C_EndlessWinnerList> Winners(const std::vector<Entry>& entries) {
    auto list = std::make_shared<G2C_EndlessWinnerList>();
    for (size_t i = 0; i < entries.size(); ++i) {
        WinnerInfoUnit& unit = list->mWinnerList[i];
        Fill(unit.mUserId, entries[i].device, false);
        Fill(unit.mName, entries[i].name, true);
        unit.mScore = entries[i].score;
        unit.mRanking = entries[i].ranking;
        // The claimed flag travels as a number, 1 for an award already taken.
        unit.mIfGetAward = entries[i].claimed ? 1 : 0;
    }
    return list;
}

/// What a row shows: rank, name, score, then "me" and the medal shown, if any.
std::string Row(const EndlessRowFields& row) {
    std::string out = row.mTxtRank->GetText() + " " + row.mTxtName->GetText() + " " + row.mTxtScore->GetText();
    if (row.mImgMe->ActiveSelf()) out += " me";
    engine::GameObject* medals[] = {row.mTxtRank1.Get(), row.mTxtRank2.Get(), row.mTxtRank3.Get()};
    for (int i = 0; i < 3; ++i)
        if (medals[i]->ActiveSelf()) out += " medal" + std::to_string(i + 1);
    return out;
}

// Describes each row as text so that a whole list is compared at once. A row whose object was
// destroyed reads as gone and is not dereferenced.
template <typename Units>
std::vector<std::string> Rows(const Units& units) {
    std::vector<std::string> out;
    for (const auto& unit : units) out.push_back(unit.Get() ? Row(unit->pFields()) : "gone");
    return out;
}

using EndlessListPagesTest = EndlessPagesTest;

TEST_F(EndlessListPagesTest, TopListRowsStopAtTheFirstScoreZeroWithMedalsForTheFirstThreeAndTheOwnMark) {
    Endless().ShowTopListPage();
    auto* page = Page<UIPEndlessTopList>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Endless().pPageState(), 2);
    // The medal follows the ranking and not the position: the third row has rank 4 and gets none.
    // The entry with score 0 ends the list, so the 800 behind it is not shown.
    page->RefreshScrollList(TopList({{kOther, "Hero.AB", 1500, 1},
                                     {kDevice, "Hero.me", 1200, 2},
                                     {kOther, "Hero.CD", 900, 4},
                                     {kOther, "Hero.EF", 0, 5},
                                     {kOther, "Hero.GH", 800, 6}}));
    EXPECT_EQ(Rows(page->pTopListUnitList()),
              (std::vector<std::string>{"1 Hero.AB 1500 medal1", "2 Hero.me 1200 me medal2", "4 Hero.CD 900"}));
    EXPECT_FALSE(page->pTxtEmpty()->ActiveSelf());
    // A score of 0 in first place ends the list before its first row, so the page counts as empty
    // in spite of the 900 that follows.
    page->RefreshScrollList(TopList({{kOther, "Hero.AB", 0, 1}, {kOther, "Hero.CD", 900, 2}}));
    EXPECT_TRUE(page->pTopListUnitList().empty());
    EXPECT_TRUE(page->pTxtEmpty()->ActiveSelf()) << "an empty list says so";
    page->RefreshScrollList(TopList({{kOther, "Hero.AB", 1500, 1}}));
    EXPECT_FALSE(page->pTxtEmpty()->ActiveSelf());
    // A null list is treated like an empty one: the old rows go and the empty text returns.
    page->RefreshScrollList(nullptr);
    EXPECT_TRUE(page->pTopListUnitList().empty());
    EXPECT_TRUE(page->pTxtEmpty()->ActiveSelf());
}

TEST_F(EndlessListPagesTest, TheClaimButtonIsTappableOnlyForTheOwnUnclaimedPrize) {
    Endless().ShowWinnersPage();
    auto* page = Page<UIPEndlessWinners>();
    ASSERT_NE(page, nullptr);
    auto* image = page->pBtnGetAward()->GetComponent<engine::Image>();
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        size_t rows;
        const char* label;
        bool tappable;
    } cases[] = {
        {"absent", {{kOther, "Hero.AB", 1500, 1}, {kOther, "Hero.CD", 900, 2}}, 2, "EndlessAward.Btn.GetAward", false},
        {"claimed", {{kOther, "Hero.AB", 1500, 1}, {kDevice, "Hero.me", 900, 2, true}}, 2, "EndlessAward.Btn.HasGot", false},
        {"unclaimed", {{kDevice, "Hero.me", 1500, 1}, {kOther, "Hero.CD", 900, 2, true}}, 2, "EndlessAward.Btn.GetAward", true},
        {"unranked first", {{kDevice, "Hero.me", 1500, 0}, {kOther, "Hero.CD", 900, 2}}, 0, "EndlessAward.Btn.GetAward", false},
    };
    for (const Case& c : cases) {
        page->RefreshScrollList(Winners(c.entries));
        EXPECT_EQ(page->pWinnerUnitList().size(), c.rows) << c.what;
        EXPECT_EQ(page->pAwardLabel()->GetText(), Text(c.label)) << c.what;
        EXPECT_EQ(image->RaycastTarget(), c.tappable) << c.what;
        EXPECT_EQ(image->Material().empty(), c.tappable) << c.what << ": grey unless tappable";
    }

    page->RefreshScrollList(Winners({{kDevice, "Hero.me", 1500, 1}}));
    // Marking the award as taken disables the button and changes its label but leaves the image's
    // ray-cast target alone.
    page->SetAwardGot(Text("EndlessAward.Btn.HasGot"));
    EXPECT_EQ(page->pAwardLabel()->GetText(), Text("EndlessAward.Btn.HasGot"));
    EXPECT_FALSE(page->pBtnGetAward()->GetComponent<engine::Button>()->IsEnabled());
    EXPECT_TRUE(image->RaycastTarget()) << "only the ray-cast target governs tapping";
}

TEST_F(EndlessListPagesTest, AMapToggleChangesOnlyTheShownMap) {
    Endless().ShowTopListPage();
    auto* page = Page<UIPEndlessTopList>();
    ASSERT_NE(page, nullptr);
    RunFor(0.3f);
    EXPECT_TRUE(page->pTogMap(1)->IsOn());
    Click(page->pTogMap(3));
    // The toggle moves only the map whose list is shown. The map chosen for a run stays at 1,
    // whereas a click on the choose page sets both.
    EXPECT_EQ(Endless().pCurMapId(), 3);
    EXPECT_EQ(Endless().pSelectedMapId(), 1);
    // Closing destroys the top list, so the old pointer must not be used after the wait; the page
    // is looked up again.
    Click(page->pBtnClose());
    RunFor(0.4f);
    EXPECT_EQ(Endless().pPageState(), 0);
    EXPECT_EQ(Page<UIPEndlessTopList>(), nullptr);
    Endless().ShowTopListPage();
    ASSERT_NE(Page<UIPEndlessTopList>(), nullptr);
    EXPECT_TRUE(Page<UIPEndlessTopList>()->pTogMap(3)->IsOn()) << "a new page switches on the shown map";
}

TEST_F(EndlessListPagesTest, TheRulePageReopensAtTheTopOfItsText) {
    Endless().ShowRulePage();
    auto* rule = Page<UIPEndlessRule>();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->pTxtContent()->GetText(), Text("endless_mode_msg"));
    // Three copies make the text taller than its view; otherwise there would be nothing to scroll.
    rule->pTxtContent()->SetText(Text("endless_mode_msg") + "\n" + Text("endless_mode_msg") + "\n" + Text("endless_mode_msg"));
    RunFor(0.3f);
    engine::ScrollRect* scroll = rule->pScrollList();
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    // Proves that the list really left the top, as 1 is the top and 0 the bottom. Without this the
    // check after reopening could pass for the wrong reason.
    ASSERT_LT(scroll->NormalizedPosition().y, 0.5f) << "the text is taller than its view";
    Click(rule->pBtnClose());
    RunFor(0.4f);
    EXPECT_FALSE(rule->pVisible());
    EXPECT_EQ(Endless().pPageState(), 0);

    Endless().ShowRulePage();
    // Made tall again after the second showing, so that the position is once more a real measure.
    rule->pTxtContent()->SetText(Text("endless_mode_msg") + "\n" + Text("endless_mode_msg") + "\n" + Text("endless_mode_msg"));
    Frame();
    Frame();
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-3f);
    // Any speed left over from before would carry the text away from the top again.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

// Against the local server.

class EndlessPagesOnlineTest : public EndlessPagesTest {
protected:
    // The server starts with two scores on map 1. The other player's 1500 beats the own 1200, so
    // the tests expect the own rank to be 2.
    void SetUp() override {
        EndlessPagesTest::SetUp();
        GoOnline();
        server->Score(kOther, 1, 1500, "Hero.AB", 1001);
        server->Score(kDevice, 1, 1200, "Hero.me", 1002);
    }
};

TEST_F(EndlessPagesOnlineTest, TheFirstVisitShowsTheRulesAndAsksOnceAndTheSecondUsesTheAnswer) {
    UIPEndlessChoose* page = OpenChoose();
    ASSERT_TRUE(Settle());
    // Counts the top list requests that reached the server, which tells a cached answer from a new
    // one.
    EXPECT_EQ(server->Count(5012), 1);
    EXPECT_EQ(Endless().pPageState(), 1);
    EXPECT_EQ(page->pTxtMyScore()->GetText(), "1200");
    EXPECT_EQ(page->pTxtMyRank()->GetText(), "2");
    Endless().Return();
    RunFor(0.4f);
    // Hiding and showing the page again makes the second visit, inside the time for which the
    // first answer is kept.
    page->Hide();
    page->AnimationShow();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->Count(5012), 1) << "within 180 s the cached answer serves";
    EXPECT_EQ(page->pTxtMyRank()->GetText(), "2");
}

TEST_F(EndlessPagesOnlineTest, TheTopListShowsBothPlayersAndTogglesWithin180SecondsAskOncePerMap) {
    UIPEndlessChoose* page = OpenChoose();
    ASSERT_TRUE(Settle());
    Endless().Return();
    RunFor(0.4f);
    Click(page->pBtnTopList());
    ASSERT_TRUE(Settle());
    auto* list = Page<UIPEndlessTopList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(list->pTopListUnitList()),
              (std::vector<std::string>{"1 Hero.AB 1500 medal1", "2 Hero.me 1200 me medal2"}));
    // Opening the page has already fetched map 1, so only requests beyond this number count.
    const int asked = server->Count(5012);
    Click(list->pTogMap(2));
    ASSERT_TRUE(Settle());
    // Map 2 has no scores on the server. The page is looked up anew after each click, so the test
    // does not depend on the same object staying.
    EXPECT_TRUE(Page<UIPEndlessTopList>()->pTopListUnitList().empty());
    Click(Page<UIPEndlessTopList>()->pTogMap(1));
    ASSERT_TRUE(Settle());
    Click(Page<UIPEndlessTopList>()->pTogMap(2));
    ASSERT_TRUE(Settle());
    // Even the refresh button is served from the cache while the answer is fresh.
    Click(Page<UIPEndlessTopList>()->pBtnRefresh());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->Count(5012), asked + 1) << "map 2 once; map 1 and the refresh from the cache";
}

TEST_F(EndlessPagesOnlineTest, AClaimMarksTheButtonAndASecondTapSendsNothing) {
    UIPEndlessChoose* page = OpenChoose();
    ASSERT_TRUE(Settle());
    Endless().Return();
    RunFor(0.4f);
    Click(page->pBtnWinners());
    ASSERT_TRUE(Settle());
    auto* winners = Page<UIPEndlessWinners>();
    ASSERT_NE(winners, nullptr);
    EXPECT_EQ(Endless().pPageState(), 3);
    EXPECT_EQ(Rows(winners->pWinnerUnitList()),
              (std::vector<std::string>{"1 Hero.AB 1500 medal1", "2 Hero.me 1200 me medal2"}));
    auto* image = winners->pBtnGetAward()->GetComponent<engine::Image>();
    EXPECT_TRUE(image->RaycastTarget());
    EXPECT_EQ(winners->pAwardLabel()->GetText(), Text("EndlessAward.Btn.GetAward"));

    Click(winners->pBtnGetAward());
    // The label changes when the claim has gone through, so the test waits for it before counting
    // the requests.
    ASSERT_TRUE(RunUntil([&] { return winners->pAwardLabel()->GetText() == Text("EndlessAward.Btn.HasGot"); }));
    EXPECT_EQ(server->Count(5015), 1);
    EXPECT_FALSE(winners->pBtnGetAward()->GetComponent<engine::Button>()->IsEnabled());
    // The image still takes taps after a claim, so it is the claimed entry that has to stop a
    // second request.
    Click(winners->pBtnGetAward());
    ASSERT_TRUE(Settle());
    // Leaves time for an unwanted request to arrive before the count is checked.
    RunFor(0.2f);
    EXPECT_EQ(server->Count(5015), 1) << "the claimed entry sends nothing";

    // Page state 3 makes Back close the winners page. It is only hidden, unlike the top list, so
    // the old pointer stays good.
    Endless().Return();
    RunFor(0.4f);
    EXPECT_FALSE(winners->pVisible());
    EXPECT_EQ(Page<UIPEndlessWinners>(), winners) << "the winners page stays";
}

}  // namespace
}  // namespace race_pages_test
