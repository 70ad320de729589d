#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PlayTween.h"
#include "ui/UIComponent.h"

/// One vehicle cell of the gun screen's list: the logo, the power, the rank, the padlock while not owned,
/// the equipped frame and the activity badge. All six children are required.
class UIGunButton : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/CarButton";

    /// A cell made from the template under the node, bound; none without a node or the template.
    static UIGunButton* Create(engine::RectTransform* node);

    /// The rank sprite (the rank image stays hidden), the logo (hidden without a path) and the power.
    void SetData(const std::string& rankPath, const std::string& logoPath, uint32_t power);
    void RefreshPower(uint32_t power);
    /// The power text; nothing calls it.
    void SetPower(uint32_t power);
    void SetLock(bool locked);
    /// The equipped frame; anim has no effect.
    void SetSelect(bool select, bool anim);
    void SetActivityVisible(bool visible);
    void ShowActivity() { SetActivityVisible(true); }
    void HideActivity() { SetActivityVisible(false); }
    /// Play each tween group of the cell forward.
    void PlayTween();
    /// Not called by anything at present.
    void Play(bool forward);
    void ResetPlayTweenBeginning(bool forward);
    void Clear() {}

    bool pIsSelect() const { return mIsSelect; }
    /// True without a lock image, else whether it shows.
    bool pIsLock() const;
    engine::Image* pImgIcon() const { return mGunLogo.Get(); }
    engine::Image* pImgEquip() const { return mImgEquip.Get(); }
    engine::Image* pLock() const { return mLock.Get(); }
    engine::Text* pPower() const { return mPower.Get(); }

    /// The gun the cell shows.
    ItemInfoPtr pData;

protected:
    void OnComponentInit() override;

private:
    std::vector<engine::Handle<::PlayTween>> mPlayTweenObject;
    engine::Handle<engine::Text> mTxtLevel;
    engine::Handle<engine::Image> mRank;
    engine::Handle<engine::Image> mGunLogo;
    engine::Handle<engine::Image> mImgEquip;
    engine::Handle<engine::Text> mPower;
    engine::Handle<engine::Image> mSelect;
    engine::Handle<engine::Image> mLock;
    bool mIsSelect = false;
    engine::Handle<engine::Image> mImgActivity;
};
