#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class RectTransform;
class GameObject;

/// The layout rebuild queue: marks collect during the frame and run once, before drawing.
/// A mark climbs to the topmost enclosing layout group, so one pass serves a whole nested layout.
class LayoutRebuilder {
public:
    /// Queue the layout that rect belongs to.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Lay a tree out now (calculation passes bottom-up, placement top-down).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    /// Run every queued rebuild (the render slot calls this; the renderer may call it first).
    static void PerformUpdate();
    /// Whether a rebuild is running (marks then wait for the next frame).
    static bool IsRebuilding();
    /// Queued roots (tests and diagnostics).
    static size_t PendingCount();

private:
    static void EnsureHook();
};

}  // namespace engine
