#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/PlayTween.h"
#include "ui/UIComponent.h"
#include "ui/UITweenerSlider.h"

/// One attribute row of a choose screen: the current and the next level's value on two stacked sliders,
/// the increment text (current value, an arrow, next value) and a description balloon that the page opens
/// on a tap of the row and closes after a while (UIAttrBarBalloons). The page computes every number; the
/// bar reads no game state. The balloon, its four texts and the tap target are required.
class UIAttrBarForDirver : public UIComponent {
public:
    /// The bar on the node's object, attached and bound at once when missing; none without a node.
    static UIAttrBarForDirver* Create(engine::RectTransform* node);

    /// The maximum of the bottom slider, then of the top slider.
    void SetSliderMaxValue(double value);
    /// The top (current level) slider's value, at once; the slider limits it to its range.
    void SetSliderValue_Top(double value);
    /// The bottom (next level) slider's value, at once.
    void SetSliderValue_Bottom(double value);
    /// The increment text of value0 and value1 by flagType (2 seconds, 1 absolute, else signed), split at
    /// its first "->" into nowParamString and nextParamString.
    void SetIncrement(double value0, double value1, uint8_t flagType);
    /// The balloon: name, description, the current value and the next (isHave) or the maximum value, in
    /// the percent or the plain form.
    void SetDescBar(bool isPercent, const std::string& name, const std::string& desc, double cur, double next,
                    bool isHave);
    /// The balloon with ready-made values in the plain form; the maximum form when cur and next are equal.
    void SetDescBar(const std::string& name, const std::string& desc, const std::string& cur, const std::string& next);
    /// The six-argument form; at the maximum level the next line reads the maximum level of next.
    void SetDescBar(bool isPercent, const std::string& name, const std::string& desc, double cur, double next,
                    bool isHave, bool isMaxLevel);
    /// Does nothing.
    void SetDescBar_ShowSecond(const std::string& name, const std::string& desc, double cur, double next, bool isHave);
    /// Play every collected tween group forward.
    void PlayTween();

    engine::Text* pAttrName() const { return mAttrName.Get(); }
    engine::Text* pIncrement() const { return mIncrement.Get(); }
    engine::Slider* pSlider_Top() const { return mSlider_Top.Get(); }
    engine::Slider* pSlider_Bottom() const { return mSlider_Bottom.Get(); }
    engine::Image* pAttrLogo() const { return mAttrLogo.Get(); }
    engine::RectTransform* pDescBar() const { return mDescBar.Get(); }
    engine::Text* pDescName() const { return mDescName.Get(); }
    engine::Text* pDesc() const { return mDesc.Get(); }
    engine::Text* pCurInc() const { return mCurInc.Get(); }
    engine::Text* pNextInc() const { return mNextInc.Get(); }
    engine::Image* pImgClick() const { return mImgClick.Get(); }
    bool pIsDescBarShow() const { return mIsDescBarShow; }
    void pIsDescBarShow(bool show) { mIsDescBarShow = show; }
    float pShowTime() const { return mShowTime; }
    void pShowTime(float seconds) { mShowTime = seconds; }

    /// The tap target that opens the balloon, and the balloon.
    engine::Handle<engine::Image> mImgClick;
    engine::Handle<engine::RectTransform> mDescBar;
    /// The balloon is open, and for how long it has been.
    bool mIsDescBarShow = false;
    float mShowTime = 0.0f;
    /// The two halves of the last increment text.
    std::string nowParamString;
    std::string nextParamString;

protected:
    void OnComponentInit() override;

private:
    std::vector<engine::Handle<::PlayTween>> mPlayTweenObject;
    engine::Handle<engine::Text> mAttrName;
    engine::Handle<engine::Text> mIncrement;
    engine::Handle<engine::Slider> mSlider_Top;
    engine::Handle<engine::Slider> mSlider_Bottom;
    engine::Handle<UITweenerSlider> mSliderAnim_Top;
    engine::Handle<UITweenerSlider> mSliderAnim_Bottom;
    engine::Handle<engine::Image> mAttrLogo;
    engine::Handle<engine::Text> mDescName;
    engine::Handle<engine::Text> mDesc;
    engine::Handle<engine::Text> mCurInc;
    engine::Handle<engine::Text> mNextInc;
    std::string mEffect;
};
