#pragma once

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// A result page of the wave form of the endless mode: stars, kills, crystals, chests, fragments, the rank
/// score and the wave count. Nothing creates it (endless races end on the ordinary result page); it is
/// complete for the wave mode.
class UIPFinishEndless : public UIPageCore {
public:
    static constexpr uint32_t STAR_COUNT = 3;

    /// 0 greys all three stars; otherwise the first starCount light up with their tween, the rest grey.
    void SetStarByRank(uint32_t starCount);
    // The score forms and the screenshot the wave mode calls; they do nothing.
    void SetScore(uint32_t) {}
    void SetScore(uint32_t, bool) {}
    void TakeScreenShotBack() {}
    /// The buttons and the go-to-chest text route here; none of them does anything.
    void UIPointerClick(engine::PointerEventData&, engine::GameObject*) {}

    engine::GameObject* pBtnUpload() const { return mBtnUpload.Get(); }
    engine::Image* pStar(uint32_t index) const { return index < STAR_COUNT ? mStarList[index].Get() : nullptr; }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// Grey stars with their shine hidden; the fourth line, the first-pass text and the VIP marks hidden.
    void ResetImages();
    void Grey(uint32_t index, bool grey);

    engine::Handle<engine::GameObject> mBtnContinue, mBtnUpload, mBtnReplay;
    engine::Handle<engine::GameObject> mTex_Tishi, mTex_Kill;
    engine::Handle<engine::Text> mNum_Kill;
    engine::Handle<engine::GameObject> mTex_Crystal;
    engine::Handle<engine::Text> mNum_Crystal;
    engine::Handle<engine::GameObject> mTex_Chest;
    engine::Handle<engine::Text> mNum_Chest;
    engine::Handle<engine::GameObject> mGoToOpenChest, mTex_Fragment;
    engine::Handle<engine::Text> mNum_Fragment, mNum_RankScore;
    engine::Handle<engine::GameObject> mFirstPassText, mLine4, mVipImg;
    engine::Handle<engine::Text> mVipLv;
    engine::Handle<engine::GameObject> mLookVipBtn, mCoinCtrl, mKillCtrl, mCrystalCtrl, mChestCtrl, mFragmentCtrl;
    engine::Handle<engine::GameObject> mTex_Fail;
    std::array<engine::Handle<engine::Image>, STAR_COUNT> mStarList;
    engine::Handle<engine::GameObject> mImgWin, mImgWingL, mImgWingR, mImgLose, mTexScore, mTexNewScore;
    engine::Handle<engine::GameObject> mMapName, mWaveCnt;
};
