/*
 * Caches handles to the mesh renderers in an object's subtree and switches their objects on or off
 * together. DoInit has to run before SetAllVisible, or the flag changes while no object is
 * switched.
 */
#include "race/SectionBehaviour.h"

#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"

void SectionBehaviour::DoInit() {
    // Starting from an empty list lets a repeated call rebuild it without duplicates.
    mRenderers.clear();
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
        mRenderers.emplace_back(renderer);
}

void SectionBehaviour::SetAllVisible(bool visible) {
    if (visible == mVisiable) return;
    mVisiable = visible;
    for (const auto& renderer : mRenderers)
        if (engine::MeshRenderer* r = renderer.Get()) r->gameObject()->SetActive(visible);
}

KIVO_REGISTER_COMPONENT(SectionBehaviour, "SectionBehaviour") {
    type.Field("mVisiable", &SectionBehaviour::mVisiable);
}
