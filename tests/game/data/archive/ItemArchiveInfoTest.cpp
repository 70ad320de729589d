/*
 * Checks the text form of a single item record in both directions: which fields each kind of item
 * writes, and which texts UnSerialize() takes or refuses. The kind is not part of the text, so
 * mItemType must be set before reading, as the tests do.
 */
#include "data/archive/ItemArchiveInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// Fills the level and the gun parameters whatever the kind, so that the text shows which fields
// the kind picks and not which ones happen to be set.
ItemArchiveInfo Record(EItemType type, uint32_t id, uint32_t count, uint32_t acc) {
    ItemArchiveInfo r;
    r.mItemType = type;
    r.mItemId = id;
    r.mCount = count;
    r.mAccCount = acc;
    r.mCharacterLevel = 4;
    r.mLv_GunParam_1 = 5;
    r.mLv_GunParam_2 = 3;
    r.mLv_GunParam_3 = 2;
    r.mLv_GunParam_4 = 1;
    return r;
}

TEST(ItemArchiveInfoTest, EachKindWritesItsOwnFields) {
    struct Case {
        EItemType type;
        std::string text;
    };
    // Characters and pets write id and level, guns write id, count and their four levels, and the
    // counted kinds write id, count and total gained. The remaining kinds give an empty text.
    const Case cases[] = {
        {EItemType::Character, "7,4"},
        {EItemType::Pet, "7,4"},
        {EItemType::Gun, "7,2,5,3,2,1"},
        {EItemType::Coin, "7,2,9"},
        {EItemType::Diamond, "7,2,9"},
        {EItemType::Prop, "7,2,9"},
        {EItemType::GoodsGift, "7,2,9"},
        {EItemType::GunFragment, "7,2,9"},
        {EItemType::Chest, "7,2,9"},
        {EItemType::Crystal, "7,2,9"},
        {EItemType::MonsterSoul, "7,2,9"},
        {EItemType::Energy, "7,2,9"},
        {EItemType::Skill, ""},
        {EItemType::GoodsCurrencyCoin, ""},
        {EItemType::GoodsCurrencyDiamond, ""},
        {EItemType::Mission, ""},
        {EItemType::RealItem, ""},
        {EItemType::Unknow, ""},
        {EItemType::SpecialItem, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Record(c.type, 7, 2, 9).ToString(), c.text) << static_cast<int>(c.type);
    // A record of count 0 is still written.
    EXPECT_EQ(Record(EItemType::Diamond, 10002, 0, 0).ToString(), "10002,0,0");
}

struct ReadCase {
    EItemType type;
    std::string text;
    bool accepted;
    uint32_t id, count, acc, level;
};

TEST(ItemArchiveInfoTest, ReadingByKind) {
    // A refused text must leave the record as it was: "10001,-5,0" has a readable id, yet mItemId
    // stays 0. Surplus fields are ignored, as the 99 after the pet's level, and 99999999999 is
    // refused because it does not fit in 32 bits.
    const ReadCase cases[] = {
        // Characters and pets keep their level; the count reads 1, the total gained 0.
        {EItemType::Character, "20002,4", true, 20002, 1, 0, 4},
        {EItemType::Pet, "40001,3,99", true, 40001, 1, 0, 3},
        {EItemType::Coin, "10001,150,20150", true, 10001, 150, 20150, 0},
        {EItemType::Prop, "50006,10,10,7", true, 50006, 10, 10, 0},
        // Kinds that store nothing accept their text without reading it.
        {EItemType::Skill, "11001", true, 0, 0, 0, 0},
        {EItemType::Mission, "whatever", true, 0, 0, 0, 0},
        {EItemType::Coin, "", false, 0, 0, 0, 0},
        {EItemType::Unknow, "1,2,3", false, 0, 0, 0, 0},
        // Too few fields make no record (no id-0 record written back as "0,0,0").
        {EItemType::Coin, "10001,150", false, 0, 0, 0, 0},
        {EItemType::Character, "20002", false, 0, 0, 0, 0},
        {EItemType::Gun, "30001,1,1,1,1", false, 0, 0, 0, 0},
        // A number that does not read refuses the piece.
        {EItemType::Coin, "10001,-5,0", false, 0, 0, 0, 0},
        {EItemType::Coin, "10001,99999999999,0", false, 0, 0, 0, 0},
        {EItemType::Character, "abc,4", false, 0, 0, 0, 0},
    };
    engine::LogCapture log;
    for (const ReadCase& c : cases) {
        ItemArchiveInfo r;
        r.mItemType = c.type;
        EXPECT_EQ(r.UnSerialize(c.text), c.accepted) << c.text;
        EXPECT_EQ(r.mItemId, c.id) << c.text;
        EXPECT_EQ(r.mCount, c.count) << c.text;
        EXPECT_EQ(r.mAccCount, c.acc) << c.text;
        EXPECT_EQ(r.mCharacterLevel, c.level) << c.text;
    }
    EXPECT_TRUE(log.Contains("10001,-5,0"));

    ItemArchiveInfo gun;
    gun.mItemType = EItemType::Gun;
    ASSERT_TRUE(gun.UnSerialize("30004,1,5,3,2,1"));
    EXPECT_EQ(gun.ToString(), "30004,1,5,3,2,1");
    // A gun's text has no total gained, so this field does not survive a write and a read.
    EXPECT_EQ(gun.mAccCount, 0u);
}

}  // namespace
