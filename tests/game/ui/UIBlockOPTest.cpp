/*
 * Checks the timed blocks and plain timers of UIBlockOP: when they expire, in what order their
 * callbacks run and how many block pages are listed meanwhile. Begin and BeginNoBlock give back an
 * id, time is moved on by hand, and the callbacks append to a list in the fixture that the tests
 * compare with the expected order. Most tests pass the time straight to UISystem::Update, while
 * those that set the time scale to zero use Frame.
 */
#include <any>
#include <limits>
#include <string>
#include <vector>

#include "UIServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class UIBlockOPTest : public UIServicesTest {
protected:
    UIBlockOP& ops() { return UISystem::pUIBlockOP(); }
    // Block pages currently listed by the page controller.
    int ListedBlockPages() {
        int n = 0;
        // A destroyed page can still be in the controller's list, so the count leaves out pages
        // that are marked as such.
        for (UIPageCore* page : UISystem::pPageController().Pages())
            if (page->pName() == UIBlockOP::SYS_BLOCK_DLG_PAGENAME && !page->pIsDestroy()) ++n;
        return n;
    }
    std::vector<std::string> calls;
};

TEST_F(UIBlockOPTest, IdsStartAtOneAndBlocksExpireInBeginOrderAfterTheirPagesAreGone) {
    // The page count is taken inside the callback, so the recorded text proves that a block's own
    // page had gone before its callback ran.
    auto note = [this](const std::any& data) {
        calls.push_back(std::any_cast<std::string>(data) + " pages:" + std::to_string(ListedBlockPages()));
    };
    EXPECT_EQ(ops().Begin(0.3f, note, std::string("GSSkill")), 1u);
    EXPECT_EQ(ops().Begin(0.3f, note, std::string("GSGunChoose")), 2u);
    EXPECT_EQ(ops().BeginNoBlock(0.5f, note, std::string("timer")), 3u);
    EXPECT_TRUE(ops().IsBlock());
    EXPECT_EQ(ListedBlockPages(), 2);
    for (UIPageCore* page : UISystem::pPageController().Pages()) {
        if (page->pName() == UIBlockOP::SYS_BLOCK_DLG_PAGENAME) {
            EXPECT_TRUE(page->pVisible());
        }
    }

    // Twice 0.15f is exactly 0.3f, so the second update lands on the limit without a rounding gap.
    UISystem::Update(0.15f);
    EXPECT_TRUE(calls.empty());
    UISystem::Update(0.15f);  // 0.3 reached: both blocks, oldest first, each after its own page went
    EXPECT_EQ(calls, (std::vector<std::string>{"GSSkill pages:1", "GSGunChoose pages:0"}));
    EXPECT_FALSE(ops().IsBlock());
    // The total is now 0.15 + 0.15 + 0.2 = 0.5, the time of the plain timer.
    UISystem::Update(0.2f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], "timer pages:0");
    EXPECT_EQ(ops().pCount(), 0u);
}

