/*
 * Assigns layers down an object tree and does the bit arithmetic of layer masks. Mask work is done
 * unsigned and cast to int32_t only at the interface.
 */
#include "foundation/LayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Keeps the shift within 0 to 31, since a larger one is undefined: layer 33 gives bit 1.
uint32_t Bit(int32_t layer) { return 1u << (static_cast<uint32_t>(layer) & 31u); }

bool CarriesRenderer(const engine::GameObject* obj) {
    return obj->GetComponent<engine::MeshRenderer>() || obj->GetComponent<engine::ParticleSystem>();
}

}  // namespace

void LayerManager::PutObj(engine::GameObject* obj, int32_t layer) {
    if (!obj) return;
    // The root moves even without a renderer.
    obj->SetLayer(layer);
    for (size_t i = 0; i < obj->ChildCount(); ++i) RecursivePutObj(obj->Child(i), layer);
}

void LayerManager::RecursivePutObj(engine::GameObject* obj, int32_t layer) {
    if (!obj) return;
    if (CarriesRenderer(obj)) obj->SetLayer(layer);
    // Descends even when this object stayed put, so renderers below a plain grouping object are
    // still reached.
    for (size_t i = 0; i < obj->ChildCount(); ++i) RecursivePutObj(obj->Child(i), layer);
}

int32_t LayerManager::CreateInclusiveMask(const std::vector<int32_t>& layers) {
    uint32_t mask = 0;
    for (int32_t layer : layers) mask |= Bit(layer);
    return static_cast<int32_t>(mask);
}

int32_t LayerManager::CreateExclusiveMask(const std::vector<int32_t>& layers) {
    return static_cast<int32_t>(~static_cast<uint32_t>(CreateInclusiveMask(layers)));
}

bool LayerManager::IsIncludeLayer(int32_t layer, int32_t mask) { return (static_cast<uint32_t>(mask) & Bit(layer)) != 0; }
