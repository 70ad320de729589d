#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "race/IEndlessChoose.h"
#include "race/IEndlessChoosePage.h"
#include "ui/UIPageCore.h"

/// The endless screen: the three maps with their lock and selection marks, the selected map's description,
/// best score and power range, the player's leaderboard name, score and rank, the tickets, and the ways to
/// the rules, the top list, the winners, a ticket, the endless gift pack and the mission info of the map. It
/// holds no endless state: every action goes to LogicEndless. Kept between visits.
class UIPEndlessChoose : public UIPageCore, public IEndlessChoose, public IEndlessChoosePage {
public:
    static constexpr uint32_t MAP_COUNT = 3;

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// Marks, description, best score, locks and the power texts of the selected map.
    void RefreshMapCheck();
    void RefreshTicketShow() override;
    /// The player's score and rank from a top-list answer; nothing without one.
    void RefreshMyInfo(std::shared_ptr<const G2C_TopList> data) override;
    void RefreshGiftBtn() override;
    void BeginEndless() override;

    engine::GameObject* pBtnRule() const { return mBtnRule.Get(); }
    engine::GameObject* pBtnWinners() const { return mBtnWinners.Get(); }
    engine::GameObject* pBtnTopList() const { return mBtnTopList.Get(); }
    engine::GameObject* pBtnPlus() const { return mBtnPlus.Get(); }
    engine::GameObject* pBtnGo() const { return mBtnGo.Get(); }
    engine::GameObject* pBtnReturn() const { return mBtnReturn.Get(); }
    engine::GameObject* pBtnGift() const { return mBtnGift.Get(); }
    engine::GameObject* pMyTicketTips() const { return mMyTicketTips.Get(); }
    /// The tap target of map 1 to 3.
    engine::GameObject* pImgMapBg(uint32_t map) const;
    engine::GameObject* pImgMapCheck(uint32_t map) const;
    engine::GameObject* pImgMapLock(uint32_t map) const;
    engine::Text* pTxtMyTicket() const { return mTxtMyTicket.Get(); }
    engine::Text* pTxtMyName() const { return mTxtMyName.Get(); }
    engine::Text* pTxtMyScore() const { return mTxtMyScore.Get(); }
    engine::Text* pTxtMyRank() const { return mTxtMyRank.Get(); }
    engine::Text* pTxtMapDesc() const { return mTxtMapDesc.Get(); }
    engine::Text* pTxtMyBest() const { return mTxtMyBest.Get(); }
    engine::Text* pCurDps() const { return mCurDps.Get(); }
    engine::Text* pBetterDps() const { return mBetterDps.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    /// Open the mission info page of the selected map.
    void ShowMissionInfo();

    engine::Handle<engine::GameObject> mBtnRule, mBtnWinners, mBtnTopList, mBtnPlus, mBtnGo, mBtnReturn, mBtnGift;
    engine::Handle<engine::GameObject> mMyTicketTips;
    engine::Handle<engine::Text> mTxtMyTicket, mTxtMyName, mTxtMyScore, mTxtMyRank, mTxtMapDesc, mTxtMyBest;
    std::array<engine::Handle<engine::GameObject>, MAP_COUNT> mImgMapCheck, mImgMapBg, mImgMapLock;
    engine::Handle<engine::Text> mCurDps, mBetterDps;
    /// The same control as mCurDps; nothing writes it.
    engine::Handle<engine::Text> mDPSText;
};
