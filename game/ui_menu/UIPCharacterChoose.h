#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

class ObjSound;
class UIAttrBarForDirver;
class UIBuyButton;
class UICharacterButton;
class UIEffectPlayer;
class UIUpgradeButton;

/// The driver screen: every character of the registry in a list, the viewed one on the turntable with its
/// voice and an idle now and then, buying and equipping, its level raised a step or to the maximum, and its
/// three skills at the current and the next level. The rules are LogicCharacterChoose's.
class UIPCharacterChoose : public UIPageCore {
public:
    static constexpr float IDLE_SECONDS = 6.0f;
    static constexpr float MODEL_SWAP_SECONDS = 0.4f;
    static constexpr float SCROLL_SECONDS = 0.3f;
    static constexpr float EFFECT_SECONDS = 2.0f;
    static constexpr const char* UPGRADE_EFFECT = "Effect/UIEffect/UpgradeCharacter/UpgradeCharacter";
    static constexpr uint32_t ROW_COUNT = 3;

    UIPCharacterChoose();
    ~UIPCharacterChoose() override;

    /// The value in up to 15 significant digits, cut after needLen decimals when it has more.
    static double Substring_Double(double fValue, int32_t needLen);

    /// Rebuild the list and the equipped marks.
    void RefreshUI();
    /// After a level-to-max grant for the driver.
    void ToMaxSuccessRefrashUI(uint32_t id);
    /// The viewed driver's id, or 0.
    uint32_t GetSelectCharacter() const;
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void DoDirverBtnAction(engine::PointerEventData& eventData, engine::GameObject* clicked);
    // Kept for callers that never came; they do nothing.
    void RefreshGiftBtn() {}
    void RefreshUI_BottomBar() {}

    UIUpgradeButton* pUpgrade() const { return mUpgrade; }
    engine::RectTransform* pDirverAttrList() const { return mDirverAttrList.Get(); }
    const std::vector<UICharacterButton*>& pCharacterBtnList() const { return mCharacterBtnList; }
    UICharacterButton* pCurSelectCharacterBtn() const { return mCurSelectCharacterBtn; }
    engine::GameObject* pCharaObj() const { return mCharaObj.Get(); }
    float pIdleTime() const { return mCharacterAnimationChangeTi; }
    UIEffectPlayer* pRoundModelEffect() const { return mRoundModelEffect_Upgrade.get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;
    void OnTick(float deltaTime) override;

private:
    void RefreshScrollList();
    void RefreshEquipMarks(bool anim);
    void ViewCharacter(UICharacterButton* cell);
    void UpdateCharacterSelectBtn();
    void RefreshUI_Info();
    void RefreshCurModel();
    void Refresh_CharacterInfo();
    void RefreshUI_DirverAttr(const ItemInfoPtr& item);
    void CreateRoundModelEffect();
    void DestroyCells();
    void ShowTeachOnce();
    std::array<UIAttrBarForDirver*, ROW_COUNT> Rows() const { return mAttr; }

    engine::Handle<engine::ScrollRect> mCharacterScrollList;
    std::vector<UICharacterButton*> mCharacterBtnList;
    UICharacterButton* mCurSelectCharacterBtn = nullptr;
    engine::Handle<engine::Text> mDesc;
    engine::Handle<engine::GameObject> mBtnReturn, mSelect, mEquip, mBtnGift;
    UIBuyButton* mBuy = nullptr;
    engine::Handle<engine::Image> mBuyIcon;
    engine::Handle<engine::Text> mDirverName, mDirverLevel;
    engine::Handle<engine::Image> mRankIcon;
    UIUpgradeButton* mUpgrade = nullptr;
    engine::Handle<engine::GameObject> mUpLv_AllMax, mImgMax;
    std::array<UIAttrBarForDirver*, ROW_COUNT> mAttr{};
    engine::Handle<engine::RectTransform> mDirverAttrList;
    engine::Handle<engine::GameObject> mCharaObj;
    std::shared_ptr<ObjSound> mCharSound;
    float mCharacterAnimationChangeTi = IDLE_SECONDS;
    std::unique_ptr<UIEffectPlayer> mRoundModelEffect_Upgrade;
};
