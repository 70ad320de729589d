#include "race/CameraLensGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "race/NPC.h"

void CameraLensGuard::Keep(const engine::Transform& camera, const std::vector<std::shared_ptr<NPC>>& racers,
                           const NPC* followed) {
    std::map<int32_t, std::vector<engine::Handle<engine::MeshRenderer>>> kept;
    for (const std::shared_ptr<NPC>& racer : racers) {
        engine::Transform* root = racer ? racer->mRigidbodyTransform.Get() : nullptr;
        if (!root || racer.get() == followed) continue;
        float distance = engine::Vector3::Distance(camera.Position(), root->Position());
        auto hidden = mHidden.find(racer->mInsId);
        if (hidden != mHidden.end()) {
            if (distance <= SHOW_DISTANCE) {
                kept.insert(mHidden.extract(hidden));
                continue;
            }
            for (auto& renderer : hidden->second)
                if (engine::MeshRenderer* r = renderer.Get()) r->SetEnabled(true);
            mHidden.erase(hidden);
            continue;
        }
        if (distance >= HIDE_DISTANCE) continue;
        std::vector<engine::Handle<engine::MeshRenderer>>& off = kept[racer->mInsId];
        for (engine::MeshRenderer* r : root->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->IsEnabled()) {
                r->SetEnabled(false);
                off.emplace_back(r);
            }
    }
    // A racer gone from the list has gone with its renderers.
    mHidden = std::move(kept);
}

void CameraLensGuard::ShowAll() {
    for (auto& [id, renderers] : mHidden)
        for (auto& renderer : renderers)
            if (engine::MeshRenderer* r = renderer.Get()) r->SetEnabled(true);
    mHidden.clear();
}

bool CameraLensGuard::IsHidden(const NPC& racer) const { return mHidden.count(racer.mInsId) != 0; }
