/*
 * Checks the object helpers in Tools, sprite lookup through SpriteHolder and the creation of child
 * controls from registered shell classes. Each test builds its objects inside the Runtime that the
 * fixture owns and reads back components, names, layers or returned pointers. Some failure paths
 * are also checked by their log text, which needs a LogCapture that is alive before the failing
 * call. The small structs near the end are shells whose CreateNew results differ, and the last
 * test asks one panel to create each of them in turn.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "ui/SpriteHolder.h"
#include "ui/Tools.h"
#include "ui/UIComponent.h"
#include "ui/UIShellRegistry.h"
#include "ui/UITools.h"

namespace {

class ToolsObjectTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(ToolsObjectTest, EffectShadowIgnoresOutlinesAndTakesTheLastPlainShadow) {
    auto* go = engine::GameObject::Create("label");
    go->AddComponent<engine::Outline>();
    // The object already carries an Outline, so null shows that an outline is not accepted as a
    // plain shadow. Passing false keeps the call from adding one.
    EXPECT_EQ(Tools::GetEffectShadow(go, false), nullptr);
    engine::Shadow* first = go->AddComponent<engine::Shadow>();
    engine::Shadow* last = go->AddComponent<engine::Shadow>();
    // This later Outline makes the last effect on the object a wrong answer; the expected result
    // is the second Shadow, not simply the newest component.
    go->AddComponent<engine::Outline>();
    EXPECT_EQ(Tools::GetEffectShadow(go, false), last);
    EXPECT_NE(first, last);

    auto* bare = engine::GameObject::Create("bare");
    engine::Shadow* added = Tools::GetEffectShadow(bare, true);
    ASSERT_NE(added, nullptr);
    // typeid looks at the dynamic type, so an object of a class derived from Shadow would fail
    // here although it fits the pointer.
    EXPECT_EQ(typeid(*added), typeid(engine::Shadow));
    // A repeated call with true must find the shadow added before instead of adding another.
    EXPECT_EQ(Tools::GetEffectShadow(bare, true), added);
    EXPECT_EQ(Tools::GetEffectShadow(nullptr, true), nullptr);
}

TEST_F(ToolsObjectTest, EffectOutlineIsAddedOnlyWhenAsked) {
    auto* go = engine::GameObject::Create("label");
    go->AddComponent<engine::Shadow>();
    EXPECT_EQ(Tools::GetEffectOutline(go, false), nullptr);
    engine::Outline* outline = Tools::GetEffectOutline(go, true);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(Tools::GetEffectOutline(go, true), outline);
    EXPECT_EQ(go->GetComponents<engine::Outline>().size(), 1u);
}

TEST_F(ToolsObjectTest, CameraFormsKeepTheScalerDefaultsAndTheOrigin) {
    engine::GameObject* canvas = Tools::CreateNewCanvas_Camera();
    EXPECT_EQ(canvas->Name(), "UIRoot");
    EXPECT_EQ(canvas->Layer(), 5);
    ASSERT_NE(canvas->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->GetRenderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // A fresh scaler supplies the expected values, so the test follows the engine's defaults
    // instead of repeating them as literals.
    engine::CanvasScaler defaults;
    EXPECT_EQ(scaler->UiScaleMode(), defaults.UiScaleMode());
    EXPECT_EQ(scaler->ReferenceResolution().x, defaults.ReferenceResolution().x);
    // The counterpart: the canvas from UITools does change the scale mode, so the comparisons
    // above can tell the two forms apart.
    EXPECT_NE(UITools::CreateNewCanvas()->GetComponent<engine::CanvasScaler>()->UiScaleMode(), defaults.UiScaleMode());

    engine::GameObject* camera = Tools::CreateNewCamera_Camera();
    EXPECT_EQ(camera->Name(), "UICamera");
    EXPECT_EQ(camera->transform()->Position().y, 0.0f);
    auto* cam = camera->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    // The mask is one bit, 1 << 5 = 32, which matches layer 5 of the canvas above; the camera
    // draws that layer alone.
    EXPECT_EQ(cam->cullingMask, 1u << 5);

    engine::GameObject* events = Tools::CreateEventSystem();
    ASSERT_NE(events, nullptr);
    EXPECT_NE(events->GetComponent<engine::EventSystem>(), nullptr);
    runtime.Step(0.016f);
    EXPECT_EQ(Tools::CreateEventSystem(), nullptr);  // one exists already
}

TEST_F(ToolsObjectTest, SpriteHolderGivesItsSpriteAndNothingForABadAsset) {
    engine::ResourcePath::SetRoot(KIVO_TEST_DATA_DIR "/game/ui");
    // The cache is emptied after the root changes, so an asset loaded under the previous root
    // cannot answer for the same path. The end of the test does the same when it puts the usual
    // root back for later tests.
    engine::Resources::ClearCache();
    EXPECT_EQ(SpriteHolder::LoadSprite("Sprites/Coin"), "UISprites/Coin");
    engine::LogCapture cap;
    EXPECT_EQ(SpriteHolder::LoadSprite("Sprites/NoHolder"), "");
    EXPECT_TRUE(cap.Has("No SpriteHolder at Sprites/NoHolder"));
    EXPECT_EQ(SpriteHolder::LoadSprite("Sprites/Missing"), "");
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::Resources::ClearCache();
}

// Shell classes for the child-control creation.
struct Badge : UIComponent {
    // Counts the init calls, so the test can tell one initialisation from none or a repeated one.
    int inits = 0;
    static engine::Component* CreateNew(engine::RectTransform* parent) {
        return UIComponent::CreateNewNode(parent)->gameObject()->AddComponent<Badge>();
    }

protected:
    void OnComponentInit() override { ++inits; }
};
// Returns a Badge where a WrongShell is wanted. It compiles because CreateNew returns the base
// Component pointer, so the mismatch can only be found at run time.
struct WrongShell : UIComponent {
    static engine::Component* CreateNew(engine::RectTransform* parent) {
        return UIComponent::CreateNewNode(parent)->gameObject()->AddComponent<Badge>();
    }
};
struct EmptyShell : UIComponent {
    static engine::Component* CreateNew(engine::RectTransform*) { return nullptr; }
};
// Declares no CreateNew and is not registered below. It serves both as the parent panel and as the
// type that cannot be created as a shell.
struct NoShell : UIComponent {};
KIVO_REGISTER_SHELL(Badge);
KIVO_REGISTER_SHELL(WrongShell);
KIVO_REGISTER_SHELL(EmptyShell);

TEST_F(ToolsObjectTest, ChildControlsAreBuiltThroughTheClassCreateNew) {
    auto* panel = engine::RectTransform::Create("panel")->gameObject()->AddComponent<NoShell>();
    Badge* badge = panel->CreateChildCtrl<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->pRectTransform()->Parent(), panel->pRectTransform());
    EXPECT_EQ(badge->inits, 1);
    EXPECT_EQ(panel->CreateChildCtrl<EmptyShell>(), nullptr);

    engine::LogCapture cap;
    EXPECT_EQ(panel->CreateChildCtrl<NoShell>(), nullptr);
    EXPECT_TRUE(cap.Has("CreateNewShell: Is type not a Shell Type or has not a \"Create\" static function."));
    EXPECT_EQ(panel->CreateChildCtrl<WrongShell>(), nullptr);
    // The message names the wanted type first and then the type that was really returned.
    EXPECT_TRUE(cap.Has("CreateNewShell: \"Create\" function return value type error. want:WrongShell cur:Badge"));
}

}  // namespace
