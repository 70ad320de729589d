#pragma once

namespace engine {

/// Implemented by components that tell a layout how big they want to be. A value below 0 means "no opinion".
class LayoutItem {
public:
    virtual ~LayoutItem() = default;
    /// Compute the horizontal values (children are computed first).
    virtual void CalculateLayoutInputHorizontal() {}
    /// Compute the vertical values (after every horizontal pass).
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    /// Among several items on one object, the highest priority that has an opinion wins.
    virtual int LayoutPriority() const { return 0; }
    /// Whether layout groups skip this object altogether.
    virtual bool IgnoreLayout() const { return false; }
};

}  // namespace engine
