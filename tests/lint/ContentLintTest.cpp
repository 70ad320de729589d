// Loads the shipped tables through the game's own loaders and holds their rows to the rules the game's
// code relies on: fixed ids and kinds, counts, level lists, prices and progression.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "TextTables.h"
#include "data/ItemSystem.h"
#include "data/config/AchievementCfg.h"
#include "data/config/CharacterCfg.h"
#include "data/config/CurrencyGoodsCfg.h"
#include "data/config/FeeCfg.h"
#include "data/config/GiftGoodsCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/MissionCfg.h"
#include "data/config/PetCfg.h"
#include "data/config/PropCfg.h"
#include "data/config/SignInCfg.h"
#include "data/config/SkillCfg.h"
#include "data/config/SysParamMgr.h"
#include "data/config/TaskCfg.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "foundation/TextSystem.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicLuckyChest.h"
#include "meta/LogicGunChoose.h"
#include "meta/LogicSkill.h"
#include "meta/QuestAward.h"

namespace {

namespace fs = std::filesystem;

// The value of an init/inc pair at a level (1 or more), as the game grows per-level values.
double AtLevel(float init, float inc, uint32_t level) {
    // Level 1 gives the exponent 0 and so the plain init value; each further level multiplies by 1
    // + inc. With init 10 and inc 0.1, level 3 is 10 × 1.1² = 12.1. The growth compounds, and a
    // negative inc shrinks the value instead.
    return static_cast<double>(init) * std::pow(static_cast<double>(1.0f + inc), static_cast<double>(level) - 1.0);
}

// The fixture holds no state per test. What the tests share sits in the game's singletons and in
// sLog, so a test that switches the language has to switch it back, or the tests after it read
// another language's texts.
class ContentLint : public ::testing::Test {
protected:
    // The tables are loaded once per language; the log of each load is kept.
    static void Load(ELangType lang) {
        TextTables::Shipped();
        // The language has to be set before the items load: gun and prop texts are looked up
        // during that load, so the other order would leave them in the former language.
        TextSystem::instance().DoReload(lang);
        // The capture starts after the text reload, so sLog holds what the item load says and
        // nothing from the language switch before it.
        engine::LogCapture cap;
        ItemSystem::instance().DoInitialize();
        // The assignment replaces the list of the load before, so a caller that goes through
        // several languages must look at sLog before it calls Load again.
        sLog = cap.Entries();
    }
    // GoogleTest runs this once, before the first test of the suite, so the tests can read the
    // tables without loading them. They start out in Chinese.
    static void SetUpTestSuite() { Load(ELangType::CHS); }

    static ItemSystem& Items() { return ItemSystem::instance(); }
    // An id without a row gives null, so tests assert on the pointer before they go through it, or
    // lean on an earlier assertion for the same id.
    static ItemInfoPtr Item(uint32_t id) { return Items().GetItemInfo(id); }

    static inline std::vector<engine::LogCapture::Entry> sLog;
};

// Loads the tables anew in each language and turns every captured log entry into a failure of its
// own. ADD_FAILURE does not end the test, so one run lists the messages of all languages.
TEST_F(ContentLint, LoadingTheShippedTablesLogsNothing) {
    for (ELangType lang : TextTables::Languages()) {
        Load(lang);
        for (const auto& entry : sLog) ADD_FAILURE() << TextTables::Name(lang) << ": " << entry.text;
    }
    // Puts back the language the suite was set up with, for the tests that run after this one.
    Load(ELangType::CHS);
}

TEST_F(ContentLint, FixedIdsHaveRowsOfTheirKind) {
    // Maps each id to the kind its row must have. The loops below add the runs of consecutive ids,
    // both ends included, and the lists of scattered ones; a new fixed id belongs here with its
    // kind.
    std::map<uint32_t, EItemType> fixed = {
        {9000, EItemType::GunFragment}, {9001, EItemType::Chest}, {9002, EItemType::Crystal},
        {9003, EItemType::MonsterSoul}, {10000, EItemType::Energy}, {10001, EItemType::Coin},
        {10002, EItemType::Diamond},
    };
    for (uint32_t id = 20001; id <= 20004; ++id) fixed[id] = EItemType::Character;
    for (uint32_t id = 30001; id <= 30008; ++id) fixed[id] = EItemType::Gun;
    for (uint32_t id = 50001; id <= 50008; ++id) fixed[id] = EItemType::Prop;
    for (uint32_t id = 40001; id <= 40006; ++id) fixed[id] = EItemType::Pet;
    for (uint32_t id = 11001; id <= 11007; ++id) fixed[id] = EItemType::Skill;
    for (uint32_t id : {10003u, 10004u, 10005u, 10029u, 10030u}) fixed[id] = EItemType::GoodsCurrencyCoin;
    for (uint32_t id : {10006u, 10007u, 10008u, 10009u, 10028u}) fixed[id] = EItemType::GoodsCurrencyDiamond;
    for (uint32_t id = 10010; id <= 10027; ++id) fixed[id] = EItemType::GoodsGift;
    for (uint32_t id : {1000u, 1001u, 1002u}) fixed[id] = EItemType::Mission;
    for (const auto& [id, kind] : fixed) {
        auto item = Item(id);
        // This has to be fatal because the next line goes through the pointer. The map is walked
        // in ascending order, so the id reported is the lowest one missing.
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->pType(), kind) << id;
    }
    // The gun block ends at 30008, the lucky chest's big prize.
    EXPECT_EQ(Item(30009), nullptr);
    // The loop above has already found eight guns at 30001 to 30008, so a count of exactly 8 also
    // rules out a gun row under some other id. Adding a gun means changing both places. The next
    // line does the same for the four drivers.
    EXPECT_EQ(Items().GetItemInfoList(EItemType::Gun).size(), 8u);
    EXPECT_EQ(Items().GetItemInfoList(EItemType::Character).size(), 4u);
}

TEST_F(ContentLint, CountedItemsKeepAtLeastOne) {
    // Missions and skills are left out of this list, so nothing is asked here of their maximum.
    for (EItemType kind : {EItemType::GunFragment, EItemType::Chest, EItemType::Crystal, EItemType::MonsterSoul,
                           EItemType::Energy, EItemType::Coin, EItemType::Diamond, EItemType::Character,
                           EItemType::Gun, EItemType::Prop, EItemType::Pet, EItemType::GoodsCurrencyCoin,
                           EItemType::GoodsCurrencyDiamond, EItemType::GoodsGift})
        for (const auto& item : Items().GetItemInfoList(kind))
            EXPECT_GE(item->pMaxCount(), 1u) << item->pItemId();
    // Drivers, vehicles and pets are owned or not owned: their maximum must be exactly 1, a
    // tighter rule than the one above.
    for (const auto& kind : {EItemType::Character, EItemType::Gun, EItemType::Pet})
        for (const auto& item : Items().GetItemInfoList(kind)) EXPECT_EQ(item->pMaxCount(), 1u) << item->pItemId();
    // The top bar stops selling energy at 999.
    ASSERT_NE(Item(10000), nullptr);
    EXPECT_EQ(Item(10000)->pMaxCount(), 999u);
}

