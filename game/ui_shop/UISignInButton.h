#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/config/SignInCfg.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"
#include "ui_shop/UIEffectPlayer.h"

/// One day of the monthly sign-in calendar: the reward's icon and count, the claimed mark, and for the day
/// that can be claimed now a pulsing hint.
class UISignInButton : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/SignInBtn";
    /// The hint's tween group (a PlayTween of that name on the cell).
    static constexpr const char* HINT_TWEEN = "SignInHint";

    /// A new cell from its template under the node (local placement), bound; none without a node or template.
    static UISignInButton* Create(engine::RectTransform* parent);
    /// Find the five children.
    void Init();

    /// "×count"; the icon only for a path; a claimable cell brings its icon forward and plays its hint; a
    /// claimed cell shows its mark, which this never hides again.
    void SetData(uint32_t rewardId, uint32_t rewardCount, const std::string& iconPath, bool haveSignIn, bool canSign);
    /// Remove the hint effect, stop the hint tween and hide the claim hint.
    void DestroyTiShiEffect();

    /// The day's row; none for a cell past the end of the table.
    const std::shared_ptr<const SignInCfg>& pData() const { return mData; }
    void pData(std::shared_ptr<const SignInCfg> row) { mData = std::move(row); }

    engine::Image* pImaItem() const { return mImaItem.Get(); }
    engine::Text* pTexItem() const { return mTexItem.Get(); }
    engine::Image* pImgRedTip() const { return mImgRedTip.Get(); }
    engine::Image* pHaveSignInIma() const { return mHaveSignInIma.Get(); }
    engine::Image* pCanSignInIma() const { return mCanSignInIma.Get(); }

private:
    engine::Handle<engine::Image> mImaItem;
    engine::Handle<engine::Text> mTexItem;
    engine::Handle<engine::Image> mImgRedTip;
    engine::Handle<engine::Image> mHaveSignInIma;
    engine::Handle<engine::Image> mCanSignInIma;
    std::unique_ptr<UIEffectPlayer> mTiShiEffect;
    std::shared_ptr<const SignInCfg> mData;
};
