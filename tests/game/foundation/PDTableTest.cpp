/*
 * Exercises a keyed table and an indexed array whose entries each hold a value of one type. Values
 * go in through typed setters and come back through typed getters, and a getter of another type
 * behaves as if the entry were missing. Tables can be nested, merged or filled from a hashtable.
 * Misses on nested tables and arrays are checked through captured log texts.
 */
#include "foundation/PDTable.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/PDArray.h"

using namespace KivoUtility;

namespace {

KIVO_ENUM(EReward, int32_t, None, Coin = 3)

struct Payload {
    int32_t id = 0;
};

}  // namespace

TEST(PDTable, AKeyHoldsOneTypeAndOtherTypesGiveDefaults)
{
    PDTable t;
    t.SetInt("a", 5);
    // Even int and unsigned int are separate types here: the stored 5 is not converted, and the
    // getter falls back to its default.
    EXPECT_EQ(t.GetUInt("a"), 0u);
    EXPECT_EQ(t.GetInt("a", 7), 5);
    EXPECT_EQ(t.GetFloat("a", 1.5f), 1.5f);
    // Setting another type under the same key replaces the entry, so the int is gone afterwards.
    t.SetString("a", "x");
    EXPECT_EQ(t.GetInt("a"), 0);
    EXPECT_EQ(t.GetString("a"), "x");
    // A set with an empty key stores nothing.
    t.SetInt("", 3);
    EXPECT_FALSE(t.HasValue(""));
    EXPECT_EQ(t.GetString(""), "");
    EXPECT_EQ(t.GetInt("missing", -1), -1);

    t.SetBool("b", true);
    t.SetUInt("u", 4000000000u);
    t.SetInt16("s", -3);
    t.SetUInt16("w", 65535);
    EXPECT_TRUE(t.GetBool("b"));
    EXPECT_EQ(t.GetUInt("u"), 4000000000u);
    EXPECT_EQ(t.GetInt16("s"), -3);
    EXPECT_EQ(t.GetUInt16("w"), 65535);
    t.DelValue("b");
    EXPECT_FALSE(t.HasValue("b"));
    t.Clear();
    EXPECT_FALSE(t.HasValue("u"));
}

TEST(PDTable, EnumsAndObjects)
{
    PDTable t;
    t.SetEnum("e", EReward::Coin);
    t.SetInt("i", 3);
    EXPECT_EQ(t.GetEnum("e", EReward::None), EReward::Coin);
    // Both entries have the number 3, but an int entry cannot be read as an enum, nor an enum as
    // an int.
    EXPECT_EQ(t.GetEnum("i", EReward::None), EReward::None);
    EXPECT_EQ(t.GetInt("e"), 0);

    auto payload = std::make_shared<Payload>(Payload{42});
    t.SetObject("o", payload);
    EXPECT_EQ(t.GetObject<std::shared_ptr<Payload>>("o"), payload);
    // The requested type has to match the stored one exactly. Otherwise the default comes back,
    // which is null for a shared pointer.
    EXPECT_EQ(t.GetObject<std::shared_ptr<PDTable>>("o"), nullptr);
    EXPECT_EQ(t.GetObject<std::shared_ptr<Payload>>("i"), nullptr);
    EXPECT_EQ(t.GetObject<int32_t>("o", 9), 9);
}

TEST(PDTable, NestedTablesAndLoggedMisses)
{
    PDTable t;
    auto inner = t.AddTable("inner");
    inner->SetInt("x", 1);
    EXPECT_EQ(t.GetTable("inner")->GetInt("x"), 1);
    EXPECT_EQ(t.AddTable(""), nullptr);

    engine::LogCapture cap;
    EXPECT_EQ(t.GetTable("nope"), nullptr);
    EXPECT_TRUE(cap.Has("PDTable can not get:nope"));
    EXPECT_EQ(t.GetArray("inner"), nullptr);
    EXPECT_TRUE(cap.Has("PDTable can not get:inner"));

    // A null table still occupies its key, so HasValue alone does not prove that there is a table
    // to use.
    t.SetTable("empty", nullptr);
    EXPECT_TRUE(t.HasValue("empty"));
    EXPECT_EQ(t.GetInt("empty", 4), 4);
    auto list = t.AddArray("list");
    EXPECT_EQ(t.GetArray("list"), list);
    // Adding under a used key makes a new array and does not return the existing one.
    EXPECT_NE(t.AddArray("list"), list);
}