TEST_F(ContentLint, DriversHaveALevelRowUpToTheirTopLevel) {
    // The names a driver's third skill may carry. A row with a name outside this set fails, so a
    // new third skill needs its entry here too.
    const std::set<std::string> thirdSkills = {
        "Character.Skill.MaFengWoAdd", "Character.Skill.No2Add", "Character.Skill.YinShenAdd",
        "Character.Skill.HuDunAdd", "Character.Skill.CoinAdd", "Character.Skill.JianSu", "Character.Skill.ShanBi"};
    for (const auto& item : Items().GetItemInfoList(EItemType::Character)) {
        const auto& cfg = item->pCharacterCfg();
        ASSERT_NE(cfg, nullptr) << item->pItemId();
        ASSERT_GE(cfg->pMaxLevel(), 1u) << item->pItemId();
        const auto& levels = cfg->pLevelList();
        // The rows are indexed by level - 1 below, so there must be at least as many as the top
        // level. Extra rows past it are allowed and are not looked at.
        ASSERT_GE(levels.size(), cfg->pMaxLevel()) << item->pItemId();
        EXPECT_TRUE(thirdSkills.count(cfg->pSkillThreeName())) << item->pItemId() << " " << cfg->pSkillThreeName();
        // Levels count from 1 and the list from 0: level 1 is levels[0], and the top level is
        // levels[pMaxLevel - 1].
        for (uint32_t lv = 1; lv <= cfg->pMaxLevel(); ++lv) {
            const auto& row = levels[lv - 1];
            EXPECT_GT(row.pSkillOneValue(), 0u) << item->pItemId() << " level " << lv << ": no race HP";
            bool priced = row.pUp2Next_Coin() > 0 || row.pUp2Next_Diamond() > 0;
            // The equality checks both directions. With a top level of 3, the rows of levels 1 and
            // 2 must have a price in at least one currency, and the row of level 3 must have none,
            // as there is nothing to raise it to.
            EXPECT_EQ(priced, lv < cfg->pMaxLevel()) << item->pItemId() << " level " << lv;
        }
    }
    // A new player starts with 20001, which costs nothing.
    ASSERT_NE(Item(20001), nullptr);
    // Adding the two prices checks both at once: neither may be above 0.
    EXPECT_EQ(Item(20001)->pCharacterCfg()->pCost_Coin() + Item(20001)->pCharacterCfg()->pCost_Diamond(), 0u);
}

TEST_F(ContentLint, TheFirstGunIsTheGuidesCoinPurchase) {
    auto guns = Items().GetItemInfoList(EItemType::Gun);
    // The position in the list matters here, not just the row's existence: another gun placed
    // ahead of 30001 would become the guide's purchase.
    ASSERT_FALSE(guns.empty());
    // The vehicle guide buys the first entry of the list with the new player's 20000 coins.
    EXPECT_EQ(guns.front()->pItemId(), 30001u);
    const auto& first = guns.front()->pGunCfg();
    ASSERT_NE(first, nullptr);
    // The checks from here on pin down the purchase: the gun is of the kind that is bought, its
    // price is between 1 and 20000 coins, and no diamonds are asked on top.
    EXPECT_EQ(first->pGetType(), EItemGetType::Buy);
    EXPECT_GT(first->pCost_Coin(), 0u);
    EXPECT_LE(first->pCost_Coin(), 20000u);
    EXPECT_EQ(first->pCost_Diamond(), 0u);
    EXPECT_GT(first->pNeedFragment(), 0u);  // the sign-in page's fragment bar shows it
    // The trial gun is bought with fragments.
    ASSERT_NE(Item(30007), nullptr);
    EXPECT_EQ(Item(30007)->pGunCfg()->pGetType(), EItemGetType::GunFragment);
    EXPECT_GT(Item(30007)->pGunCfg()->pNeedFragment(), 0u);
}

TEST_F(ContentLint, GunsClimbInPowerAndSpeedAndCanBeRaised) {
    // Points to the config of the gun before in list order. The pointer does not own it; the item
    // tables do, and nothing reloads them while the loop runs.
    const GunCfg* previous = nullptr;
    for (const auto& item : Items().GetItemInfoList(EItemType::Gun)) {
        const auto& cfg = item->pGunCfg();
        ASSERT_NE(cfg, nullptr) << item->pItemId();
        EXPECT_EQ(cfg->pR_MaxLv(), 10u) << item->pItemId();
        // One currency is enough: a gun raised for coins alone or for diamonds alone passes.
        EXPECT_GT(cfg->pUpLevel_Coin_Init() + cfg->pUpLevel_Diamond_Init(), 0u) << item->pItemId();
        for (float init : {cfg->pR_SpeedParam_Init(), cfg->pR_No2Param_Init(), cfg->pR_AccParam_Init(),
                           cfg->pR_DriftParam_Init(), cfg->pR_DriftParam_2_Init()})
            EXPECT_GT(init, 0.0f) << item->pItemId();
        if (cfg->pGetType() == EItemGetType::Buy) {
            EXPECT_GT(cfg->pCost_Coin() + cfg->pCost_Diamond(), 0u) << item->pItemId();
        }
        // The first gun has nothing to be compared with. From the second on, power and starting
        // speed must both be strictly higher than the predecessor's, so two equal neighbours fail
        // and the order of the rows is part of the rule.
        if (previous) {
            EXPECT_GT(cfg->pPower(), previous->pPower()) << item->pItemId();
            EXPECT_GT(cfg->pR_SpeedParam_Init(), previous->pR_SpeedParam_Init()) << item->pItemId();
        }
        // Moves on only after the comparisons; set any earlier, each gun would be compared with
        // itself.
        previous = cfg.get();
    }
}

TEST_F(ContentLint, EachEndlessMapsPowerRangeHoldsAGun) {
    // A gun's power runs from Power + 210 (all four levels at 1) to Power + 2100 (all at 10).
    const std::pair<uint32_t, uint32_t> ranges[] = {{4338, 7236}, {5382, 11157}, {9032, 15871}};
    auto guns = Items().GetItemInfoList(EItemType::Gun);
    for (const auto& [lower, upper] : ranges) {
        // A single gun is enough for a range, and the same gun may serve several ranges, as they
        // overlap: 5382 to 7236 lies in the first two.
        bool held = std::any_of(guns.begin(), guns.end(), [&](const ItemInfoPtr& gun) {
            uint32_t low = gun->pGunCfg()->pPower() + 210, high = gun->pGunCfg()->pPower() + 2100;
            // The usual test for two overlapping intervals. A gun of power 3000 covers 3210 to
            // 5100, which meets 4338 to 7236 because 3210 <= 7236 and 5100 >= 4338. It need not
            // cover the whole range.
            return low <= upper && high >= lower;
        });
        EXPECT_TRUE(held) << "no gun reaches the range " << lower << "-" << upper;
    }
}

TEST_F(ContentLint, TheUpgradedTopGunOutrunsTheLastFields) {
    double top = 0;
    for (const auto& gun : Items().GetItemInfoList(EItemType::Gun)) {
        const auto& cfg = gun->pGunCfg();
        // Takes the best speed over all guns at their own top level instead of trusting the last
        // one in the list, since a gun with a lower starting speed but a steeper growth may end up
        // ahead.
        top = std::max(top, AtLevel(cfg->pR_SpeedParam_Init(), cfg->pR_SpeedParam_Inc(), cfg->pR_MaxLv()));
    }
    // Mission 70's fastest AI racer: base 56 × (1 + 0.015 × 69); endless map 3: up to 100.
    EXPECT_GT(top, 56.0 * (1.0 + 0.015 * 69));
    // The bound above works out at 56 × 2.035 = 113.96, so it is the stricter of the two as the
    // numbers stand. This one keeps the endless map's demand on its own, should the mission
    // formula change.
    EXPECT_GT(top, 100.0);
}

TEST_F(ContentLint, PropsHaveTheirShopPrices) {
    for (uint32_t id : {50001u, 50002u}) {
        ASSERT_NE(Item(id), nullptr);
        EXPECT_GT(Item(id)->pPropCfg()->pCost_Diamond(), 0u) << id;
    }
    // The mission page sells the race props ten at a time for coins.
    for (uint32_t id = 50005; id <= 50008; ++id) {
        ASSERT_NE(Item(id), nullptr);
        // The three checks belong together: a coin price, no diamond price beside it, and a
        // maximum of at least 10, so that a pack of ten fits into an empty stack.
        EXPECT_GT(Item(id)->pPropCfg()->pCost_Coin(), 0u) << id;
        EXPECT_EQ(Item(id)->pPropCfg()->pCost_Diamond(), 0u) << id;
        EXPECT_GE(Item(id)->pMaxCount(), 10u) << id;
    }
}

