#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

/// The red-point badge of a button: the "RedPoint" image with a count or a mark on its first child's text.
/// A button without the image logs it once and ignores every later call.
class UIRedPointButton : public UIComponent {
public:
    static constexpr const char* REDPOINT_PATH = "RedPoint";

    /// The node's badge, made and bound when it has none; none without a node.
    static UIRedPointButton* Create(engine::RectTransform* node);

    void ShowRedPoint();
    void HideRedPoint();
    /// The count in decimal on the badge.
    void SetRedPointCount(uint32_t count);
    /// "!" on the badge.
    void SetRedPointMark();

    engine::Image* pRedPoint() const { return mRedPoint.Get(); }
    engine::Text* pTxtNum() const { return mTxtNum.Get(); }
    bool pIsRedPointShown() const;

protected:
    void OnComponentInit() override;

private:
    void SetText(const std::string& text);

    engine::Handle<engine::Image> mRedPoint;
    engine::Handle<engine::Text> mTxtNum;
};
