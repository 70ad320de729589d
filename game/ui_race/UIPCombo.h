#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/IComboBanner.h"
#include "ui/PlaySound.h"
#include "ui/UIPageCore.h"

/// The combo banner over the HUD: the name of the last combo action, and from the second action on the
/// chain's count beside the combo mark. Every action replays the show animation.
class UIPCombo : public UIPageCore, public IComboBanner {
public:
    void ShowAction(const std::string& actionName) override;
    void ShowCombo(const std::string& actionName, uint32_t combo) override;

    engine::Text* pTxtComboName() const { return mTxtComboName.Get(); }
    engine::Text* pTxtComboNumber() const { return mTxtComboNumber.Get(); }
    engine::Image* pImgCombo() const { return mImgCombo.Get(); }

protected:
    void OnCreateChild() override;

private:
    /// The show animation, from its start.
    void Replay();

    engine::Handle<engine::Text> mTxtComboName, mTxtComboNumber;
    engine::Handle<engine::Image> mImgCombo;
    /// The page's UI sound; the page itself never plays it.
    engine::Handle<PlaySound> mComboSound;
};
