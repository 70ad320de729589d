#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// Implemented by components that decide whether a pointer hit at a screen point counts for the graphics
/// on their object and below (masks with holes, click catchers).
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    /// Whether a hit at this screen pixel may land here.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
