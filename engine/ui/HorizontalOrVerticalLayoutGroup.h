#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in one row or one column, with spacing, optional control of their sizes and expansion
/// into the free space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return mForceExpandWidth; }
    void SetChildForceExpandWidth(bool on);
    bool ChildForceExpandHeight() const { return mForceExpandHeight; }
    void SetChildForceExpandHeight(bool on);
    bool ChildControlWidth() const { return mControlWidth; }
    void SetChildControlWidth(bool on);
    bool ChildControlHeight() const { return mControlHeight; }
    void SetChildControlHeight(bool on);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand, float& min, float& preferred, float& flexible) const;

    float mSpacing = 0.0f;
    bool mForceExpandWidth = true;
    bool mForceExpandHeight = true;
    bool mControlWidth = true;
    bool mControlHeight = true;
};

}  // namespace engine
