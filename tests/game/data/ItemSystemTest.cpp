#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestEnv.h"
#include "data/DataHooks.h"
#include "data/ItemSystem.h"
#include "data/config/CfgResource.h"
#include "engine/core/Log.h"
#include "foundation/RandomHelper.h"

namespace {

std::vector<uint32_t> Ids(const std::vector<ItemInfoPtr>& items) {
    std::vector<uint32_t> ids;
    for (const auto& item : items) ids.push_back(item->mItemId);
    return ids;
}

class ItemSystemTest : public ::testing::Test {
protected:
    DataTestEnv env;
    ItemSystem items;
};

TEST_F(ItemSystemTest, StartUpRegistersTheTablesInOrderSkippingKeylessRowsAndDroppingRepeats) {
    std::vector<std::string> opens;
    CfgResource::SetOpenListener([&](const std::string& path) { opens.push_back(path); });
    engine::LogCapture log;
    items.DoInitialize();
    CfgResource::SetOpenListener(nullptr);

    // Each item table opens the resource anew, guns first, whatever order the sections stand in.
    EXPECT_EQ(opens, std::vector<std::string>(9, "Config/ItemInfo/ItemInfo"));
    std::vector<uint32_t> order;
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
    EXPECT_EQ(items.GetItemType(99999), EItemType::Unknow);
    EXPECT_FALSE(items.IsValid(99999));
    EXPECT_FALSE(items.IsValid(0));
    EXPECT_EQ(Ids(items.GetItemInfoList(EItemType::Character)), (std::vector<uint32_t>{20001, 20002, 20003, 20004}));
    EXPECT_TRUE(items.GetItemInfoList(EItemType::Crystal).empty());

    // Loading again gives the same registry, not a doubled one.
    items.DoInitialize();
    EXPECT_EQ(items.pItemInfoDict().Count(), order.size());
    items.DoTerminate();
    EXPECT_EQ(items.pItemInfoDict().Count(), 0u);
}

TEST_F(ItemSystemTest, TextsLookedUpAtLoadOrKeptAsKeys) {
    items.DoInitialize();
    // Guns and props store the looked-up text, a key missing from the table stores empty text.
    EXPECT_EQ(items.GetItemInfo(30001)->pRealName(), "Racer One");
    EXPECT_EQ(items.GetItemInfo(30001)->pRealDesc(), "A quick car");
    EXPECT_EQ(items.GetItemInfo(30002)->mName, "");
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
    const std::vector<Case> cases = {
        {"", "can not find config File: "},
        {"Config/Items/Absent", "can not find config File: Config/Items/Absent"},
        {"Config/Items/Empty", ""},
    };
    for (const Case& c : cases) {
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
    EXPECT_EQ(items.pGunCfg().GetRandomIfNotExist(12345), 0u);
    items.DoInitialize();
    // A registered id of another kind comes back unchanged.
    EXPECT_EQ(items.pCharacterCfgMgr().GetRandomIfNotExist(30001), 30001u);
    KivoUtility::RandomHelper::Seed(7);
    for (int i = 0; i < 20; ++i) {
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
    EXPECT_FALSE(items.pPropCfgMgr().AddCfg(nullptr));
    EXPECT_TRUE(items.pPropCfgMgr().AddCfg(item));
    EXPECT_FALSE(items.pPropCfgMgr().AddCfg(item));
    EXPECT_FALSE(items.pGunCfg().AddCfg(item));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Item repeat: 7"});
}

TEST_F(ItemSystemTest, ShowItemInfoUIHandsOnKnownItemsOnly) {
    items.DoInitialize();
    std::vector<std::pair<uint32_t, std::string>> shown;
    DataHooks::SetShowItemInfo([&](const ItemInfoPtr& item, const std::string& tips) {
        shown.emplace_back(item->mItemId, tips);
    });
    items.ShowItemInfoUI(50001, "tip");
    items.ShowItemInfoUI(424242, "unknown");
    items.ShowItemInfoUI(ItemInfoPtr(), "null");
    items.ShowItemInfoUI(items.GetItemInfo(20001), "direct");
    DataHooks::SetShowItemInfo(nullptr);
    items.ShowItemInfoUI(50001, "no page");
    EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, std::string>>{{50001, "tip"}, {20001, "direct"}}));
}

}  // namespace
