/*
 * Switches off the renderers of vehicles too near the camera and restores them later. Each Keep
 * call stamps the hidden racers it still finds near, then a final sweep restores and drops the
 * entries without a fresh stamp. ShowAll empties the record at once.
 */
#include "race/CameraLensGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "race/NPC.h"

void CameraLensGuard::Keep(const engine::Transform& camera, const std::vector<std::shared_ptr<NPC>>& racers,
                           const NPC* followed) {
    ++mCall;
    for (const std::shared_ptr<NPC>& racer : racers) {
        engine::Transform* root = racer ? racer->mRigidbodyTransform.Get() : nullptr;
        // A skipped racer gets no stamp, so one that was hidden before the camera followed it is
        // restored by the sweep.
        if (!root || racer.get() == followed) continue;
        float distance = engine::Vector3::Distance(camera.Position(), root->Position());
        auto hidden = mHidden.find(racer->mInsId);
        if (hidden != mHidden.end()) {
            // The gap between the two distances stops flicker: at 3.2 a hidden vehicle stays
            // hidden and a drawn one stays drawn.
            if (distance <= SHOW_DISTANCE) {
                hidden->second.seen = mCall;
            } else {
                Show(hidden->second);
                mHidden.erase(hidden);
            }
            continue;
        }
        if (distance >= HIDE_DISTANCE) continue;
        Hidden& off = mHidden[racer->mInsId];
        off.seen = mCall;
        // Only renderers that were on are recorded, so parts switched off for another reason stay
        // off afterwards.
        for (engine::MeshRenderer* r : root->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->IsEnabled()) {
                r->SetEnabled(false);
                off.renderers.emplace_back(r);
            }
    }
    // A racer gone from the list has gone with its renderers; one the camera now follows is drawn again.
    std::erase_if(mHidden, [this](const auto& entry) {
        if (entry.second.seen == mCall) return false;
        Show(entry.second);
        return true;
    });
}

void CameraLensGuard::Show(const Hidden& hidden) {
    for (const auto& renderer : hidden.renderers)
        if (engine::MeshRenderer* r = renderer.Get()) r->SetEnabled(true);
}

void CameraLensGuard::ShowAll() {
    for (auto& [id, hidden] : mHidden) Show(hidden);
    mHidden.clear();
}

bool CameraLensGuard::IsHidden(const NPC& racer) const { return mHidden.count(racer.mInsId) != 0; }
