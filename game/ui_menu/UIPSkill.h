#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

class UIEffectPlayer;
class SkillCfg;
class UISkillBlock;

/// The skill screen: every configured skill in a list, the viewed skill's icon, name, description, level and
/// effect value now and at the next level, the coin and crystal price of the next level, the crystals held,
/// and the upgrade, level-to-max and return buttons. The page deletes itself when hidden.
class UIPSkill : public UIPageCore {
public:
    /// The cell's skill level: the record's, 1 without one.
    static uint32_t LevelOf(const UISkillBlock* cell);
    /// "Level L/max" as the panel and the list show it.
    static std::string LevelText(const SkillCfg& cfg, uint32_t level);
    static constexpr int32_t EFFECT_COUNT = 3;
    static constexpr float UPGRADE_EFFECT_TIME = 2.0f;
    static constexpr const char* UPGRADE_EFFECT_RES_PATH = "Effect/UIEffect/XuanCheShou/XuanCheShou";
    /// The crystal item shown by the crystal counter's popup.
    static constexpr uint32_t CRYSTAL_ITEM_ID = 9002;

    UIPSkill();
    ~UIPSkill() override;

    /// Refresh after a level-to-max grant for the skill (only when it is the viewed one).
    void ToMaxSuccessRefrashUI(uint32_t id);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void UIPointerClick_SkillItem(engine::PointerEventData& eventData, engine::GameObject* clicked);

    const std::vector<UISkillBlock*>& pSkillBlockList() const { return mSkillBlockList; }
    UISkillBlock* pCurViewSkill() const { return mCurViewSkill; }
    const UIEffectPlayer* pUpgradeUIEffect() const { return mUpgradeUIEffect.get(); }
    engine::Button* pInfo_BtnUpgrade() const { return mInfo_BtnUpgrade.Get(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;
    void OnTick(float deltaTime) override;

private:
    void RefreshUI_ScrollList();
    void ClearSkillScrollRect();
    void ViewCurEquipOrFirst();
    void ViewSkill(UISkillBlock* cell, bool located);
    void RefreshUI_SkillBlock(UISkillBlock* cell, bool animation);
    void RefreshUI_Info();
    void RefreshCostUI();
    void RefreshCrystalYE();
    void UpgradeSkill(UISkillBlock* cell);
    void CreateUpgradeEffect();
    void ReleaseUpgradeEffect();
    void UpdateUpgradeEffect(float deltaTime);
    /// The level of the viewed skill: its record's, 1 without one.
    uint32_t ViewedLevel() const;

    std::vector<UISkillBlock*> mSkillBlockList;
    UISkillBlock* mCurViewSkill = nullptr;
    std::unique_ptr<UIEffectPlayer> mUpgradeUIEffect;

    engine::Handle<engine::GameObject> mCrystalTips, mImgUpgradeMax, mInfo;
    engine::Handle<engine::Text> mTxtCrystal, mTxtCrystalCost, mTxtCoinCost, mTxtNowPower, mTxtPowerName;
    engine::Handle<engine::Text> mInfo_TxtName, mInfo_TxtLevel, mInfo_TxtDesc;
    engine::Handle<engine::Button> mBtnReturn, mInfo_BtnUpgrade, mUpLv_AllMax;
    engine::Handle<engine::ScrollRect> mScrollList_SkillItem;
    engine::Handle<engine::Image> mInfo_ImgIcon;
    engine::Handle<engine::RectTransform> mInfo_ImgUpgradeEffectPos;
    std::array<engine::Handle<engine::RectTransform>, EFFECT_COUNT> mInfo_EffectBar;
};
