/*
 * Flattens a canvas tree into draw items, using the matrix, alpha and clip that CanvasWalker
 * accumulates for each graphic.
 */
#include "engine/ui/CanvasDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine {

std::vector<DrawItem> CanvasDrawList::Build(const Canvas* canvas) {
    std::vector<DrawItem> items;
    if (!canvas || !canvas->IsActiveAndEnabled()) return items;
    CanvasWalker::Walk(canvas->gameObject(), [&](Graphic& g, const CanvasNodeState& state) {
        Color m = g.Tint();
        m.a *= state.alpha;
        // Fully transparent graphics produce no item.
        if (m.a <= 0.0f) return;
        // A graphic that is not maskable ignores the masks above it.
        items.push_back({&g, state.localToWorld, m, state.clipped && g.Maskable(), state.clip});
    });
    return items;
}

}  // namespace engine
