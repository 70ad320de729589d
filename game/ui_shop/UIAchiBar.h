#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/config/AchievementCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/ECostType.h"
#include "ui/UIComponent.h"
#include "ui_shop/UIUpgradeButton.h"

/// One row of the achievement page: the current step of one achievement chain with its name, description,
/// points, step number, progress bar and reward, and the claim button or the claimed mark.
class UIAchiBar : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/UIAchiBar";

    /// The row built from its template under the node; none without a node.
    static UIAchiBar* Create(engine::RectTransform* node);
    /// Bind the children; the claim button and the reward preview get their cost widgets.
    void Init();
    void SetAchiID(uint32_t id) { mAchiID = id; }
    void SetName(const std::string& text);
    void SetContent(const std::string& text);
    void SetPoints(uint32_t points);
    void SetStep(uint32_t left, uint32_t right);
    /// The progress text and the slider (maximum right, value left).
    void SetProgress(uint32_t left, uint32_t right);
    /// Both cost widgets and the reward count text.
    void SetAward(ECostType type, uint32_t count);
    /// The reward preview.
    void SetState_None();
    /// The claim button.
    void SetState_Finish();
    /// The claimed mark.
    void SetState_HasGetAward();

    uint32_t pAchiID() const { return mAchiID; }
    void pAchiID(uint32_t id) { mAchiID = id; }
    engine::Text* pName() const { return mName.Get(); }
    engine::Text* pContent() const { return mContent.Get(); }
    engine::Text* pPoints() const { return mPoints.Get(); }
    engine::Text* pStep() const { return mStep.Get(); }
    engine::Slider* pSlider() const { return mSlider.Get(); }
    engine::Text* pProgress() const { return mProgress.Get(); }
    UIUpgradeButton* pBtnGet() const { return mBtnGet.Get(); }
    UIUpgradeButton* pReward() const { return mReward.Get(); }
    engine::Text* pRewardCount() const { return mRewardCount.Get(); }
    engine::GameObject* pAchiPass() const { return mAchiPass.Get(); }
    const std::shared_ptr<const AchievementCfg>& pData() const { return mData; }
    void pData(std::shared_ptr<const AchievementCfg> data) { mData = std::move(data); }

private:
    uint32_t mAchiID = 0;
    engine::Handle<engine::Text> mName, mContent, mPoints, mStep;
    engine::Handle<engine::Slider> mSlider;
    engine::Handle<engine::Text> mProgress;
    engine::Handle<UIUpgradeButton> mBtnGet, mReward;
    engine::Handle<engine::Text> mRewardCount;
    engine::Handle<engine::GameObject> mAchiPass;
    std::shared_ptr<const AchievementCfg> mData;
};
