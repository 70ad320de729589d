#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "foundation/EnumReflection.h"

namespace KivoUtility {
class PDTable;
}
class UIPageCore;

/// The reward popup that every award opens (UIPGetReward): a title, a text, reward lines and an action for
/// when it closes. It also keeps popups waiting for a moment of the game flow (a show time); nothing queues
/// one at present, so every popup shows at once through Show.
class Reward00 {
public:
    /// The moments a queued popup may show at; a flag set.
    KIVO_CLASS_ENUM(EShowTime, uint32_t, None = 0, MainMenu = 1, SelectMission = 2, MissionResult = 4,
                    ReceiveMailFinish = 8, All = 4294967295)

    /// What runs when the reward page closes, with the page (UIPGetReward::Callback_Update).
    using Callback_Update = std::function<void(UIPageCore* page)>;

    /// One reward line: the item shown and its count.
    class Item {
    public:
        Item() = default;
        Item(ItemInfoPtr item, uint32_t count) : mItemCfg(std::move(item)), mItemCount(count) {}
        const ItemInfoPtr& pItemCfg() const { return mItemCfg; }
        void pItemCfg(ItemInfoPtr value) { mItemCfg = std::move(value); }
        uint32_t pItemCount() const { return mItemCount; }
        void pItemCount(uint32_t value) { mItemCount = value; }
        /// Not read by the popup.
        int8_t pFlag() const { return mFlag; }
        void pFlag(int8_t value) { mFlag = value; }

        ItemInfoPtr mItemCfg;
        uint32_t mItemCount = 0;
        int8_t mFlag = 0;
    };

    /// A popup waiting for its show time.
    class RewardCache {
    public:
        EShowTime pShowTime() const { return mShowTime; }
        void pShowTime(EShowTime value) { mShowTime = value; }
        const std::string& pTitle() const { return mTitle; }
        void pTitle(std::string value) { mTitle = std::move(value); }
        const std::string& pContain() const { return mContain; }
        void pContain(std::string value) { mContain = std::move(value); }
        const std::vector<Item>& pItemList() const { return mItemList; }
        void pItemList(std::vector<Item> value) { mItemList = std::move(value); }
        const Callback_Update& pCallback_Update() const { return mCallback_Update; }
        void pCallback_Update(Callback_Update value) { mCallback_Update = std::move(value); }
        /// Whether the entry's moments and these share one.
        bool IsShowTime(EShowTime showTime) const;

        EShowTime mShowTime = EShowTime::All;
        std::string mTitle;
        std::string mContain;
        std::vector<Item> mItemList;
        Callback_Update mCallback_Update;
    };

    static constexpr const char* PAGE_NAME = "UIPGetReward";

    static Reward00& instance();
    static bool isInstanceExist();

    /// Open the reward page with the popup; nothing when the page cannot be made.
    void Show(const std::string& title, const std::string& contain, const std::vector<Item>& itemList,
              Callback_Update callback_OnHide, bool popNext, EShowTime nextShowTime);
    /// Show at once when a moment of showTime is open, else queue it.
    void PushReward(EShowTime showTime, const std::string& title, const std::string& contain,
                    const std::vector<Item>& itemList, Callback_Update callback);
    /// PushReward with the texts of the two keys.
    void PushReward_GT(EShowTime showTime, const std::string& titleKey, const std::string& containKey,
                       const std::vector<Item>& itemList, Callback_Update callback);
    /// Open the moments, then show the first queued popup they allow.
    void BeginShowTime(EShowTime showTime);
    /// Close the moments.
    void EndShowTime(EShowTime showTime);
    void TriggerShowTime(EShowTime showTime);
    /// Show the first queued popup of a moment of showTime (none for 0), asking for the next of them after it.
    void PopRewardAndShowByShowTime(EShowTime showTime);
    /// The same for the open moments.
    void PopRewardAndShowByCurShowTime();
    /// Take the first queued popup of a moment of showTime; none when none is queued.
    std::shared_ptr<RewardCache> PopRewardAtShowTime(EShowTime showTime);
    /// Forget every queued popup.
    void DoLogout();
    /// Show's page-loaded form: the popup from the parameters when the page loaded and is the reward page.
    void Callback_OnUIPageLoadHandle(bool succeed, const std::string& pageName, UIPageCore* page,
                                     const std::shared_ptr<KivoUtility::PDTable>& param);

    /// The open moments; 0 at start.
    EShowTime mCurShowTime = EShowTime::None;
    std::list<std::shared_ptr<RewardCache>> mRewardCacheList;
};
