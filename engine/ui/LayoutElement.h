/*
 * Holds fixed layout values for one object and returns them through the LayoutItem queries, where
 * LayoutUtility weighs them against the other items on the same object.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutItem.h"

namespace engine {

/// Overrides the sizes an object asks of its layout group (-1 leaves a value to the other items).
class LayoutElement : public Component, public LayoutItem {
public:
    bool IgnoreLayout() const override { return mIgnoreLayout; }
    void SetIgnoreLayout(bool on);
    float MinWidth() const override { return mMinWidth; }
    void SetMinWidth(float v);
    float MinHeight() const override { return mMinHeight; }
    void SetMinHeight(float v);
    float PreferredWidth() const override { return mPreferredWidth; }
    void SetPreferredWidth(float v);
    float PreferredHeight() const override { return mPreferredHeight; }
    void SetPreferredHeight(float v);
    float FlexibleWidth() const override { return mFlexibleWidth; }
    void SetFlexibleWidth(float v);
    float FlexibleHeight() const override { return mFlexibleHeight; }
    void SetFlexibleHeight(float v);
    int LayoutPriority() const override { return mPriority; }
    void SetLayoutPriority(int p);

protected:
    // LayoutUtility reads only active, enabled components, so switching this one on or off changes
    // the sizes the object asks for.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    bool WantsFrameCallbacks() const override { return false; }

private:
    void SetDirty();

    bool mIgnoreLayout = false;
    // Zero is a real request, unlike the negative default, which LayoutUtility skips.
    float mMinWidth = -1, mMinHeight = -1, mPreferredWidth = -1, mPreferredHeight = -1, mFlexibleWidth = -1, mFlexibleHeight = -1;
    // Beats the LayoutItem default of 0, so a preferred width of 50 here wins over 200 from an
    // item at priority 0.
    int mPriority = 1;
};

}  // namespace engine
