#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// One float-tip notice: a text that slides up the stack as newer notices arrive.
class UIPSysFloatTips : public UIPageCore {
public:
    using NextFrameCallBack = std::function<void(const std::any& param)>;
    void SetText(const std::string& text);
    /// Move this notice into the stack as number index from the newest; returns its new top line.
    float AnimMove(int32_t index, float lastTop, UIPSysFloatTips* pagePre);
    /// Call back after the end of frames frames (below 2 counts as 1), unless the page is destroyed first.
    void InvokeNextFrame(NextFrameCallBack callback, int32_t frames, std::any param);
    engine::Text* pTxtContent() const { return mTxtContent.Get(); }
    /// The page base's show, then the root's content fitter (when it has one) sizes the page to its text.
    void Show() override;

protected:
    void OnCreateChild() override;

private:
    engine::Handle<engine::Text> mTxtContent;
};
