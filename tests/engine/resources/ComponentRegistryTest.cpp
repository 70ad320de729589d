/*
 * Registers two test components and drives them through the registry as a loader of text files
 * would. The registrations at file scope tie a name to a class and its fields; a test looks the
 * type up by name, adds the component to an object, then writes fields from text or through their
 * FieldInfo and reads the members directly to compare. Good texts, refused texts, references,
 * inherited fields and name clashes are covered. The registry is one shared instance, so the names
 * used here must not be taken by another class.
 */
#include "engine/resources/ComponentRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// The numbers must agree with the name table given to Enum in the registration, which repeats them
// by hand.
enum class Mode { Off = 0, Slow = 1, Fast = 2 };

// Has a member for each kind of field the registration describes, including a private one and one
// behind a getter and setter.
class Probe : public engine::Component {
public:
    float speed = 0.0f;
    int32_t count = 0;
    uint32_t id = 0;
    bool on = false;
    std::string label;
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Color tint;
    Mode mode = Mode::Off;
    engine::Handle<engine::GameObject> target;
    engine::Transform* anchor = nullptr;
    std::vector<engine::GameObject*> items;
    std::vector<std::string> names;
    const std::string& Title() const { return mTitle; }
    void SetTitle(const std::string& t) { mTitle = t; }

private:
    // Lets the registration below name the private mSecret; without it, taking that member's
    // address would not compile.
    friend struct engine::ComponentDescription<Probe>;
    int mSecret = 0;
    std::string mTitle;

public:
    int Secret() const { return mSecret; }
};

// Adds one field of its own, so that fields taken over from a base type can be told from new ones.
class SubProbe : public Probe {
public:
    float extra = 0.0f;
};

}  // namespace

// Fourteen fields and one property make 15 entries, a number the inheritance test relies on.
KIVO_REGISTER_COMPONENT(Probe, "RegistryProbe") {
    type.Field("speed", &Probe::speed)
        .Field("count", &Probe::count)
        .Field("id", &Probe::id)
        .Field("on", &Probe::on)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Enum("mode", &Probe::mode, {{"Off", 0}, {"Slow", 1}, {"Fast", 2}})
        .Field("target", &Probe::target)
        .Field("anchor", &Probe::anchor)
        .Field("items", &Probe::items)
        .Field("names", &Probe::names)
        .Field("secret", &Probe::mSecret)
        .Property("title", &Probe::Title, &Probe::SetTitle);
}

// The base is given by its registered name. Its 15 entries and the one here make the 16 that the
// inheritance test expects.
KIVO_REGISTER_COMPONENT(SubProbe, "RegistrySubProbe") {
    type.Field("extra", &SubProbe::extra).Base("RegistryProbe");
}

