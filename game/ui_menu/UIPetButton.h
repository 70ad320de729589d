#pragma once

#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PlayTween.h"
#include "ui/UIComponent.h"

/// One cell of the pet list, made from "UICell/PetButton": the pet's rank badge and logo, its level line, the
/// equipped mark, the lock of a pet not owned and the activity badge.
class UIPetButton : public UIComponent {
public:
    static constexpr const char* CELL_TEMPLATE = "UICell/PetButton";

    /// A new cell under the node (its local placement kept), initialised; none without the template.
    static UIPetButton* Create(engine::RectTransform* node);
    /// Bind the marks and collect the tween groups.
    void Init();
    void SetLock(bool lock);
    /// The rank sprite (the badge itself stays hidden), the logo (hidden when empty) and the level line.
    void SetData(const std::string& rankPath, const std::string& logoPath, const std::string& levelLine);
    /// Play every tween group forward.
    void PlayTween();
    /// The equipped mark.
    void SetSelect(bool select, bool animation);
    void SetActivityVisible(bool visible);

    bool pIsSelect() const { return mIsSelect; }
    /// Whether the lock image is shown; true without one.
    bool pIsLock() const;
    engine::Image* pImgIcon() const { return mPetLogo.Get(); }

    /// The pet shown; set by the page.
    ItemInfoPtr pData;

private:
    std::vector<engine::Handle<::PlayTween>> mPlayTweenObject;
    engine::Handle<engine::Image> mRank, mPetLogo, mSelect, mLock, mImgActivity;
    engine::Handle<engine::Text> mPower;
    bool mIsSelect = false;
};
