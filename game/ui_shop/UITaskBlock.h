#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

/// One row of the daily-task page: stars, description, award, progress and a claim button whose look
/// follows the task's state (claimable, not finished, claimed).
class UITaskBlock : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/UITaskBlock";

    /// The row built from its template under the node (its local placement kept); none without a node.
    static UITaskBlock* Create(engine::RectTransform* node);
    /// Bind the children and grey the claimed button.
    void Init();
    /// 1 to 3 light that many stars; any other count lights none.
    void SetStar(uint32_t count);
    /// 1 the summary header, 2 the normal one; other values change nothing.
    void SetTaskType(int32_t type);
    void SetTaskDesc(const std::string& text);
    /// 1 the diamond icon, 2 the coin icon; other values change nothing.
    void AwardType(int32_t type);
    void SetAward(uint32_t count);
    void SetTaskId(uint32_t id) { mTaskId = id; }
    void SetTaskSchedule(uint32_t done, uint32_t needed);
    void SetTaskState_HasGetAward();
    void SetTaskState_Finish();
    void SetTaskState_None();

    engine::RectTransform* pTopSpecial() const { return mTopSpecial.Get(); }
    engine::RectTransform* pTopNormal() const { return mTopNormal.Get(); }
    engine::Image* pStarBright1() const { return mStarBright1.Get(); }
    engine::Image* pStarBright2() const { return mStarBright2.Get(); }
    engine::Image* pStarBright3() const { return mStarBright3.Get(); }
    engine::Image* pLogoReward() const { return mLogoReward.Get(); }
    engine::Text* pCntReward() const { return mCntReward.Get(); }
    engine::Text* pContent() const { return mContent.Get(); }
    engine::Text* pRequire() const { return mRequire.Get(); }
    engine::GameObject* pBtnGet() const { return mBtnGet.Get(); }
    engine::GameObject* pBtnHasGet() const { return mBtnHasGet.Get(); }
    uint32_t pTaskId() const { return mTaskId; }
    /// The claim button's label: the first text on it or below it.
    engine::Text* pBtnGetLabel() const;
    /// Whether the claim button's button behaviour is on.
    bool pBtnGetEnabled() const;

private:
    /// The label and colour of the claim button, enabled or not.
    void SetClaimButton(const std::string& textKey, bool enabled, float green, float blue);

    engine::Handle<engine::RectTransform> mTopSpecial, mTopNormal;
    engine::Handle<engine::Image> mStarBright1, mStarBright2, mStarBright3, mLogoReward;
    engine::Handle<engine::Text> mCntReward, mContent, mRequire;
    engine::Handle<engine::GameObject> mBtnGet, mBtnHasGet;
    uint32_t mTaskId = 0;
};
