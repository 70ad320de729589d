/*
 * Builds eight child copies of a text around it in Start and keeps them in step with it in
 * LateUpdate. If the object lacks a text mesh or a renderer, Start leaves the handles empty and
 * LateUpdate does nothing. The distance is read in Start alone, so later changes to it do not move
 * the copies.
 */
#include "ui/Text3DOutline.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/TweenRegistration.h"

// The index wraps, so 8 gives the same direction as 0.
engine::Vector3 Text3DOutline::GetOffset(int32_t i) {
    if (i < 0) return {};
    switch (i % 8) {
        case 0: return {0, 1, 0};
        case 1: return {0, -1, 0};
        case 2: return {1, 0, 0};
        case 3: return {-1, 0, 0};
        case 4: return {1, 1, 0};
        case 5: return {-1, 1, 0};
        case 6: return {-1, -1, 0};
        default: return {1, -1, 0};
    }
}

void Text3DOutline::Start() {
    auto* text = GetComponent<engine::TextMesh>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!text || !renderer) return;
    textMesh = text;
    meshRenderer = renderer;
    auto material = renderer->GetMaterial();
    const int32_t queue = material ? material->renderQueue : 2000;
    for (int32_t i = 0; i < 8; ++i) {
        auto* copy = engine::GameObject::Create("outline");
        copy->SetParent(gameObject(), true);
        copy->transform()->SetLocalScale(engine::Vector3::One());
        auto* copyText = copy->AddComponent<engine::TextMesh>();
        auto* copyRenderer = copy->GetComponent<engine::MeshRenderer>();
        if (!copyRenderer) copyRenderer = copy->AddComponent<engine::MeshRenderer>();
        // Each copy gets its own material, so lowering the queue does not touch the text's
        // material. Without a source material the copies use 2000 - 1 = 1999.
        auto copyMaterial = material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
        copyMaterial->renderQueue = queue - 1;  // drawn before the text
        copyRenderer->SetMaterial(copyMaterial);
        // At distance 1 the straight copies sit 0.06 units away and the diagonal ones about 0.085.
        copy->transform()->SetLocalPosition(GetOffset(i) * (distance * 0.06f));
        outlineTextMesh[i] = copyText;
        outlineMeshRenderer[i] = copyRenderer;
    }
}

void Text3DOutline::LateUpdate() {
    auto* text = textMesh.Get();
    if (!text) return;
    const float alpha = text->GetColor().a;
    // Squaring makes the outline fade faster than the text: at a text alpha of 0.5 the outline has
    // 0.25.
    outlineColor.a = alpha * alpha;
    for (auto& handle : outlineTextMesh) {
        auto* copy = handle.Get();
        if (!copy) continue;
        copy->SetColor(outlineColor);
        if (copy->Text() != text->Text()) copy->SetText(text->Text());
        if (copy->FontSize() != text->FontSize()) copy->SetFontSize(text->FontSize());
        if (copy->CharacterSize() != text->CharacterSize()) copy->SetCharacterSize(text->CharacterSize());
    }
}

KIVO_REGISTER_COMPONENT(Text3DOutline, "Text3DOutline") {
    type.Field("distance", &Text3DOutline::distance).Field("outlineColor", &Text3DOutline::outlineColor);
}
