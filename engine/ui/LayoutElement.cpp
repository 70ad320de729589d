/*
 * Stores an object's size overrides and queues a layout rebuild after every setter call, even when
 * the value is unchanged.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    // Does nothing once this object is inactive, which is why the parent is marked as well. When
    // both marks climb to the same root, the queue keeps a single entry.
    LayoutRebuilder::MarkLayoutForRebuild(rt);
    // The parent too: that reaches the group even while this object is leaving the layout.
    if (rt->ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(rt->ParentRect());
}

void LayoutElement::SetIgnoreLayout(bool on) { mIgnoreLayout = on; SetDirty(); }
void LayoutElement::SetMinWidth(float v) { mMinWidth = v; SetDirty(); }
void LayoutElement::SetMinHeight(float v) { mMinHeight = v; SetDirty(); }
void LayoutElement::SetPreferredWidth(float v) { mPreferredWidth = v; SetDirty(); }
void LayoutElement::SetPreferredHeight(float v) { mPreferredHeight = v; SetDirty(); }
void LayoutElement::SetFlexibleWidth(float v) { mFlexibleWidth = v; SetDirty(); }
void LayoutElement::SetFlexibleHeight(float v) { mFlexibleHeight = v; SetDirty(); }
void LayoutElement::SetLayoutPriority(int p) { mPriority = p; SetDirty(); }

}  // namespace engine
