#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

/// A 1600 x 740 canvas at scale 1 with a raycaster: canvas units are screen pixels from the lower left.
struct UiTestScene {
    Runtime runtime;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;

    UiTestScene() {
        Canvas::SetScreenSize({1600, 740});
        RectTransform* root = RectTransform::Create("UIRoot");
        canvas = root->gameObject()->AddComponent<Canvas>();
        raycaster = root->gameObject()->AddComponent<GraphicRaycaster>();
    }

    GameObject* Root() const { return canvas->gameObject(); }

    /// A rect placed by its lower-left corner in screen pixels (parent: the root unless given).
    RectTransform* Box(const char* name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        parent = parent ? parent : Root();
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        // Position relative to the parent's lower-left corner, given in screen pixels.
        Vector2 parentOrigin = canvas->WorldToScreenPoint(dynamic_cast<RectTransform*>(parent->transform())->GetWorldCorners()[0]);
        rt->SetAnchoredPosition({x - parentOrigin.x, y - parentOrigin.y});
        return rt;
    }

    /// A box with an image on it.
    Image* ImageBox(const char* name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        return Box(name, x, y, w, h, parent)->gameObject()->AddComponent<Image>();
    }

    GameObject* Top(Vector2 p) const { return raycaster->RaycastTop(p); }
};

}  // namespace engine::test
