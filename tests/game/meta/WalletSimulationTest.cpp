/*
 * Drives the real purchase, currency and fee systems with random moves and keeps a small
 * independent model of two balances beside them. Each step picks one of eight kinds of move,
 * predicts its outcome from the model where the call returns one, performs it, and books the spend
 * or grant. After every step the archive's coins and diamonds must equal the model's. Props,
 * energy and guns are not modelled: their state is read from the archive just before the purchase
 * that depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "WalletFixture.h"
#include "data/archive/ArchiveStore.h"
#include "data/config/CurrencyGoodsCfg.h"
#include "data/config/PropCfg.h"
#include "ui/ESysMsgDlgBtn.h"

// Ten thousand seeded purchases, exchanges, refunds, spends and grants against a ledger of the wallet's
// rules: no balance ever goes below zero or wraps, and each ends as its grants minus its spends.
namespace {

using R = EPayResultCode;
constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
constexpr uint32_t ENERGY = PlayerArchiveMgr::ENERGY_ITEM_ID;

// The archive's writes stay in memory: the run is about balances, not the disk.
class NoFlushStore : public ArchiveStore {
public:
    // The store is installed for exactly this object's lifetime, so it has to stay in scope for as
    // long as the archive may save.
    NoFlushStore() { Install(this); }
    ~NoFlushStore() override { Install(nullptr); }
    // A copy's destructor would uninstall the store while the first object is still in use.
    NoFlushStore(const NoFlushStore&) = delete;
    NoFlushStore& operator=(const NoFlushStore&) = delete;
    void Save() override {}
};

/// A balance as the ledger keeps it: what was granted and what was spent.
struct Ledger {
    int64_t granted = 0;
    int64_t spent = 0;
    // Upper limit of the balance, taken from the item's configuration.
    int64_t max = 0;
    int64_t Balance() const { return granted - spent; }
    // Books only what fits under the cap, as the wallet does: with a max of 100 and a balance of
    // 90, a grant of 30 counts as 10. The rest is lost and not owed later.
    void Grant(int64_t n) { granted += std::min(n, max - Balance()); }
};

using WalletSimulationTest = WalletTest;

TEST_F(WalletSimulationTest, TenThousandSeededMovesKeepEveryBalanceTrue) {
    NoFlushStore store;
    MetaHooks& hooks = MetaHooks::Current();
    // The recharge prompt does nothing here, so a purchase that falls short leaves just its result
    // code to check.
    hooks.mUIPReChargePromptShow_RC = [](EBuyTargetType, LogicCurrencySystem::Dele_ReChargeDlgHide, uint32_t, EPayType,
                                         uint32_t, EFeePointID, std::any) {};
    engine::LogCapture quiet;
    // A fixed seed makes a failing step number repeatable. The distribution's algorithm is left to
    // the standard library, so another library may give another sequence.
    std::mt19937 random(20250314);
    // Both ends are included, so the bounds used as array indexes below must be the array's length
    // minus one.
    auto pick = [&random](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(random); };

    // The opening amounts must match what a fresh archive holds, since nothing here sets them; a
    // difference fails at the first step.
    Ledger coins{20000, 0, Item(COIN)->mMaxCount};
    Ledger diamonds{0, 0, Item(DIAMOND)->mMaxCount};
    // The first pack bought pays double, once for the whole run: coin and diamond packs share this
    // flag, and so do cases 2 and 6.
    bool firstPack = true;
    LogicBuySystem& buy = LogicBuySystem::instance();
    LogicCurrencySystem& currency = LogicCurrencySystem::instance();
    const uint32_t props[] = {50005, 50006, 50007, 50008, 50001, 50002};
    const uint32_t packs[] = {10003, 10004, 10005, 10029, 10030, 10006, 10007, 10008, 10009, 10028};
    int moves = 0;
    for (int step = 0; step < 10000; ++step) {
        switch (pick(0, 7)) {
            case 0: {  // props, each sold in its own currency
                uint32_t id = props[pick(0, 5)];
                int32_t count = static_cast<int32_t>(pick(1, 20));
                const PropCfg& cfg = *Item(id)->propCfg;
                bool withCoins = cfg.mCost_Coin > 0;
                Ledger& wallet = withCoins ? coins : diamonds;
                // Widened before multiplying, so that the price is computed in 64 bits.
                int64_t price = int64_t(count) * (withCoins ? cfg.mCost_Coin : cfg.mCost_Diamond);
                // Read before the purchase, which may itself fill the stack. Being full outranks
                // lacking funds, and a stack just one below its cap still sells, with the whole
                // count charged.
                bool full = CountOf(id) >= Item(id)->mMaxCount;
                R result = buy.BuyItem(id, EItemType::Prop, count, withCoins ? EPayType::Coin : EPayType::Diamond);
                if (full) ASSERT_EQ(result, R::PC_COUNT_MAX) << step;
                else if (wallet.Balance() >= price) ASSERT_EQ(result, R::PC_SUCCESS) << step;
                else ASSERT_EQ(result, withCoins ? R::PC_NO_COIN : R::PC_NO_DIAMOND) << step;
                if (result == R::PC_SUCCESS) wallet.spent += price;
                break;
            }
            case 1: {  // energy for 10 diamonds
                bool full = CountOf(ENERGY) >= Item(ENERGY)->mMaxCount;
                R result = buy.BuyItem(ENERGY, EItemType::Energy, 100, EPayType::Diamond);
                ASSERT_EQ(result, full ? R::PC_COUNT_MAX : diamonds.Balance() >= 10 ? R::PC_SUCCESS : R::PC_NO_DIAMOND) << step;
                if (result == R::PC_SUCCESS) diamonds.spent += 10;
                // About one time in four half the energy is used up; otherwise it would stay full
                // and the later purchases would all be refused.
                if (pick(0, 3) == 0) Archive().UpdateEnergy(-static_cast<int32_t>(CountOf(ENERGY) / 2), false);
                break;
            }
            case 2: {  // the exchange dialog's BUY, or the diamond pack when the diamonds fall short
                uint32_t gap = static_cast<uint32_t>(pick(0, 200000));
                uint32_t need = LogicCurrencySystem::CalculateDiamondToCoin(gap);
                if (need <= diamonds.Balance()) {
                    currency.OnSysMsgDlg(nullptr, LogicCurrencySystem::MsgID::DiamondExChangeCoin, ESysMsgDlgBtn::BUY,
                                         LogicCurrencySystem::ExChangeParam(int32_t(need), int32_t(gap)));
                    // A need of 0 moves nothing on either side. Otherwise the diamonds are paid in
                    // full even if the coin cap cuts the grant.
                    if (need > 0) {
                        diamonds.spent += need;
                        coins.Grant(gap);
                    }
                } else {
                    // The subtraction is unsigned, but this branch is taken only when need exceeds
                    // the balance, so it can't wrap.
                    EFeePointID fee = LogicCurrencySystem::GetNearFee(EPayType::Diamond, need - uint32_t(diamonds.Balance()));
                    currency.OnSysMsgDlg(nullptr, LogicCurrencySystem::MsgID::BuyDiamond, ESysMsgDlgBtn::BUY, fee);
                    // Only the diamonds arrive; the exchange is not carried out afterwards, so the
                    // coins stay as they were.
                    diamonds.Grant(int64_t(Item(uint32_t(fee))->currencyGoodsCfg->mCurrencyCount) * (firstPack ? 2 : 1));
                    firstPack = false;
                }
                break;
            }
            case 3: {  // refunds and gifts
                int32_t n = static_cast<int32_t>(pick(1, 3000));
                bool toCoins = pick(0, 1) == 0;
                currency.InnerGrant(pick(0, 1) ? EUpdateSource::Refund : EUpdateSource::Gift,
                                    toCoins ? EItemType::Coin : EItemType::Diamond, n, true);
                (toCoins ? coins : diamonds).Grant(n);
                break;
            }
            case 4: {  // spends, some beyond the balance
                int32_t n = static_cast<int32_t>(pick(1, 40000));
                bool fromCoins = pick(0, 1) == 0;
                Ledger& wallet = fromCoins ? coins : diamonds;
                // The consume calls take the amount as a negative change. A refused spend must
                // leave the balance whole, not take what is there.
                bool done = fromCoins ? currency.ConsumeCoin(EUpdateSource::UpGunLevel, -n)
                                      : currency.ConsumeDiamon(EUpdateSource::UpGunLevel, -n);
                ASSERT_EQ(done, wallet.Balance() >= n) << step;
                if (done) wallet.spent += n;
                break;
            }
            case 5: {  // a revive, in diamonds or coins
                uint32_t used = static_cast<uint32_t>(pick(0, 3));
                bool withCoins = pick(0, 1) == 0;
                Ledger& wallet = withCoins ? coins : diamonds;
                // The price grows with the revives already used: with used at 2 it is 30000 coins
                // or 60 diamonds.
                int64_t price = int64_t(used + 1) * (withCoins ? 10000 : 20);
                R result = buy.BuyReLive(withCoins ? EPayType::Coin : EPayType::Diamond, used, nullptr);
                ASSERT_EQ(result, wallet.Balance() >= price ? R::PC_SUCCESS : withCoins ? R::PC_NO_COIN : R::PC_NO_DIAMOND) << step;
                if (result == R::PC_SUCCESS) wallet.spent += price;
                break;
            }
            case 6: {  // a bought currency pack
                uint32_t id = packs[pick(0, 9)];
                const ItemInfoPtr& pack = Item(id);
                ASSERT_TRUE(LogicFeeSystem::instance().RequestFee(static_cast<EFeePointID>(id)));
                // The fee is settled within RequestFee, so the grant is already visible to the
                // balance check at the end of this step.
                int64_t n = int64_t(pack->currencyGoodsCfg->mCurrencyCount) * (firstPack ? 2 : 1);
                firstPack = false;
                (pack->mType == EItemType::GoodsCurrencyCoin ? coins : diamonds).Grant(n);
                break;
            }
            case 7: {  // a gun, bought once for coins; later tries are refused unpaid
                uint32_t id = static_cast<uint32_t>(30001 + pick(0, 2));
                // Ownership is read first because a successful purchase changes it; it is also
                // tested ahead of the funds. With three guns, at most three of these moves can
                // succeed.
                bool owned = Archive().IsOwnItem(id);
                int64_t price = Item(id)->gunCfg->mCost_Coin;
                R result = buy.BuyItem(id, EItemType::Gun, 1, EPayType::Coin);
                ASSERT_EQ(result, owned ? R::PC_ALREADY_HAVE_ITEM : coins.Balance() >= price ? R::PC_SUCCESS : R::PC_NO_COIN)
                    << step;
                if (result == R::PC_SUCCESS) coins.spent += price;
                break;
            }
        }
        ASSERT_GE(coins.Balance(), 0);
        ASSERT_GE(diamonds.Balance(), 0);
        // The archive counts are unsigned: a balance that wrapped would show up here as a huge
        // number instead of a negative one.
        ASSERT_EQ(int64_t(CountOf(COIN)), coins.Balance()) << "step " << step;
        ASSERT_EQ(int64_t(CountOf(DIAMOND)), diamonds.Balance()) << "step " << step;
        // Tips are cleared every 50 moves so that they don't pile up over the run.
        if (++moves % 50 == 0) ClearTips();
    }
    // Guards against an empty success: both currencies must really have been spent.
    EXPECT_GT(coins.spent, 0);
    EXPECT_GT(diamonds.spent, 0);
    // Reads the balances once more through the archive's own getters instead of the item records.
    EXPECT_EQ(int64_t(Archive().GetCoin()), coins.granted - coins.spent);
    EXPECT_EQ(int64_t(Archive().GetDiamond()), diamonds.granted - diamonds.spent);
}

}  // namespace
