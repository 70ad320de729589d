#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "meta/ServerRequest.h"
#include "net/INotifyNetEvent.h"

class G2C_GetClientSwitch;

/// The game's own feature switches: which menu buttons show, which gift pack pops up on the main menu or on
/// exit, the gift buy label, whether the recharge prompt is skipped, enemy multipliers for a mission range,
/// ad-type weights and a few more. Each has a built-in default; a 10006 reply of the game server overrides
/// them for the run (nothing asks for one at present). The lucky-chest switch is the start-up exchange's.
class LogicSwitch : public INotifyNetEvent {
public:
    /// The chest-gift chance counts in millionths.
    static constexpr int32_t CHANCE_RANGE = 1000000;

    LogicSwitch();
    static LogicSwitch& instance();
    static bool isInstanceExist();

    bool pExchangeBtnShow() const { return mExchangeBtnShow != 0; }
    bool pEndlessBtnShow() const { return mEndlessBtnShow != 0; }
    bool pSecondConfirmShow() const { return mSecondConfirmShow != 0; }
    bool pForceUseGiftRelive() const { return mForceUseGiftRelive != 0; }
    bool pCSBtnShow() const { return mCSBtnShow != 0; }
    bool pActivityBtnShow() const { return mActivityBtnShow != 0; }
    bool pCoinDiamonPayConfirmDlgHide() const { return mCoinDiamonPayConfirmDlgHide != 0; }
    bool pShowPet() const { return mShowPet != 0; }

    uint8_t GetShowFinishMissionGiftNo() const { return mShowFinishMissionGiftNo; }
    uint8_t IfShowRandomReward() const { return mShowRandomReward; }
    uint8_t IfShowOnlineGift() const { return mShowOnlineGift; }
    uint8_t IfShowGameGift() const { return mShowGameGift; }
    uint8_t IfShowTeachGift() const { return mShowTeachGift; }
    uint8_t IfShowFailUpGradeToMax() const { return mShowFailUpGradeToMax; }
    uint8_t IfShowMissionCraftGift() const { return mShowMissionCraftGift; }
    /// The diamonds of the rating reward.
    uint8_t pRatingReward() const { return mRatingReward; }

    float pCloseBtnAlpha() const { return mCloseBtnAlpha; }
    float pPriceScaleSize() const { return mPriceScaleSize; }

    /// The ad-type weights: the byte times 10.
    int32_t pAdType1B1() const { return mAdType1B1 * 10; }
    int32_t pAdType1B2() const { return mAdType1B2 * 10; }
    int32_t pAdType1B3() const { return mAdType1B3 * 10; }
    int32_t pAdType2B1() const { return mAdType2B1 * 10; }
    int32_t pAdType2B2() const { return mAdType2B2 * 10; }
    int32_t pAdType2B3() const { return mAdType2B3 * 10; }
    int32_t pAdType3B1() const { return mAdType3B1 * 10; }
    int32_t pAdType3B2() const { return mAdType3B2 * 10; }
    int32_t pAdType3B3() const { return mAdType3B3 * 10; }

    /// The text key of the gift pages' buy buttons: "Gift.Button.Get" or "Gift.Button.Buy".
    std::string pGiftPurchaseBtnTxtKey() const;
    /// The pack that pops on the main menu: 0 none, 10010 for 1, else 10016.
    uint32_t GetPopGiftPageId() const;
    /// The pack named "SwitchID_" + text; 0 (logged) for a name that is no pack.
    static int32_t TransToGiftID(const std::string& text);
    /// The pack offered on exit instead of the quit dialog; 0 for none.
    int32_t pExitPopGift() const;
    /// The start-up exchange's lucky-chest switch (bool switch 6).
    bool pShowLuckyChest() const;

    /// Whether a chest of the mission offers the gift page: the chance in millionths inside the mission range.
    bool IfShowGiftPageWhenGetChest(uint32_t missionId) const;
    float GetEnemyHPMulByMissionId(uint32_t missionId) const;
    float GetEnemyDamageMulByMissionId(uint32_t missionId) const;

    /// Asks the game server for the switches (5006). Nothing calls it at present.
    void BeginGetClientSwitch();
    /// Every switch of the reply's byte list, then the three chest-gift fields.
    void SetSwitchFromG2CData(const G2C_GetClientSwitch& data);

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// A reply was applied; nothing reads it.
    bool isAlreadyGetRemoteData = false;
    /// The request's connection, waiting message and (unused) wait length.
    ServerRequest mRequest;
    uint8_t mPushMsg = 0;
    uint8_t mGiftPurchaseBtnTxt = 0;
    uint8_t mCoinDiamonPayConfirmDlgHide = 0;
    uint8_t mPopGiftPage = 0;
    uint8_t mSecondConfirmShow = 0;
    uint8_t mForceUseGiftRelive = 1;
    uint8_t mShowLuckChest = 0;
    /// Never set by anything.
    uint8_t mShowPet = 0;
    uint8_t mShowFinishMissionGiftNo = 0;
    uint8_t mShowRandomReward = 1;
    uint8_t mShowOnlineGift = 0;
    uint8_t mShowGameGift = 0;
    uint8_t mShowTeachGift = 0;
    uint8_t mShowFailUpGradeToMax = 0;
    uint8_t mShowMissionCraftGift = 0;
    /// Millionths.
    int32_t mShowGiftPageWhenGetChestPro = 0;
    uint32_t mShowGiftPageMinMissionId = 4;
    uint32_t mShowGiftPageMaxMissionId = 30;
    uint32_t mEnemyMulMinMissionId = 0;
    uint32_t mEnemyMulMaxMissionId = 0;
    float mEnemyHPMul = 1.0f;
    float mEnemyDamageMul = 1.0f;
    uint8_t mExitPopGift = 0;
    float mCloseBtnAlpha = 1.0f;
    float mPriceScaleSize = 1.0f;
    uint8_t mExchangeBtnShow = 0;
    uint8_t mEndlessBtnShow = 0;
    uint8_t mLuckyChestBtnShow = 0;
    uint8_t mCSBtnShow = 0;
    uint8_t mActivityBtnShow = 1;
    uint8_t mRatingReward = 0;
    uint8_t mAdType1B1 = 100;
    uint8_t mAdType2B1 = 1;
    uint8_t mAdType3B1 = 1;
    uint8_t mAdType1B2 = 100;
    uint8_t mAdType2B2 = 1;
    uint8_t mAdType3B2 = 1;
    uint8_t mAdType1B3 = 100;
    uint8_t mAdType2B3 = 1;
    uint8_t mAdType3B3 = 1;

private:
    float MulByMissionId(uint32_t missionId, float mul) const;
};
