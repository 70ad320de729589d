#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

/// The dialog between the mission map and the race: the mission's mode, name and star conditions (or the
/// endless score panel), its drops, the current vehicle, hero and pet with shortcuts to their screens, four
/// race props bought ten at a time for coins, the power against the recommended power, and the start button
/// with its cost. It deletes itself when hidden.
class UIPMissionInfo : public UIPageCore, public ISysMsgDlg {
public:
    struct MsgID {
        static constexpr int32_t AskUpGrade = 1;
        static constexpr int32_t BuyEnergy = 2;
    };
    static constexpr int32_t ENERGY_COST = 16;
    static constexpr uint32_t ENERGY_DIAMOND_PRICE = 10;
    static constexpr int32_t PROP_BUY_COUNT = 10;
    static constexpr float STEP_SECONDS = 0.3f;
    static constexpr size_t PROP_COUNT = 4;
    static constexpr const char* NO_VEHICLE_TIP = "Mission.NoVehicle.Tip";
    static constexpr engine::Color POWER_ENOUGH{1, 1, 1, 1};
    static constexpr engine::Color POWER_LOW{1, 0, 0, 1};
    static constexpr engine::Color POWER_ABOVE_RANGE{1, 0, 1, 1};

    /// The four props of the slots, in order.
    static const std::array<uint32_t, PROP_COUNT>& PropIds();

    /// Fill mode, name, conditions, cost and power for the mission.
    void SetInfoData(const ItemInfoPtr& missionInfo);
    /// The current vehicle, hero and pet on their buttons.
    void updateCurEquipBtn();
    /// The props' descriptions and owned counts.
    void RefrashPropInfo();
    /// Buy ten of the prop for coins; on success the counts refresh with a tip and a sound.
    void RequestBuyProp(uint32_t propId);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// The start of the chapter race in the data (an ItemInfoPtr): 16 energy taken, then the jump into the
    /// race; the energy box when the spend is refused. The dialog is gone by then.
    static void OnBlockOPFinish_ToMissionBattle(const std::any& userData);
    /// "AdClosed" with the music on lifts every sound block.
    void CallBackAd(const std::string& message);

    engine::GameObject* pBtnStart() const { return mBtnStart.Get(); }
    const ItemInfoPtr& pMissionInfo() const { return mMissionInfo; }
    uint32_t pCurDps() const { return curDPS_value; }
    uint32_t pBetterDps() const { return betterDPS_value; }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// The start checks: vehicle, energy or the endless hand-over, then power.
    void ClickStart();
    /// Keep the mission for the gear screen's return, hide after a block, then jump after another.
    void JumpToGear(void (*jump)());
    /// Hide after a block, then start the race after another.
    void HideThenStart();
    void SetPowerTexts(const class MissionCfg& mission);

    engine::Handle<engine::GameObject> mBtnClose, mBtnStart, mTicketImg, mTiliImg;
    engine::Handle<engine::Text> mTicketTiliCnt;
    engine::Handle<engine::GameObject> mCtaftBtn, mCharacterBtn, mPetBtn;
    engine::Handle<engine::Image> mCtaftBtnImage, mCharcterBtnImage, mPetBtnImage;
    engine::Handle<engine::Text> mTxtTitle_0, mTxtTitle, mTxtPingxingTitle;
    engine::Handle<engine::GameObject> ImgDeFen;
    std::array<engine::Handle<engine::GameObject>, 3> mStarCond;
    std::array<engine::Handle<engine::Text>, 3> mStarCondDesc;
    engine::Handle<engine::GameObject> mRenderImage;
    engine::Handle<engine::Image> m_ImgCar, m_ImgCar2;
    std::array<engine::Handle<engine::GameObject>, 3> mImgDropIcon;
    engine::Handle<engine::Text> mCurDps, mBetterDps, mDPSText;
    std::array<engine::Handle<engine::GameObject>, PROP_COUNT> mBuyBtn;
    std::array<engine::Handle<engine::Text>, PROP_COUNT> mItemDesc, mItemCntText;
    ItemInfoPtr mMissionInfo;
    uint32_t curDPS_value = 0;
    uint32_t betterDPS_value = 0;
    uint32_t DpsMin_endless = 0;
    uint32_t DpsMax_endless = 0;
};
