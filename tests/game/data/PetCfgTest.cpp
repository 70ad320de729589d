/*
 * Checks the pet table in two ways: rows loaded from config, with their texts and cost fields, and
 * the random summon, using pets built by hand. GetRandomByRank turns the pay type and the
 * remaining countdown into a rank, then picks a pet of that rank whose way of being obtained is
 * acceptable, drawing the rank again when none fits. The countdown comes from the archive, and the
 * rank draw can be scripted through SetRankRandom, a static hook shared by all collectors.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "DataTestEnv.h"
#include "FakeArchive.h"
#include "data/ItemSystem.h"
#include "data/config/CfgLevel.h"
#include "foundation/RandomHelper.h"

namespace {

TEST(PetCfgLoad, FieldsTextsAndTheFormattedBonus) {
    DataTestEnv env;
    ItemSystem items;
    items.DoInitialize();
    ItemInfoPtr info = items.GetItemInfo(40001);
    const PetCfg& pet = *info->petCfg;
    // A MaxCount element does not matter: a pet is held once.
    EXPECT_EQ(info->mMaxCount, 1u);
    EXPECT_EQ(items.GetItemInfo(40002)->mMaxCount, 1u);
    EXPECT_EQ(info->mName, "Little Dragon");
    EXPECT_EQ(pet.mSkillName, "Pet.SkillName");
    EXPECT_EQ(pet.mSkillDesc, "Pet.SkillDesc");
    EXPECT_EQ(pet.mSpeedDesc, "fast");
    EXPECT_EQ(pet.mCpId, 20001u);
    EXPECT_EQ(pet.mCpBuffType, EPetBuffType::SpeedAdd);
    // The percentage is cut: 0.15 and 0.157 both show 15%.
    EXPECT_EQ(pet.mCpBuffDesc, "Speed +15%");
    EXPECT_EQ(items.GetItemInfo(40002)->petCfg->mCpBuffDesc, "Speed +15%");
    EXPECT_EQ(items.GetItemInfo(40002)->petCfg->mGetType, EItemGetType::Chest_Buy);
    EXPECT_EQ(items.GetItemInfo(40003)->petCfg->mNeedFragment, 30u);
    EXPECT_EQ(pet.mUpLevel_Coin_Init, 100u);
    EXPECT_EQ(pet.mUpLevel_Coin_Inc, 50u);
    EXPECT_EQ(pet.mUpLevel_Kill_Inc, 2u);
    EXPECT_FLOAT_EQ(CfgLevel::Grow(pet.mR_SkillParam_Init, pet.mR_SkillParam_Inc, 3), 2.42f);
    // The repeated id is dropped silently, the first row kept.
    EXPECT_EQ(items.GetItemInfo(40001)->mName, "Little Dragon");
}

class PetDrawTest : public ::testing::Test {
protected:
    // A fixed seed makes the draws repeat from run to run, which matters because some checks need
    // every acceptable pet to turn up.
    void SetUp() override { KivoUtility::RandomHelper::Seed(11); }
    // The rank hook is static and refers to locals of the test that set it. Clearing it here also
    // covers a test that an ASSERT ends early.
    void TearDown() override { PetCfgCollector::SetRankRandom(nullptr); }
    void AddPet(uint32_t id, uint32_t rank, EItemGetType getType) {
        auto item = std::make_shared<ItemInfo>();
        item->mItemId = id;
        item->mType = EItemType::Pet;
        auto pet = std::make_shared<PetCfg>();
        pet->mRank = rank;
        pet->mGetType = getType;
        item->petCfg = pet;
        // The result is ignored, so a test has to use a new id for each pet; a taken id would
        // leave the table without that pet.
        items.pPetCfg().AddCfg(item);
    }
    // Collects the distinct ids, with 0 standing for a draw that gave null. Comparing the set for
    // equality demands that each expected pet came at least once, so the number of draws must be
    // large enough for the rarer rank.
    std::set<uint32_t> Draws(EPayType pay, int times) {
        std::set<uint32_t> ids;
        for (int i = 0; i < times; ++i) {
            ItemInfoPtr pet = items.pPetCfg().GetRandomByRank(pay);
            ids.insert(pet ? pet->mItemId : 0);
        }
        return ids;
    }

    FakeArchive archive;
    ItemSystem items;
};

TEST_F(PetDrawTest, OnlyAcceptablePetsAreDrawn) {
    AddPet(1, 1, EItemGetType::Buy);
    AddPet(2, 2, EItemGetType::SignIn);
    AddPet(3, 2, EItemGetType::GunFragment);
    AddPet(4, 3, EItemGetType::Chest_Buy);
    AddPet(5, 4, EItemGetType::Buy);
    AddPet(6, 4, EItemGetType::GunFragment);
    // Coins: rank 1 is the only acceptable one, so it always comes.
    EXPECT_EQ(Draws(EPayType::Coin, 100), std::set<uint32_t>{1});
    // Diamonds during the countdown: ranks 3 and 4, never the fragment pet.
    EXPECT_EQ(Draws(EPayType::Diamond, 200), (std::set<uint32_t>{4, 5}));
    // Countdown over: rank 4 alone.
    archive.lvSPetRemainCnt = 0;
    EXPECT_EQ(Draws(EPayType::Diamond, 100), std::set<uint32_t>{5});
    // Another pay type draws rank 0, which no pet has.
    EXPECT_EQ(Draws(EPayType::Crystal, 5), std::set<uint32_t>{0});
}

TEST_F(PetDrawTest, NullWithoutAnAcceptablePet) {
    EXPECT_EQ(items.pPetCfg().GetRandomByRank(EPayType::Coin), nullptr);
    AddPet(1, 3, EItemGetType::Buy);
    AddPet(2, 4, EItemGetType::SignIn);
    AddPet(3, 4, EItemGetType::GunFragment);
    // With the countdown at 0, diamonds allow rank 4 alone, and both pets there are unacceptable,
    // so the rank 3 pet does not help. Coins lead to ranks 1 and 2, which are empty. Both calls
    // must end with null and not keep redrawing.
    archive.lvSPetRemainCnt = 0;
    EXPECT_EQ(items.pPetCfg().GetRandomByRank(EPayType::Diamond), nullptr);
    EXPECT_EQ(items.pPetCfg().GetRandomByRank(EPayType::Coin), nullptr);
}

TEST_F(PetDrawTest, TheRankIsDrawnAnewInEachPassWithTheStatedThresholds) {
    // The scripted rank draws run out at 1; the calls counted show how many passes the summon took.
    struct Case {
        EPayType pay;
        uint32_t countdown;
        uint32_t petRank;
        int32_t firstDraw;
        int expectedDraws;
    };
    // For coins, 6 is the last draw that gives rank 1: with only a rank 1 pet, 6 succeeds at once,
    // while 7 misses and costs a second draw. For diamonds the border lies between 8 and 9. With
    // the countdown at 0 the rank is fixed, so the hook is not called at all.
    const std::vector<Case> cases = {
        {EPayType::Coin, 3, 1, 6, 1},     {EPayType::Coin, 3, 1, 7, 2},     {EPayType::Coin, 3, 2, 7, 1},
        {EPayType::Diamond, 3, 3, 8, 1},  {EPayType::Diamond, 3, 3, 9, 2},  {EPayType::Diamond, 3, 4, 10, 1},
        {EPayType::Diamond, 0, 4, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case has its own item system, so the table holds one pet and a draw of any other
        // rank has to miss.
        ItemSystem one;
        auto item = std::make_shared<ItemInfo>();
        item->mItemId = 40000 + c.petRank;
        item->mType = EItemType::Pet;
        auto pet = std::make_shared<PetCfg>();
        pet->mRank = c.petRank;
        item->petCfg = pet;
        one.pPetCfg().AddCfg(item);
        archive.lvSPetRemainCnt = c.countdown;
        std::deque<int32_t> script{c.firstDraw};
        // After the scripted draw, draw the rank that matches the one pet.
        int32_t fallback = c.petRank == 2 ? 10 : c.petRank == 4 ? 10 : 1;
        int calls = 0;
        PetCfgCollector::SetRankRandom([&](int32_t lo, int32_t hi) {
            EXPECT_EQ(lo, 1);
            EXPECT_EQ(hi, 10);
            ++calls;
            if (script.empty()) return fallback;
            int32_t r = script.front();
            script.pop_front();
            return r;
        });
        ItemInfoPtr got = one.pPetCfg().GetRandomByRank(c.pay);
        // ASSERT stops the test here, because the next line dereferences the pet.
        ASSERT_TRUE(got) << c.firstDraw;
        EXPECT_EQ(got->petCfg->mRank, c.petRank);
        EXPECT_EQ(calls, c.expectedDraws) << static_cast<int>(c.pay) << " r=" << c.firstDraw;
    }
}

}  // namespace
