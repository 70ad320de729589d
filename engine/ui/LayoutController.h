#pragma once

namespace engine {

/// Implemented by components that place rect transforms: layout groups place their children,
/// self-controllers (fitters) size their own object.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Controllers of their own object run before the ones that place children.
    virtual bool IsSelfController() const { return false; }
    /// Layout groups are the ones whose children a rebuild descends into.
    virtual bool IsLayoutGroup() const { return false; }
};

}  // namespace engine
