#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"
#include "ui/UITweenerSlider.h"

/// The older single-slider attribute row: the attribute's name and one slider, tweened to its value when
/// the slider carries a slider tween. The name is required, the slider optional.
class UIAttrBar : public UIComponent {
public:
    /// The bar on the node's object, attached and bound at once when missing; none without a node.
    static UIAttrBar* Create(engine::RectTransform* node);

    /// Animate the slider from where it stands to the value (restarting its tween), or set it at once
    /// without a tween.
    void SetSliderValue(int32_t value);

    engine::Text* pAttrName() const { return mAttrName.Get(); }
    engine::Slider* pSlider() const { return mSlider.Get(); }

protected:
    void OnComponentInit() override;

private:
    engine::Handle<engine::Text> mAttrName;
    engine::Handle<engine::Slider> mSlider;
    engine::Handle<UITweenerSlider> mSliderAnim;
};