// The wallet gives away what costs nothing: every vehicle and driver the shops sell has a price in a
// currency, every vehicle won with fragments a fragment count (pets and props are held to theirs above).
TEST_F(ContentLint, EveryVehicleAndDriverOnSaleHasAPrice) {
    for (const auto& item : Items().GetItemInfoList(EItemType::Gun)) {
        const auto& cfg = item->pGunCfg();
        ASSERT_NE(cfg, nullptr) << item->pItemId();
        // What a row must have depends on how the vehicle is had. Those from a chest need a price
        // just like those plainly bought, while one won with fragments needs a fragment count and
        // no price. The remaining kinds, sign-in among them, are held to nothing here.
        switch (cfg->pGetType()) {
            case EItemGetType::Buy:
            case EItemGetType::Chest:
            case EItemGetType::Chest_Buy:
                EXPECT_GT(cfg->pCost_Coin() + cfg->pCost_Diamond(), 0u) << item->pItemId();
                break;
            case EItemGetType::GunFragment: EXPECT_GT(cfg->pNeedFragment(), 0u) << item->pItemId(); break;
            default: break;
        }
    }
    for (const auto& item : Items().GetItemInfoList(EItemType::Character)) {
        // The first driver is every player's from the start.
        if (item->pItemId() == 20001) continue;
        // No null check stands here; the configs of the drivers are asserted in
        // DriversHaveALevelRowUpToTheirTopLevel.
        const auto& cfg = item->pCharacterCfg();
        EXPECT_GT(cfg->pCost_Coin() + cfg->pCost_Diamond(), 0u) << item->pItemId();
    }
}

// A stack at its maximum is refused with a tip naming the item.
TEST_F(ContentLint, TheFullStackTipNamesTheItemInEveryLanguage) {
    const auto& tables = TextTables::Shipped();
    for (ELangType lang : TextTables::Languages()) {
        // Asked before the text is fetched, so a key missing from a language is reported as
        // missing and not as a text without the name.
        ASSERT_TRUE(tables.Has(lang, "Buy.Item.CountMax")) << TextTables::Name(lang);
        // Reloading the texts is enough here, without the items: the tip is read straight from the
        // text tables.
        TextSystem::instance().DoReload(lang);
        std::string text = TextSystem::instance().pGameText().GetData("Buy.Item.CountMax", std::string("NITRO"));
        // NITRO is passed in as the argument, so finding it in the result shows that this
        // language's text has a place for the item's name.
        EXPECT_NE(text.find("NITRO"), std::string::npos) << TextTables::Name(lang) << ": " << text;
    }
    TextSystem::instance().DoReload(ELangType::CHS);
}

// The lucky chest's popup names the prize's count and its name.
TEST_F(ContentLint, TheLuckyChestPopupNamesThePrizesCountAndNameInEveryLanguage) {
    const auto& tables = TextTables::Shipped();
    for (ELangType lang : TextTables::Languages()) {
        ASSERT_TRUE(tables.Has(lang, "LuckyChest.Reward.Contain")) << TextTables::Name(lang);
        TextSystem::instance().DoReload(lang);
        // The arguments stand in the order count, name. They sit in a named vector because the
        // span passed on only views them and needs them alive during the call.
        std::vector<KivoUtility::FormatArg> args{int32_t{30}, std::string("NITRO")};
        std::string text = TextSystem::instance().pGameText().GetData("LuckyChest.Reward.Contain",
                                                                       std::span<const KivoUtility::FormatArg>(args));
        // The count and the name are searched for separately, so each language may put them in
        // whatever order it likes.
        EXPECT_NE(text.find("30"), std::string::npos) << TextTables::Name(lang) << ": " << text;
        EXPECT_NE(text.find("NITRO"), std::string::npos) << TextTables::Name(lang) << ": " << text;
    }
    TextSystem::instance().DoReload(ELangType::CHS);
}

// The wheel's built-in prizes are items the archive can grant, but the big prize: without its gun row it is never drawn.
TEST_F(ContentLint, TheLuckyChestsPrizesAreKnownItemsAndTheBigPrizeIsTheRedCar) {
    const LogicLuckyChest& chest = LogicLuckyChest::instance();
    // Fatal, because the loop below indexes up to PRIZE_COUNT and must not run past a shorter
    // list.
    ASSERT_EQ(chest.pItemIds().size(), LogicLuckyChest::PRIZE_COUNT);
    // The big prize is the last slot and is covered by this loop too; the lines below then look at
    // it more closely.
    for (size_t i = 0; i < LogicLuckyChest::PRIZE_COUNT; ++i) EXPECT_NE(Item(chest.pItemIds()[i]), nullptr) << i;
    const ItemInfoPtr big = Item(chest.pItemIds().back());
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->pType(), EItemType::Gun);
    // The wheel draws this icon path as "redcar"; both sprites ship.
    EXPECT_EQ(big->pIconPath(), "Icon_10008");
    for (const char* sprite : {"Icon_10008", "redcar"})
        EXPECT_TRUE(engine::ResourcePath::Resolve(std::string("UISprites/") + sprite, {".png"}).has_value()) << sprite;
}

TEST_F(ContentLint, PetsCanBeSummonedAtEveryRankAndRaised) {
    // Gathers the ranks for which a pet can be bought. It is filled in the loop and judged after
    // it, since the question is whether some pet of a rank exists, not whether each pet has one.
    std::set<uint32_t> summonable;
    for (const auto& item : Items().GetItemInfoList(EItemType::Pet)) {
        const auto& cfg = item->pPetCfg();
        ASSERT_NE(cfg, nullptr) << item->pItemId();
        EXPECT_GE(cfg->pRank(), 1u) << item->pItemId();
        EXPECT_LE(cfg->pRank(), 4u) << item->pItemId();
        // Only these two kinds count as summonable. A pet that is had in another way neither needs
        // a summon price nor fills its rank in the set.
        if (cfg->pGetType() == EItemGetType::Buy || cfg->pGetType() == EItemGetType::Chest_Buy) {
            summonable.insert(cfg->pRank());
            // The summon charges the drawn pet's price: coins for ranks 1 and 2, diamonds for 3 and 4.
            EXPECT_GT(cfg->pRank() <= 2 ? cfg->pCost_Coin() : cfg->pCost_Diamond(), 0u) << item->pItemId();
        }
        if (cfg->pGetType() == EItemGetType::GunFragment) {
            EXPECT_GT(cfg->pNeedFragment(), 0u) << item->pItemId();
        }
        // Fatal, since with a top level of 0 the perk loop below would run no step and the pet
        // would pass unchecked.
        ASSERT_GE(cfg->pR_MaxLv(), 1u) << item->pItemId();
        EXPECT_GT(cfg->pUpLevel_Coin_Init(), 0u) << item->pItemId();
        EXPECT_GT(cfg->pUpLevel_Kill_Init(), 0u) << item->pItemId();
        // The partner has to be a driver. An id that exists but belongs to another kind fails on
        // the second check.
        auto partner = Item(cfg->pCpId());
        ASSERT_NE(partner, nullptr) << item->pItemId();
        EXPECT_EQ(partner->pType(), EItemType::Character) << item->pItemId();
        EXPECT_FALSE(cfg->pShowAction().empty()) << item->pItemId() << ": a clip name or \"null\"";
        // The perk: a chance in 0..1 at every level, except 40003's seconds of invisibility.
        for (uint32_t lv = 1; lv <= cfg->pR_MaxLv(); ++lv) {
            // Each level is checked and not just the first, because the growth compounds. A perk
            // starting at 0.3 and growing by 0.2 a level would reach 0.3 × 1.2⁹ = 1.55 at level
            // 10, while one starting at 0.1 stays at 0.52.
            double v = AtLevel(cfg->pR_SkillParam_Init(), cfg->pR_SkillParam_Inc(), lv);
            EXPECT_GT(v, 0.0) << item->pItemId() << " level " << lv;
            // The lower bound above still holds for 40003; it is only let off the upper one, as
            // its value is a length of time and may well exceed 1.
            if (item->pItemId() != 40003) {
                EXPECT_LE(v, 1.0) << item->pItemId() << " level " << lv;
            }
        }
    }
    // Ranks 1 and 2 stand in for each other, so one of them is enough. Ranks 3 and 4 are each
    // needed on their own.
    EXPECT_TRUE(summonable.count(1) || summonable.count(2)) << "no coin-summonable pet";
    EXPECT_TRUE(summonable.count(3)) << "no rank-3 pet for diamond summons";
    EXPECT_TRUE(summonable.count(4)) << "no rank-4 pet for the sure fourth diamond summon";
}

