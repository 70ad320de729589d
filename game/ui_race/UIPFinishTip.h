#pragma once

#include <any>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "race/IFinishTip.h"
#include "ui/UIPageCore.h"

/// The win or lose banner of a race end, up for 3 seconds of unscaled time.
class UIPFinishTip : public UIPageCore, public IFinishTip {
public:
    static constexpr float SHOW_SECONDS = 3.0f;

    void ShowWinOrLose(bool win) override;
    /// The banner's time is up: hide the page.
    void OnBlockOPFinishToShowTips(const std::any& userData);

    engine::Image* pImgWin() const { return mImgWin.Get(); }
    engine::Image* pImgLose() const { return mImgLose.Get(); }

protected:
    void OnCreateChild() override;
    /// Both banners hidden: each race end shows only its own.
    void OnShow() override;

private:
    engine::Handle<engine::Image> mImgWin, mImgLose;
};
