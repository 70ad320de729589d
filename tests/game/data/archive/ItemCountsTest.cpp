/*
 * Checks the rules by which UpdateItem() and its wrappers change item counts: what is refused, how
 * grants stop at an item's maximum, how the total gained grows, and which writes, flushes and page
 * refreshes follow. Each test starts from a new player's archive, whose starting amounts, such as
 * 20000 coins and 100 energy, the expected numbers build on. Some tests change a record in place
 * through its shared pointer to reach states that grants would not produce, such as a count above
 * the maximum.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ArchiveTestEnv.h"
#include "foundation/SimpleLSManager.h"

namespace {

class ItemCountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ArchiveHooks& hooks = ArchiveHooks::Current();
        for (const char* name : {"petLevelUp", "checkEnergy", "refreshEnergy", "ticketShow", "chestRedPoint", "luckyChest"})
            calls[name] = 0;
        hooks.mPetLevelUp = [this] { ++calls["petLevelUp"]; };
        hooks.mCheckEnergy = [this] { ++calls["checkEnergy"]; };
        hooks.mRefreshEnergy = [this] { ++calls["refreshEnergy"]; };
        hooks.mRefreshTicketShow = [this] { ++calls["ticketShow"]; };
        hooks.mRefreshChestRedPoint = [this] { ++calls["chestRedPoint"]; };
        hooks.mRefreshLuckyChest = [this] { ++calls["luckyChest"]; };
        // The load may call the hooks and writes to the store itself, so both counts are cleared
        // after it and the tests see only their own changes.
        env.Restart();
        env.store.Reset();
        for (auto& [name, count] : calls) count = 0;
    }
    PlayerArchiveMgr& mgr() { return *env.mgr; }
    std::shared_ptr<ItemArchiveInfo> Record(uint32_t id) { return mgr().GetItemArchiveInfo(id); }
    /// Nothing at all went to the store.
    bool Untouched() const { return env.store.writes.empty() && env.store.flushes == 0; }

    ArchiveTestEnv env;
    std::map<std::string, int> calls;
};

TEST_F(ItemCountsTest, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        uint32_t id;
        int32_t count;
    };
    // The spend of 20001 is one more than the 20000 coins held, the smallest amount that has to be
    // refused.
    const Case cases[] = {
        {"a zero count", 10001, 0},
        {"a real item", 60001, 1},
        {"an unknown item", 77777, 5},
        {"a spend above the count held", 10001, -20001},
        {"a spend of an item never held", 9002, -1},
        {"the first grant of an item of maximum 0", 50009, 5},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(mgr().UpdateItem(c.id, c.count, true)) << c.what;
        EXPECT_TRUE(Untouched()) << c.what;
    }
    EXPECT_EQ(mgr().GetCoin(), 20000u);
    EXPECT_FALSE(Record(9002));
    EXPECT_FALSE(mgr().IsOnceOwnedItem(9002));
    EXPECT_FALSE(mgr().IsOnceOwnedItem(50009));
    // A refused spend must not leave an empty crystal list behind either.
    EXPECT_FALSE(env.info().GetItemArchiveDict(EItemType::Crystal));
    // Characters and pets start owned whatever their maximum.
    EXPECT_TRUE(mgr().UpdateItem(20004, 1, false));
    EXPECT_TRUE(mgr().IsOwnItem(20004));
}

TEST_F(ItemCountsTest, GrantsAreCutToTheMaximumWhileTheTotalGrowsInFull) {
    ASSERT_TRUE(mgr().UpdateEnergy(-5, false));
    EXPECT_EQ(mgr().GetEnergy(), 95u);
    EXPECT_TRUE(mgr().UpdateEnergy(10, false));
    EXPECT_EQ(mgr().GetEnergy(), 100u);
    // The count gained only 5, from 95 to 100, but the total grows by the full 10, from 100 to
    // 110.
    EXPECT_EQ(Record(10000)->mAccCount, 110u);
    EXPECT_TRUE(mgr().UpdateEnergy(5, false));
    EXPECT_EQ(mgr().GetEnergy(), 100u);
    EXPECT_EQ(Record(10000)->mAccCount, 115u);

    // A count above the maximum (a lower maximum in a new table) refuses grants until spends bring it down.
    Record(10000)->mCount = 150;
    EXPECT_FALSE(mgr().UpdateEnergy(5, false));
    // Spends still work above the maximum. 150 - 40 leaves 110, so the next grant is refused; 10
    // less gives 100.
    EXPECT_TRUE(mgr().UpdateEnergy(-40, false));
    EXPECT_FALSE(mgr().UpdateItem(10000, 1, false));
    EXPECT_TRUE(mgr().UpdateEnergy(-10, false));
    // At exactly the maximum a grant succeeds: the count stays at 100 and the total goes from 115
    // to 116. Only a count above the maximum refuses it.
    EXPECT_TRUE(mgr().UpdateEnergy(1, false));
    EXPECT_EQ(mgr().GetEnergy(), 100u);
    EXPECT_EQ(Record(10000)->mAccCount, 116u);

    // A first grant past the maximum starts at the maximum, counting no more than that.
    EXPECT_TRUE(mgr().UpdateItem(9001, 1200, false));
    EXPECT_EQ(mgr().GetChestCnt(), 999u);
    EXPECT_EQ(mgr().GetChestAccCnt(), 999u);
}

TEST_F(ItemCountsTest, SpendingTheLastOneEndsOwnership) {
    ASSERT_FALSE(mgr().UpdateCoin(-20001, true));
    EXPECT_TRUE(Untouched());
    ASSERT_TRUE(mgr().UpdateCoin(-20000, false));
    EXPECT_FALSE(mgr().IsOwnItem(10001));
    EXPECT_TRUE(mgr().IsOnceOwnedItem(10001));
    EXPECT_EQ(mgr().GetCoinAcc(), 0u);  // 0 while the count is 0
    // With nothing held any more, a further spend is refused like one of an item never owned.
    EXPECT_FALSE(mgr().UpdateItem(10001, -10, false));
    // The next grant starts a fresh record.
    ASSERT_TRUE(mgr().UpdateCoin(100, false));
    EXPECT_EQ(mgr().GetCoin(), 100u);
    // The total begins again with the new record: 100, not 20100.
    EXPECT_EQ(mgr().GetCoinAcc(), 100u);
    EXPECT_EQ(SimpleLSManager::instance().GetString("Key_Item_List_Coin"), "10001,100,100");
}

TEST_F(ItemCountsTest, CountsAboveTwoToTheThirtyFirst) {
    // Together 4,500,000,000, which is more than the 4,294,967,295 that a 32-bit unsigned count
    // can hold.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(mgr().UpdateCrystal(1'500'000'000, false));
    EXPECT_EQ(mgr().GetCrystalCnt(), 4294967295u);
    EXPECT_EQ(mgr().GetCrystalAccCnt(), 4294967295u);  // stops instead of wrapping
    // A 32-bit signed sum of the count and the change would call these unaffordable.
    EXPECT_TRUE(mgr().UpdateCrystal(-1, false));
    EXPECT_EQ(mgr().GetCrystalCnt(), 4294967294u);
    // The lowest 32-bit signed number, written as a difference because 2147483648 does not fit in
    // an int before the minus applies. Negating it as an int would overflow, yet the spend has to
    // work: 4294967294 - 2147483648 = 2147483646.
    EXPECT_TRUE(mgr().UpdateItem(9002, -2147483647 - 1, false));
    EXPECT_EQ(mgr().GetCrystalCnt(), 2147483646u);
    EXPECT_TRUE(mgr().UpdateCrystal(2147483647, false));
    EXPECT_EQ(mgr().GetCrystalCnt(), 4294967293u);
    EXPECT_EQ(mgr().GetCrystalAccCnt(), 4294967295u);
}

TEST_F(ItemCountsTest, AnOwnedPetLevelsUpInsteadOfCounting) {
    // The first grant makes the pet owned at level 1, whatever the amount. Only grants after that
    // raise its level.
    ASSERT_TRUE(mgr().UpdateItem(40001, 5, false));
    EXPECT_EQ(Record(40001)->mCount, 1u);
    EXPECT_EQ(Record(40001)->mCharacterLevel, 1u);
    EXPECT_EQ(Record(40001)->mAccCount, 1u);  // the grant cut to the maximum of 1
    EXPECT_EQ(calls["petLevelUp"], 0);

    env.store.Reset();
    EXPECT_TRUE(mgr().UpdateItem(40001, 1, true));
    EXPECT_EQ(Record(40001)->mCharacterLevel, 2u);
    EXPECT_EQ(Record(40001)->mCount, 1u);
    EXPECT_EQ(calls["petLevelUp"], 1);
    EXPECT_EQ(env.store.flushes, 1);
    EXPECT_TRUE(mgr().UpdateItem(40001, 1, false));
    EXPECT_EQ(Record(40001)->mCharacterLevel, 3u);

    // At the top level a grant is absorbed: true, nothing written, nothing reported.
    env.store.Reset();
    EXPECT_TRUE(mgr().UpdateItem(40001, 1, true));
    EXPECT_EQ(Record(40001)->mCharacterLevel, 3u);
    EXPECT_EQ(calls["petLevelUp"], 2);
    EXPECT_TRUE(Untouched());
    // A level above the row's maximum comes down to it.
    Record(40001)->mCharacterLevel = 9;
    // The corrected level is not written: Untouched() at the end of this test covers everything
    // since the last Reset(), this call included.
    EXPECT_TRUE(mgr().UpdateItem(40001, 1, false));
    EXPECT_EQ(Record(40001)->mCharacterLevel, 3u);
    // An owned pet cannot be spent.
    EXPECT_FALSE(mgr().UpdateItem(40001, -1, true));
    EXPECT_TRUE(Untouched());
}

TEST_F(ItemCountsTest, NewGunsStartAtLevelOneAndRateByTheirLevels) {
    // The gun is not owned yet and is rated as if all four levels were 10, the same 3600 as the
    // fully upgraded gun further down.
    EXPECT_EQ(mgr().GetGunDps(30004), 1500u + 2100);
    ASSERT_TRUE(mgr().UpdateItem(30004, 1, false));
    std::shared_ptr<ItemArchiveInfo> gun = Record(30004);
    EXPECT_EQ(gun->mLv_GunParam_1 + gun->mLv_GunParam_2 + gun->mLv_GunParam_3 + gun->mLv_GunParam_4, 4u);
    // The part on top of 1500 follows the sum of the levels: 4 gives 210, and 40 gives 2100.
    EXPECT_EQ(mgr().GetGunDps(30004), 1500u + 210);
    gun->mLv_GunParam_1 = 10;
    gun->mLv_GunParam_2 = 10;
    gun->mLv_GunParam_3 = 10;
    gun->mLv_GunParam_4 = 10;
    EXPECT_EQ(mgr().GetGunDps(30004), 1500u + 2100);
    // An unknown id and an item that is no gun both rate 0.
    EXPECT_EQ(mgr().GetGunDps(77777), 0u);
    EXPECT_EQ(mgr().GetGunDps(10001), 0u);
    // Granting an owned gun again (maximum 1) is refused only above the maximum: it stays at 1.
    EXPECT_TRUE(mgr().UpdateItem(30004, 1, false));
    EXPECT_EQ(Record(30004)->mCount, 1u);
    EXPECT_EQ(Record(30004)->mLv_GunParam_1, 10u);
}

TEST_F(ItemCountsTest, PagesAreRefreshedAfterChangesAndRefusals) {
    ASSERT_TRUE(mgr().UpdateEnergy(-1, false));
    EXPECT_EQ(calls["refreshEnergy"], 2);  // once with the change, once in the refresh step
    EXPECT_EQ(calls["checkEnergy"], 1);
    EXPECT_FALSE(mgr().UpdateItem(10000, -500, false));
    // A refusal skips the refresh that comes with a change but still reaches the refresh step, so
    // this rises by one and checkEnergy stays the same.
    EXPECT_EQ(calls["refreshEnergy"], 3);
    EXPECT_EQ(calls["checkEnergy"], 1);

    EXPECT_FALSE(mgr().UpdateItem(50002, -10, false));  // a refused ticket spend still refreshes
    EXPECT_EQ(calls["ticketShow"], 1);
    EXPECT_TRUE(mgr().UpdateEndlessTicket(3, false));
    EXPECT_EQ(calls["ticketShow"], 2);
    EXPECT_TRUE(mgr().UpdateItem(50005, -1, false));  // other props refresh nothing
    EXPECT_EQ(calls["ticketShow"], 2);

    EXPECT_TRUE(mgr().UpdateChest(1, false));
    EXPECT_EQ(calls["chestRedPoint"], 1);
    EXPECT_EQ(calls["luckyChest"], 1);
    EXPECT_TRUE(mgr().UpdateCoin(5, false));
    // Coins refresh none of these pages, so the sum is still that of the calls before.
    EXPECT_EQ(calls["refreshEnergy"] + calls["ticketShow"] + calls["chestRedPoint"], 3 + 2 + 1);
}

TEST_F(ItemCountsTest, FlushRulesOfGrantsAndWrappers) {
    struct Case {
        const char* what;
        std::function<bool(PlayerArchiveMgr&)> change;
        bool result;
        int flushes;
        bool written;
    };
    // Every case runs on the same archive, so 9000 counts as a first grant only because no case
    // before it grants that item.
    const Case cases[] = {
        {"a grant with the flag", [](PlayerArchiveMgr& m) { return m.UpdateItem(10002, 5, true); }, true, 1, true},
        {"a grant without it", [](PlayerArchiveMgr& m) { return m.UpdateItem(10002, 5, false); }, true, 0, true},
        {"a first grant with the flag", [](PlayerArchiveMgr& m) { return m.UpdateItem(9000, 5, true); }, true, 1, true},
        {"a wrapper with the flag", [](PlayerArchiveMgr& m) { return m.UpdateDiamond(5, true); }, true, 1, true},
        {"a wrapper without it", [](PlayerArchiveMgr& m) { return m.UpdateMonsterSoul(5, false); }, true, 0, true},
        // The wrappers write the lists whatever UpdateItem gave, except for a spend they refuse first.
        {"a wrapper's zero change", [](PlayerArchiveMgr& m) { return m.UpdateGunFragment(0, true); }, false, 1, true},
        {"a wrapper's unaffordable spend", [](PlayerArchiveMgr& m) { return m.UpdateHudun(-1, true); }, false, 0, false},
    };
    for (const Case& c : cases) {
        // Without this, the writes of one case would count as those of the next, and the refused
        // spend at the end could not show that it writes nothing.
        env.store.Reset();
        EXPECT_EQ(c.change(mgr()), c.result) << c.what;
        EXPECT_EQ(env.store.flushes, c.flushes) << c.what;
        EXPECT_EQ(!env.store.writes.empty(), c.written) << c.what;
    }
    // Every change rewrites the list of every kind held.
    env.store.Reset();
    mgr().UpdateItem(10001, 1, false);
    for (const char* kind : {"Coin", "Diamond", "Energy", "Character", "Prop", "GunFragment", "MonsterSoul"})
        EXPECT_EQ(env.store.Writes(std::string("Key_Item_List_") + kind), 1) << kind;
}

TEST_F(ItemCountsTest, CreatingARecordReplacesTheItemsRecord) {
    // The sign of the count is dropped, and the 20000 coins held are replaced and not added to:
    // the new record has 30.
    std::shared_ptr<ItemArchiveInfo> coins = mgr().CreateAndAddItemArchive(10001, -30, true);
    EXPECT_EQ(coins, Record(10001));
    EXPECT_EQ(coins->mCount, 30u);
    EXPECT_EQ(coins->mAccCount, 30u);
    EXPECT_EQ(env.store.flushes, 1);
    std::shared_ptr<ItemArchiveInfo> chara = mgr().CreateAndAddItemArchive(20002, 4, false);
    // For a character the given number goes only into the total; the count is 1 and the level
    // starts at 1.
    EXPECT_EQ(chara->mCount, 1u);
    EXPECT_EQ(chara->mAccCount, 4u);
    EXPECT_EQ(chara->mCharacterLevel, 1u);
}

}  // namespace