namespace {

TEST(ComponentRegistry, SetsEveryKindOfFieldFromText) {
    engine::Runtime runtime;
    auto& registry = engine::ComponentRegistry::Instance();
    const engine::ComponentType* type = registry.Find("RegistryProbe");
    ASSERT_NE(type, nullptr);
    // Add returns the component by its base type; the cast also proves that the name produced the
    // right class.
    auto* go = engine::GameObject::Create("probe");
    auto* probe = dynamic_cast<Probe*>(registry.Add(go, "RegistryProbe"));
    ASSERT_NE(probe, nullptr);

    struct Case {
        const char* field;
        const char* text;
    };
    // The texts probe the edges of each format: 4000000000 exceeds the signed 32-bit range,
    // vectors are split by spaces or commas, and list entries by semicolons with the blanks around
    // them dropped.
    for (const Case& c : {Case{"speed", "2.5"}, {"count", "-7"}, {"id", "4000000000"}, {"on", "true"}, {"label", "Hello 世界"},
                          {"size", "3 4"}, {"offset", "1, 2, 3"}, {"tint", "#FF000080"}, {"mode", "Fast"}, {"names", "a; b;c"},
                          {"secret", "9"}, {"title", "T"}}) {
        std::string error;
        EXPECT_TRUE(type->SetFieldText(probe, c.field, c.text, &error)) << c.field << ": " << error;
    }
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->count, -7);
    EXPECT_EQ(probe->id, 4000000000u);
    EXPECT_TRUE(probe->on);
    EXPECT_EQ(probe->label, "Hello 世界");
    EXPECT_EQ(probe->size.y, 4.0f);
    EXPECT_EQ(probe->offset.z, 3.0f);
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255.
    EXPECT_FLOAT_EQ(probe->tint.a, 128.0f / 255.0f);
    EXPECT_EQ(probe->mode, Mode::Fast);
    EXPECT_EQ(probe->names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(probe->Secret(), 9);
    EXPECT_EQ(probe->Title(), "T");
    // An enum field takes the number as well as the name.
    EXPECT_TRUE(type->SetFieldText(probe, "mode", "1"));
    EXPECT_EQ(probe->mode, Mode::Slow);
}

TEST(ComponentRegistry, RefusesBadTextsAndUnknownFields) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("probe");
    auto* probe = go->AddComponent<Probe>();
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("RegistryProbe");
    std::string error;
    for (auto [field, text] : {std::pair{"speed", "fast"}, {"count", "1.5"}, {"on", "yes"}, {"size", "1 2 3"},
                               {"tint", "#12"}, {"mode", "Medium"}, {"missing", "1"}}) {
        // Cleared each round, so a message left from the last field cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(type->SetFieldText(probe, field, text, &error)) << field;
        EXPECT_FALSE(error.empty());
    }
    // A refused text leaves the field at its old value.
    EXPECT_EQ(probe->speed, 0.0f);
}

TEST(ComponentRegistry, ReferencesAndInheritedFields) {
    engine::Runtime runtime;
    auto& registry = engine::ComponentRegistry::Instance();
    auto* go = engine::GameObject::Create("sub");
    auto* other = engine::GameObject::Create("other");
    auto* sub = dynamic_cast<SubProbe*>(registry.Add(go, "RegistrySubProbe"));
    ASSERT_NE(sub, nullptr);
    // Found from the object itself, passed as a SubProbe, and must be the derived type's entry.
    const engine::ComponentType* type = registry.TypeOf(sub);
    ASSERT_EQ(type, registry.Find("RegistrySubProbe"));
    EXPECT_TRUE(type->SetFieldText(sub, "speed", "1"));
    EXPECT_TRUE(type->SetFieldText(sub, "extra", "2"));
    EXPECT_EQ(type->Fields().size(), 16u);

    const engine::FieldInfo* target = type->FindField("target");
    ASSERT_TRUE(target && target->IsReference());
    target->set(sub, engine::FieldValue(other));
    EXPECT_EQ(sub->target.Get(), other);
    const engine::FieldInfo* anchor = type->FindField("anchor");
    ASSERT_EQ(anchor->kind, engine::FieldKind::Component);
    // findComponent picks from the object the component that suits the field, here its Transform.
    anchor->set(sub, engine::FieldValue(anchor->findComponent(other)));
    EXPECT_EQ(sub->anchor, other->transform());
    // The value is held as a plain Component pointer, whatever the member's own type.
    EXPECT_EQ(std::get<engine::Component*>(anchor->get(sub)), other->transform());
}

TEST(ComponentRegistry, UnknownTypeAndClashingNamesAreErrors) {
    engine::Runtime runtime;
    // Must exist before the calls whose messages it checks.
    engine::LogCapture cap;
    auto* go = engine::GameObject::Create("x");
    EXPECT_EQ(engine::ComponentRegistry::Instance().Add(go, "NoSuchType"), nullptr);
    EXPECT_TRUE(cap.Has("unknown component type: NoSuchType"));
    // The name stays with the class that took it first; a second class is turned down with a
    // message.
    EXPECT_FALSE(engine::ComponentRegistry::Instance().Register<SubProbe>("RegistryProbe"));
    EXPECT_TRUE(cap.Has("component type name 'RegistryProbe' is registered for another class"));
    EXPECT_NE(engine::ComponentRegistry::Instance().Find("Transform"), nullptr);
}

}  // namespace
