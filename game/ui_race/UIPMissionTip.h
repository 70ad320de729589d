#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "race/IMissionTip.h"
#include "ui/RenderTextureUnit.h"
#include "ui/UIPageCore.h"

/// The card that explains a race mode the first time the player meets it: the mode's panel and a go
/// button. Closing it runs the opener's step (the race's countdown) and deletes the page. Its second
/// form, a new rival with an animated preview, is complete but nothing opens it.
class UIPMissionTip : public UIPageCore, public IMissionTip {
public:
    static constexpr const char* PREVIEW_STAGE = "RenderPos/PlayerInfoPos/PlayerInfoPos";
    static constexpr int32_t PREVIEW_SIZE = 512;
    static constexpr int32_t PREVIEW_LAYER = 5;

    void pHideFun(std::function<int32_t()> hideFun) override { mHideFun = std::move(hideFun); }
    const std::function<int32_t()>& pHideFun() const { return mHideFun; }

    /// The panel of the current race mode alone; none for another mode.
    void SetRaceTips();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    // The new-rival form.
    /// The first-game card, or the card of a new rival (nothing more without a name).
    void ShowTip(bool firstGame, const std::optional<std::string>& newEnemyName, uint32_t enemyCnt);
    /// The rival's model (two of them for a count of 2) on the preview stage, rendered into the raw image.
    void ShowModel(const std::string& enemyName, uint32_t enemyCnt);
    void ClearRenderTextureUnit();

    engine::GameObject* pBtnGo() const { return mBtnGo.Get(); }
    engine::Animation* pAnim() const { return mAnim.Get(); }
    bool pFirstGame() const { return mFirstGame; }
    engine::GameObject* pEnemyPos() const { return mEnemyPos.Get(); }
    engine::GameObject* pEnemyObj() const { return mEnemyObj.Get(); }
    engine::GameObject* pEnemyObj1() const { return mEnemyObj_1.Get(); }
    const std::shared_ptr<RenderTextureUnit>& pRenderTextureUnit() const { return m_RenderTextureUnit; }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    /// Models, the opener's step, the render target, then the page itself.
    void OnHide() override;

private:
    /// One copy of the model under the stage, turned, scaled and on the preview layer; its animation started.
    engine::GameObject* PlaceModel(const std::string& model, float scale, const std::string& clip, bool deepAnim,
                                   engine::Animation*& anim);

    engine::Handle<engine::Text> mTitleName;
    engine::Handle<engine::GameObject> mBtnGo, mFirstTip, mNewEnemyInfo;
    engine::Handle<engine::RawImage> mRenderImage;
    engine::Handle<engine::Text> mEnemyName;
    engine::Handle<engine::Image> mEnemyPic;
    engine::Handle<engine::Text> mEnemyInfoTxt_1, mEnemyInfoTxt_2;
    engine::Handle<engine::GameObject> mJingSuTips, mTaoTaoTips, mXianShiTips, mDuiKangTips, mTiaoZhanTips;

    std::function<int32_t()> mHideFun;
    bool mFirstGame = true;
    engine::Handle<engine::GameObject> mEnemyPos, mEnemyObj, mEnemyObj_1;
    engine::Handle<engine::Animation> mAnim;
    std::shared_ptr<RenderTextureUnit> m_RenderTextureUnit;
};