TEST(PDTable, MergedTablesShareHolders)
{
    PDTable a;
    PDTable b;
    b.SetInt("k", 1);
    b.SetString("s", "one");
    a.SetInt("k", 100);
    // The merge puts b's own holder for "k" into a in place of the one with 100, so later writes
    // of the same type through b show up in a.
    a.AddTable(b);
    EXPECT_EQ(a.GetInt("k"), 1);
    b.SetInt("k", 9);
    EXPECT_EQ(a.GetInt("k"), 9);
    // A setter of another type stores a new holder on its own table only.
    b.SetFloat("s", 2.0f);
    EXPECT_EQ(a.GetString("s"), "one");
}

TEST(PDTable, AddFromHashtablePicksOneSetterPerValueType)
{
    PDTable t;
    PDTable::Hashtable h = {
        {std::string("n"), int32_t{3}},     {std::string("b"), true},
        {std::string("e"), PDEnumBox::Of(EReward::Coin)}, {std::string("s"), std::string("txt")},
        {std::string("f"), 1.5f},           {std::string("d"), 2.5},
        {int32_t{7}, int32_t{1}},           {std::string("u16"), uint16_t{8}},
    };
    t.AddFromHashtable(h);
    EXPECT_EQ(t.GetInt("n"), 3);
    // A bool from the hashtable is stored as a plain object and not through SetBool, so GetBool
    // misses it and GetObject<bool> finds it. The double below is kept the same way.
    EXPECT_FALSE(t.GetBool("b"));
    EXPECT_EQ(t.GetObject<bool>("b", false), true);
    EXPECT_EQ(t.GetEnum("e", EReward::None), EReward::Coin);
    EXPECT_EQ(t.GetString("s"), "txt");
    EXPECT_EQ(t.GetFloat("f"), 1.5f);
    EXPECT_EQ(t.GetObject<double>("d", 0.0), 2.5);
    EXPECT_EQ(t.GetUInt16("u16"), 8);
}

TEST(PDArray, IndexedAccess)
{
    PDArray a;
    engine::LogCapture cap;
    EXPECT_EQ(a.GetInt(0), 0);
    EXPECT_TRUE(cap.Has("PDArray can not get:0"));
    auto t = a.AddTable();
    auto nested = a.AddArray();
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_EQ(a.GetTable(0), t);
    EXPECT_EQ(a.GetArray(1), nested);
    cap.Clear();
    // Index 1 exists but holds an array, so asking for a table is logged just like an index out of
    // range.
    EXPECT_EQ(a.GetTable(1), nullptr);
    EXPECT_EQ(a.GetString(-1), "");
    EXPECT_EQ(cap.Texts(), (std::vector<std::string>{"PDArray can not get:1", "PDArray can not get:-1"}));
    cap.Clear();
    // Unlike a table key, an array slot does not change its type: slot 0 holds a table and refuses
    // an int, and slot 1 holds an array and refuses a table.
    a.SetInt(0, 5);
    a.SetTable(1, std::make_shared<PDTable>());
    EXPECT_EQ(cap.Texts(), (std::vector<std::string>{"PDArray can not set:0", "PDArray can not set:1"}));
    auto replacement = std::make_shared<PDTable>();
    a.SetTable(0, replacement);
    EXPECT_EQ(a.GetTable(0), replacement);
    EXPECT_TRUE(a.HasValue(1));
    EXPECT_FALSE(a.HasValue(2));
    a.Clear();
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.DataType(), EPDType::Array);
}