TEST_F(ContentLint, SkillsReadWholeAndCostSomethingAtEveryLevel) {
    for (const auto& item : Items().GetItemInfoList(EItemType::Skill)) {
        const auto& cfg = item->pSkillCfg();
        ASSERT_NE(cfg, nullptr) << item->pItemId();
        // The loader reads a skill's children strictly in order: an element out of place leaves its
        // field and every later one at the default.
        EXPECT_FALSE(item->pName().empty()) << item->pItemId();
        EXPECT_FALSE(item->pIconPath().empty()) << item->pItemId();
        EXPECT_GT(cfg->pRank(), 0u) << item->pItemId();
        // Fatal, so that the price loop below has at least one level to look at.
        ASSERT_GT(cfg->pMaxLvl(), 0u) << item->pItemId();
        EXPECT_FALSE(cfg->pParamName().empty()) << item->pItemId();
        EXPECT_GT(cfg->pParam_init(), 0.0f) << item->pItemId();
        // A price that truncates to 0 cannot be paid, so such a level could never be raised.
        for (uint32_t lv = 0; lv < cfg->pMaxLvl(); ++lv) {
            // Skills count from 0, the level before learning, so the steps run from 0 to the top
            // level - 1. Both currencies are charged at each step and neither price may be 0.
            EXPECT_GT(cfg->GetUpgradeCostCoin(lv), 0u) << item->pItemId() << " level " << lv;
            EXPECT_GT(cfg->GetUpgradeCostCrystal(lv), 0u) << item->pItemId() << " level " << lv;
        }
    }
    // The top-speed skills at their top levels carry the upgraded top gun past the last fields.
    for (uint32_t id : {11001u, 11005u}) ASSERT_NE(Item(id), nullptr);
}

// The upgrade steps below the top level that the game prices at nothing in a currency it charges, as
// "id level": such a step could never be bought.
std::vector<std::string> UnpayableSteps(const ItemInfo& item) {
    // Works on an ItemInfo passed in, not on an id, so the test below can hand it a made-up item.
    // An item that carries none of the three configs gives an empty list.
    std::vector<std::string> steps;
    // Names a step by the level it starts from: \"11001 1\" is the raise of skill 11001 from level
    // 1 to 2.
    auto step = [&](uint32_t level) { steps.push_back(std::to_string(item.mItemId) + " " + std::to_string(level)); };
    if (const auto& skill = item.skillCfg) {
        // Starts at 0 because learning a skill is its first paid step; guns and drivers below
        // start at 1, the level they are owned at. The top level is left out in all three loops,
        // as nothing follows it.
        for (uint32_t lv = 0; lv < skill->mMaxLvl; ++lv)
            if (LogicSkill::CoinPrice(*skill, lv) == 0 || LogicSkill::CrystalPrice(*skill, lv) == 0) step(lv);
    } else if (const auto& gun = item.gunCfg) {
        for (uint32_t lv = 1; lv < gun->mR_MaxLv; ++lv) {
            // A gun step fails in two ways: the game names no price at all, or it names one whose
            // count is 0. For drivers below only the first is checked.
            auto price = LogicGunChoose::GetUpLevelPrice(*gun, lv);
            if (!price || price->mCount == 0) step(lv);
        }
    } else if (const auto& driver = item.characterCfg) {
        for (uint32_t lv = 1; lv < driver->mMaxLevel; ++lv)
            if (!LogicCharacterChoose::GetUpLevelPrice(*driver, lv)) step(lv);
    }
    return steps;
}

TEST_F(ContentLint, EveryUpgradeStepBelowTheTopHasAPrice) {
    for (EItemType kind : {EItemType::Gun, EItemType::Character, EItemType::Skill})
        for (const auto& item : Items().GetItemInfoList(kind)) EXPECT_EQ(UnpayableSteps(*item), std::vector<std::string>{});
    // The check itself: a skill whose crystal price halves from 1 truncates to 0 after learning.
    ItemInfo fixture = *Item(11001);
    // The config is copied as well. Copying the item alone would leave both sharing the one from
    // the shipped tables, and the edits below would change the skill for every later test.
    auto skill = std::make_shared<SkillCfg>(*fixture.skillCfg);
    skill->mMaxLvl = 3;
    skill->mCostCrystal_init = 1;
    skill->mCostCrystal_inc = -0.5f;
    fixture.skillCfg = skill;
    // Level 0 costs 1 crystal and can be paid. Level 1 costs 1 × 0.5 = 0.5 and level 2 costs 0.25,
    // both cut to 0. With a top level of 3 those are all the steps, so exactly these two must be
    // named.
    EXPECT_EQ(UnpayableSteps(fixture), (std::vector<std::string>{"11001 1", "11001 2"}));
}

TEST_F(ContentLint, CurrencyPacksCoverTheirGapTiers) {
    // The shortfall prompts offer the pack of the tier a gap falls in: it must hold at least the tier's top.
    const std::pair<uint32_t, uint32_t> coinTiers[] = {
        {10003, 60000}, {10004, 104000}, {10005, 220000}, {10029, 360000}, {10030, 360001}};
    // The last tier of both lists has no top. Its number is one more than the tier before, 691
    // after 690 and 360001 after 360000, so the biggest pack has to hold more than the one below
    // it must.
    const std::pair<uint32_t, uint32_t> diamondTiers[] = {
        {10006, 60}, {10007, 190}, {10008, 330}, {10009, 690}, {10028, 691}};
    // Starting at 0 makes the first comparison ask for a fee above 0; after that each pack must
    // ask strictly more than the one before, so the order of the tier lists matters.
    uint32_t previousFee = 0;
    for (const auto& [id, least] : coinTiers) {
        ASSERT_NE(Item(id), nullptr) << id;
        const auto& cfg = Item(id)->pCurrencyGoodsCfg();
        ASSERT_NE(cfg, nullptr) << id;
        EXPECT_NE(cfg->pCostType(), 2u) << id << " is exchanged for diamonds";
        EXPECT_GE(cfg->pCurrencyCount(), least) << id;
        EXPECT_GT(cfg->pFeeCfg()->pPriceForFee(), previousFee) << id;  // diamonds asked, rising with the pack
        EXPECT_TRUE(cfg->pFeeCfg()->pIsInStore()) << id;
        previousFee = cfg->pFeeCfg()->pPriceForFee();
    }
    // The diamond packs start over at 0: their fees are on another scale than the diamonds asked
    // for coins, and the two lists must not be compared.
    previousFee = 0;
    for (const auto& [id, least] : diamondTiers) {
        ASSERT_NE(Item(id), nullptr) << id;
        const auto& cfg = Item(id)->pCurrencyGoodsCfg();
        ASSERT_NE(cfg, nullptr) << id;
        EXPECT_EQ(cfg->pCostType(), 2u) << id << " is bought";
        EXPECT_GE(cfg->pCurrencyCount(), least) << id;
        EXPECT_GT(cfg->pFeeCfg()->pPriceForFee(), previousFee) << id;
        EXPECT_TRUE(cfg->pFeeCfg()->pIsInStore()) << id;
        previousFee = cfg->pFeeCfg()->pPriceForFee();
    }
    // The smallest pack alone does not reach the first VIP step (200); the biggest alone does.
    EXPECT_LT(Item(10006)->pCurrencyGoodsCfg()->pFeeCfg()->pPriceForFee(), 200u);
    EXPECT_GE(Item(10028)->pCurrencyGoodsCfg()->pFeeCfg()->pPriceForFee(), 200u);
}

