#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "WalletFixture.h"
#include "data/archive/ArchiveStore.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"

// Every purchase, exchange and pack grant reaches the disk in one save: a process that dies at any step
// of one leaves the save as it was before, or with all of it.
namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;

using Rows = std::map<std::string, std::string>;

// What is on disk now, read by a connection of its own as the next run of the game would read it.
Rows OnDisk(const std::filesystem::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                const unsigned char* value = sqlite3_column_text(select, 1);
                rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                    value ? reinterpret_cast<const char*>(value) : "";
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

// The archive's store with a look at the disk before every write and after every save it asks for.
class StepWatch : public ArchiveStore {
public:
    explicit StepWatch(std::function<void()> atStep) : mAtStep(std::move(atStep)) { Install(this); }
    ~StepWatch() override { Install(nullptr); }
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

    void SetUInt(std::string_view key, uint32_t value) override { Step([&] { ArchiveStore::SetUInt(key, value); }); }
    void SetInt(std::string_view key, int32_t value) override { Step([&] { ArchiveStore::SetInt(key, value); }); }
    void SetBoolean(std::string_view key, bool value) override { Step([&] { ArchiveStore::SetBoolean(key, value); }); }
    void SetString(std::string_view key, std::string_view value) override {
        Step([&] { ArchiveStore::SetString(key, value); });
    }
    void Save() override {
        ArchiveStore::Save();
        mAtStep();
    }

private:
    template <typename F>
    void Step(F&& write) {
        mAtStep();
        write();
    }
    std::function<void()> mAtStep;
};

class OneSavePerPurchaseTest : public WalletTest {
protected:
    // Run the operation watching the disk at every step; true when every look saw the save as it was before.
    void Watch(const std::string& what, const std::function<void()>& operation) {
        SimpleLSManager::instance().Save();
        Rows before = OnDisk(StoreFile());
        int looks = 0;
        bool untouched = true;
        uint64_t saves = SimpleLSManager::instance().pSaveCount();
        {
            StepWatch watch([&] {
                ++looks;
                if (SimpleLSManager::instance().pInSaveScope() && OnDisk(StoreFile()) != before) untouched = false;
            });
            operation();
        }
        EXPECT_GT(looks, 2) << what;
        EXPECT_TRUE(untouched) << what << ": part of it reached the disk before the rest";
        EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 1) << what;
        EXPECT_NE(OnDisk(StoreFile()), before) << what << ": the save holds it";
    }
};

TEST_F(OneSavePerPurchaseTest, APurchaseAndWhatItBuysAreOneSave) {
    Watch("props for coins", [] { LogicBuySystem::instance().BuyItem(50005, EItemType::Prop, 2, EPayType::Coin); });
    Crash();
    EXPECT_EQ(CountOf(COIN), 19600u);
    EXPECT_EQ(CountOf(50005), 12u);

    SetDiamonds(10);
    Watch("the prop pack for diamonds",
          [] { LogicBuySystem::instance().BuyItem(10013, EItemType::GoodsGift, 1, EPayType::Diamond); });
    Crash();
    EXPECT_EQ(CountOf(DIAMOND), 0u);
    EXPECT_EQ(CountOf(50008), 13u);
    EXPECT_TRUE(LogicGiftSystem::instance().IsEverBuy(EGiftID::Prop));

    SetDiamonds(100);
    LogicCurrencySystem::instance().ShowCoinsExChargePrompt(40000, 0);
    auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dlg, nullptr);
    std::any param = dlg->pData;
    Watch("an exchange", [&] {
        LogicCurrencySystem::instance().OnSysMsgDlg(dlg, LogicCurrencySystem::MsgID::DiamondExChangeCoin,
                                                    ESysMsgDlgBtn::BUY, param);
    });
    Crash();
    EXPECT_EQ(CountOf(DIAMOND), 60u);
    EXPECT_EQ(CountOf(COIN), 59600u);

    Watch("a revive", [] { LogicBuySystem::instance().BuyReLive(EPayType::Diamond, 1, nullptr); });
    Crash();
    EXPECT_EQ(CountOf(DIAMOND), 20u);
}

TEST_F(OneSavePerPurchaseTest, APacksGoodsItsRecordAndItsPriceAreOneSave) {
    Watch("the gun pack", [] { LogicGiftSystem::instance().RequestBuyInvincible(); });
    Crash();
    EXPECT_TRUE(Archive().IsOwnItem(30007));
    EXPECT_EQ(CountOf(COIN), 100000u);
    EXPECT_EQ(Info().pPurchaseAccCnt(), 300u) << "the total travels with the goods";
    EXPECT_TRUE(LogicGiftSystem::instance().IsEverBuy(EGiftID::Invincible)) << "the record stops a second grant";
    EXPECT_FALSE(LogicGiftSystem::instance().RequestBuyInvincible());

    Watch("the first coin pack", [] { LogicFeeSystem::instance().RequestFee(EFeePointID::CoinsGoods_1); });
    Crash();
    EXPECT_FALSE(Info().pIsNonePay());
    EXPECT_EQ(CountOf(COIN), 100000u + 2 * Item(10003)->currencyGoodsCfg->mCurrencyCount);
}

TEST_F(OneSavePerPurchaseTest, ADropBeforeTheScopeEndsLeavesNothing) {
    SimpleLSManager::instance().Save();
    {
        SimpleLSManager::SaveScope held;
        LogicBuySystem::instance().BuyItem(50005, EItemType::Prop, 2, EPayType::Coin);
        Crash();
    }
    EXPECT_EQ(CountOf(COIN), 20000u);
    EXPECT_EQ(CountOf(50005), 10u);
}

}  // namespace
