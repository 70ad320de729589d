#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

/// Moves objects to layers and builds layer masks (bit n for layer n; layer numbers are taken modulo 32).
class LayerManager {
public:
    /// Put the object on the layer, and below it every object that carries a renderer.
    static void PutObj(engine::GameObject* obj, int32_t layer);
    /// The step below the root: the object moves only when it carries a renderer; its children follow.
    static void RecursivePutObj(engine::GameObject* obj, int32_t layer);
    /// The mask with exactly these layers set.
    static int32_t CreateInclusiveMask(const std::vector<int32_t>& layers);
    /// The mask with every layer set except these (-1 for none).
    static int32_t CreateExclusiveMask(const std::vector<int32_t>& layers);
    /// Whether the layer's bit is set in the mask.
    static bool IsIncludeLayer(int32_t layer, int32_t mask);
};