TEST_F(UIBlockOPTest, TheBlockPageFadesItsDimInOnUnscaledTime) {
    engine::Time::SetTimeScale(0.0f);
    // A time of zero does not expire, so the page stays up for the whole fade until End is called.
    uint32_t id = ops().Begin(0.0f, nullptr);
    UIPageCore* page = nullptr;
    for (UIPageCore* p : UISystem::pPageController().Pages())
        if (p->pName() == UIBlockOP::SYS_BLOCK_DLG_PAGENAME) page = p;
    ASSERT_NE(page, nullptr);
    auto alpha = [page] { return page->gameObject()->GetComponent<engine::CanvasGroup>()->Alpha(); };
    EXPECT_FLOAT_EQ(alpha(), 0.0f);  // no dark flash before the fade starts
    // The fade is still under way after 0.1 and complete after 0.1 + 0.2 = 0.3, with the time
    // scale at zero throughout.
    Frame(0.1f);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 1.0f);
    Frame(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(page->gameObject()->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    ops().End(id);
}

TEST_F(UIBlockOPTest, ZeroAndLargestTimesLastUntilEnd) {
    uint32_t zero = ops().Begin(0.0f, [this](const std::any&) { calls.push_back("zero"); });
    uint32_t forever =
        ops().Begin(std::numeric_limits<float>::max(), [this](const std::any&) { calls.push_back("forever"); });
    // This adds up to 100000 seconds. Zero means no limit here, unlike a negative time, which
    // expires at the next update.
    for (int i = 0; i < 100; ++i) UISystem::Update(1000.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ListedBlockPages(), 2);
    ops().End(zero);
    ops().End(forever);
    EXPECT_EQ(ListedBlockPages(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIBlockOPTest, EndNeverCallsBackAndUnknownIdsAreIgnored) {
    uint32_t id = ops().Begin(0.3f, [this](const std::any&) { calls.push_back("late"); });
    UISystem::Update(0.2f);
    ops().End(id);
    // Ending the same id twice, the id 0 and an id that was not handed out must all do nothing.
    ops().End(id);
    ops().End(0);
    ops().End(12345);
    UISystem::Update(1.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ops().pCount(), 0u);
}

TEST_F(UIBlockOPTest, BlockEndedByAnEarlierCallbackOfTheSameFrameIsNotCalledBack) {
    // Captured by reference, because the id is known only after the first block and its callback
    // have been set up.
    uint32_t second = 0;
    ops().Begin(0.1f, [&](const std::any&) {
        calls.push_back("first");
        ops().End(second);
    });
    // Both blocks are due in the same update. The first callback ends this one before its turn, so
    // the loop over expired blocks must notice an entry removed while it runs.
    second = ops().Begin(0.1f, [this](const std::any&) { calls.push_back("second"); });
    UISystem::Update(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(UIBlockOPTest, BlocksBegunInACallbackWaitForTheNextFrameAndNegativeTimesExpireAtOnce) {
    ops().BeginNoBlock(-1.0f, [&](const std::any&) {
        calls.push_back("negative");
        // This timer is also due at once, so it would run in the same update if the pass took in
        // entries added by a callback. It has to wait for the next one.
        ops().BeginNoBlock(-1.0f, [this](const std::any&) { calls.push_back("chained"); });
    });
    UISystem::Update(0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"negative"});
    UISystem::Update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"negative", "chained"}));
}

TEST_F(UIBlockOPTest, TimersWithoutABlockShowNoPage) {
    ops().BeginNoBlock(1.0f, nullptr);
    EXPECT_FALSE(ops().IsBlock());
    EXPECT_EQ(ListedBlockPages(), 0);
    UISystem::Update(1.0f);  // no callback: nothing to call
    EXPECT_EQ(ops().pCount(), 0u);
}

TEST_F(UIBlockOPTest, EndAllBlockKeepsTimersAndAMissingPageGivesZero) {
    ops().Begin(5.0f);
    ops().Begin(5.0f);
    ops().BeginNoBlock(5.0f);
    ops().EndAllBlock();
    EXPECT_EQ(ops().pCount(), 1u);
    EXPECT_FALSE(ops().IsBlock());

    // With this path in absent, Begin cannot create its page. It then returns 0 and adds no entry,
    // so the count stays at the one timer left from above.
    absent.insert("SystemPage/UIPSysBlockOP");
    engine::LogCapture cap;
    EXPECT_EQ(ops().Begin(0.3f), 0u);
    EXPECT_TRUE(cap.Has("UIBlockOP: Can not create page:UIPSysBlockOP"));
    EXPECT_EQ(ops().pCount(), 1u);
}

TEST_F(UIBlockOPTest, BlocksCountUnscaledTimeWhileTheGameIsPaused) {
    ops().Begin(0.5f, [this](const std::any&) { calls.push_back("done"); });
    engine::Time::SetTimeScale(0.0f);
    // Five frames of 0.1 reach the 0.5 limit in unscaled time; scaled time would stand still and
    // the block would not expire.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

}  // namespace
