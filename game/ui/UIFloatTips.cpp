/*
 * Shows short notices, stacks them and takes them away again. The Show variants end in ShowTip,
 * which appends to mFloatTipsList, oldest first, and schedules the move that also enforces the
 * limit. TickAllTips has to be called every frame for plain notices to expire. Expired and surplus
 * notices leave the list at once while their pages play the hide animation; PopAllTips deletes
 * pages directly.
 */
#include "ui/UIFloatTips.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/TextSystem.h"
#include "ui/UISystem.h"

namespace {
// One hook serves all UIFloatTips objects; as a local static it is built on first use, so it can
// be set early in start-up.
UIFloatTips::FirstInGameHook& CurrentFirstInGameHook() {
    static UIFloatTips::FirstInGameHook hook;
    return hook;
}

std::string TextOf(std::string_view key, std::span<const KivoUtility::FormatArg> args) {
    auto& texts = TextSystem::instance().pGameText();
    return args.empty() ? texts.GetData(key) : texts.GetData(key, args);
}
}  // namespace

void UIFloatTips::SetFirstInGameHook(FirstInGameHook hook) { CurrentFirstInGameHook() = std::move(hook); }

bool UIFloatTips::IsFirstInGame() {
    auto& hook = CurrentFirstInGameHook();
    return hook && hook();
}

UIFloatTips::UIFloatTips(UISystem& pageSystem) : mPageSystem(&pageSystem) {}

void UIFloatTips::Show(const std::string& text) {
    // Holds back plain notices only; ShowDoNotHide skips this test.
    if (IsFirstInGame()) return;
    ShowTip(text, false);
}

void UIFloatTips::Show_GT(std::string_view key) { Show(TextOf(key, {})); }

void UIFloatTips::Show_GT(std::string_view key, std::span<const Arg> args) { Show(TextOf(key, args)); }

void UIFloatTips::ShowDoNotHide(const std::string& text) { ShowTip(text, true); }

void UIFloatTips::ShowDoNotHide_GT(std::string_view key) { ShowDoNotHide(TextOf(key, {})); }

void UIFloatTips::ShowDoNotHide_GT(std::string_view key, std::span<const Arg> args) {
    ShowDoNotHide(TextOf(key, args));
}

void UIFloatTips::ShowFixedLine(const std::string& text) {
    // Runs before the tests in Show, so the old notices go even when no new one appears.
    PopAllTips();
    Show(text);
}

void UIFloatTips::ShowFixedLine_GT(std::string_view key) { ShowFixedLine(TextOf(key, {})); }

void UIFloatTips::ShowFixedLine_GT(std::string_view key, std::span<const Arg> args) {
    ShowFixedLine(TextOf(key, args));
}

void UIFloatTips::ShowFixedLineDoNotHide(const std::string& text) {
    PopAllTips();
    ShowDoNotHide(text);
}

void UIFloatTips::ShowFixedLineDoNotHide_GT(std::string_view key) { ShowFixedLineDoNotHide(TextOf(key, {})); }

void UIFloatTips::ShowFixedLineDoNotHide_GT(std::string_view key, std::span<const Arg> args) {
    ShowFixedLineDoNotHide(TextOf(key, args));
}

void UIFloatTips::ShowTip(const std::string& text, bool doNotHide) {
    if (text.empty()) return;
    auto* page = mPageSystem->AtomCreateAndGetUISysPage<UIPSysFloatTips>(FLOAT_TIPS_DLG_PAGENAME);
    if (!page) {
        engine::Log::Error(std::string("UIFloatTips: Can not create page:") + FLOAT_TIPS_DLG_PAGENAME);
        return;
    }
    page->SetText(text);
    page->Show();
    engine::Log::Info("float tip: " + text);
    auto info = std::make_shared<TipInfo>(page);
    info->pDoNotHide(doNotHide);
    mFloatTipsList.push_back(std::move(info));
    // The move comes later, so the list can briefly exceed the limit. The callback holds a bare
    // this, which must still exist when it runs.
    page->InvokeNextFrame([this](const std::any&) { DoMoveAllTips(); }, 3, {});
}

void UIFloatTips::DoMoveAllTips() {
    AnimMoveAllTips();
    // Removes one notice per call, matching the one that scheduled it: a fourth notice moves all
    // four, then the oldest closes.
    if (mFloatTipsList.size() > static_cast<size_t>(FLOAT_TIPS_MAX)) PopTips();
}

void UIFloatTips::AnimMoveAllTips() {
    float lastTop = 0.0f;
    UIPSysFloatTips* previous = nullptr;
    const auto count = static_cast<int32_t>(mFloatTipsList.size());
    // Runs from newest to oldest, handing each page the previous page and its returned top. With
    // three notices the newest gets number 1 and the oldest 3.
    for (int32_t i = count - 1; i >= 0; --i) {
        auto& info = mFloatTipsList[static_cast<size_t>(i)];
        UIPSysFloatTips* page = info ? info->pPage() : nullptr;
        if (!page) continue;
        lastTop = page->AnimMove(count - i, lastTop, previous);
        previous = page;
    }
}

void UIFloatTips::TickAllTips(float deltaTime) {
    // Collected first, because erasing inside the loop would invalidate its iterators.
    std::vector<std::shared_ptr<TipInfo>> done;
    for (auto& info : mFloatTipsList) {
        if (!info) continue;
        info->pElapseTime(info->pElapseTime() + deltaTime);
        UIPSysFloatTips* page = info->pPage();
        // Sticky notices leave here too once their page is gone.
        if (!page || page->pIsDestroy()) {
            done.push_back(info);
        } else if (!info->pDoNotHide() && info->pElapseTime() >= FLOAT_TIPS_LIFT_TIME) {
            CloseSysFloatTips(page);
            done.push_back(info);
        }
    }
    std::erase_if(mFloatTipsList, [&](const auto& info) {
        return !info || std::find(done.begin(), done.end(), info) != done.end();
    });
}

void UIFloatTips::CloseSysFloatTips(UIPSysFloatTips* page) {
    UISystem* system = mPageSystem;
    // Captures the system instead of this, so the callback doesn't need the UIFloatTips object.
    page->AnimationHide([system](UIComponent* finished) {
        if (auto* tip = dynamic_cast<UIPageCore*>(finished)) system->DeleteUIPage(tip);
    });
    // Without a hide animation the page is hidden at once and its finish action never comes.
    if (!page->pIsAnimationHide() && !page->pIsDestroy()) mPageSystem->DeleteUIPage(page);
}

// Age alone decides, so a sticky notice is closed too when it is the oldest.
void UIFloatTips::PopTips() {
    if (mFloatTipsList.empty()) return;
    auto oldest = mFloatTipsList.front();
    mFloatTipsList.erase(mFloatTipsList.begin());
    if (UIPSysFloatTips* page = oldest ? oldest->pPage() : nullptr) CloseSysFloatTips(page);
}

void UIFloatTips::PopAllTips() {
    // Emptied before the pages are deleted, so code reached from a deletion sees no old notices.
    auto list = std::move(mFloatTipsList);
    mFloatTipsList.clear();
    for (auto& info : list)
        if (UIPSysFloatTips* page = info ? info->pPage() : nullptr) mPageSystem->DeleteUIPage(page);
}
