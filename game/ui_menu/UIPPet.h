#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "foundation/EPayType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

class PetCfg;
class UIAttrBarForDirver;
class UIBuyButton;
class UIEffectPlayer;
class UIPetButton;

/// The pet screen. Panel 0 holds the two entries (my pets, get pets); panel 1 the coin hatch (free once every
/// four hours, otherwise a coin summon) and the diamond hatch with the countdown to a sure top-rank pet; panel
/// 2 the list of every pet with the selected one's model on the turntable, its rank, level, attributes,
/// partner and prices, and the buttons to equip, unequip, exchange, upgrade and summon. The rules are
/// LogicPet's; the page calls them and refreshes. The page stays alive hidden between visits.
class UIPPet : public UIPageCore {
public:
    static constexpr float ROUND_MODEL_EFFECT_TIME = 2.0f;
    static constexpr const char* ROUND_MODEL_EFFECT_PATH = "Effect/UIEffect/UpgradeCharacter/UpgradeCharacter";
    /// The scene object the selected pet's model stands on.
    static constexpr const char* PET_STAGE_NAME = "MainPetRataStage";
    static constexpr uint32_t MONSTER_SOUL_ITEM_ID = 9003;
    /// The skill whose damage is shown in hundredths, scaled on the bars.
    static constexpr const char* FREEZE_SKILL_KEY = "Pet.BingDongDan";
    static constexpr double FREEZE_BAR_SCALE = 21000.0;

    UIPPet();
    ~UIPPet() override;

    /// Panel 2, the pet list.
    void GoToPetUI();
    /// From panel 1 or 2 back to panel 0; nothing in panel 0.
    void Return();
    /// The diamond hatch's countdown text.
    void RefreshRemainCnt_LvS();
    /// Refresh after a level-to-max grant for the pet (only when it is the selected one).
    void ToMaxSuccessRefrashUI(uint32_t id);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void DoPetBtnAction(engine::PointerEventData& eventData, engine::GameObject* clicked);

    /// The value cut after needLen decimals, never rounded up.
    static double Substring_Double(double value, int32_t needLen);

    const std::vector<UIPetButton*>& pPetBtnList() const { return mPetBtnList; }
    UIPetButton* pCurSelectPet() const { return mCurSelectPet; }
    engine::GameObject* pPetObj() const { return mPetObj.Get(); }
    engine::Animation* pAnim() const { return mAnim.Get(); }
    const UIEffectPlayer* pRoundModelEffect() const { return mRoundModelEffect.get(); }
    bool pIfCanGetFreePet() const { return ifCanGetFreePet; }
    float pRemainTime() const { return mRemainTime; }
    /// The damage bars' values as last set (next, current), before the bars limit them to their range.
    double pDamageBottomValue() const { return mDamageBottomValue; }
    double pDamageTopValue() const { return mDamageTopValue; }
    UIAttrBarForDirver* pAttrOne() const { return mAttrOne; }
    UIAttrBarForDirver* pAttrTwo() const { return mAttrTwo; }

    const uint32_t ONE_HOUR_SECONDS;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;
    void OnTick(float deltaTime) override;

private:
    void GoToSummonPanel();
    void FreeSummon();
    void PaidSummon(EPayType payType);
    void RefreshScrollList();
    void ClearPetScrollRect();
    void ViewPet(UIPetButton* cell, bool located);
    void UpdatePetSelectBtn();
    void RefreshUI_BottomBar(uint32_t petId);
    void RefreshFragment(const PetCfg& cfg, uint32_t level, bool owned);
    void RefreshUI_EquipPet(bool animation);
    void RefreshUI_Info();
    void RefreshLevelText();
    void RefreshPetLvParam();
    void RefreshSliderList(const ItemInfoPtr& item);
    void RefreshPetLvText(const ItemInfoPtr& item);
    void RefreshCurPetModel();
    void DestroyPetModel();
    void RefreshCellLine(UIPetButton* cell);
    void CreateRoundModelEffect();
    void ReleaseRoundModelEffect();
    void UpdateRoundModelEffect(float deltaTime);
    void ShowFreeLabels();
    void OpenBalloon(UIAttrBarForDirver* open);
    void TopBarForPanels();
    /// The selected pet's item, or none.
    ItemInfoPtr SelectedPet() const;

    float mRemainTime = 0.0f;
    uint32_t mBuyPetId = 0;
    bool ifCanGetFreePet = false;
    std::unique_ptr<UIEffectPlayer> mRoundModelEffect;
    std::vector<UIPetButton*> mPetBtnList;
    UIPetButton* mCurSelectPet = nullptr;
    engine::Handle<engine::GameObject> mPetObj;
    engine::Handle<engine::Animation> mAnim;
    double mDamageBottomValue = 0.0, mDamageTopValue = 0.0;

    engine::Handle<engine::GameObject> mBtnMyPet, mBtnGetPet, mImgCommonHatch, mImgSuperHatch, mCtrScrollList;
    engine::Handle<engine::GameObject> mCtrBottomBar, mCtrPetState, mCtrBottomBarMain, mKillState, mCostTips;
    engine::Handle<engine::GameObject> mLvMax_1, mCtrDesc, mImgFragment, mKillTipsImg;
    engine::Handle<engine::Button> mBtnMyPet_Btn, mBtnGetPet_Btn, mBtnCommonSummon, mBtnSuperSummon;
    engine::Handle<engine::Button> mBuyBtn, mExchangeBtn, mExchangeLittle, mEquip, mSelect, mBtnReturn, mBtnReturnMain;
    engine::Handle<engine::Button> mUpLv_1, mUpLv_ToMax, mLook, mSummon;
    engine::Handle<engine::Text> mTxtRemainTime, mTxtCoinGet, mTxtFreeGet, mTxtRemainCntSLv, mPetName, mPower;
    engine::Handle<engine::Text> mTxt_Kill, mUpLv_KillCnt, mUpLv_CoinCnt, mDamageText, mParamText, mSpeedText;
    engine::Handle<engine::Text> mSkillText, mUpLv_1_Cost, mCpName, mCpBuffTxt, mTxt_StateWeiJihuo, mTxt_StateJihuo;
    engine::Handle<engine::Text> mDesc, mTxtFragment;
    engine::Handle<engine::Image> mPetRank, mBuyIcon, mCpTouxiang;
    engine::Handle<engine::ScrollRect> mPetScrollList;
    engine::Handle<engine::Slider> mDamageSlider_0, mDamageSlider_1, mSpeedSlider_0, mSpeedSlider_1, mSliderFragment;
    engine::Handle<engine::RectTransform> mCarAttrList, mRankBar;
    UIBuyButton* mBuy = nullptr;
    UIBuyButton* mExchange = nullptr;
    UIAttrBarForDirver* mAttrOne = nullptr;
    UIAttrBarForDirver* mAttrTwo = nullptr;
    UIAttrBarForDirver* mAttrThree = nullptr;
};
