/*
 * Opens the reward page through MetaHooks, either at once or when a fitting moment of the game
 * flow comes. PushReward compares the popup's moments with the open ones in mCurShowTime and shows
 * or queues it. BeginShowTime and TriggerShowTime each take at most one popup off the queue; any
 * further one is left to the page, which is told so by popNext and nextShowTime. All moments are
 * bit flags, so one value can name several.
 */
#include "meta/Reward00.h"

#include "engine/core/Log.h"
#include "foundation/PDTable.h"
#include "foundation/Singleton.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/UISystem.h"

namespace {

using EShowTime = Reward00::EShowTime;

uint32_t Bits(EShowTime showTime) { return static_cast<uint32_t>(showTime); }

}  // namespace

// One shared bit is enough: an entry for 5 (MainMenu and MissionResult) matches 4 but not 2. None
// matches nothing, not even All.
bool Reward00::RewardCache::IsShowTime(EShowTime showTime) const { return (Bits(mShowTime) & Bits(showTime)) != 0; }

Reward00& Reward00::instance() { return Singleton<Reward00>::Instance(); }

bool Reward00::isInstanceExist() { return Singleton<Reward00>::IsLoadInstance(); }

void Reward00::Show(const std::string& title, const std::string& contain, const std::vector<Item>& itemList,
                    Callback_Update callback_OnHide, bool popNext, EShowTime nextShowTime) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME);
    if (!page) return;
    MetaHooks::Current().mUIPGetRewardShowWithData(page, title, contain, itemList, std::move(callback_OnHide), popNext,
                                                   nextShowTime);
}

void Reward00::PushReward(EShowTime showTime, const std::string& title, const std::string& contain,
                          const std::vector<Item>& itemList, Callback_Update callback) {
    // With no moment open this is 0, so the popup is queued whatever its moments are.
    if ((Bits(showTime) & Bits(mCurShowTime)) != 0) {
        // popNext is false because this popup did not come from the queue.
        Show(title, contain, itemList, std::move(callback), false, EShowTime::None);
        return;
    }
    auto cache = std::make_shared<RewardCache>();
    cache->mShowTime = showTime;
    cache->mTitle = title;
    cache->mContain = contain;
    cache->mItemList = itemList;
    cache->mCallback_Update = std::move(callback);
    mRewardCacheList.push_back(std::move(cache));
}

void Reward00::PushReward_GT(EShowTime showTime, const std::string& titleKey, const std::string& containKey,
                             const std::vector<Item>& itemList, Callback_Update callback) {
    PushReward(showTime, MetaTips::Text(titleKey), MetaTips::Text(containKey), itemList, std::move(callback));
}

void Reward00::BeginShowTime(EShowTime showTime) {
    // Adds to the moments already open, and the search that follows covers all of them, not just
    // the new one.
    mCurShowTime = static_cast<EShowTime>(Bits(mCurShowTime) | Bits(showTime));
    PopRewardAndShowByCurShowTime();
}

void Reward00::EndShowTime(EShowTime showTime) {
    // Clears only the given bits: with 3 open, ending 1 leaves 2. Queued popups stay queued.
    mCurShowTime = static_cast<EShowTime>(Bits(mCurShowTime) & ~Bits(showTime));
}

// Leaves mCurShowTime alone, so the moment serves this one search and later pushes for it are
// still queued.
void Reward00::TriggerShowTime(EShowTime showTime) { PopRewardAndShowByShowTime(showTime); }

void Reward00::PopRewardAndShowByShowTime(EShowTime showTime) {
    if (Bits(showTime) == 0) return;
    if (std::shared_ptr<RewardCache> cache = PopRewardAtShowTime(showTime))
        Show(cache->mTitle, cache->mContain, cache->mItemList, cache->mCallback_Update, true, showTime);
}

// Unlike PopRewardAndShowByShowTime, it passes None as the next moment instead of the one searched
// for.
void Reward00::PopRewardAndShowByCurShowTime() {
    if (Bits(mCurShowTime) == 0) return;
    if (std::shared_ptr<RewardCache> cache = PopRewardAtShowTime(mCurShowTime))
        Show(cache->mTitle, cache->mContain, cache->mItemList, cache->mCallback_Update, true, EShowTime::None);
}

// PushReward appends at the end, so searching from the front gives the oldest match first.
std::shared_ptr<Reward00::RewardCache> Reward00::PopRewardAtShowTime(EShowTime showTime) {
    for (auto it = mRewardCacheList.begin(); it != mRewardCacheList.end(); ++it) {
        if (!*it || !(*it)->IsShowTime(showTime)) continue;
        // The pointer is copied before the erase, which destroys the list's own reference and
        // invalidates the iterator.
        std::shared_ptr<RewardCache> cache = *it;
        mRewardCacheList.erase(it);
        return cache;
    }
    return nullptr;
}

// The open moments in mCurShowTime are not reset.
void Reward00::DoLogout() { mRewardCacheList.clear(); }

void Reward00::Callback_OnUIPageLoadHandle(bool succeed, const std::string& pageName, UIPageCore* page,
                                           const std::shared_ptr<KivoUtility::PDTable>& param) {
    if (!succeed) {
        engine::Log::Error("Load fail:" + pageName);
        return;
    }
    // The page's own name is compared, not the pageName argument, which only serves the log.
    if (!page || !param || page->pName() != PAGE_NAME) return;
    MetaHooks::Current().mUIPGetRewardShowWithData(
        page, param->GetString("title"), param->GetString("contain"), param->GetObject<std::vector<Item>>("itemList"),
        param->GetObject<Callback_Update>("callback_Update"), param->GetBool("popNext"),
        param->GetEnum<EShowTime>("nextShowTime", EShowTime::None));
}
