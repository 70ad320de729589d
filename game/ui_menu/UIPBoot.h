#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// The title page after launch. Taps count only after the first half second; the game is entered
/// once, at the first accepted tap or 5 seconds after showing, whichever is later.
class UIPBoot : public UIPageCore {
public:
    /// Taps are not taken before this many seconds.
    static constexpr float CLICK_BLOCK_SECONDS = 0.5f;
    /// The page stays at least this long.
    static constexpr float MIN_SHOW_SECONDS = 5.0f;
    static constexpr const char* DST_STATE_NAME = "GSMainMenu";
    static constexpr const char* DST_SCENE_NAME = "UIMainScene";

    void OnBlockOPFinish_ToClick();
    void OnBlockOPFinish_ToSetCanEnterGame();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void EnterGame();

    bool pCanEnterGame() const { return mCanEnterGame; }
    bool pIsClick() const { return mIsClick; }
    /// Whether taps reach UIPointerClick yet.
    bool pTapsHooked() const { return mTapsHooked; }
    engine::GameObject* pBgImage() const { return mBgImage.Get(); }
    engine::GameObject* pBtnTap() const { return mBtnTap.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    engine::Handle<engine::GameObject> mBgImage;
    engine::Handle<engine::GameObject> mBtnTap;
    bool mCanEnterGame = false;
    bool mIsClick = false;
    bool mTapsHooked = false;
    bool mEntered = false;
};
