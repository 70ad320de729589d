/*
 * Tests two stores of named values. DataBehaviour is a component that keeps a separate list for
 * each value type and reports through its return value whether a key was found. ParamTable keeps
 * entries of mixed types in one table, converts them when they are read, and can share that table
 * with other instances.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "foundation/DataBehaviour.h"
#include "foundation/ParamTable.h"

namespace {

TEST(DataBehaviour, GetSetPopAndClear) {
    engine::Runtime runtime;
    auto* d = engine::GameObject::Create("data")->AddComponent<DataBehaviour>();
    int32_t i = 7;
    EXPECT_FALSE(d->GetValue("n", i));
    EXPECT_EQ(i, 7) << "a missing key leaves the caller's value";
    d->SetValue("n", 1);
    // A second set under the same key overwrites the entry, so the list stays at one element.
    d->SetValue("n", 2);
    ASSERT_EQ(d->mInts.size(), 1u);
    EXPECT_TRUE(d->GetValue("n", i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(d->GetValue("N", i)) << "keys are case-sensitive";
    d->SetValue("s", "text");
    d->SetValue("u", 5u);
    d->SetValue("b", true);
    d->SetValue("f", 0.5f);
    // A string literal converts to bool more readily than to std::string, so without an overload
    // of its own it would land among the bools.
    EXPECT_EQ(d->mStrings.size(), 1u) << "a literal text is a string, not a bool";
    std::string s;
    // PopValue reads and removes in one call, which is why a second pop of the same key fails.
    EXPECT_TRUE(d->PopValue("s", s));
    EXPECT_EQ(s, "text");
    EXPECT_FALSE(d->PopValue("s", s));
    EXPECT_TRUE(d->PopValue("n", i));
    EXPECT_FALSE(d->PopValue("n", i));
    d->ClearValue();
    EXPECT_TRUE(d->mBools.empty() && d->mUInts.empty() && d->mFloats.empty());
}

TEST(DataBehaviour, ListsCanBeFilledFromText) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("data");
    auto* d = go->AddComponent<DataBehaviour>();
    const auto* type = engine::ComponentRegistry::Instance().Find("DataBehaviour");
    ASSERT_NE(type, nullptr);
    // The text form is key=value with semicolons between entries. The field is found by its name
    // in the component registry.
    EXPECT_TRUE(type->SetFieldText(d, "mInts", "a=3;b=-4"));
    EXPECT_TRUE(type->SetFieldText(d, "mStrings", "name=Kivo"));
    int32_t b = 0;
    EXPECT_TRUE(d->GetValue("b", b));
    EXPECT_EQ(b, -4);
    std::string name;
    EXPECT_TRUE(d->GetValue("name", name));
    EXPECT_EQ(name, "Kivo");
}

TEST(ParamTable, ConvertsWhatIsStored) {
    ParamTable t;
    EXPECT_EQ(t.GetInt("none"), 0);
    EXPECT_EQ(t.GetString("none"), "");
    EXPECT_FALSE(t.GetBool("none"));
    t.SetInt("five", 5);
    EXPECT_FLOAT_EQ(t.GetFloat("five"), 5.0f);
    EXPECT_EQ(t.GetString("five"), "5");
    EXPECT_TRUE(t.GetBool("five"));
    t.SetFloat("half", 2.5f);
    // 2.5 lies midway between 2 and 3 and goes to the even 2. Rounding half up would give 3.
    EXPECT_EQ(t.GetInt("half"), 2) << "rounds half to even";
    EXPECT_EQ(t.GetString("half"), "2.5");
    t.SetString("text", " 42 ");
    // Blanks around the digits are ignored.
    EXPECT_EQ(t.GetInt("text"), 42);
    EXPECT_EQ(t.GetUInt("text"), 42u);
    t.SetString("flag", "True");
    EXPECT_TRUE(t.GetBool("flag"));
    t.SetString("bad", "abc");
    // A missing key quietly gives a default, but a stored text that cannot be converted throws, so
    // callers have to tell the two cases apart.
    EXPECT_THROW(t.GetInt("bad"), std::invalid_argument);
    EXPECT_THROW(t.GetFloat("bad"), std::invalid_argument);
    EXPECT_THROW(t.GetBool("bad"), std::invalid_argument);
    t.SetInt("neg", -1);
    // The number itself is readable but does not fit an unsigned type, hence a different exception
    // than for unreadable text.
    EXPECT_THROW(t.GetUInt("neg"), std::out_of_range);
}

TEST(ParamTable, ObjectsSharingAndCopying) {
    ParamTable t;
    t.SetObject("obj", std::make_shared<int>(3));
    EXPECT_TRUE(t.GetObject<std::shared_ptr<int>>("obj").has_value());
    EXPECT_FALSE(t.GetObject<std::string>("obj").has_value());
    EXPECT_FALSE(t.GetObject("missing").has_value());

    auto shared = std::make_shared<ParamTable::Table>();
    ParamTable a, b;
    a.SetTable(shared);
    b.SetTable(shared);
    // Both instances hold the same table, so a write through one is seen through the other.
    a.SetInt("x", 1);
    EXPECT_TRUE(b.HasParam("x"));

    ParamTable c;
    c.SetInt("y", 2);
    a.SetParamTable(c);
    EXPECT_EQ(b.GetInt("y"), 2);
    // Entries are added and not overwritten: "y" is already there from the first call, so the
    // second one throws.
    EXPECT_THROW(a.SetParamTable(c), std::invalid_argument);
    // Clear empties the shared table itself and does not merely detach this instance from it, so b
    // loses its entries too.
    a.Clear();
    EXPECT_FALSE(b.HasParam("x"));
}

}  // namespace