TEST_F(ContentLint, GiftPacksHoldWhatTheirPagesShow) {
    // What a gift page shows. A false flag only means that nothing is asked about that currency,
    // not that the pack must be without it, and items lists what must at least be inside.
    struct Pack {
        uint32_t id;
        bool coins, diamonds;
        std::vector<uint32_t> items;
    };
    const Pack packs[] = {
        {10010, true, true, {}},      {10011, true, false, {20002}}, {10012, true, false, {30002}},
        {10013, false, false, {50005, 50006, 50007, 50008}},         {10014, true, true, {20004}},
        {10015, true, true, {30004}}, {10016, true, true, {30007}},  {10017, true, true, {}},
        {10018, true, true, {}},
    };
    for (const auto& pack : packs) {
        ASSERT_NE(Item(pack.id), nullptr) << pack.id;
        const auto& cfg = Item(pack.id)->pGiftGoodsCfg();
        ASSERT_NE(cfg, nullptr) << pack.id;
        if (pack.coins) {
            EXPECT_GT(cfg->pCoinsReward(), 0u) << pack.id;
        }
        if (pack.diamonds) {
            EXPECT_GT(cfg->pDiamondReward(), 0u) << pack.id;
        }
        // The ids are gathered in a set and the expected ones looked up in it, so the order in the
        // pack is free and a pack may hold more than its page needs.
        std::set<uint32_t> held;
        for (const auto& unit : cfg->pItemReward()) held.insert(unit.pItemId());
        for (uint32_t id : pack.items) EXPECT_TRUE(held.count(id)) << pack.id << " lacks " << id;
    }
    // Goes over the whole gift block, including the packs that have no entry in the list above.
    // Each granted item must have a row and a count above 0, or the pack would promise something
    // it cannot give.
    for (uint32_t id = 10010; id <= 10027; ++id) {
        ASSERT_NE(Item(id), nullptr) << id;
        const auto& cfg = Item(id)->pGiftGoodsCfg();
        ASSERT_NE(cfg, nullptr) << id;
        for (const auto& unit : cfg->pItemReward()) {
            EXPECT_NE(Item(unit.pItemId()), nullptr) << id << " grants the unknown item " << unit.pItemId();
            EXPECT_GT(unit.pItemNum(), 0u) << id;
        }
        // The price shown is text, so it is only checked for being there; the exact ones are
        // compared at the end.
        EXPECT_FALSE(cfg->pFeeCfg()->pPriceForShow().empty()) << id;
    }
    // Pack 10020 must grant nothing: no coins, no diamonds and no items. Its row and config were
    // asserted in the loop above, so they can be used directly here.
    const auto& none = Item(10020)->pGiftGoodsCfg();
    EXPECT_EQ(none->pCoinsReward() + none->pDiamondReward(), 0u);
    EXPECT_TRUE(none->pItemReward().empty());
    // The packs bought with diamonds show the prices the code charges.
    const std::pair<uint32_t, std::string> shown[] = {{10013, "10"}, {10019, "500"}, {10025, "400"}, {10027, "300"}};
    for (const auto& [id, price] : shown)
        EXPECT_EQ(Item(id)->pGiftGoodsCfg()->pFeeCfg()->pPriceForShow(), price) << id;
}

TEST_F(ContentLint, ChaptersHoldTenMissionsEndingInABoss) {
    auto& missions = Items().pMissionCfgMgr();
    const uint32_t chapters = missions.GetChapterCnt();
    ASSERT_GE(chapters, 1u);
    // Both run on across the chapters. expectedId makes the ids gapless, so slot 1 of chapter 2
    // must be mission 11; starsBefore counts the stars that can be won before the mission at hand,
    // three for each.
    uint32_t expectedId = 1, starsBefore = 0;
    for (uint32_t chapter = 1; chapter <= chapters; ++chapter) {
        auto list = missions.GetListByChapterId(chapter);
        // Fatal, as the slots are indexed up to 9 below.
        ASSERT_EQ(list.size(), 10u) << "chapter " << chapter;
        for (uint32_t show = 1; show <= 10; ++show, ++expectedId) {
            const auto& item = list[show - 1];
            const auto& m = item->pMissionCfg();
            EXPECT_EQ(item->pItemId(), expectedId) << "chapter " << chapter << " slot " << show;
            EXPECT_EQ(m->pMissionShowId(), show) << item->pItemId();
            // Written as an equality, so it also fails when a mission in slots 1 to 9 is marked as
            // a boss.
            EXPECT_EQ(m->pIsBoss(), show == 10) << item->pItemId();
            if (show == 10) {
                EXPECT_GT(m->pNeedStarCnt(), 0u) << item->pItemId();
                // By the boss of chapter 1 nine missions have been played, so it may ask for at
                // most 27 stars; the boss of chapter 2 may ask for 57. A higher number could never
                // be met, and the player would be stuck.
                EXPECT_LE(m->pNeedStarCnt(), starsBefore) << item->pItemId() << ": more stars than the earlier missions give";
            }
            // Mission 1 has none before it. Each later one opens with a single star in its
            // predecessor.
            if (item->pItemId() > 1) {
                EXPECT_EQ(m->pNeedPreMissionStarCnt(), 1u) << item->pItemId();
            }
            // Added after the boss check, so that a mission's own stars do not count towards
            // opening it.
            starsBefore += 3;
        }
    }
    // Nothing else lies below 1000.
    uint32_t chapterMissions = 0;
    for (const auto& item : Items().GetItemInfoList(EItemType::Mission))
        if (item->pItemId() < 1000) ++chapterMissions;
    // The loop above has found chapters × 10 missions, so an equal count here means that no stray
    // row sits between them and the endless maps.
    EXPECT_EQ(chapterMissions, chapters * 10);
}

