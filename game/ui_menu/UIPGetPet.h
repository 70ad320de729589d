#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/EPayType.h"
#include "ui/UIPageCore.h"

class ItemArchiveInfo;
class RenderTextureUnit;

/// The summon result: the summoned pet as a rendered model with its rank, level, partner, skill and
/// description, and three ways on: close, the pet list, or the same summon again. The page deletes itself
/// when hidden and is made again for the next result.
class UIPGetPet : public UIPageCore {
public:
    static constexpr float SUMMON_WAIT_SECONDS = 3.0f;
    static constexpr float MODEL_SCALE = 1.03f;
    static constexpr int32_t RENDER_SIZE = 512;

    UIPGetPet();
    ~UIPGetPet() override;

    /// Fill the page for the pet; nothing without its item or its record.
    void RefreshUI(uint32_t petId);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    /// The summon's wait: input held, the waiting page shown for 3 s, then a fresh result page for the pet.
    /// The pet travels with the wait, since the page that started it may be gone by its end.
    static void AnimationGoToGetPetUI(uint32_t petId);
    static void OnBlockOPFinish_ToGetPet(const std::any& userData);

    uint32_t pShowPetId() const { return showPetId; }
    EPayType pPetPayType() const { return petPayType; }
    engine::Button* pBtnClose() const { return mBtnClose.Get(); }
    engine::Animation* pAnim() const { return mAnim.Get(); }
    engine::GameObject* pPetObj() const { return mPetObj.Get(); }
    const std::shared_ptr<RenderTextureUnit>& pRenderTextureUnit() const { return m_RenderTextureUnit; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;

private:
    void ShowModel(const ItemInfoPtr& pet);
    void ShowUnderTips(const ItemInfoPtr& pet, const ItemArchiveInfo& record);
    void ShowCpInfo(const ItemInfoPtr& pet);
    void ShowSkillTips(const ItemInfoPtr& pet);
    void ShowManual(const ItemInfoPtr& pet);
    void ShowButton(const ItemInfoPtr& pet, const ItemArchiveInfo& record);
    void ClearRenderTextureUnit();

    uint32_t mBuyPetId = 0;
    uint32_t showPetId = 0;
    EPayType petPayType = static_cast<EPayType>(0);
    std::shared_ptr<RenderTextureUnit> m_RenderTextureUnit;
    engine::Handle<engine::GameObject> mPetObj, mLvUpIma, mLvMaxIma;
    /// What the preview renders: the model on a stage of its own.
    engine::Handle<engine::GameObject> mPreviewStage;
    engine::Handle<engine::Animation> mAnim;
    engine::Handle<engine::Transform> mPetTrans;
    engine::Handle<engine::Button> mBtnClose, mGoToUpBtn, mBuyAgainBtn;
    engine::Handle<engine::RawImage> mRenderImage;
    engine::Handle<engine::Text> mPetNameTxt, mPetLvTxt, mCpNameTxt, mCpBuffTxt, mSkillTipsTxt_1, mSkillTipsTxt_2;
    engine::Handle<engine::Text> mSkillTipsTxt_3, mPetManualTxt, mBuyTxt;
    engine::Handle<engine::Image> mPetRankIma, mCpIma, mBuyIma;
};
