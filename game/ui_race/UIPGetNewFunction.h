#pragma once

#include <deque>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// Notices of newly opened functions, shown one after the other: a tap anywhere hides the current one,
/// and the page comes back with the next while any remain. It lives on with its queue.
class UIPGetNewFunction : public UIPageCore {
public:
    /// One notice, its texts already resolved.
    struct GNFPageInfo {
        std::string mTitle;
        std::string mContain;
    };

    /// Queue a notice after the others.
    void AddInfo(const std::string& title, const std::string& contain);
    bool InfoEmpty() const { return mInfoList.empty(); }
    size_t pInfoCount() const { return mInfoList.size(); }

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    engine::Handle<engine::Text> mTitleTxt, mContainTxt;
    std::deque<GNFPageInfo> mInfoList;
};