TEST_F(ContentLint, MissionRowsAreReadWholeAndPlayable) {
    const std::set<std::string> scenes = {"shouji01", "shouji02", "shouji03", "shouji04", "shouji05"};
    const auto& tables = TextTables::Shipped();
    // The recommended power of the chapter mission before, in list order. It may stay level from
    // one mission to the next but must not fall.
    uint32_t previousDps = 0;
    std::set<ERaceMode> modes;
    for (const auto& item : Items().GetItemInfoList(EItemType::Mission)) {
        const auto& m = item->pMissionCfg();
        ASSERT_NE(m, nullptr) << item->pItemId();
        EXPECT_TRUE(scenes.count(m->pSceneName())) << item->pItemId() << " " << m->pSceneName();
        EXPECT_GE(m->pTotalLap(), 1) << item->pItemId();
        // The last children: an element out of order would leave these at their defaults.
        EXPECT_GT(m->pBetterDPS(), 0u) << item->pItemId();
        EXPECT_GT(m->pCommonAwardCoin(), 0) << item->pItemId();
        EXPECT_GT(m->pFirstPassAwardCoin(), 0) << item->pItemId();
        EXPECT_FALSE(item->pDesc().empty()) << item->pItemId();
        for (const std::string& key : {m->mStarCond1Desc, m->mStarCond2Desc, m->mStarCond3Desc})
            for (ELangType lang : TextTables::Languages())
                EXPECT_TRUE(tables.Has(lang, key)) << item->pItemId() << " " << key;
        // What stands above holds for each mission; what follows concerns only those of the
        // chapters. Endless maps therefore add no race mode to the set and do not disturb the
        // climb of the recommended power.
        if (m->pIsEndless()) continue;
        ERaceMode mode = m->pRealRaceMode();
        modes.insert(mode);
        EXPECT_NE(mode, ERaceMode::None) << item->pItemId() << " " << m->pRaceModeString();
        EXPECT_NE(mode, ERaceMode::TiaoZhanSaiMode) << item->pItemId();
        // Only these two modes must have a deadline. The others may leave it at 0.
        if (mode == ERaceMode::TaoTaiSaiMode || mode == ERaceMode::XianShiSaiMode) {
            EXPECT_GT(m->pDeadline(), 0.0f) << item->pItemId();
        }
        EXPECT_GT(m->pFirstPassAwardCrystal(), 0) << item->pItemId();  // skills are paid in crystals
        EXPECT_GE(m->pBetterDPS(), previousDps) << item->pItemId();
        previousDps = m->pBetterDPS();
        EXPECT_TRUE(engine::ResourcePath::Resolve("UISprites/" + m->pChapterTitle(), {".png"}).has_value())
            << item->pItemId() << " " << m->pChapterTitle();
        // The chapter's name key is built from its number, such as Chapter.3.Name.Text, so a new
        // chapter needs that text in each language as well.
        for (const std::string& key : {m->pChapterDesc(), item->pDesc(),
                                       "Chapter." + std::to_string(m->pChapterID()) + ".Name.Text"})
            for (ELangType lang : TextTables::Languages())
                EXPECT_TRUE(tables.Has(lang, key)) << item->pItemId() << " " << key;
    }
    // None and TiaoZhanSaiMode have been refused above, so a size of 4 means four other modes
    // occur among the chapters. A fifth mode would need a new number here.
    EXPECT_EQ(modes.size(), 4u) << "every chapter race mode is played";
    // The first mission asks for no more than the first gun at levels 1, so it starts without a warning.
    ASSERT_NE(Item(1), nullptr);
    // The 210 is what the four levels add to a gun's power when all stand at 1, the same figure as
    // in the endless map ranges.
    EXPECT_LE(Item(1)->pMissionCfg()->pBetterDPS(), Item(30001)->pGunCfg()->pPower() + 210);
    // Fragments for the trial gun come from first wins.
    int32_t fragments = 0;
    for (const auto& item : Items().GetItemInfoList(EItemType::Mission))
        fragments += item->pMissionCfg()->pFirstPassAwardFragment();
    // First wins need to give only half of the trial gun's price, rounded down: for a price of 25
    // fragments, 12 would do.
    EXPECT_GE(fragments, static_cast<int32_t>(Item(30007)->pGunCfg()->pNeedFragment()) / 2);
}

// The lap length of a race scene, from its checkpoint ring.
double LapLength(const std::string& scene) {
    // Only the last character of the scene name is used, so shouji03 leads to
    // CheckPoints/Map03_CheckPoint. This works for scenes numbered with one digit, and the name
    // must not be empty.
    auto file = engine::ResourcePath::Resolve("CheckPoints/Map0" + scene.substr(scene.size() - 1) + "_CheckPoint", {".xml"});
    // 0 stands for a ring that cannot be found or read. The caller's minimum length turns that
    // into a failure.
    if (!file) return 0;
    pugi::xml_document doc;
    if (!doc.load_file(file->c_str())) return 0;
    std::vector<std::array<double, 3>> points;
    // Takes the Transform of the nodes directly under the root node. That of the root itself and
    // of anything nested deeper is left out.
    for (const auto& node : doc.select_nodes("/Template/Node/Node/Transform")) {
        // Starts at zero, so a coordinate that sscanf cannot read stays 0 and is not left
        // undefined.
        std::array<double, 3> p{};
        std::sscanf(node.node().attribute("position").value(), "%lf %lf %lf", &p[0], &p[1], &p[2]);
        points.push_back(p);
    }
    double length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        // The modulo closes the ring: with 4 points the last stretch runs from point 3 back to
        // point 0. Without points the loop does not run, so there is no division by zero.
        const auto& b = points[(i + 1) % points.size()];
        // Adds up straight lines between neighbouring checkpoints, height included. On a curve
        // this comes out somewhat shorter than the road itself.
        length += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    return length;
}

TEST_F(ContentLint, TimeLimitsCanBeMetWithTheGunAMissionIsBalancedFor) {
    auto guns = Items().GetItemInfoList(EItemType::Gun);
    for (const auto& item : Items().GetItemInfoList(EItemType::Mission)) {
        const auto& m = item->pMissionCfg();
        if (m->pRealRaceMode() != ERaceMode::XianShiSaiMode) continue;
        double lap = LapLength(m->pSceneName());
        ASSERT_GT(lap, 1000.0) << m->pSceneName() << " has no checkpoint ring";
        // The first gun whose power reaches the recommendation, at level 1, averaging 80 % of its top speed.
        const GunCfg* gun = guns.back()->pGunCfg().get();
        // Takes the first gun in list order whose power plus 2100, the bonus with all levels at
        // 10, reaches the recommendation: for 6000, a gun of power 3900 will do. The speed
        // compared below is still the starting one. If no gun gets there, the last in the list
        // stays chosen.
        for (const auto& g : guns)
            if (g->pGunCfg()->pPower() + 2100 >= m->pBetterDPS()) {
                gun = g->pGunCfg().get();
                break;
            }
        // The average speed that just meets the limit. A lap of 3000 units driven twice in 120
        // seconds needs 50 units a second, so the gun's starting speed has to be at least 62.5, as
        // only 80 % of it is counted.
        double needed = lap * m->pTotalLap() / m->pDeadline();
        EXPECT_LE(needed, 0.8 * gun->pR_SpeedParam_Init()) << item->pItemId() << " asks " << needed << " units a second";
    }
}

TEST_F(ContentLint, EndlessMapsAreChallengeRowsOnTheirTracks) {
    const std::pair<uint32_t, std::string> maps[] = {{1000, "shouji01"}, {1001, "shouji03"}, {1002, "shouji04"}};
    for (const auto& [id, scene] : maps) {
        ASSERT_NE(Item(id), nullptr) << id;
        const auto& m = Item(id)->pMissionCfg();
        EXPECT_TRUE(m->pIsEndless()) << id;
        EXPECT_EQ(m->pRealRaceMode(), ERaceMode::TiaoZhanSaiMode) << id;
        EXPECT_EQ(m->pSceneName(), scene) << id;
        // The chapter tests count from 1, so chapter 0 keeps the endless maps out of the lists of
        // ten.
        EXPECT_EQ(m->pChapterID(), 0u) << id;
    }
}

TEST_F(ContentLint, BothMonthTablesRewardEveryDayOfTheLongestMonth) {
    auto& signIn = Items().pSignInCfgMgr();
    // A tick list: it starts with each gun that is had by signing in, and the loop below strikes
    // out those it finds among the rewards.
    std::set<uint32_t> signInGuns;
    for (const auto& gun : Items().GetItemInfoList(EItemType::Gun))
        if (gun->pGunCfg()->pGetType() == EItemGetType::SignIn) signInGuns.insert(gun->pItemId());
    // Both tables are held to the same rules. A gun needs to be in only one of them to be struck
    // out.
    for (const auto* table : {&signIn.mSignInCfgOddDict, &signIn.mSignInCfgEvenDict}) {
        ASSERT_GE(table->size(), 31u);
        // Starts over at 1 for each table. The comparison uses the day and then moves it on, so a
        // gap in the ids makes that row and those after it fail.
        uint32_t day = 1;
        for (const auto& [id, row] : *table) {
            EXPECT_EQ(id, day++) << "the page takes row n for day n";
            auto reward = Item(row->pRewardItemID());
            // Fatal, because the reward's maximum is read two lines down.
            ASSERT_NE(reward, nullptr) << "day " << id << " grants the unknown item " << row->pRewardItemID();
            EXPECT_GT(row->pRewardCount(), 0u) << "day " << id;
            EXPECT_GE(reward->pMaxCount(), 1u) << "day " << id;
            // Erasing an id that is not in the set does nothing, so the other rewards need no
            // check of their own.
            signInGuns.erase(row->pRewardItemID());
        }
    }
    // A gun that is only had by signing in is among the rewards.
    EXPECT_TRUE(signInGuns.empty()) << *signInGuns.begin() << " is never given";
}

