/*
 * Drives the UI system with pages built from template files and checks that page settings, the
 * backdrop, pointer taps and child bindings work together. The fixture resets the resource cache,
 * the input state and the screen size before each test; a test then creates a page, shows it and
 * steps the runtime by hand. The dark block behind a modal page is watched through its alpha, its
 * fading flags and its place in the hit test. The last test shows no page: it holds a template
 * against the children that a page class binds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestPages.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/support/PointerTaps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIFullScreenBlock.h"
#include "ui/UIPageChildCheck.h"
#include "ui/UISystem.h"

namespace {

using engine::Vector2;

// Pages built from their templates under QyxUI/Page/ on the real UI root (1600 x 740 at scale 1, so
// canvas units are screen pixels), with pointer input through the event system.
class UISystemTemplateTest : public ::testing::Test {
protected:
    // The cache is emptied after the root is set and before the UI system starts, so templates
    // come from the test resource directory and are not carried over from an earlier test. Input
    // is attached to this fixture's own runtime, which is new for each test.
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
        engine::Canvas::SetScreenSize({1600, 740});
        engine::Input::Reset();
        engine::Input::Attach(runtime);
        UISystem::instance().DoInit();
    }
    // Pages are closed while the runtime still exists. The last step gives removals that wait for
    // a frame the chance to finish before the runtime member is destroyed.
    void TearDown() override {
        UISystem::instance().CloseAllPage();
        engine::Input::Reset();
        runtime.Step(0.016f);
    }
    template <typename T>
    T* Page() {
        return UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
    }
    // Advances in steps of 0.01 s. The tolerance absorbs the rounding that repeated adding builds
    // up: Run(0.05f) takes five steps, where a sum landing just under 0.05 would otherwise add a
    // sixth.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) runtime.Step(0.01f);
    }
    void Tap(Vector2 p) { engine::testing::Tap(runtime, p); }
    engine::GameObject* Top(Vector2 p) { return engine::testing::TopHit(p); }
    static float Alpha(UIFullScreenBlock* block) { return block->pImage()->GetColor().a; }

    engine::Runtime runtime;
};

TEST_F(UISystemTemplateTest, APageComesFromItsTemplateWithItsControlsAndSettings) {
    auto* dialog = Page<UIPTestDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->pName(), "UIPTestDialog");
    EXPECT_FALSE(dialog->pVisible());
    ASSERT_NE(dialog->okButton, nullptr);
    EXPECT_EQ(dialog->okButton->gameObject()->Name(), "BtnOk");
    ASSERT_NE(dialog->pInterface(), nullptr);
    EXPECT_TRUE(dialog->Settings().pModal());
    EXPECT_EQ(dialog->Settings().pPageLayer(), EPageLayer::Popup);
    EXPECT_FLOAT_EQ(dialog->Settings().pBackDark().pAlpha(), 0.6f);
}

TEST_F(UISystemTemplateTest, TheBackdropFadesWithTheAlphaTweenOfAModalPage) {
    auto* dialog = Page<UIPTestDialog>();
    ASSERT_NE(dialog, nullptr);
    auto& controller = UISystem::pPageController();
    dialog->AnimationShow();
    UIFullScreenBlock* block = controller.pFullScreenBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->pIsFadingIn());
    // The page's own backdrop time is 1 s; the fade follows the 0.1 s tween instead.
    Run(0.05f);
    // Halfway through the 0.1 s tween the alpha should be somewhere near 0.3 on its way to 0.6.
    // With the 1 s backdrop time an even fade would have reached about 0.03, which the lower bound
    // rules out.
    EXPECT_GT(Alpha(block), 0.1f);
    EXPECT_LT(Alpha(block), 0.5f);
    // Brings the total to 0.12 s, past the end of the tween.
    Run(0.07f);
    EXPECT_NEAR(Alpha(block), 0.6f, 1e-3f);
    EXPECT_FALSE(dialog->pIsAnimationShow());

    dialog->AnimationHide();
    EXPECT_TRUE(block->pIsFadingOut());
    Run(0.05f);
    EXPECT_GT(Alpha(block), 0.05f);
    EXPECT_LT(Alpha(block), 0.55f);
    EXPECT_EQ(controller.pFullScreenBlock(), block);  // still there while the page hides
    Run(0.07f);
    EXPECT_FALSE(dialog->pSceneObject()->ActiveSelf());
    EXPECT_EQ(controller.pFullScreenBlock(), nullptr);
}

TEST_F(UISystemTemplateTest, TheBackdropFadeTurnsBackAndItsFlagWaitsForScaledTime) {
    auto* dialog = Page<UIPTestDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    UIFullScreenBlock* block = UISystem::pPageController().pFullScreenBlock();
    ASSERT_NE(block, nullptr);
    Run(1.1f);  // the page's own backdrop time
    ASSERT_NEAR(Alpha(block), 0.6f, 1e-3f);

    block->FadeOut(0.2f);
    Run(0.1f);
    const float half = Alpha(block);
    // Half of the 0.2 s fade from 0.6 leaves 0.3. One step of 0.01 s moves the alpha by 0.03, so
    // the tolerance does not admit a step too many or too few.
    EXPECT_NEAR(half, 0.3f, 0.02f);
    block->FadeOut(1.0f);  // ignored while fading out: the first fade runs on
    Run(0.05f);
    EXPECT_LT(Alpha(block), half);
    block->FadeIn(0.2f);  // turns back towards the page's darkness
    EXPECT_TRUE(block->pIsFadingIn());
    EXPECT_FALSE(block->pIsFadingOut());
    Run(0.21f);
    EXPECT_NEAR(Alpha(block), 0.6f, 1e-3f);
    EXPECT_FALSE(block->pIsFadingIn());

    // The colour runs on unscaled time; the flag's finish waits for scaled time.
    runtime.SetTimeScale(0.0f);
    block->FadeOut(0.1f);
    Run(0.3f);
    EXPECT_NEAR(Alpha(block), 0.0f, 1e-3f);
    EXPECT_TRUE(block->pIsFadingOut());
    runtime.SetTimeScale(1.0f);
    // The flag's 0.1 s passes only now, because the 0.3 s run above added no scaled time.
    Run(0.11f);
    EXPECT_FALSE(block->pIsFadingOut());
}

TEST_F(UISystemTemplateTest, ATapOnTheBackdropDuringTheShowAnimationIsSwallowedAndNotPassedOn) {
    auto* dialog = Page<UIPTestDialog>();
    ASSERT_NE(dialog, nullptr);
    const Vector2 corner{60, 60};
    dialog->AnimationShow();
    // A single step of 0.02 s stays well inside the 0.1 s show tween, so the tap below arrives
    // while the page is still animating.
    runtime.Step(0.02f);
    ASSERT_TRUE(dialog->pIsAnimationShow());
    UIFullScreenBlock* block = UISystem::pPageController().pFullScreenBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Top(corner), block->pSceneObject());
    Tap(corner);
    EXPECT_EQ(dialog->backgroundTaps, 0);
    Run(0.2f);
    ASSERT_FALSE(dialog->pIsAnimationShow());
    // The same point counts once the animation is over. A result of 1 and not 2 also shows that
    // the earlier tap was dropped and not kept for later.
    Tap(corner);
    EXPECT_EQ(dialog->backgroundTaps, 1);
}

TEST_F(UISystemTemplateTest, AnInvisibleBackdropStillSwallowsTaps) {
    auto* below = Page<UIPTestBackground>();
    ASSERT_NE(below, nullptr);
    below->Show();
    runtime.Step(0.016f);
    const Vector2 corner{60, 60};  // away from the dialog's panel
    Tap(corner);
    EXPECT_EQ(below->taps, 1);

    auto* dialog = Page<UIPTestClearDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    runtime.Step(0.016f);
    UIFullScreenBlock* block = UISystem::pPageController().pFullScreenBlock();
    ASSERT_NE(block, nullptr);
    // The alpha is exactly zero, yet the block must still be the topmost hit: taps are stopped by
    // its presence and not by its darkness.
    EXPECT_EQ(Alpha(block), 0.0f);
    EXPECT_EQ(Top(corner), block->pSceneObject());
    Tap(corner);
    EXPECT_EQ(below->taps, 1);
    EXPECT_EQ(dialog->backgroundTaps, 1);

    dialog->Hide();
    runtime.Step(0.016f);
    Tap(corner);
    EXPECT_EQ(below->taps, 2);
}

// Parses a page template from the test data directory. A file that cannot be opened leaves the
// text empty, so Parse is then given an empty string; callers check the result for null.
std::shared_ptr<engine::Template> Fixture(const std::string& name) {
    std::string file = KIVO_TEST_DATA_DIR "/game/ui/QyxUI/Page/" + name + ".xml";
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return engine::Template::Parse(text.str(), file);
}

TEST_F(UISystemTemplateTest, ThePageCheckFindsABoundChildTheTemplateLacks) {
    EXPECT_EQ(UIPageChildCheck::CheckAll(), std::vector<std::string>{});
    auto broken = Fixture("UIPTestBrokenDialog");
    ASSERT_NE(broken, nullptr);
    auto problem = UIPageChildCheck::Check("UIPTestBrokenDialog", *broken);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("UIPTestBrokenDialog binds the missing child Panel/BtnOk"), std::string::npos) << *problem;
    EXPECT_EQ(engine::GameObject::Find("UIPTestBrokenDialog"), nullptr);  // the copy is gone
    EXPECT_EQ(UIPageChildCheck::Check("UIPTestClearDialog", *broken), std::nullopt);  // binds only the panel
}

}  // namespace
