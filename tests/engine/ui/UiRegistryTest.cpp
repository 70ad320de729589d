/*
 * Checks that UI components can be found by name, added to an object and filled in from strings
 * through the component registry. The path is the same throughout: Find gives the type, Add puts
 * an instance on a GameObject, SetFieldText parses a value into it, and the component's own getter
 * confirms the result. Each test builds its own scene as a local, so the objects hang under a live
 * canvas.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using namespace engine;

TEST(UiRegistryTest, WidgetsAreBuiltAndSetFromText) {
    test::UiTestScene scene;
    auto& registry = ComponentRegistry::Instance();
    // The names are the contract with whatever refers to components by text; renaming a
    // registration makes Find return null here.
    for (const char* name : {"RectTransform", "Canvas", "CanvasScaler", "GraphicRaycaster", "CanvasGroup", "RectMask2D", "Image",
                             "RawImage", "Shadow", "Outline", "Button", "Toggle", "ToggleGroup", "Slider", "Scrollbar", "ScrollRect",
                             "LayoutElement", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter",
                             "EventSystem", "StandaloneInputModule"})
        EXPECT_NE(registry.Find(name), nullptr) << name;

    GameObject* o = GameObject::Create("o", scene.Root());
    auto* rt = static_cast<RectTransform*>(registry.Add(o, "RectTransform"));
    // Adding a RectTransform to a plain object must make it the object's transform, not a second
    // component beside it. The check is fatal because the rest of the test works on that rect.
    ASSERT_EQ(o->transform(), rt);
    const ComponentType* rtType = registry.Find("RectTransform");
    // Vector fields are written as numbers separated by a space.
    EXPECT_TRUE(rtType->SetFieldText(rt, "sizeDelta", "30 40"));
    EXPECT_TRUE(rtType->SetFieldText(rt, "anchorMin", "0 0"));
    EXPECT_EQ(rt->SizeDelta(), Vector2(30, 40));

    auto* img = static_cast<Image*>(registry.Add(o, "Image"));
    const ComponentType* imgType = registry.Find("Image");
    EXPECT_TRUE(imgType->SetFieldText(img, "sprite", "Builtin/White"));
    EXPECT_TRUE(imgType->SetFieldText(img, "fillAmount", "0.25"));
    EXPECT_TRUE(imgType->SetFieldText(img, "color", "#FF000080"));
    EXPECT_EQ(img->Sprite(), "Builtin/White");
    EXPECT_FLOAT_EQ(img->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(img->GetColor().r, 1.0f);

    auto* slider = static_cast<Slider*>(registry.Add(o, "Slider"));
    EXPECT_TRUE(registry.Find("Slider")->SetFieldText(slider, "interactable", "false"));
    EXPECT_FALSE(slider->Interactable());
}

TEST(UiRegistryTest, LayoutPaddingIsWrittenLeftRightTopBottom) {
    test::UiTestScene scene;
    auto& registry = ComponentRegistry::Instance();
    for (const char* name : {"HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup"}) {
        GameObject* o = GameObject::Create(name, scene.Root());
        // The rect is added before the group, since the group lays out children within it.
        registry.Add(o, "RectTransform");
        // The cast to the shared base lets one loop cover the three kinds; a name added to the
        // list must belong to a class derived from LayoutGroup.
        auto* group = static_cast<LayoutGroup*>(registry.Add(o, name));
        // Four different numbers are used so that two swapped sides cannot pass unnoticed.
        ASSERT_TRUE(registry.Find(name)->SetFieldText(group, "padding", "1 2 3 4")) << name;
        EXPECT_EQ(group->Padding(), (RectOffset{1, 2, 3, 4})) << name;
    }
}
