#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

/// The result page of every race: a second after it shows it fills the outcome (win picture and rank, or
/// defeat), the stars, the rewards as base figure with the picked bonus in brackets, and the endless score,
/// then reveals its buttons (continue, next, replay, upload) and, on a win, the offer to double the
/// rewards by a rewarded video. Deleted when it hides, so each result starts fresh.
class UIPFinishMission : public UIPageCore, public ISysMsgDlg {
public:
    /// The message ids of its dialogs.
    struct MsgID {
        static constexpr int32_t BuyEnergy = 1;
    };
    static constexpr float BUTTON_DELAY_MISSION_WIN = 3.5f;
    static constexpr float BUTTON_DELAY_OTHER = 0.5f;
    static constexpr float DOUBLE_OFFER_DELAY = 4.0f;
    static constexpr float LEAVE_BLOCK_SECONDS = 1.1f;
    static constexpr float DOUBLE_NUMBER_SECONDS = 2.0f;
    static constexpr float ENDLESS_SCORE_SECONDS = 2.0f;
    /// A win's reward figures count up from 0 to what they show over this, from the fill on.
    static constexpr float REWARD_COUNT_SECONDS = 0.8f;
    /// A replay costs this much energy, and needs more than REPLAY_ENERGY_NEED.
    static constexpr int32_t REPLAY_ENERGY = 16;
    static constexpr uint32_t REPLAY_ENERGY_NEED = 15;
    static constexpr uint32_t ENERGY_PRICE_DIAMONDS = 10;
    static constexpr float DOUBLE_LABEL_SCALE_CHS = 0.9f;

    /// Fill the page after t seconds of scaled time. Each pair of picked and base values shows the base
    /// as the figure and the picked value in the bracket.
    void SetScoreDelay(float t, bool ifUnlockNext, bool bWin, uint8_t starCount, int32_t curRank, uint32_t getCoinCnt,
                       uint32_t getBaseCoinCnt, uint32_t killMonsterCnt, uint32_t getCrystalCnt, uint32_t getBaseCrystalCnt,
                       uint32_t getChestCnt, uint32_t getFragmentCnt, uint32_t getBaseFragmentCnt);
    /// Stars 1 to starCount lit, the others grey.
    void SetStarByRank(uint8_t starCount);
    /// The lucky chest's page tells the player's chest count.
    void RefrashChestCnt(uint32_t chestCnt);
    /// The rewarded video succeeded: grant the race's rewards again and show them doubled.
    void HaveBuyDoubleCoin();
    /// Reveal the buttons after the seconds (nothing calls it).
    void ShowButtonDelay(float seconds);
    /// Nothing calls it.
    void TakeScreenShotBack() {}
    /// An ad's message (nothing calls it): "AdClosed" lifts the sound block and grants the energy of a
    /// clicked ad button.
    void CallBackAd(const std::string& message);

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// After the leave's block: the race torn down and back to its choose screen.
    static void OnBlockOPFinishToMenu(const std::any& userData);
    static void OnBlockOPFinishToRestart(const std::any& userData);

    /// The rank sprite's name for a rank ("" outside 1 to 6).
    static std::string RankSprite(int32_t rank);
    /// base, then "(+" picked ")" when picked is not 0.
    static std::string Figure(uint32_t base, uint32_t picked);

