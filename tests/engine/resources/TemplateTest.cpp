/*
 * Checks templates from loading to the finished objects. A template is read from XML through
 * Resources, validated, and instantiated into the fixture's runtime, where the tests look at the
 * fields and references of TplLink components in the copies. The common question is where a
 * reference points afterwards: into the copy itself, into the outer file of an include, or to an
 * object outside the copied tree. Broken, circular and missing templates are checked by their
 * messages, and copying a live object is checked by the same component.
 */
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace {

// Holds the three forms of reference, a handle, a component pointer and a list, and records what
// it saw on waking.
class TplLink : public engine::Component {
public:
    float value = 0.0f;
    engine::Handle<engine::GameObject> target;
    engine::Transform* anchor = nullptr;
    std::vector<engine::GameObject*> items;
    // These two are not registered as fields, so they show what happened to this very instance and
    // not what a template or a copied object held.
    bool targetAtAwake = false;
    int awakes = 0;

protected:
    void Awake() override {
        ++awakes;
        // Taken at the moment of Awake, as a reference filled in later would look the same to a
        // test that reads it afterwards.
        targetAtAwake = static_cast<bool>(target);
    }
};

}  // namespace

KIVO_REGISTER_COMPONENT(TplLink, "TplLink") {
    type.Field("value", &TplLink::value).Field("target", &TplLink::target).Field("anchor", &TplLink::anchor).Field("items", &TplLink::items);
}

namespace {

using engine::GameObject;

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_DATA_DIR "/resources");
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
    }
    // Built before SetUp and destroyed after TearDown, and new for each test, so no objects are
    // carried over between tests.
    engine::Runtime runtime;
};

