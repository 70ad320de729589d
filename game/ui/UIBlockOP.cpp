/*
 * Keeps a list of timed entries, some of which hold a system page that blocks input. Begin and
 * BeginNoBlock both go through Start, which queues an entry and returns its id. DoUpdate ages the
 * entries and ends the expired ones with their callbacks, while End, EndAllBlock and DoDestroy
 * remove entries silently.
 */
#include "ui/UIBlockOP.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "ui/UISystem.h"

UIBlockOP::UIBlockOP(UISystem& pageSystem) : mPageSystem(&pageSystem) {}

uint32_t UIBlockOP::Begin(float time, OnBlockOPFinish callback, std::any userData) {
    auto* page = mPageSystem->AtomCreateAndGetUISysPage<UIPageCore>(SYS_BLOCK_DLG_PAGENAME);
    if (!page) {
        engine::Log::Error(std::string("UIBlockOP: Can not create page:") + SYS_BLOCK_DLG_PAGENAME);
        return 0;
    }
    return Start(time, page, true, std::move(callback), std::move(userData));
}

uint32_t UIBlockOP::BeginNoBlock(float time, OnBlockOPFinish callback, std::any userData) {
    return Start(time, nullptr, false, std::move(callback), std::move(userData));
}

uint32_t UIBlockOP::Start(float time, UIPageCore* page, bool hasPage, OnBlockOPFinish callback, std::any userData) {
    auto info = std::make_shared<BlockInfo>(GenID(), page);
    info->HasPage(hasPage);
    info->pBlockTime(time);
    info->pCallback(std::move(callback));
    info->pUserData(std::move(userData));
    // Read before the move below empties info.
    uint32_t id = info->pID();
    PushBlock(std::move(info));
    return id;
}

void UIBlockOP::End(uint32_t id) { PopBlock(id); }

void UIBlockOP::EndAllBlock() {
    // PopBlock erases from mBlockList, so the ids are gathered before anything is removed. Timers
    // without a page keep running.
    std::vector<uint32_t> ids;
    for (auto it = mBlockList.rbegin(); it != mBlockList.rend(); ++it)
        if ((*it)->HasPage()) ids.push_back((*it)->pID());
    for (uint32_t id : ids) PopBlock(id);
}

bool UIBlockOP::IsBlock() const {
    return std::any_of(mBlockList.begin(), mBlockList.end(), [](const auto& info) { return info->HasPage(); });
}

void UIBlockOP::DoUpdate(float deltaTime) { CheckFinish(deltaTime); }

void UIBlockOP::DoDestroy() {
    mIDGenerator.Reset();
    // Detaches the list first, so anything that queries this object while pages are deleted finds
    // no live entries.
    auto list = std::move(mBlockList);
    mBlockList.clear();
    for (auto& info : list)
        if (UIPageCore* page = info->pPage()) mPageSystem->DeleteUIPage(page);
}

uint32_t UIBlockOP::GenID() {
    // Draws again while the id belongs to a live entry, so End can't hit the wrong one.
    uint32_t id = mIDGenerator.New();
    while (ContainsID(id)) id = mIDGenerator.New();
    return id;
}

bool UIBlockOP::ContainsID(uint32_t id) const { return GetBlockInfo(id) != nullptr; }

std::shared_ptr<UIBlockOP::BlockInfo> UIBlockOP::GetBlockInfo(uint32_t id) const {
    auto it = std::find_if(mBlockList.begin(), mBlockList.end(), [id](const auto& info) { return info->pID() == id; });
    return it == mBlockList.end() ? nullptr : *it;
}

void UIBlockOP::PushBlock(std::shared_ptr<BlockInfo> info) {
    UIPageCore* page = info->pPage();
    mBlockList.push_back(std::move(info));
    if (page) page->Show();
}

void UIBlockOP::PopBlock(uint32_t id) {
    auto it = std::find_if(mBlockList.begin(), mBlockList.end(), [id](const auto& info) { return info->pID() == id; });
    if (it == mBlockList.end()) return;
    // Holds the entry past the erase, since its page is still needed.
    std::shared_ptr<BlockInfo> info = *it;
    mBlockList.erase(it);
    if (UIPageCore* page = info->pPage()) mPageSystem->DeleteUIPage(page);
}

void UIBlockOP::CheckFinish(float deltaTime) {
    std::vector<std::shared_ptr<BlockInfo>> expired;
    for (auto& info : mBlockList) {
        // Exactly 0 means no time limit, so such an entry stays until it is ended explicitly.
        if (info->pBlockTime() == 0.0f) continue;
        info->pElapsedTime(info->pElapsedTime() + deltaTime);
        // A time of 0.05 with frames of 0.02 expires on the third update, at 0.06.
        if (info->pElapsedTime() >= info->pBlockTime()) expired.push_back(info);
    }
    // Callbacks run outside the loop above because they may start or end entries, which changes
    // mBlockList.
    for (auto& info : expired) {
        // An earlier callback of this frame may have ended it: End promises no callback.
        if (std::find(mBlockList.begin(), mBlockList.end(), info) == mBlockList.end()) continue;
        // Removed before its callback runs, so IsBlock no longer counts it there.
        PopBlock(info->pID());
        if (const auto& callback = info->pCallback()) callback(info->pUserData());
    }
}