    engine::GameObject* pBtnUpload() const { return mBtnUploadEndlessScore.Get(); }
    engine::GameObject* pBtnContinue() const { return mBtnContinue.Get(); }
    engine::GameObject* pBtnNext() const { return mBtnNext.Get(); }
    engine::GameObject* pBtnReplay() const { return mBtnReplay.Get(); }
    engine::GameObject* pLookVipBtn() const { return mLookVipBtn.Get(); }
    engine::GameObject* pGoToOpenChest() const { return mGoToOpenChest.Get(); }
    engine::GameObject* pGoToBuyDouble() const { return mGoToBuyDouble.Get(); }
    engine::GameObject* pDoubleCtrl() const { return mDoubleCtrl.Get(); }
    engine::Image* pStar(int32_t i) const { return mStarList[static_cast<size_t>(i)].Get(); }
    engine::Text* pTxtCoin() const { return mTxtCoin.Get(); }
    engine::Text* pNumCrystal() const { return mNum_Crystal.Get(); }
    engine::Text* pNumFragment() const { return mNum_Fragment.Get(); }
    engine::Text* pNumChest() const { return mNum_Chest.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// The figures SetScoreDelay was given.
    struct Score {
        bool ifUnlockNext = false, win = false;
        uint8_t stars = 0;
        int32_t rank = 0;
        uint32_t coin = 0, baseCoin = 0, kill = 0, crystal = 0, baseCrystal = 0, chest = 0, fragment = 0,
                 baseFragment = 0;
    };

    engine::Routine CorSetScore(float t, Score score);
    void SetScore(const Score& score);
    void FillWin(bool mission);
    void FillDefeat();
    void FillRewards(const Score& score);
    void CentreRewardBoxes();
    engine::Routine CorShowButton(float delay, bool mission);
    engine::Routine CorDelayShowAdbtn();
    engine::Routine CorPlayDoubleNumbers(engine::Handle<engine::Text> txt, uint32_t baseNum, uint32_t num, float delay);
    /// The won figures counting up from 0 to the fill's values; a double stops it.
    engine::Routine CorCountUpRewards(Score score);
    /// The figure at share k (0..1) of the way from one base and picked pair to another, each rounded up;
    /// the bracket shows when withPicked.
    static void ShowCount(const engine::Handle<engine::Text>& txt, uint32_t fromBase, uint32_t fromPicked, uint32_t toBase,
                          uint32_t toPicked, bool withPicked, float k);
    void PlaceButtons();
    /// Every star grey with its lit effect off, and the pictures that depend on the result hidden.
    void ResetStars();
    void ShowRewardedVideo();
    void Replay();
    /// Hide and, after the block, leave for the menu or restart.
    void HideAndLeave(bool restart);
    /// The chest record's count, 0 without one.
    static uint32_t OwnedChests();

    engine::Handle<engine::GameObject> mBtnContinue, mBtnNext, mBtnReplay, mBtnShare, mBtnUploadEndlessScore;
    engine::Handle<engine::GameObject> posLeft, posMiddle, posRight;
    engine::Handle<engine::GameObject> mImgWinCtrl, mImgWin, mImgWingL, mImgWingR, mImgFailCtrl, mImgLose;
    engine::Handle<engine::Image> mRankImg;
    engine::Handle<engine::GameObject> mCtrStarList, mCtrStarBGList;
    std::array<engine::Handle<engine::Image>, 3> mStarList;
    engine::Handle<engine::GameObject> mCoinCtrl, mVipImg, mLookVipBtn;
    engine::Handle<engine::Text> mTxtCoin, mVipLv;
    engine::Handle<engine::GameObject> mKillCtrl, mCrystalCtrl, mFragmentCtrl, mGoToOpenChest, mDoubleCtrl, mGoToBuyDouble;
    engine::Handle<engine::Image> mChestCtrl;
    engine::Handle<engine::Text> mTex_Kill, mNum_Kill, mTex_Crystal, mNum_Crystal, mTex_Fragment, mNum_Fragment, mTex_Chest,
        mNum_Chest;
    std::array<engine::Handle<engine::Image>, 3> mDoubleText;
    engine::Handle<engine::GameObject> mTex_Tishi, mTex_Fail;
    engine::Handle<engine::Image> mFirstPassText, mTxtUnlockNext, mTxtNewEndlessScoreTip;
    engine::Handle<engine::GameObject> mCtrEndlessTitle;
    engine::Handle<engine::Text> mTxtEndlessWaveCnt, mTxtEndlessScore;
    /// A mission win's race time (the page's own, not one the race names).
    engine::Handle<engine::Text> mTxtRaceTime;
    std::array<engine::Handle<engine::GameObject>, 3> mTxtEndlessMapName;
    bool mWasClickAdBtn = false;
    /// Set by the double, so the fill's count-up leaves the figures to it.
    bool mDoubled = false;
};
