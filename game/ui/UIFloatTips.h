#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/FormatArg.h"
#include "ui/UIPSysFloatTips.h"

class UISystem;

/// The short notices over everything else: at most three stacked, newest at the bottom; a plain
/// notice lives four seconds of unscaled time, a sticky one until all notices are removed.
class UIFloatTips {
public:
    using Arg = KivoUtility::FormatArg;
    /// Whether the player is still in the first game (the save archive answers; unset means no).
    using FirstInGameHook = std::function<bool()>;

    /// One notice on screen.
    class TipInfo {
    public:
        explicit TipInfo(UIPSysFloatTips* page) : mPage(page) {}
        UIPSysFloatTips* pPage() const { return mPage.Get(); }
        float pElapseTime() const { return mElapseTime; }
        void pElapseTime(float time) { mElapseTime = time; }
        bool pDoNotHide() const { return mDoNotHide; }
        void pDoNotHide(bool doNotHide) { mDoNotHide = doNotHide; }

    private:
        engine::Handle<UIPSysFloatTips> mPage;
        float mElapseTime = 0.0f;
        bool mDoNotHide = false;
    };

    static constexpr const char* FLOAT_TIPS_DLG_PAGENAME = "UIPSysFloatTips";
    static constexpr int32_t FLOAT_TIPS_MAX = 3;
    static constexpr float FLOAT_TIPS_LIFT_TIME = 4.0f;

    static void SetFirstInGameHook(FirstInGameHook hook);

    explicit UIFloatTips(UISystem& pageSystem);

    /// A plain notice.
    void Show(const std::string& text);
    /// A plain notice with the text of a key, formatted with the arguments.
    void Show_GT(std::string_view key);
    void Show_GT(std::string_view key, std::span<const Arg> args);
    /// A notice that stays until the notices are removed.
    void ShowDoNotHide(const std::string& text);
    void ShowDoNotHide_GT(std::string_view key);
    void ShowDoNotHide_GT(std::string_view key, std::span<const Arg> args);
    /// Remove all notices, then a plain notice.
    void ShowFixedLine(const std::string& text);
    void ShowFixedLine_GT(std::string_view key);
    void ShowFixedLine_GT(std::string_view key, std::span<const Arg> args);
    /// Remove all notices, then a sticky notice.
    void ShowFixedLineDoNotHide(const std::string& text);
    void ShowFixedLineDoNotHide_GT(std::string_view key);
    void ShowFixedLineDoNotHide_GT(std::string_view key, std::span<const Arg> args);
    /// Delete every notice at once, without animation.
    void PopAllTips();
    /// Close the oldest notice with its hide animation.
    void PopTips();
    /// The per-frame step, with the unscaled frame time.
    void TickAllTips(float deltaTime);
    void DoUpdate(float deltaTime) { TickAllTips(deltaTime); }
    void DoDestroy() { PopAllTips(); }
    /// The notices, oldest first.
    const std::vector<std::shared_ptr<TipInfo>>& pFloatTipsList() const { return mFloatTipsList; }

private:
    void ShowTip(const std::string& text, bool doNotHide);
    void DoMoveAllTips();
    void AnimMoveAllTips();
    void CloseSysFloatTips(UIPSysFloatTips* page);
    static bool IsFirstInGame();

    UISystem* mPageSystem;
    std::vector<std::shared_ptr<TipInfo>> mFloatTipsList;
};
