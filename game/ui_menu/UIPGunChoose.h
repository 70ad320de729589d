#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

class UIAttrBar;
class UIAttrBarForDirver;
class UIBuyButton;
class UIEffectPlayer;
class UIGunButton;

/// The vehicle screen: every gun of the registry in a list, the viewed one turning on the turntable in its
/// car, boat or craft form, buying, exchanging and equipping, and the four display parameters raised one
/// level at a time or all to the maximum. The rules are LogicGunChoose's; the page computes what it shows.
class UIPGunChoose : public UIPageCore {
public:
    static constexpr float CAR_STATE_HEIGHT = 640.0f;
    static constexpr float TURN_DEGREES_PER_SECOND = 30.0f;
    static constexpr float MODEL_SWAP_SECONDS = 0.4f;
    static constexpr float SCROLL_SECONDS = 0.3f;
    static constexpr float EFFECT_SECONDS = 2.0f;
    static constexpr const char* UPGRADE_EFFECT = "Effect/UIEffect/UpgradeCharacter/UpgradeCar";
    /// The bool switch of the lucky chest's hint.
    static constexpr int32_t SHOW_LUCKYCHEST_BUTTON = 4;
    static constexpr uint32_t PARAM_COUNT = 4;

    UIPGunChoose();
    ~UIPGunChoose() override;

    /// "Rank_" and the rank for ranks 0 to 4, empty above.
    static std::string RankSpriteName(uint32_t rank);
    /// init x (1 + inc)^n: the sum in single precision, the power in double, the product in single.
    static float ParamValue(float init, float inc, uint32_t n);

    /// Rebuild the list and the equipped frames.
    void RefreshUI();
    /// After a level-to-max grant for the gun.
    void ToMaxSuccessRefrashUI(uint32_t id);
    /// Scroll the list to its first cell.
    void MoveToFirstItem();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void DoCarBtnAction(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The shown form, without reloading the model.
    void setStateButtonView(uint8_t state) { mShowCarState = state; }
    // Kept for callers that never came; they do nothing.
    void RefreshGiftBtn() {}
    void RefreshUI_BottomBar() {}
    void PlayEquipCarEffect() {}
    void PlayBuyCarEffect() {}
    void SortBtnList() {}
    uint32_t GetSelectCar() const { return 0; }

    const std::vector<UIGunButton*>& pGunBtnList() const { return mGunBtnList; }
    UIGunButton* pCurSelectGun() const { return mCurSelectGun; }
    engine::GameObject* pBtnReturn() const { return mBtnReturn.Get(); }
    void pBtnReturn(engine::GameObject* button) { mBtnReturn = engine::Handle<engine::GameObject>(button); }
    UIBuyButton* pBuy() const { return mBuy; }
    engine::GameObject* pSelect() const { return mSelect.Get(); }
    void pSelect(engine::GameObject* button) { mSelect = engine::Handle<engine::GameObject>(button); }
    UIBuyButton* pExchange() const { return mExchange; }
    engine::RectTransform* pRankBar() const { return mRankBar.Get(); }
    engine::RectTransform* pCarAttrList() const { return mCarAttrList.Get(); }
    engine::ScrollRect* pGunScrollList() const { return mGunScrollList.Get(); }
    engine::GameObject* pGunObj() const { return mGunObj.Get(); }
    uint8_t pShowCarState() const { return mShowCarState; }
    UIEffectPlayer* pRoundModelEffect() const { return mRoundModelEffect.get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;
    void OnTick(float deltaTime) override;

private:
    /// One of the four parameter rows.
    struct ParamRow {
        engine::Handle<engine::Text> mText;
        UIAttrBar* mSlider = nullptr;
        engine::Handle<engine::Slider> mSlider_0, mSlider_1;
        UIAttrBarForDirver* mAttr = nullptr;
        engine::Handle<engine::GameObject> mUpLv;
        engine::Handle<engine::Text> mUpLvCost;
        engine::Handle<engine::Image> mUpLvCostIcon;
        engine::Handle<engine::GameObject> mLvMax;
    };

    void RefreshScrollList();
    void RefreshEquipFrames(bool anim);
    void ViewGun(UIGunButton* cell);
    void UpdateGunSelectBtn();
    void RefreshUI_Info();
    void RefreshCurGunModel();
    void RefreshGunLvParam();
    void RefreshPower();
    void CreateRoundModelEffect();
    void UpdateRoundModelEffect(float deltaTime);
    void DestroyCells();
    void BuyOrExchange(bool exchange);
    void ShowTeachOnce();
    std::array<UIAttrBarForDirver*, PARAM_COUNT> Balloons() const;

    engine::Handle<engine::ScrollRect> mGunScrollList;
    std::vector<UIGunButton*> mGunBtnList;
    UIGunButton* mCurSelectGun = nullptr;
    engine::Handle<engine::GameObject> mBtnReturn;
    UIBuyButton* mBuy = nullptr;
    engine::Handle<engine::GameObject> mEquip, mSelect, mLook, mBtnGift;
    UIBuyButton* mExchange = nullptr;
    engine::Handle<engine::Image> mBuyIcon;
    engine::Handle<engine::Text> mGunName, mPower;
    engine::Handle<engine::Image> mGunRank;
    engine::Handle<engine::Text> mDesc;
    std::array<ParamRow, PARAM_COUNT> mRows;
    engine::Handle<engine::GameObject> mUpLv_AllMax;
    engine::Handle<engine::RectTransform> mCarAttrList, mRankBar;
    engine::Handle<engine::Text> mTxtFragment;
    engine::Handle<engine::GameObject> mImgFragment;
    engine::Handle<engine::Slider> mSliderFragment;
    engine::Handle<engine::GameObject> mImgSignInGetTips, mImgChestGetTips;
    engine::Handle<engine::GameObject> mGunObj;
    std::array<engine::Handle<engine::GameObject>, 6> mStateButtons;
    engine::Handle<engine::RectTransform> mCarState;
    std::unique_ptr<UIEffectPlayer> mRoundModelEffect;
    uint8_t mShowCarState = 0;
};
