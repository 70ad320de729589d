#pragma once

#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PlayTween.h"
#include "ui/UIComponent.h"

/// One driver cell of the character screen's list: the portrait, the power, the padlock while not owned and
/// the equipped mark. All six children are required.
class UICharacterButton : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/CharacterButton";

    /// A cell made from the template under the node, bound; none without a node or the template.
    static UICharacterButton* Create(engine::RectTransform* node);

    /// The portrait (hidden without a path), the rank sprite (the rank image stays hidden), then the level.
    void SetData(const std::string& rankPath, const std::string& logoPath);
    /// The power of pData on the level text; "Level" and "MaxLevel" are hidden.
    void SetLevel(const ItemInfoPtr& data);
    void SetLock(bool locked);
    /// The equipped mark; anim has no effect.
    void SetEquip(bool equip, bool anim);
    /// Each tween group stopped, then played backward while the cell is active, forward while it is not.
    void PlayTween();
    /// Not called by anything at present.
    void Play(bool forward);
    void ResetPlayTweenBeginning(bool forward);
    void Clear() {}

    engine::Text* pLevel() const { return mLevel.Get(); }
    engine::Image* pMaxLevel() const { return mMaxLevel.Get(); }
    engine::Image* pLock() const { return mLock.Get(); }
    engine::Image* pRank() const { return mRank.Get(); }
    bool pIsEquip() const { return mIsEquip; }
    bool pIsLock() const { return mLock.Get() && mLock->gameObject()->ActiveSelf(); }

    /// The driver the cell shows.
    ItemInfoPtr pData;

protected:
    void OnComponentInit() override;

private:
    std::vector<engine::Handle<::PlayTween>> mPlayTweenObject;
    engine::Handle<engine::Image> mMaxLevel;
    engine::Handle<engine::Image> mDirverLogo;
    engine::Handle<engine::Text> mLevel;
    engine::Handle<engine::Image> mEquip;
    engine::Handle<engine::Image> mLock;
    engine::Handle<engine::Image> mRank;
    bool mIsEquip = false;
};
