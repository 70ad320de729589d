/*
 * Checks the Text component: the mesh it builds, its wrapping, the sizes it reports to layouts,
 * and its fields as set from strings. The fixture installs a glyph lookup that answers with
 * made-up uv rects, so a vertex's uv tells which character and font size it was built for. Mesh
 * and wrapping are read directly from the component after a change, while sizes applied by groups
 * and fitters need a runtime step first.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/text/GlyphLookup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct TextTest : ::testing::Test, test::UiTestScene {
    TextTest() {
        // A stand-in atlas: every glyph's uv encodes its code point and size.
        GlyphLookup::Set([](char32_t cp, int32_t size, FontStyle) { return Rect(static_cast<float>(cp), static_cast<float>(size), 1, 1); });
    }
    // The lookup outlives the fixture, so it is removed here to keep made-up uvs out of other
    // tests.
    ~TextTest() override { GlyphLookup::Set(nullptr); }

    Text* Label(const char* text, float w, float h, GameObject* parent = nullptr) {
        auto* t = Box("label", 0, 0, w, h, parent)->gameObject()->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetText(text);
        return t;
    }
};

}  // namespace

TEST_F(TextTest, MeshHasAQuadPerInkedGlyphWithItsColourAndUv) {
    // The tags are markup and add no glyphs: 'a' and 'b' give two quads of four vertices and six
    // indices each.
    Text* t = Label("a <color=#00ff00>b</color>", 400, 100);
    t->SetColor(Color(1, 0, 0, 0.5f));
    const VertexHelper& mesh = t->Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 8);  // the space has no quad
    EXPECT_EQ(mesh.CurrentIndexCount(), 12);
    EXPECT_EQ(mesh.GetVertex(0).color, Color(1, 0, 0, 0.5f));
    // The tag replaces red, green and blue, while the alpha of 0.5 still comes from the
    // component's colour.
    EXPECT_EQ(mesh.GetVertex(4).color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(mesh.GetVertex(0).uv0, Vector2(static_cast<float>(U'a'), 20));
    // Vertex 6 is the third of the second quad, the corner opposite its first, so both uv
    // coordinates are one higher than at the start.
    EXPECT_EQ(mesh.GetVertex(6).uv0, Vector2(static_cast<float>(U'b') + 1, 21));
    // Vertices are the glyph quads, inside the rect from its upper left.
    std::vector<TextGlyph> quads = t->GlyphQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(mesh.GetVertex(0).position, Vector3(quads[0].min.x, quads[0].min.y, 0));
    EXPECT_GE(quads[0].min.x, 0.0f);
    EXPECT_LE(quads[0].max.y, 100.0f);

    uint32_t version = t->MeshVersion();
    t->SetColor(Color::White());
    // The mesh is asked for before the version is compared, so the check holds whether the setter
    // or the next read raises it.
    t->Mesh();
    EXPECT_GT(t->MeshVersion(), version);
    EXPECT_EQ(t->Mesh().GetVertex(0).color, Color::White());
}

TEST_F(TextTest, RewrapsWhenTheRectChanges) {
    Text* t = Label("aaa aaa", 1000, 200);
    EXPECT_EQ(t->Layout().Lines().size(), 1u);
    // Four advances hold "aaa" but not the seven characters of the whole text, so it breaks at the
    // space. No step runs in between: the layout must notice the new width when it is read.
    t->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, t->Advance(U'a') * 4);
    EXPECT_EQ(t->Layout().Lines().size(), 2u);
    EXPECT_NEAR(t->MeasureWidth("aaa"), t->Advance(U'a') * 3, 1e-3f);
}

TEST_F(TextTest, PreferredSizesDriveLayoutsAndFitters) {
    RectTransform* row = Box("row", 0, 0, 1000, 50);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With expansion on, the only child would take all 1000 units and hide its measured width.
    group->SetChildForceExpandWidth(false);
    Text* t = Label("Hello", 10, 10, row->gameObject());
    runtime.Step(0.016f);
    EXPECT_NEAR(t->rectTransform()->Size().x, t->MeasureWidth("Hello"), 1e-3f);

    Text* fitted = Label("x", 10, 10);
    auto* fitter = fitted->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // This step settles the size for "x", so the next one shows that changing the text alone makes
    // the fitter run again.
    runtime.Step(0.016f);
    fitted->SetText("wider\ntwo lines");
    runtime.Step(0.016f);
    // The widest line sets the width, here the second one, and the line break makes the height two
    // line heights.
    EXPECT_NEAR(fitted->rectTransform()->Size().x, fitted->MeasureWidth("two lines"), 1e-3f);
    EXPECT_NEAR(fitted->rectTransform()->Size().y, Font::Default().Metrics(20).lineHeight * 2, 1e-3f);
}

TEST_F(TextTest, IsRegisteredWithItsFields) {
    const ComponentType* type = ComponentRegistry::Instance().Find("Text");
    // A fatal check, because the type is dereferenced below.
    ASSERT_NE(type, nullptr);
    auto* t = static_cast<Text*>(ComponentRegistry::Instance().Add(Box("t", 0, 0, 10, 10)->gameObject(), "Text"));
    struct Field {
        const char* name;
        const char* value;
    } fields[] = {{"text", "你好"},          {"fontSize", "32"},          {"fontStyle", "Bold"},
                  {"alignment", "MiddleRight"}, {"horizontalOverflow", "Overflow"}, {"verticalOverflow", "Overflow"},
                  {"lineSpacing", "1.5"},     {"supportRichText", "false"}, {"color", "#FF000080"},
                  {"raycastTarget", "false"}};
    // A field that is unknown or does not parse should show up as a false return, reported by
    // name. The getters below then confirm that each string reached the right member, including
    // enums given by name and a colour given in hex.
    for (const Field& f : fields) EXPECT_TRUE(type->SetFieldText(t, f.name, f.value)) << f.name;
    EXPECT_EQ(t->GetText(), "你好");
    EXPECT_EQ(t->FontSize(), 32);
    EXPECT_EQ(t->GetFontStyle(), FontStyle::Bold);
    EXPECT_EQ(t->Alignment(), TextAnchor::MiddleRight);
    EXPECT_EQ(t->HorizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->VerticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(t->LineSpacing(), 1.5f);
    EXPECT_FALSE(t->SupportRichText());
    EXPECT_FALSE(t->RaycastTarget());
    EXPECT_FLOAT_EQ(t->GetColor().r, 1.0f);
}