TEST_F(TemplateTest, InstancesAreFreshCopiesWhoseReferencesPointIntoThemselves) {
    auto tpl = engine::Resources::Load<engine::Template>("Tpl/Panel");
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(tpl->Errors().empty());
    GameObject* a = tpl->Instantiate();
    GameObject* b = tpl->Instantiate();
    ASSERT_TRUE(a && b);
    // Comparing each copy with its own children catches a reference that leads into the other
    // copy, since both have the same names.
    for (GameObject* copy : {a, b}) {
        auto* link = copy->GetComponent<TplLink>();
        ASSERT_NE(link, nullptr);
        GameObject* label = copy->FindChild("Body/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(link->target.Get(), label);
        EXPECT_EQ(link->anchor, copy->FindChild("Body")->transform());
        EXPECT_EQ(link->items, (std::vector<GameObject*>{copy, copy->FindChild("Body"), label}));
        EXPECT_TRUE(link->targetAtAwake) << "fields and references are set before Awake";
        EXPECT_EQ(link->awakes, 1);
        EXPECT_FLOAT_EQ(link->value, 1.5f);
        // References run downwards and upwards: the label, though inside the tree, points back at
        // its root.
        EXPECT_EQ(label->GetComponent<TplLink>()->target.Get(), copy);
        EXPECT_FALSE(label->ActiveSelf());
        EXPECT_EQ(label->Tag(), "Caption");
        EXPECT_EQ(copy->Layer(), 5);
        EXPECT_EQ(copy->transform()->LocalPosition(), engine::Vector3(1, 2, 3));
    }
    EXPECT_NE(a->FindChild("Body"), b->FindChild("Body"));
}

TEST_F(TemplateTest, InstanceUnderParentKeepsLocalPlacement) {
    auto tpl = engine::Resources::Load<engine::Template>("Tpl/Panel");
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    GameObject* copy = tpl->Instantiate(holder);
    EXPECT_EQ(copy->Parent(), holder);
    EXPECT_EQ(copy->transform()->LocalPosition(), engine::Vector3(1, 2, 3));
    // With true the template's position is taken as a world position. The holder is at x = 10, so
    // this copy's local x becomes -9, while the first copy, kept local, stands at x = 11 in the
    // world.
    GameObject* world = tpl->Instantiate(holder, true);
    EXPECT_EQ(world->transform()->Position(), engine::Vector3(1, 2, 3));
}

TEST_F(TemplateTest, IncludeWithOverrides) {
    auto tpl = engine::Resources::Load<engine::Template>("Tpl/Dialog");
    ASSERT_NE(tpl, nullptr);
    // Validation has to follow the include and find the override paths and references in it.
    EXPECT_TRUE(tpl->Validate().empty());
    GameObject* dialog = tpl->Instantiate();
    GameObject* ok = dialog->FindChild("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->ActiveSelf());
    EXPECT_EQ(ok->transform()->LocalPosition(), engine::Vector3(0, -100, 0));
    EXPECT_EQ(ok->transform()->LocalScale(), engine::Vector3(2, 2, 2)) << "fields not overridden stay";
    auto* okLink = ok->GetComponent<TplLink>();
    EXPECT_EQ(ok->GetComponents<TplLink>().size(), 1u) << "an override sets the existing component";
    EXPECT_FLOAT_EQ(okLink->value, 9.0f);
    EXPECT_EQ(okLink->target.Get(), dialog->FindChild("Ok/Body/Label")) << "the included template's references stay its own";
    // An override can reach deep into the included tree, here two levels below its root.
    auto* labelLink = dialog->FindChild("Ok/Body/Label")->GetComponent<TplLink>();
    EXPECT_FLOAT_EQ(labelLink->value, 42.0f);
    EXPECT_FALSE(labelLink->IsEnabled());
    EXPECT_EQ(labelLink->target.Get(), dialog->FindChild("Cancel")) << "override references are the outer file's";
    // An include can also add children that the included template lacks.
    EXPECT_NE(dialog->FindChild("Ok/Extra"), nullptr);
    EXPECT_EQ(dialog->GetComponent<TplLink>()->target.Get(), dialog->FindChild("Ok/Body/Label"));
}

TEST_F(TemplateTest, ProblemsCarryFileAndLine) {
    engine::LogCapture cap;
    auto tpl = engine::Resources::Load<engine::Template>("Tpl/Broken");
    // Problems do not stop the load: the template is still returned, so that all of them can be
    // reported together.
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(cap.Has("Tpl/Broken.xml:2: unknown attribute 'colour' of Node"));
    EXPECT_TRUE(cap.Has("Tpl/Broken.xml:3: unknown component type NoSuchComponent"));
    EXPECT_TRUE(cap.Has("Tpl/Broken.xml:4: TplLink field 'value': a number expected, got \"high\""));
    EXPECT_TRUE(cap.Has("Tpl/Broken.xml:4: unknown field 'nothing' of TplLink"));
    // References, includes and override paths depend on the whole tree or on other files, and so
    // are asked from Validate.
    auto problems = tpl->Validate();
    auto has = [&](const std::string& text) { return std::find(problems.begin(), problems.end(), text) != problems.end(); };
    EXPECT_TRUE(has("Tpl/Broken.xml:4: reference 'Missing/Child' of target not found"));
    EXPECT_TRUE(has("Tpl/Broken.xml:5: missing include Tpl/Nowhere"));
    EXPECT_TRUE(has("Tpl/Broken.xml:7: override path 'NoBody' not found in Tpl/Panel"));
    // As many as the four messages logged on loading plus the three named above, so nothing is
    // reported twice.
    EXPECT_EQ(problems.size(), 7u);
    EXPECT_EQ(runtime.ObjectCount(), 0u) << "validation builds nothing in the caller's world";
}

TEST_F(TemplateTest, CircularIncludeIsRefused) {
    auto tpl = engine::Resources::Load<engine::Template>("Tpl/LoopA");
    // Loading succeeds, since the loop shows up when the includes are followed.
    ASSERT_NE(tpl, nullptr);
    auto problems = tpl->Validate();
    ASSERT_EQ(problems.size(), 1u);
    // The message names the file that closes the loop, LoopB, and not the one that was asked for.
    EXPECT_EQ(problems[0], "Tpl/LoopB.xml:2: circular include of Tpl/LoopA");
}

TEST_F(TemplateTest, NotATemplate) {
    engine::LogCapture cap;
    // Unlike a template with faulty parts, a text with the wrong root or unreadable XML gives no
    // template at all.
    EXPECT_EQ(engine::Template::Parse("<Config><a/></Config>", "x.xml"), nullptr);
    EXPECT_TRUE(cap.Has("x.xml:1: the root element must be Template or Scene, not Config"));
    EXPECT_EQ(engine::Template::Parse("<Template><Node>", "y.xml"), nullptr);
    EXPECT_TRUE(cap.Contains("y.xml:1: not readable XML"));
}

TEST_F(TemplateTest, LiveCopyRemapsInternalReferencesAndKeepsOuterOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    child->SetActive(false);
    auto* link = root->AddComponent<TplLink>();
    link->value = 3.0f;
    link->target = child;
    link->anchor = outside->transform();
    // One entry inside the copied tree and one outside, so both rules are tested within a single
    // list.
    link->items = {root, outside};
    root->transform()->SetLocalPosition({4, 5, 6});

    GameObject* copy = engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    GameObject* copyChild = copy->FindChild("child");
    ASSERT_NE(copyChild, nullptr);
    EXPECT_NE(copyChild, child);
    EXPECT_FALSE(copyChild->ActiveSelf());
    auto* copyLink = copy->GetComponent<TplLink>();
    EXPECT_EQ(copyLink->target.Get(), copyChild);
    // The outside object is not copied, so the reference keeps pointing at the original.
    EXPECT_EQ(copyLink->anchor, outside->transform());
    EXPECT_EQ(copyLink->items, (std::vector<GameObject*>{copy, outside}));
    EXPECT_FLOAT_EQ(copyLink->value, 3.0f);
    EXPECT_TRUE(copyLink->targetAtAwake);
    EXPECT_EQ(copy->transform()->LocalPosition(), engine::Vector3(4, 5, 6));
}

TEST_F(TemplateTest, InstantiateByPathOfAMissingTemplateGivesNone) {
    engine::LogCapture cap;
    EXPECT_EQ(engine::Instantiate("Effect/Missing"), nullptr);
    // The second miss is silent. SetUp's empty cache matters here: a miss remembered from an
    // earlier test would leave the count at 0.
    EXPECT_EQ(engine::Instantiate("Effect/Missing"), nullptr);
    EXPECT_EQ(cap.Count(), 1u);
}

}  // namespace