TEST_F(ContentLint, EachDayCanDrawTheSummaryAndOneTaskOfEachLevel) {
    auto tasks = Items().pTaskCfgCollector().GetAllList();
    auto total = Items().pTaskCfgCollector().GetData(2000);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->pType(), EDailyTaskType::TotalTask);
    EXPECT_EQ(total->pStarCnt(), 0u);
    // The summary asks for three finished tasks, one for each of the levels 1 to 3 looked at
    // below.
    EXPECT_EQ(total->pCond1(), 3);
    // The race end reports these three; it never counts a kill, and nothing reports the other kinds.
    const std::set<EDailyTaskType> reported = {EDailyTaskType::PickUpCoin, EDailyTaskType::WinCount,
                                               EDailyTaskType::Get3StarCount};
    std::map<uint8_t, std::set<EDailyTaskType>> byLevel;
    for (const auto& task : tasks) {
        EXPECT_FALSE(task->pDesc().empty()) << task->pId();
        EXPECT_GT(task->pCond1(), 0) << task->pId();
        // The summary is not drawn by level and counts the other tasks, so it stays out of the
        // kinds and levels.
        if (task->pType() == EDailyTaskType::TotalTask) continue;
        EXPECT_TRUE(reported.count(task->pType())) << task->pId() << " can never finish";
        // A task's level is its star count. The set keeps each kind once, so several tasks of one
        // kind on a level are fine.
        byLevel[task->pStarCnt()].insert(task->pType());
    }
    // Stricter than one task a level: each level has to offer all three reported kinds. A level
    // without tasks gets an empty set from the map's operator[] and fails the comparison.
    for (uint8_t level = 1; level <= 3; ++level) EXPECT_EQ(byLevel[level], reported) << "level " << int(level);
}

// The daily tasks whose award could never be claimed (no positive diamonds or coins): their red point
// would stay for the whole day.
std::vector<uint32_t> UnclaimableTasks(const std::vector<std::shared_ptr<const TaskCfg>>& rows) {
    // Whether a row can be claimed is decided by the game's own QuestAward::Of. The ids are
    // returned in the order of the rows, which the comparison in the test below relies on.
    std::vector<uint32_t> ids;
    for (const auto& row : rows)
        if (!QuestAward::Of(row->pAward_Coin(), row->pAward_Diamond())) ids.push_back(row->pId());
    return ids;
}

TEST_F(ContentLint, EveryDailyTaskPaysSomethingWhenClaimed) {
    auto tasks = Items().pTaskCfgCollector().GetAllList();
    // Stands ahead of the comparison with tasks.front() below, which needs a list that is not
    // empty.
    ASSERT_NE(Items().pTaskCfgCollector().GetData(2000), nullptr);
    EXPECT_EQ(UnclaimableTasks(tasks), std::vector<uint32_t>{});
    // The check itself: a row with neither award, or with only a negative one, is found.
    auto none = std::make_shared<TaskCfg>();
    // Both made-up rows get ids of their own so that the result can name them. Everything else
    // keeps its default, apart from the one negative award.
    none->mId = 2999;
    auto negative = std::make_shared<TaskCfg>();
    negative->mId = 2998;
    negative->mAward_Coin = -500;
    // A shipped row goes first and must not turn up in the result, which shows that the check lets
    // good rows through as well as catching the bad ones.
    EXPECT_EQ(UnclaimableTasks({tasks.front(), none, negative}), (std::vector<uint32_t>{2999, 2998}));
}

TEST_F(ContentLint, AchievementChainsStartAtStepOneAndAdvanceInPlay) {
    const std::set<EAchievementType> advancing = {
        EAchievementType::StarCnt,      EAchievementType::PickUpCoin,   EAchievementType::WinCnt,
        EAchievementType::SignInCnt,    EAchievementType::GunCnt,       EAchievementType::GunLvUpCnt,
        EAchievementType::CharaCnt,     EAchievementType::CharaLvUpCnt, EAchievementType::SkillLvUpCnt,
        EAchievementType::FinishMission};
    std::map<EAchievementType, std::vector<std::shared_ptr<const AchievementCfg>>> chains;
    // Sorts the rows into one chain per kind and keeps their order within it, which the step check
    // below depends on.
    for (const auto& row : Items().pAchievementCfgCollector().GetAllList()) chains[row->pType()].push_back(row);
    EXPECT_FALSE(chains.empty());
    for (const auto& [kind, rows] : chains) {
        EXPECT_TRUE(advancing.count(kind)) << rows.front()->pId() << ": this kind never advances";
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            // The index counts from 0 and steps from 1, so the third row of a chain must be step
            // 3. A row out of place, missing or doubled breaks the count.
            EXPECT_EQ(row->pStep(), i + 1) << row->pId() << ": steps run from 1 in file order";
            EXPECT_TRUE(QuestAward::Of(row->pAward_Coin(), row->pAward_Diamond())) << row->pId() << ": nothing to claim";
            EXPECT_FALSE(row->pName().empty()) << row->pId();
            EXPECT_FALSE(row->pDesc().empty()) << row->pId();
            if (i > 0) {
                // Each step must ask for strictly more than the one before, or it would be reached
                // at the same moment.
                EXPECT_GT(row->pCond1(), rows[i - 1]->pCond1()) << row->pId();
            }
            if (kind == EAchievementType::FinishMission) {
                // For this kind the condition is an id and not an amount, so it has to lead to an
                // existing row.
                EXPECT_NE(Item(row->pCond1()), nullptr) << row->pId();
            }
        }
    }
}

TEST_F(ContentLint, SystemParametersAreTheReleasesOwn) {
    auto& sys = SysParamMgr::instance();
    // Placed before the load so that whatever it logs is counted two lines down.
    engine::LogCapture cap;
    ASSERT_TRUE(sys.LoadVersion());
    EXPECT_EQ(cap.Count(), 0u);
    EXPECT_EQ(sys.GetVersionString(), "1.0.1");
    EXPECT_EQ(sys.pQuitGameBranch(), 0);
    EXPECT_FALSE(sys.pCsPhone().empty());
}

