/*
 * Shows the rating page, opens the store listing, counts showings and pays the diamonds for
 * rating. The showing count and the obtained flag are set on the player's archive info and written
 * to the archive store as well. Paying starts from the amount in LogicSwitch, puts up the reward
 * popup, then grants; closing the popup comes back through Callback_ObtainReward, which hides the
 * rating page.
 */
#include "meta/LogicRating.h"

#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaSettings.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"
#include "ui/UISystem.h"

LogicRating& LogicRating::instance() { return Singleton<LogicRating>::Instance(); }

bool LogicRating::isInstanceExist() { return Singleton<LogicRating>::IsLoadInstance(); }

void LogicRating::PopRatingDialog() {
    if (UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME)) page->AnimationShow();
}

void LogicRating::GotoRatingPage() {
    const std::string& url = MetaSettings::instance().mRatingUrl;
    if (url.empty()) {
        engine::Log::Info("LogicRating: no store listing is set (meta.rating_url); nothing opens");
        return;
    }
    engine::UrlOpener::Open(url);
}

void LogicRating::AddAndSavePopCount() {
    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // Without archive info nothing is counted or saved.
    if (!info) return;
    info->pPopRatingCount(info->pPopRatingCount() + 1);
    ArchiveStore::Current().SetUInt(LocalStorgeConst::POP_RATING_COUNT, info->pPopRatingCount());
    ArchiveStore::Current().Save();
}

void LogicRating::ObtainReward() {
    // Lives to the end of the method, so the grant and the obtained flag fall into one save.
    SimpleLSManager::SaveScope scope;
    // Read once, so the popup and the grant use the same number; it comes from a byte, so it is at
    // most 255.
    uint32_t diamonds = LogicSwitch::instance().pRatingReward();
    std::vector<Reward00::Item> items{Reward00::Item(ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::DIAMOND_ITEM_ID), diamonds)};
    Reward00::instance().Show(MetaTips::Text("Rating.Success.Title"), MetaTips::Text("Rating.Success.Content", {diamonds}),
                              items, [this](UIPageCore* page) { Callback_ObtainReward(page); }, false,
                              Reward00::EShowTime::None);
    LogicCurrencySystem::instance().InnerGrant(EUpdateSource::RatingReward, EItemType::Diamond,
                                               static_cast<int32_t>(diamonds), false);
    if (PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo()) {
        info->pIsObtainRatingReward(true);
        ArchiveStore::Current().SetBoolean(LocalStorgeConst::IS_OBTAIN_RATING_REWARD, true);
        ArchiveStore::Current().Save();
    }
    // Comes after the grant, so the wallet is redrawn with the new diamonds.
    MetaPages::RefreshMainWallet();
}

// The page passed in is ignored: the page to hide is the rating page, looked up by name, and it
// may already be gone or hidden.
void LogicRating::Callback_ObtainReward(UIPageCore*) {
    UIPageCore* page = UISystem::instance().GetUIPage(PAGE_NAME);
    if (page && page->pVisible()) page->Hide();
}
