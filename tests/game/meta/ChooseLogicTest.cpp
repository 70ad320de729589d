/*
 * Checks the buying, levelling, summoning and leaving rules of four singleton logic classes
 * against a player archive. A test sets balances and records, calls the logic, then reads back
 * counts, levels, log lines and recorded hook calls; Crash() separates live state from what was
 * really stored. The suites share one fixture through aliases. It replaces the singletons before
 * each test and turns the recharge prompt, the state change and the Back block into strings.
 * Dialogs are read through a helper that also closes them, so a refusal has to be inspected before
 * the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SaveWatch.h"
#include "data/archive/SkillArchiveInfo.h"
#include "data/config/CharacterCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/PetCfg.h"
#include "data/config/SkillCfg.h"
#include "foundation/RandomHelper.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicGunChoose.h"
#include "meta/LogicPet.h"
#include "meta/LogicSkill.h"
#include "ui/UIPSysMsgDlg.h"

// The gun, driver, pet and skill screens' logic: buying, equipping, level prices, summons, level-to-max
// grants and the exits.
namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
constexpr uint32_t FRAGMENT = PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID;
constexpr uint32_t CRYSTAL = PlayerArchiveMgr::CRYSTAL_ITEM_ID;
constexpr uint32_t SOUL = PlayerArchiveMgr::MONSTERSOUL_ITEM_ID;

class ChooseLogicTest : public SaveWatchTest {
protected:
    void SetUp() override {
        SaveWatchTest::SetUp();
        // Fresh objects are assigned over the singletons because these outlive a single test: a
        // leftover curSelectId, LvToMax_LvCnt or pet page state would otherwise leak into the next
        // one.
        LogicGunChoose::instance() = LogicGunChoose();
        LogicCharacterChoose::instance() = LogicCharacterChoose();
        LogicPet::instance() = LogicPet();
        LogicSkill::instance() = LogicSkill();
        MetaHooks& hooks = MetaHooks::Current();
        // Keeps only the price argument, which is the full price asked and not the amount the
        // player is short of.
        hooks.mUIPReChargePromptShow_RC = [this](EBuyTargetType, LogicCurrencySystem::Dele_ReChargeDlgHide, uint32_t,
                                                 EPayType, uint32_t price, EFeePointID, std::any) {
            prompts.push_back("diamonds " + std::to_string(price));
        };
        // Shares one vector with the Back hook below, so a test can assert the order of the two
        // kinds of call and not just that both happened.
        hooks.mGameStateMgrChangeToGameState = [this](const std::string& name) { calls.push_back("state " + name); };
        hooks.mMainObjSetDoNotEscape = [this](bool on) { calls.push_back(on ? "Back off" : "Back on"); };
        // Reads the field when the logic asks, so a test may change readyMission after SetUp and
        // the next exit sees the new value.
        hooks.mLogicMissionChooseReadyInfoMissioinId = [this] { return readyMission; };
    }
    /// The message dialog's text when one is open (the coin exchange offer, the material dialogs), else "".
    static std::string Dialog() {
        auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
        std::string text = dlg && dlg->pVisible() ? dlg->pTextContain()->GetText() : std::string();
        // Closing the pages makes each read consume the dialog: a later call returns text only if
        // something opened a dialog in between.
        UISystem::instance().CloseAllPage();
        return text;
    }
    // Gives access to the archive's live record, so writing through the pointer changes the
    // player's state directly, past all prices and checks. Fetch it again after Crash() to see
    // what was stored.
    static std::shared_ptr<ItemArchiveInfo> Record(uint32_t id) { return Archive().GetItemArchiveInfo(id); }
    // Adds one piece only when the item is missing, so a record that already exists keeps its
    // count and levels.
    static void Own(uint32_t id) {
        if (!Archive().IsOwnItem(id)) Archive().UpdateItem(id, 1, false);
    }

    std::vector<std::string> prompts;
    std::vector<std::string> calls;
    // 0 stands for no mission waiting; any other id sends the exits that honour it to the mission
    // map.
    uint32_t readyMission = 0;
};

using GunTest = ChooseLogicTest;

// Traces one gun through two calls: the first BuyGun takes 15000 of 100000 coins and leaves
// pCurGunId at 0, the second finds it owned, takes nothing and equips it. A gun priced in
// fragments must leave the coins alone.
TEST_F(GunTest, AnOwnedGunIsEquippedFreeAndAFragmentGunIsPaidInFragments) {
    LogicGunChoose& guns = LogicGunChoose::instance();
    EXPECT_EQ(guns.GetGunCnt(), 0u) << "a new player has none";
    SetCoins(100000);
    EXPECT_TRUE(guns.BuyGun(30001));
    EXPECT_EQ(CountOf(COIN), 85000u);
    EXPECT_EQ(Info().pCurGunId(), 0u) << "buying does not equip";
    EXPECT_TRUE(guns.BuyGun(30001));
    EXPECT_EQ(CountOf(COIN), 85000u) << "owned: equipped without a charge";
    EXPECT_EQ(Info().pCurGunId(), 30001u);
    Crash();
    EXPECT_EQ(Info().pCurGunId(), 30001u) << "flushed";

    SetFragments(300);
    EXPECT_TRUE(guns.BuyGun(30007));
    EXPECT_EQ(CountOf(FRAGMENT), 0u);
    EXPECT_EQ(CountOf(COIN), 85000u);
    EXPECT_FALSE(guns.BuyGun(30006)) << "1980 diamonds short";
    EXPECT_EQ(prompts, std::vector<std::string>{"diamonds 1980"});

    engine::LogCapture cap;
    EXPECT_FALSE(guns.BuyGun(4711));
    EXPECT_TRUE(cap.Has("Can't Find the SelectGun in the memory"));
    cap.Clear();
    EXPECT_FALSE(guns.ChangeEquipGun(4711));
    EXPECT_TRUE(cap.Has("Can't Find the SelectGun in the memory"));
    EXPECT_FALSE(guns.ChangeEquipGun(30002)) << "not owned";
    // Empties the record without removing it, which shows that GetGunCnt counts records and does
    // not look at mCount.
    Record(30007)->mCount = 0;
    EXPECT_EQ(guns.GetGunCnt(), 2u) << "a record at count 0 still counts";
    // InitLogic has to pick up the equipped gun from the player's data and build a list with one
    // entry for each gun item, owned or not.
    guns.InitLogic();
    EXPECT_EQ(guns.GetCurGunId(), 30001u);
    EXPECT_EQ(guns.mGunCfgList->size(), ItemSystem::instance().GetItemInfoList(EItemType::Gun).size());
}

// A step from a level costs init * (1 + inc)^(level - 1), cut to a whole number: 1000 * 1.2^2 =
// 1440 at level 3.
TEST_F(GunTest, StepPricesGrowFromTheFirstLevelAndDiamondsWin) {
    GunCfg cfg;
    cfg.mUpLevel_Coin_Init = 1000;
    cfg.mUpLevel_Coin_Inc = 0.2f;
    EXPECT_EQ(LogicGunChoose::GetUpLevelPrice(cfg, 3)->mCount, 1440u);
    cfg.mUpLevel_Coin_Init = 500;
    cfg.mUpLevel_Coin_Inc = 0.1f;
    std::vector<uint32_t> prices;
    for (uint32_t level = 1; level <= 5; ++level) prices.push_back(LogicGunChoose::GetUpLevelPrice(cfg, level)->mCount);
    // The power is applied to the uncut init price. Level 4 is 665.5, cut to 665, and level 5 is
    // 732.05, cut to 732; growing the already cut 665 would give 731 instead.
    EXPECT_EQ(prices, (std::vector<uint32_t>{500, 550, 605, 665, 732}));
    EXPECT_EQ(LogicGunChoose::GetUpLevelPrice(cfg, 1)->mPayType, EPayType::Coin);
    // The coin prices stay set here, so this proves precedence: with both currencies configured
    // the diamond price is returned alone, 50 * 1.1 = 55 at level 2.
    cfg.mUpLevel_Diamond_Init = 50;
    cfg.mUpLevel_Diamond_Inc = 0.1f;
    EXPECT_EQ(LogicGunChoose::GetUpLevelPrice(cfg, 2)->mPayType, EPayType::Diamond);
    EXPECT_EQ(LogicGunChoose::GetUpLevelPrice(cfg, 2)->mCount, 55u);
    EXPECT_FALSE(LogicGunChoose::GetUpLevelPrice(GunCfg(), 2)) << "no upgrade prices";
    // The dormant sum is linear: 500 + 500.1 + 500.2 for levels 1 to 3, cut each.
    auto item = std::make_shared<ItemInfo>(*Item(30001));
    // Both the item and its config are copies, so swapping gunCfg does not touch the shared item
    // that other tests look up.
    auto linear = std::make_shared<GunCfg>(cfg);
    linear->mUpLevel_Coin_Inc = 0.1f;
    item->gunCfg = linear;
    // The end level is exclusive, so 1 to 4 adds three steps of 500 each after cutting. A start
    // level of 0 yields 0 instead of a partial sum.
    EXPECT_EQ(LogicGunChoose::GetLvMaxCost(item, 1, 4), 1500u);
    EXPECT_EQ(LogicGunChoose::GetLvMaxCost(item, 0, 4), 0u);
}

TEST_F(GunTest, OneStepBelowTheTopIsRaisedOnceAndTheTopRefusedSilently) {
    LogicGunChoose& guns = LogicGunChoose::instance();
    Own(30001);
    Record(30001)->mLv_GunParam_2 = 9;
    SetCoins(100000);
    // Level 9 uses exponent 8, the level minus one, so the last step costs 600 * 1.15^8, about
    // 1835 coins.
    uint32_t price = UpgradePrice::Grow(600, 0.15f, 8);
    EXPECT_TRUE(guns.UpGunParamLevel(30001, 2));
    EXPECT_EQ(Record(30001)->mLv_GunParam_2, 10u);
    EXPECT_EQ(CountOf(COIN), 100000u - price);
    // Drops whatever tip the paid step raised, so the emptiness check further down covers the
    // refusals only.
    ClearTips();
    EXPECT_FALSE(guns.UpGunParamLevel(30001, 2));
    // Parameters are numbered 1 to 4; the values just outside that range must be refused without a
    // charge, a tip or a dialog.
    for (uint32_t type : {0u, 5u}) EXPECT_FALSE(guns.UpGunParamLevel(30001, type)) << type;
    EXPECT_FALSE(guns.UpGunParamLevel(30002, 1)) << "not owned";
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Dialog(), "");
    EXPECT_EQ(CountOf(COIN), 100000u - price);
    // Short of coins: the exchange offer, the level stays.
    SetCoins(100);
    EXPECT_FALSE(guns.UpGunParamLevel(30001, 1));
    EXPECT_NE(Dialog(), "");
    EXPECT_EQ(Record(30001)->mLv_GunParam_1, 1u);
    EXPECT_EQ(CountOf(COIN), 100u);
}

// The level count adds up what is missing in each parameter: 8 to 10 is 2, the two at 10 add
// nothing, 6 to 10 is 4, together 6.
TEST_F(GunTest, LevelToMaxFillsEveryParameterAndCountsTheLevelsAdded) {
    LogicGunChoose& guns = LogicGunChoose::instance();
    Own(30001);
    auto record = Record(30001);
    record->mLv_GunParam_1 = 8;
    record->mLv_GunParam_2 = 10;
    record->mLv_GunParam_3 = 10;
    record->mLv_GunParam_4 = 6;
    UseStandInPages({"UIPGunChoose"});
    ShowStandIn("UIPGunChoose");
    MetaHooks::Current().mUIPGunChooseToMaxSuccessRefrashUI = [this](uint32_t id) { calls.push_back("refresh " + std::to_string(id)); };
    // GrantToMax takes its target from curSelectId and not from an argument, so the selection must
    // be set before each call; the call then clears it to 0.
    guns.curSelectId = 30001;
    guns.GrantToMax();
    EXPECT_EQ(guns.LvToMax_LvCnt, 6u);
    EXPECT_EQ(guns.curSelectId, 0u);
    EXPECT_EQ(calls, std::vector<std::string>{"refresh 30001"});
    Crash();
    EXPECT_EQ(Record(30001)->mLv_GunParam_4, 10u) << "flushed";
    // An unknown gun must reset LvToMax_LvCnt to 0 rather than leave the 6 of the previous grant,
    // and the selection is cleared here too.
    guns.curSelectId = 4711;
    guns.GrantToMax();
    EXPECT_EQ(guns.LvToMax_LvCnt, 0u);
    EXPECT_EQ(guns.curSelectId, 0u);
}

// Runs each exit twice, with mission 7 waiting and with none. The skill row names the main menu in
// both cases because that exit ignores a waiting mission.
TEST_F(ChooseLogicTest, EachScreenLeavesForTheMissionMapWhenAMissionWaitsElseTheMainMenu) {
    struct Case {
        const char* screen;
        std::function<void()> leave;
        const char* withMission;
    };
    const std::vector<Case> cases = {
        {"guns", [] { LogicGunChoose::instance().Return(); }, "GSMissionChoose"},
        {"drivers", [] { LogicCharacterChoose::instance().Return(); }, "GSMissionChoose"},
        {"pets", [] { LogicPet::instance().Return(); }, "GSMissionChoose"},
        {"skills", [] { LogicSkill::instance().AnimationJumpToMainMenu(); }, "GSMainMenu"},
    };
    for (const Case& c : cases) {
        for (uint32_t ready : {7u, 0u}) {
            readyMission = ready;
            calls.clear();
            c.leave();
            EXPECT_EQ(calls, std::vector<std::string>{"Back off"}) << c.screen;
            // 0.25 s stays inside the 0.3 s block and the further 0.1 s passes it. Back must be
            // released before the state changes, hence the fixed order of the three entries.
            Run(0.25f);
            EXPECT_EQ(calls.size(), 1u) << c.screen << ": the block holds for 0.3 s";
            Run(0.1f);
            std::string target = ready ? c.withMission : "GSMainMenu";
            EXPECT_EQ(calls, (std::vector<std::string>{"Back off", "Back on", "state " + target})) << c.screen << " " << ready;
        }
    }
    // The pet screen's other panels step back to its main panel instead.
    UseStandInPages({"UIPPet"});
    ShowStandIn("UIPPet");
    MetaHooks::Current().mUIPPetReturn = [this] { calls.push_back("pet panel back"); };
    calls.clear();
    // With page state 2 the same Return() only calls the page's hook. The result is checked
    // without running any time, and no Back block or state change may appear.
    LogicPet::instance().pPageState(2);
    LogicPet::instance().Return();
    EXPECT_EQ(calls, std::vector<std::string>{"pet panel back"});
}

TEST_F(ChooseLogicTest, TheScreensHideTheirPagesOnTheWayOut) {
    UseStandInPages({"UIPGunChoose", "UIPCharacterChoose", "UIPMainTop"});
    // Created but not shown, unlike the top bar below, so the hide animation meets one visible and
    // one hidden page.
    UIPageCore* gun = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPGunChoose");
    UIPageCore* top = ShowStandIn("UIPMainTop");
    LogicGunChoose::instance().AnimationHideUI();
    Run(0.2f);
    EXPECT_FALSE(top->pVisible());
    EXPECT_FALSE(gun->pVisible()) << "a hidden page stays hidden";
    // The driver screen hides its live pages without asking whether they show.
    UIPageCore* chara = ShowStandIn("UIPCharacterChoose");
    LogicCharacterChoose::instance().AnimationHideUI();
    Run(0.2f);
    EXPECT_FALSE(chara->pVisible());
}

using CharacterTest = ChooseLogicTest;

// Row 0 prices the step from level 1 to 2, so a level reads row level - 1. A row holding both
// currencies costs its diamonds only, and a row with neither gives no price, which means no step.
TEST_F(CharacterTest, LevelRowsPriceEachStepDiamondsFirst) {
    CharacterCfg cfg;
    cfg.mLevelList.resize(3);
    cfg.mLevelList[0].mUp2Next_Coin = 2000;
    cfg.mLevelList[1].mUp2Next_Coin = 2000;
    cfg.mLevelList[1].mUp2Next_Diamond = 30;
    EXPECT_EQ(LogicCharacterChoose::GetUpLevelPrice(cfg, 1)->mPayType, EPayType::Coin);
    EXPECT_EQ(LogicCharacterChoose::GetUpLevelPrice(cfg, 2)->mPayType, EPayType::Diamond) << "both set: diamonds only";
    EXPECT_EQ(LogicCharacterChoose::GetUpLevelPrice(cfg, 2)->mCount, 30u);
    EXPECT_FALSE(LogicCharacterChoose::GetUpLevelPrice(cfg, 3)) << "neither: no step";

    LogicCharacterChoose& drivers = LogicCharacterChoose::instance();
    EXPECT_EQ(drivers.GetCharacterCnt(), 1u) << "the first driver";
    // No balance is set here: the new player's 20000 coins less the 2000 of level 1's row leave
    // 18000.
    EXPECT_TRUE(drivers.UpCharacterParamLevel(20001));
    EXPECT_EQ(Record(20001)->mCharacterLevel, 2u);
    EXPECT_EQ(CountOf(COIN), 18000u) << "level 1's row: 2000 coins";
    Record(20001)->mCharacterLevel = 10;
    EXPECT_FALSE(drivers.UpCharacterParamLevel(20001)) << "at the top";
    // Level 0 has no row before the first one, so the step is refused and the coins stay at 18000.
    Record(20001)->mCharacterLevel = 0;
    EXPECT_FALSE(drivers.UpCharacterParamLevel(20001)) << "level 0 blocks";
    EXPECT_EQ(CountOf(COIN), 18000u);

    Record(20001)->mCharacterLevel = 2;
    drivers.curSelectId = 20001;
    drivers.GrantToMax();
    // From level 2 to the top level 10 makes 8 levels added.
    EXPECT_EQ(drivers.LvToMax_LvCnt, 8u);
    EXPECT_EQ(Record(20001)->mCharacterLevel, 10u);
    EXPECT_EQ(drivers.curSelectId, 0u);

    EXPECT_TRUE(drivers.BuyCharacter(20001)) << "owned: equipped";
    EXPECT_FALSE(drivers.BuyCharacter(20002)) << "300 diamonds short";
    EXPECT_EQ(prompts, std::vector<std::string>{"diamonds 300"});
    engine::LogCapture cap;
    EXPECT_FALSE(drivers.BuyCharacter(4711));
    EXPECT_TRUE(cap.Has("Can't Find the selectCharacter in the memory"));
}

using PetTest = ChooseLogicTest;

// The counter starts at 3 and drops with each diamond summon. The draw made at 0 is rank 4 for
// certain and puts the counter back to 3, giving 2, 1, 0, 3, 2 over five draws. The 1000 diamonds
// pay for exactly five at 200 each.
TEST_F(PetTest, DiamondSummonsCountDownToASureTopRank) {
    KivoUtility::RandomHelper::Seed(17);
    LogicPet& pets = LogicPet::instance();
    ASSERT_EQ(Info().pLvSPetRemainCnt(), 3u);
    SetDiamonds(1000);
    std::vector<uint32_t> countdown, ranks;
    for (int i = 0; i < 5; ++i) {
        uint32_t id = pets.BuyRamdomPet(EPayType::Diamond);
        ASSERT_NE(id, 0u);
        ranks.push_back(Item(id)->petCfg->mRank);
        countdown.push_back(Info().pLvSPetRemainCnt());
    }
    EXPECT_EQ(countdown, (std::vector<uint32_t>{2, 1, 0, 3, 2}));
    EXPECT_EQ(ranks[3], 4u) << "the fourth is sure";
    for (uint32_t rank : ranks) EXPECT_TRUE(rank == 3 || rank == 4) << rank;
    EXPECT_EQ(CountOf(DIAMOND), 0u);
    Crash();
    EXPECT_EQ(Info().pLvSPetRemainCnt(), 2u) << "stored with the purchase";
    // A summon that cannot be paid returns 0, opens one recharge prompt and leaves the counter at
    // 2, so a failed try does not bring the sure draw nearer.
    EXPECT_EQ(pets.BuyRamdomPet(EPayType::Diamond), 0u) << "no diamonds left";
    EXPECT_EQ(Info().pLvSPetRemainCnt(), 2u);
    EXPECT_EQ(prompts.size(), 1u);

    engine::LogCapture cap;
    uint32_t coins = CountOf(COIN);
    EXPECT_EQ(pets.BuyRamdomPet(EPayType::Crystal), 0u) << "no pet can be drawn for crystals";
    EXPECT_EQ(CountOf(COIN), coins);
    EXPECT_GE(cap.Count(), 1u);
}

// Each coin summon costs 8000. Owning both expected pets beforehand makes the first draw a
// duplicate, which raises the level from 4 to 5 instead of adding a record.
TEST_F(PetTest, CoinSummonsDrawOnlySummonableLowRanksAndRaiseAnOwnedPet) {
    KivoUtility::RandomHelper::Seed(5);
    LogicPet& pets = LogicPet::instance();
    for (uint32_t id : {40001u, 40002u}) {
        Own(id);
        Record(id)->mCharacterLevel = 4;
    }
    SetCoins(8000);
    uint32_t id = pets.BuyRamdomPet(EPayType::Coin);
    ASSERT_TRUE(id == 40001 || id == 40002) << id;
    EXPECT_EQ(Record(id)->mCharacterLevel, 5u) << "an owned pet gains a level";
    // Both pets go to the top because the draw may land on either. The id is still returned, so a
    // caller cannot tell from it that no level was gained.
    Record(40001)->mCharacterLevel = 10;
    Record(40002)->mCharacterLevel = 10;
    SetCoins(8000);
    id = pets.BuyRamdomPet(EPayType::Coin);
    EXPECT_TRUE(id == 40001 || id == 40002) << "reported at the top too";
    EXPECT_EQ(Record(id)->mCharacterLevel, 10u);

    std::map<uint32_t, int> drawn;
    // 1000 draws at 8000 coins use up exactly 8000000. A final count of 0 shows that no draw
    // failed or came free.
    SetCoins(8000 * 1000);
    for (int i = 0; i < 1000; ++i) drawn[pets.BuyRamdomPet(EPayType::Coin)]++;
    EXPECT_EQ(CountOf(COIN), 0u);
    for (auto [pet, times] : drawn) {
        ASSERT_NE(pet, 0u);
        const PetCfg& cfg = *Item(pet)->petCfg;
        EXPECT_TRUE(cfg.mGetType == EItemGetType::Buy || cfg.mGetType == EItemGetType::Chest_Buy) << pet;
        EXPECT_LE(cfg.mRank, 2u) << pet;
    }
    EXPECT_EQ(LogicPet::GetPetRankPath(5), "");
    EXPECT_EQ(LogicPet::GetPetRankPath(0), "QyxUI/Res/Gun/Rank_0");
    EXPECT_EQ(LogicPet::GetPetRankPath(3), "QyxUI/Res/Gun/Rank_3");
}

TEST_F(PetTest, ALevelCostsCoinsAndSoulsCheckedCoinsFirst) {
    PetCfg cfg;
    cfg.mUpLevel_Coin_Init = 1000;
    cfg.mUpLevel_Coin_Inc = 500;
    cfg.mUpLevel_Kill_Init = 10;
    cfg.mUpLevel_Kill_Inc = 5;
    // Pet prices grow linearly: 1000 + 500 * 2 = 2000 coins and 10 + 5 * 2 = 20 souls at level 3.
    // The sum from 1 to 3 leaves the end level out: 1000 + 1500 = 2500.
    EXPECT_EQ(LogicPet::CoinPrice(cfg, 3), 2000u);
    EXPECT_EQ(LogicPet::SoulPrice(cfg, 3), 20u);
    EXPECT_EQ(LogicPet::GetLvMaxCost_Coin(cfg, 1, 3), 2500u);

    LogicPet& pets = LogicPet::instance();
    Own(40001);
    Record(40001)->mCharacterLevel = 3;
    // 40001: 1500 + 500 per level in coins, 10 + 5 in souls: 2500 and 20 at level 3.
    SetCoins(0);
    // Coins are checked first, so a player short of both sees only the exchange offer; the soul
    // message must not be part of its text.
    EXPECT_FALSE(pets.UpPetParamLevel(40001));
    std::string shortBoth = Dialog();
    EXPECT_NE(shortBoth, "");
    EXPECT_EQ(shortBoth.find(MetaTips::Text("Buy.MonsterSoul.NotEnough", {20u})), std::string::npos) << "the coin offer only";
    SetCoins(3000);
    SetCount(SOUL, 15);
    EXPECT_FALSE(pets.UpPetParamLevel(40001));
    // 20 souls needed less 15 held leaves 5 to report. The 500 coins left after the later success,
    // 3000 - 2500, show that this refusal took none.
    EXPECT_EQ(Dialog(), MetaTips::Text("Buy.MonsterSoul.NotEnough", {5u}));
    SetCount(SOUL, 25);
    EXPECT_TRUE(pets.UpPetParamLevel(40001));
    EXPECT_EQ(Record(40001)->mCharacterLevel, 4u);
    EXPECT_EQ(CountOf(COIN), 500u);
    EXPECT_EQ(CountOf(SOUL), 5u);
    Record(40001)->mCharacterLevel = 10;
    EXPECT_FALSE(pets.UpPetParamLevel(40001)) << "at the top";

    Record(40001)->mCharacterLevel = 4;
    pets.curSelectId = 40001;
    pets.GrantToMax();
    EXPECT_EQ(pets.LvToMax_LvCnt, 6u);
    EXPECT_EQ(Record(40001)->mCharacterLevel, 10u);
    EXPECT_EQ(pets.curSelectId, 0u);
    EXPECT_TRUE(pets.ChangeEquipPet(40001));
    Crash();
    EXPECT_EQ(Info().pCurPetId(), 40001u);
    engine::LogCapture cap;
    EXPECT_FALSE(pets.ExchangePet(4711));
    EXPECT_TRUE(cap.Has("Can't Find the SelectPet in the memory"));
    // Owning the pet does not help: a pet that comes from summoning is refused by the fragment
    // exchange, while 40006 is handed out for exactly 150 fragments.
    EXPECT_FALSE(pets.ExchangePet(40001)) << "a summoned pet";
    SetFragments(150);
    EXPECT_TRUE(pets.ExchangePet(40006));
    EXPECT_EQ(CountOf(FRAGMENT), 0u);
}

using SkillTest = ChooseLogicTest;

TEST_F(SkillTest, PricesTakeTheLevelAsExponentAndAZeroPriceIsRefusedBeforeAnythingIsTaken) {
    SkillCfg cfg;
    cfg.mCostCoin_init = 200;
    cfg.mCostCoin_inc = 0.15f;
    std::vector<uint32_t> prices;
    for (uint32_t level = 0; level <= 4; ++level) prices.push_back(LogicSkill::CoinPrice(cfg, level));
    // The exponent is the level itself, so level 0 pays the plain init price. 229 where exact
    // arithmetic gives 230 fits a factor held as a float just under 1.15 and a result that is cut.
    EXPECT_EQ(prices, (std::vector<uint32_t>{200, 229, 264, 304, 349}));

    LogicSkill& skills = LogicSkill::instance();
    ItemInfoPtr skill = Item(11001);
    const SkillCfg& shipped = *skill->skillCfg;
    SetCoins(100000);
    SetCount(CRYSTAL, 1000);
    // Level 0 means not learned yet; the first upgrade depends on this start to cost the init
    // prices.
    ASSERT_EQ(Archive().GetSkillArchive(11001)->mLvl, 0u);
    EXPECT_TRUE(skills.UpgradeSkill(skill));
    EXPECT_EQ(CountOf(COIN), 100000u - shipped.mCostCoin_init) << "learning costs the init prices";
    EXPECT_EQ(CountOf(CRYSTAL), 1000u - shipped.mCostCrystal_init);
    EXPECT_EQ(Archive().GetSkillArchive(11001)->mLvl, 1u);

    auto free = std::make_shared<ItemInfo>(*skill);
    auto zero = std::make_shared<SkillCfg>(shipped);
    // Only the crystal price is zeroed, on copies that leave the shipped config intact. The coins
    // could be paid, so an unchanged balance proves that both prices are checked before either is
    // taken.
    zero->mCostCrystal_init = 0;
    free->skillCfg = zero;
    uint32_t coins = CountOf(COIN);
    EXPECT_FALSE(skills.UpgradeSkill(free));
    EXPECT_EQ(CountOf(COIN), coins) << "no coins taken for a step that cannot be paid";
    EXPECT_EQ(Archive().GetSkillArchive(11001)->mLvl, 1u);

    // Short of both: the coin offer only; short of crystals: their dialog with the missing count.
    SetCoins(0);
    SetCount(CRYSTAL, 0);
    EXPECT_FALSE(skills.UpgradeSkill(skill));
    EXPECT_EQ(Dialog().find(Text("Buy.Material.NotEnough.Title")), std::string::npos);
    SetCoins(100000);
    SetCount(CRYSTAL, 2);
    EXPECT_FALSE(skills.UpgradeSkill(skill));
    // The skill is at level 1 by now, so the dialog must name that level's crystal price less the
    // 2 held.
    EXPECT_EQ(Dialog(), MetaTips::Text("Buy.Crystal.NotEnough", {LogicSkill::CrystalPrice(shipped, 1) - 2}));

    Archive().GetSkillArchive(11001)->mLvl = shipped.mMaxLvl - 8;
    skills.curSelectId = 11001;
    skills.GrantToMax();
    EXPECT_EQ(skills.LvToMax_LvCnt, 8u);
    EXPECT_EQ(skills.curSelectId, 0u);
    Crash();
    EXPECT_EQ(Archive().GetSkillArchive(11001)->mLvl, shipped.mMaxLvl) << "stored under skill_list";
    EXPECT_FALSE(skills.UpgradeSkill(Item(11001))) << "at the top";
}

// Runs one step of each kind, each inside its own Watch, then checks after Crash() that both the
// gains and the payments were stored: 400 - 200 diamonds for the summon and 100 - 10 souls for the
// pet's first level.
TEST_F(ChooseLogicTest, EveryStepIsPaidWithWhatItBuysInOneSave) {
    SetCoins(1000000);
    SetDiamonds(400);
    SetCount(SOUL, 100);
    SetCount(CRYSTAL, 100);
    Own(30001);
    Own(40001);
    Watch("a gun step", [] { EXPECT_TRUE(LogicGunChoose::instance().UpGunParamLevel(30001, 3)); });
    Watch("a driver step", [] { EXPECT_TRUE(LogicCharacterChoose::instance().UpCharacterParamLevel(20001)); });
    Watch("a pet step", [] { EXPECT_TRUE(LogicPet::instance().UpPetParamLevel(40001)); });
    Watch("a skill step", [] { EXPECT_TRUE(LogicSkill::instance().UpgradeSkill(Item(11002))); });
    Watch("a diamond summon", [] { EXPECT_NE(LogicPet::instance().BuyRamdomPet(EPayType::Diamond), 0u); });
    Crash();
    EXPECT_EQ(Record(30001)->mLv_GunParam_3, 2u);
    EXPECT_EQ(Record(20001)->mCharacterLevel, 2u);
    EXPECT_EQ(Record(40001)->mCharacterLevel >= 2u, true);
    EXPECT_EQ(Archive().GetSkillArchive(11002)->mLvl, 1u);
    EXPECT_EQ(Info().pLvSPetRemainCnt(), 2u);
    EXPECT_EQ(CountOf(DIAMOND), 200u);
    EXPECT_EQ(CountOf(SOUL), 90u);
}

}  // namespace