TEST_F(ContentLint, NamesAndTextKeysResolveInEveryLanguage) {
    for (ELangType lang : TextTables::Languages()) {
        // A full load for each language and not just a text reload, because gun and prop texts are
        // put into the items while they load.
        Load(lang);
        const auto& tables = TextTables::Shipped();
        // Gun and prop texts are looked up at load; the others stay keys.
        for (EItemType kind : {EItemType::Gun, EItemType::Prop, EItemType::Pet})
            for (const auto& item : Items().GetItemInfoList(kind)) {
                EXPECT_FALSE(item->pName().empty()) << TextTables::Name(lang) << " " << item->pItemId();
                EXPECT_FALSE(item->pDesc().empty()) << TextTables::Name(lang) << " " << item->pItemId();
            }
        // From here on most fields hold keys. That a key is not empty would prove little, so each
        // is looked up in the table of the language at hand.
        for (const auto& item : Items().GetItemInfoList(EItemType::Character)) {
            const auto& cfg = item->pCharacterCfg();
            for (const std::string& key : {item->pName(), item->pDesc(), cfg->pSkillOneName(), cfg->pSkillOneDesc(),
                                           cfg->pSkillTwoName(), cfg->pSkillTwoDesc(), cfg->pSkillThreeName(),
                                           cfg->pSkillThreeDesc()})
                EXPECT_TRUE(tables.Has(lang, key)) << TextTables::Name(lang) << " " << item->pItemId() << " " << key;
        }
        for (EItemType kind : {EItemType::GunFragment, EItemType::Chest, EItemType::Crystal, EItemType::MonsterSoul,
                               EItemType::Energy, EItemType::Coin, EItemType::Diamond, EItemType::Skill,
                               EItemType::GoodsCurrencyCoin, EItemType::GoodsCurrencyDiamond, EItemType::GoodsGift})
            for (const auto& item : Items().GetItemInfoList(kind))
                for (const std::string& key : {item->pName(), item->pDesc()})
                    EXPECT_TRUE(tables.Has(lang, key)) << TextTables::Name(lang) << " " << item->pItemId() << " " << key;
        for (const auto& item : Items().GetItemInfoList(EItemType::Pet)) {
            const auto& cfg = item->pPetCfg();
            // These two are checked only for being filled, unlike the skill texts of the pet
            // below, which are looked up as keys.
            EXPECT_FALSE(cfg->pCpBuffDesc().empty()) << TextTables::Name(lang) << " " << item->pItemId();
            EXPECT_FALSE(cfg->pSpeedDesc().empty()) << TextTables::Name(lang) << " " << item->pItemId();
            // The third key is not in the row but built from the id, such as
            // ChoosePet.40001.Damage.Desc, so a new pet needs that text too.
            for (const std::string& key : {cfg->pSkillName(), cfg->pSkillDesc(),
                                           "ChoosePet." + std::to_string(item->pItemId()) + ".Damage.Desc"})
                EXPECT_TRUE(tables.Has(lang, key)) << TextTables::Name(lang) << " " << item->pItemId() << " " << key;
        }
        for (const auto& item : Items().GetItemInfoList(EItemType::Skill))
            EXPECT_TRUE(tables.Has(lang, item->pSkillCfg()->pParamName())) << TextTables::Name(lang) << " " << item->pItemId();
        // Spans the coin, diamond and gift packs in one run; an id without a row is skipped here,
        // as its existence is the business of other tests.
        for (uint32_t id = 10003; id <= 10030; ++id) {
            auto item = Item(id);
            if (!item) continue;
            // A pack has either a gift or a currency config, and the fee hangs on whichever it is.
            // The raw pointer is good for as long as item is held in this pass.
            const FeeCfg* fee = item->pGiftGoodsCfg() ? item->pGiftGoodsCfg()->pFeeCfg().get()
                                                      : item->pCurrencyGoodsCfg()->pFeeCfg().get();
            EXPECT_FALSE(fee->pPriceForShow().empty()) << TextTables::Name(lang) << " " << id;
        }
    }
    Load(ELangType::CHS);
}

TEST_F(ContentLint, IconsResolveToSprites) {
    // This pass covers all items but forgives an empty icon. The second one below looks only at
    // the listed kinds and asks that they name one, so together the two make sure that those kinds
    // have a sprite that exists.
    for (const auto& [id, item] : Items().pItemInfoDict()) {
        if (item->pIconPath().empty()) continue;
        EXPECT_TRUE(engine::ResourcePath::Resolve("UISprites/" + item->pIconPath(), {".png"}).has_value())
            << id << " names the sprite " << item->pIconPath();
    }
    for (EItemType kind : {EItemType::Gun, EItemType::Character, EItemType::Prop, EItemType::Pet, EItemType::Skill,
                           EItemType::GoodsCurrencyCoin, EItemType::GoodsCurrencyDiamond, EItemType::GoodsGift,
                           EItemType::Coin, EItemType::Diamond, EItemType::GunFragment})
        for (const auto& item : Items().GetItemInfoList(kind)) EXPECT_FALSE(item->pIconPath().empty()) << item->pItemId();
    // The mission map's numbers and chapter pictures.
    std::vector<std::string> named = {"xgt", "xgt2", "xgt3", "xgt4", "xgt5"};
    // Adds shuzi1 to shuzi10, one number for each of a chapter's ten missions.
    for (int n = 1; n <= 10; ++n) named.push_back("shuzi" + std::to_string(n));
    for (const auto& name : named)
        EXPECT_TRUE(engine::ResourcePath::Resolve("UISprites/" + name, {".png"}).has_value()) << name;
}

// The skill, mission and sign-in loaders read a row's children forward only: a child that stands before
// one read earlier is never seen. Every row's children must follow the loader's order.
TEST(ContentOrder, RowsThatAreReadForwardKeepTheLoadersOrder) {
    // One kind of row: the file, the path that selects the rows, and the children in the order the
    // loader reads them. When a loader reads a new child, its name has to go in at the same place
    // here.
    struct Rows {
        const char* file;
        const char* xpath;
        std::vector<std::string> order;
    };
    const Rows tables[] = {
        {"Config/ItemInfo/ItemInfo.xml", "/ItemInfo/SkillCfg/Skill",
         {"Name", "Desc", "Icon", "IconBtn", "Rank", "Cost_Coin", "Cost_Crystal", "MaxLvl", "CD", "Param"}},
        {"Config/ItemInfo/ItemInfo.xml", "/ItemInfo/MissionCfg/Mission",
         {"ChapterTitle", "ChapterDesc", "Desc", "NeedStarCnt", "NeedPreMissionStar", "IsBoss", "SceneName", "IsBackward",
          "RaceMode", "Lap", "Deadline", "StarCond1Desc", "StarCond2Desc", "StarCond3Desc", "TimeLimit",
          "FirstPassAward", "CommonAward", "BetterDPS", "WeatherResId"}},
        {"Config/SignInSys/SignInCfg.xml", "/SignInCfg/*/Day", {"RewardItemId", "RewardCount", "IsVipEffect"}},
    };
    for (const auto& table : tables) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((fs::path(KIVO_TEST_RESOURCE_DIR) / table.file).c_str())) << table.file;
        auto rows = doc.select_nodes(table.xpath);
        // Without this, a path that selects nothing would let the test pass with no row looked at.
        EXPECT_GT(rows.size(), 0u) << table.xpath;
        for (const auto& row : rows) {
            // The first place in the order that is still allowed. It starts at 0 for each row and
            // only moves forward.
            size_t at = 0;
            for (const auto& child : row.node().children()) {
                // Comments and stray text between the elements do not concern the loader, so they
                // are skipped.
                if (child.type() != pugi::node_element) continue;
                // Searches only from the current place on. In a skill with Name, Icon, Desc, Name
                // moves the place to 1 and Icon to 3; Desc stands at 1 and is no longer found. A
                // child left out is no error, but one that appears twice is.
                auto found = std::find(table.order.begin() + static_cast<std::ptrdiff_t>(at), table.order.end(), child.name());
                EXPECT_TRUE(found != table.order.end()) << table.xpath << " " << row.node().first_attribute().value() << ": "
                                                    << child.name() << " is out of order or unknown";
                // Moves one past the match. After a failure the place stays where it was, so the
                // row's remaining children are still measured against the order.
                if (found != table.order.end()) at = static_cast<size_t>(found - table.order.begin()) + 1;
            }
        }
    }
}

TEST_F(ContentLint, ModelsTheRowsNameResolveToTemplates) {
    // The paths are gathered first, each with its item's id, so that one loop can check them all
    // and name the row at fault.
    std::vector<std::pair<uint32_t, std::string>> models;
    for (const auto& item : Items().GetItemInfoList(EItemType::Character))
        models.emplace_back(item->pItemId(), item->pCharacterCfg()->pPrefabPath());
    // A vehicle names three models, and each has to load, not just the first.
    for (const auto& item : Items().GetItemInfoList(EItemType::Gun))
        for (const auto& path : {item->pGunCfg()->pPrefabPath(), item->pGunCfg()->pPrefabBoatPath(),
                                 item->pGunCfg()->pPrefabCraftPath()})
            models.emplace_back(item->pItemId(), path);
    for (const auto& item : Items().GetItemInfoList(EItemType::Pet))
        models.emplace_back(item->pItemId(), item->pPetCfg()->pPrefabPath());
    for (const auto& [id, path] : models) {
        // Holds the log messages of this one load; they are not looked at, as the two checks below
        // decide.
        engine::LogCapture quiet;
        auto model = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(model, nullptr) << id << " names the model " << path;
        // Loading alone is not enough: the template's own validation must also come back without
        // an entry.
        EXPECT_TRUE(model->Validate().empty()) << path;
    }
}

}  // namespace
