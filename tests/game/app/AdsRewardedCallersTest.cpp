#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingSysMsgDlgServices.h"
#include "ads/AdsMgr.h"
#include "engine/ads/AdStandIn.h"
#include "engine/ads/AdStandInBehaviour.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/UIServicesFixture.h"
#include "ui/EventClickListener.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

struct Case {
    const char* name;
    std::string script;
    // Counted in seconds of stepped frames after the tap, so 1.0 closes a four-second ad a quarter
    // of the way through.
    float closeAt;  // < 0: watched to its end
    bool started;
    EAdRes answer;
};

class AdsRewardedCallersTest : public UIServicesTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        UIServicesTest::SetUp();
        auto installed = std::make_unique<RecordingSysMsgDlgServices>();
        // The fixture only borrows the service: Install takes ownership, and the pointer is not to
        // be used after TearDown installs nullptr.
        services = installed.get();
        SysMsgDlgServices::Install(std::move(installed));
    }
    void TearDown() override {
        SysMsgDlgServices::Install(nullptr);
        UIServicesTest::TearDown();
    }
    // Frames of 0.05 s adding up to seconds.
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) Frame(0.05f);
    }
    static void Click(engine::RectTransform* button) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without a tap.
        ASSERT_NE(button, nullptr);
        engine::PointerEventData data;
        button->gameObject()->GetComponent<EventClickListener>()->OnPointerClick(data);
    }

    RecordingSysMsgDlgServices* services = nullptr;
};

// The message dialog's ad button over the ad glue and the stand-ins: one answer per tap, the five
// diamonds only for a watched ad, the no-ad tip for every other answer, and the time scale kept.
TEST_P(AdsRewardedCallersTest, TheDialogsAdButtonGetsOneAnswerAndGrantsOnlyOnSuccess) {
    const Case& c = GetParam();
    AdsMgr::Init();
    // Both networks alike, whichever the weights pick.
    for (const char* id : {"rewardedVideo", "standin-admob-rewarded"})
        if (!c.script.empty()) engine::AdStandIn::Current().Script(id, {*engine::AdStandInBehaviour::Parse(c.script)});
    if (c.started) AdsMgr::instance()->InitSDK();
    Frames(1.2f);
    UIPSysMsgDlg* dlg = UIPSysMsgDlg::ShowBuy(nullptr, "t", "c", EPayType::Coin, 5, "买", 1);
    ASSERT_NE(dlg, nullptr);
    Frames(0.5f);
    // Set before the tap for two reasons: the ad has to run on while game time stands still, and
    // the 0 must be found again at the end, so code that simply put back 1 would fail.
    engine::Time::SetTimeScale(0.0f);
    Click(dlg->GetChildCtrl("BtnAd"));
    if (c.closeAt >= 0.0f) {
        Frames(c.closeAt);
        engine::AdStandIn::Current().CloseShownAd();
    }
    // Waits for at most 200 frames, 10 s, and stops at the first answer. The tips are counted
    // right after that, before the next 6 s of frames could remove them.
    for (int i = 0; i < 200 && services->answers.empty(); ++i) Frame(0.05f);
    const bool success = c.answer == EAdRes::Success;
    EXPECT_EQ(UISystem::pFloatTips().pFloatTipsList().size(), success ? 0u : 1u);
    Frames(6.0f);
    EXPECT_EQ(services->answers, std::vector<EAdRes>{c.answer});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(services->granted, success ? std::vector<uint32_t>{5} : std::vector<uint32_t>{});
    EXPECT_EQ(dlg->pIsGetAdRewards(), success);
}

// The cases too_short and watched both run to their end, but 1 s gives Skip and 4 s gives Success,
// so reaching the end is not enough for the reward.
INSTANTIATE_TEST_SUITE_P(Answers, AdsRewardedCallersTest,
                         ::testing::Values(Case{"watched", "duration=4", -1, true, EAdRes::Success},
                                           Case{"closed_early", "duration=4", 1.0f, true, EAdRes::Skip},
                                           Case{"too_short", "duration=1", -1, true, EAdRes::Skip},
                                           Case{"fails_to_show", "outcome=fail", -1, true, EAdRes::Failed},
                                           Case{"no_fill", "fill=no", -1, true, EAdRes::NoAd},
                                           Case{"networks_not_started", "", -1, false, EAdRes::NoAd}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(AppSysMsgDlgServicesTest, WithoutTheAdGlueTheAnswerIsNoAdAtOnce) {
    engine::Runtime runtime;
    std::vector<EAdRes> answers;
    // AdsMgr::Init was not called and no frame is stepped before the check, so the answer has to
    // arrive inside this call.
    AppSysMsgDlgServices().ShowRewardedVideo([&](EAdRes res) { answers.push_back(res); });
    EXPECT_EQ(answers, std::vector<EAdRes>{EAdRes::NoAd});
}

}  // namespace
