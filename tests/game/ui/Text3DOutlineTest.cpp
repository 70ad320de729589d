/*
 * Checks an outline made of eight copies of a text, each pushed one way, and the table of
 * directions behind it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "ui/Text3DOutline.h"

TEST(Text3DOutlineTest, EightCopiesBehindTheTextFollowItsTextAndSquaredAlpha) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("label");
    auto* text = go->AddComponent<engine::TextMesh>();
    text->SetText("GO");
    text->SetColor(engine::Color(1, 1, 1, 0.5f));
    go->GetComponent<engine::MeshRenderer>()->GetMaterial()->renderQueue = 3000;
    auto* outline = go->AddComponent<Text3DOutline>();
    // Set before the first frame, so the copies are placed with it: 2.0 gives 0.12 per axis.
    outline->distance = 2.0f;
    runtime.Step(0.1f);

    ASSERT_EQ(go->ChildCount(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        auto* copy = go->Child(i);
        EXPECT_EQ(copy->Name(), "outline");
        auto* copyText = copy->GetComponent<engine::TextMesh>();
        EXPECT_EQ(copyText->Text(), "GO");
        EXPECT_FLOAT_EQ(copyText->GetColor().a, 0.25f);
        // One below the text's queue of 3000, so the copies are drawn first and the text covers
        // them.
        EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->GetMaterial()->renderQueue, 2999);
        engine::Vector3 expected = Text3DOutline::GetOffset(static_cast<int32_t>(i)) * 0.12f;
        EXPECT_NEAR(copy->transform()->LocalPosition().x, expected.x, 1e-6f);
        EXPECT_NEAR(copy->transform()->LocalPosition().y, expected.y, 1e-6f);
    }
    text->SetText("WIN");
    runtime.Step(0.1f);
    // A later text change must reach the existing copies on the next frame.
    EXPECT_EQ(go->Child(3)->GetComponent<engine::TextMesh>()->Text(), "WIN");
}

TEST(Text3DOutlineTest, OffsetsGoRoundTheEightDirections) {
    EXPECT_EQ(Text3DOutline::GetOffset(0), engine::Vector3(0, 1, 0));
    EXPECT_EQ(Text3DOutline::GetOffset(3), engine::Vector3(-1, 0, 0));
    EXPECT_EQ(Text3DOutline::GetOffset(6), engine::Vector3(-1, -1, 0));
    // Indices wrap after eight, so 15 gives direction 7. A negative index is not wrapped and gives
    // no offset.
    EXPECT_EQ(Text3DOutline::GetOffset(15), engine::Vector3(1, -1, 0));
    EXPECT_EQ(Text3DOutline::GetOffset(-1), engine::Vector3(0, 0, 0));
}
