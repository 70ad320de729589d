/*
 * Loads item config through ItemSystem and checks the registry its tables share: guns, characters,
 * props and the other kinds file their rows there in one id space, and lookups, lists, random
 * picks and the info display read them back. Rows arrive through DoInitialize, which runs the
 * start-up steps in a fixed order, through one table's LoadConfig, or through AddCfg. Because ids
 * are shared, the load order decides which of two rows with one id stays. Log captures, an open
 * listener and a display hook make the steps observable; the listener and the hook are taken off
 * again inside the test that sets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestEnv.h"
#include "data/DataHooks.h"
#include "data/ItemSystem.h"
#include "data/config/CfgResource.h"
#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"
#include "foundation/RandomHelper.h"
#include "net/messages/ActivityInfo.h"

namespace {

// Keeps the order of the list, so comparing the result with a vector checks order as well as
// content. Entries are dereferenced without a test, so a null in the list would crash here.
std::vector<uint32_t> Ids(const std::vector<ItemInfoPtr>& items) {
    std::vector<uint32_t> ids;
    for (const auto& item : items) ids.push_back(item->mItemId);
    return ids;
}

// googletest builds a new fixture for each test, so the registry starts empty unless the test
// loads it. The environment is declared before the item system and is therefore constructed first
// and destroyed last.
class ItemSystemTest : public ::testing::Test {
protected:
    DataTestEnv env;
    ItemSystem items;
};

TEST_F(ItemSystemTest, StartUpRegistersTheTablesInOrderSkippingKeylessRowsAndDroppingRepeats) {
    // The capture has to exist before the load, because the checks on repeated ids below read the
    // messages that the load writes.
    engine::LogCapture log;
    items.DoInitialize();

    // Registration follows the start-up steps, whatever order the sections stand in.
    std::vector<uint32_t> order;
    // Walking the registry yields entries in the order they were added, which a lookup by id could
    // not show. This is what lets the start-up order be compared as one flat list of ids.
    for (const auto& [id, item] : items.pItemInfoDict()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<uint32_t>{30001, 30002, 30003,                       // guns
                                            20001, 20002, 20003, 20004, 20005,         // characters
                                            10001, 10002,                              // currencies
                                            10003, 10004, 10005, 10006, 10010,         // paid goods
                                            50001, 50002, 60001,                       // props, real items
                                            40001, 40002, 40003, 11001, 11002,         // pets, skills
                                            1, 2, 3, 4, 5, 1000, 6, 7}));              // missions

    // A character row with a gun's id is dropped with a message; a second gun row with one id silently.
    EXPECT_TRUE(log.Has("Item repeat: 30003"));
    EXPECT_FALSE(log.Has("Item repeat: 30001"));
    EXPECT_FALSE(log.Has("Item repeat: 40001"));
    for (const char* repeat : {"Item repeat: 10001", "Item repeat: 11001", "Item repeat: 1"}) EXPECT_TRUE(log.Has(repeat));
    // Guns load before characters, so the gun keeps 30003 and the character row with that id is
    // the one that loses. Swapping those two steps would turn this id into a character.
    EXPECT_EQ(items.GetItemType(30003), EItemType::Gun);
    EXPECT_EQ(items.GetItemInfo(30001)->mName, "Racer One");
    EXPECT_EQ(items.GetItemInfo(30001)->gunCfg->mGetType, EItemGetType::GunFragment);
    EXPECT_EQ(items.GetItemInfo(30001)->gunCfg->mNeedFragment, 40u);

    // Exactly the record of the row's section is set.
    ItemInfoPtr gun = items.GetItemInfo(30001);
    EXPECT_TRUE(gun->gunCfg && !gun->characterCfg && !gun->propCfg && !gun->realItemCfg);
    EXPECT_TRUE(items.GetItemInfo(60001)->realItemCfg && !items.GetItemInfo(60001)->gunCfg);

    // A kind that names no member is logged and registered as Unknow.
    EXPECT_EQ(items.GetItemType(20005), EItemType::Unknow);
    // Unknow is also the answer for an id that was never registered, so the kind alone cannot tell
    // a row of no kind from a missing row. IsValid is the call that reports the missing id.
    EXPECT_EQ(items.GetItemType(99999), EItemType::Unknow);
    EXPECT_FALSE(items.IsValid(99999));
    EXPECT_FALSE(items.IsValid(0));
    // 20005 was loaded from the character section but has no recognised kind, so the list by kind
    // leaves it out: five ids were registered in that step and four are listed.
    EXPECT_EQ(Ids(items.GetItemInfoList(EItemType::Character)), (std::vector<uint32_t>{20001, 20002, 20003, 20004}));
    EXPECT_TRUE(items.GetItemInfoList(EItemType::Crystal).empty());

    // Loading again gives the same registry, not a doubled one.
    items.DoInitialize();
    EXPECT_EQ(items.pItemInfoDict().Count(), order.size());
    items.DoTerminate();
    EXPECT_EQ(items.pItemInfoDict().Count(), 0u);
}

TEST_F(ItemSystemTest, StartUpRunsItsFourteenStepsInOrder) {
    // Leftovers of an earlier load show when each table is cleared.
    auto stale = std::make_shared<ItemInfo>();
    // The leftovers use keys that the config itself does not: item 777, day 31, and 99999 for the
    // task and the achievement. Finding one during the load therefore means its table has not been
    // cleared yet.
    stale->mItemId = 777;
    stale->mType = EItemType::Chest;
    items.pPropCfgMgr().AddCfg(stale);
    auto day = std::make_shared<SignInCfg>();
    day->mDay = 31;
    // Month 1 files the row in the odd-month table, the one the listener looks into for day 31.
    items.pSignInCfgMgr().AddCfg(day, 1);
    std::vector<ActivityInfo> activities(2);
    activities[0].m_Id = 1;
    activities[1].m_Id = 2;
    items.pActCfgCollector().LoadDataFromRemoteNew(&activities);
    auto task = std::make_shared<TaskCfg>();
    task->mId = 99999;
    items.pTaskCfgCollector().AddCfg(task);
    auto achievement = std::make_shared<AchievementCfg>();
    achievement->mId = 99999;
    items.pAchievementCfgCollector().AddCfg(achievement);

    // At each open: the path, the kind registered last, and which leftovers are still there.
    std::vector<std::string> opens;
    // The listener runs when a resource is opened, before that step has added rows, so each entry
    // describes what the earlier steps left behind. The first open thus reports Unknow for an
    // empty registry, and the second reports Gun because step 2 has finished by then.
    CfgResource::SetOpenListener([&](const std::string& path) {
        EItemType last = EItemType::Unknow;
        // Overwriting the variable on each turn leaves the kind of the newest entry. An empty
        // registry leaves Unknow, the same text that character row 20005 produces at the fourth
        // open.
        for (const auto& [id, item] : items.pItemInfoDict()) last = item->mType;
        std::string state = path + " after " + KivoUtility::ConvertHelper::EnumToString(last);
        // This text appears in none of the expected entries: the registry is cleared before the
        // first open, so item 777 is gone by then.
        if (items.IsValid(777)) state += " +stale item";
        if (items.pSignInCfgMgr().mSignInCfgOddDict.count(31)) state += " +stale day";
        if (items.pActCfgCollector().GetAllCount() > 0) state += " +activities";
        if (items.pTaskCfgCollector().IsValid(99999)) state += " +stale task";
        // Task 2000 and achievement 1 come from the config files, so these two marks show that a
        // table has been filled, while the 99999 marks show that it has not been cleared.
        if (items.pTaskCfgCollector().IsValid(2000)) state += " +tasks";
        if (items.pAchievementCfgCollector().IsValid(99999)) state += " +stale achievement";
        if (items.pAchievementCfgCollector().IsValid(1)) state += " +achievements";
        opens.push_back(state);
    });
    items.DoInitialize();
    // The listener refers to locals of this test and is held outside the fixture, so it must be
    // removed before they go out of scope.
    CfgResource::SetOpenListener(nullptr);

    const std::string item = "Config/ItemInfo/ItemInfo after ";
    // The stale day is kept out of this shared suffix because sign-in is cleared at step 10, one
    // step before the activities, so the two stop appearing at different opens.
    const std::string stales = " +activities +stale task +stale achievement";
    EXPECT_EQ(opens, (std::vector<std::string>{
                         item + "Unknow +stale day" + stales,     // 1 cleared the registry; 2 guns
                         item + "Gun +stale day" + stales,        // 3 characters
                         item + "Unknow +stale day" + stales,     // 4 currencies (after a row of no kind)
                         item + "Diamond +stale day" + stales,    // 5 paid goods
                         item + "GoodsGift +stale day" + stales,  // 6 props
                         item + "Prop +stale day" + stales,       // 7 real items
                         item + "RealItem +stale day" + stales,   // 8 pets
                         item + "Pet +stale day" + stales,        // 9 skills
                         "Config/SignInSys/SignInCfg after Skill" + stales,  // 10 sign-in, cleared first
                         "Config/Task/DailyTask after Skill +stale achievement",  // 11 activities cleared; 12 tasks
                         "Config/Achievement/Achievement after Skill +tasks",      // 13 achievements
                         item + "Skill +tasks +achievements",                     // 14 missions
                     }));
    EXPECT_EQ(items.GetItemType(1000), EItemType::Mission);
    EXPECT_EQ(items.pSignInCfgMgr().mSignInCfgOddDict.size(), 4u);

    // Terminating empties the sign-in, task and achievement tables as well as the item registry,
    // so nothing of this load is left for a later one.
    items.DoTerminate();
    EXPECT_EQ(items.pItemInfoDict().Count(), 0u);
    EXPECT_TRUE(items.pSignInCfgMgr().mSignInCfgOddDict.empty());
    EXPECT_EQ(items.pTaskCfgCollector().GetAllCount(), 0);
    EXPECT_EQ(items.pAchievementCfgCollector().GetAllCount(), 0);
}

TEST_F(ItemSystemTest, TextsLookedUpAtLoadOrKeptAsKeys) {
    items.DoInitialize();
    // Guns and props store the looked-up text, a key missing from the table stores empty text.
    EXPECT_EQ(items.GetItemInfo(30001)->pRealName(), "Racer One");
    EXPECT_EQ(items.GetItemInfo(30001)->pRealDesc(), "A quick car");
    EXPECT_EQ(items.GetItemInfo(30002)->mName, "");
    // The stored name is already empty text, not the missing key, so the display name has no key
    // left to fall back on. Row 60001 below stores its key and therefore shows it.
    EXPECT_EQ(items.GetItemInfo(30002)->pRealName(), "");
    EXPECT_EQ(items.GetItemInfo(50001)->mName, "HP Vial");
    EXPECT_EQ(items.GetItemInfo(50002)->pRealName(), "");
    // Characters and real items keep keys: the display name looks them up, else shows the key.
    EXPECT_EQ(items.GetItemInfo(20001)->mName, "Chara.Name.1");
    EXPECT_EQ(items.GetItemInfo(20001)->pRealName(), "Driver One");
    EXPECT_EQ(items.GetItemInfo(60001)->pRealName(), "Real.Name");
}

TEST_F(ItemSystemTest, AMissingSectionOrRootEmptiesOnlyThatTable) {
    engine::LogCapture log;
    // The tables are loaded one by one here, without DoInitialize, so the lists below hold only
    // what this resource provides. A section that is absent makes its own load return false and
    // does not stop the gun and prop loads from the same resource.
    EXPECT_FALSE(items.pCharacterCfgMgr().LoadConfig("Config/Items/NoCharacters"));
    EXPECT_TRUE(log.Has("can not find node: CharacterCfg"));
    EXPECT_TRUE(items.pGunCfg().LoadConfig("Config/Items/NoCharacters"));
    EXPECT_TRUE(items.pPropCfgMgr().LoadConfig("Config/Items/NoCharacters"));
    EXPECT_FALSE(items.pRealItemCfgMgr().LoadConfig("Config/Items/NoCharacters"));
    EXPECT_TRUE(log.Has("can not find node: RealItemCfg"));
    EXPECT_EQ(Ids(items.pGunCfg().GetAllList()), std::vector<uint32_t>{30001});
    EXPECT_EQ(Ids(items.pPropCfgMgr().GetAllList()), std::vector<uint32_t>{50001});
    EXPECT_TRUE(items.pCharacterCfgMgr().GetAllList().empty());

    EXPECT_FALSE(items.pGunCfg().LoadConfig("Config/Items/NoRoot"));
    EXPECT_TRUE(log.Has("can not find node: ItemInfo"));
}

TEST_F(ItemSystemTest, ResourcesThatCannotBeReadGiveFalse) {
    struct Case {
        std::string path;
        std::string message;  // empty: none
    };
    // An empty path is reported like an absent file, with nothing after the colon. The third
    // resource also fails to load, but without a message, so callers have to look at the result
    // and not at the log.
    const std::vector<Case> cases = {
        {"", "can not find config File: "},
        {"Config/Items/Absent", "can not find config File: Config/Items/Absent"},
        {"Config/Items/Empty", ""},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the messages apart, which the comparison with the
        // complete list of texts depends on.
        engine::LogCapture log;
        EXPECT_FALSE(items.pGunCfg().LoadConfig(c.path)) << c.path;
        if (c.message.empty()) EXPECT_TRUE(log.Entries().empty()) << c.path;
        else EXPECT_EQ(log.Texts(), std::vector<std::string>{c.message}) << c.path;
    }
    EXPECT_EQ(items.pItemInfoDict().Count(), 0u);
}

TEST_F(ItemSystemTest, RandomPicksOfATable) {
    // Empty table: nothing to draw, an unknown id gives 0.
    EXPECT_EQ(items.pGunCfg().GetRandom(), nullptr);
    // 0 stands for no item here, and IsValid(0) is false, so a caller can recognise it.
    EXPECT_EQ(items.pGunCfg().GetRandomIfNotExist(12345), 0u);
    items.DoInitialize();
    // A registered id of another kind comes back unchanged.
    EXPECT_EQ(items.pCharacterCfgMgr().GetRandomIfNotExist(30001), 30001u);
    // Seeding makes the draws repeatable. The loop checks the kind of each pick and not which item
    // came, so it does not depend on the sequence the seed produces.
    KivoUtility::RandomHelper::Seed(7);
    for (int i = 0; i < 20; ++i) {
        // 12345 is not registered, so each call falls through to a random pick from the character
        // table.
        uint32_t id = items.pCharacterCfgMgr().GetRandomIfNotExist(12345);
        EXPECT_EQ(items.GetItemType(id), EItemType::Character);
        EXPECT_EQ(items.pGunCfg().GetRandom()->mType, EItemType::Gun);
    }
}

TEST_F(ItemSystemTest, AddCfgRefusesNullAndTakenIds) {
    auto item = std::make_shared<ItemInfo>();
    item->mItemId = 7;
    item->mType = EItemType::Prop;
    engine::LogCapture log;
    // Four calls leave one message. Null is refused silently, the prop table logs the id it finds
    // taken, and the gun table refuses the same id without a word, as it does for repeated gun
    // rows at start-up.
    EXPECT_FALSE(items.pPropCfgMgr().AddCfg(nullptr));
    EXPECT_TRUE(items.pPropCfgMgr().AddCfg(item));
    EXPECT_FALSE(items.pPropCfgMgr().AddCfg(item));
    EXPECT_FALSE(items.pGunCfg().AddCfg(item));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Item repeat: 7"});
}

TEST_F(ItemSystemTest, ShowItemInfoUIHandsOnKnownItemsOnly) {
    items.DoInitialize();
    std::vector<std::pair<uint32_t, std::string>> shown;
    // The hook dereferences the item at once, so a null that got through would crash the test
    // instead of adding an entry.
    DataHooks::SetShowItemInfo([&](const ItemInfoPtr& item, const std::string& tips) {
        shown.emplace_back(item->mItemId, tips);
    });
    items.ShowItemInfoUI(50001, "tip");
    items.ShowItemInfoUI(424242, "unknown");
    items.ShowItemInfoUI(ItemInfoPtr(), "null");
    items.ShowItemInfoUI(items.GetItemInfo(20001), "direct");
    // Without a hook the next call must do nothing. Removing it also matters because it refers to
    // a local of this test.
    DataHooks::SetShowItemInfo(nullptr);
    items.ShowItemInfoUI(50001, "no page");
    EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, std::string>>{{50001, "tip"}, {20001, "direct"}}));
}

}  // namespace
