#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

/// Small operations the UI framework's components share: activation, component lookups, the pixel
/// rectangle of a rect transform and world positions of its named points.
class Tools {
public:
    static constexpr const char* UI_LAYER_ANAME = "UI";

    // Activation.
    /// The object exists and is active in the hierarchy.
    static bool GetActive(engine::GameObject* go);
    /// The component exists, is enabled and its object is active in the hierarchy.
    static bool GetActive(engine::Component* behaviour);
    static void SetActive(engine::GameObject* go, bool state);
    /// Activating with compatibilityMode also activates children when none of them is active.
    static void SetActive(engine::GameObject* go, bool state, bool compatibilityMode);
    static void Activate(engine::Transform* t);
    static void Activate(engine::Transform* t, bool compatibilityMode);
    static void Deactivate(engine::Transform* t);
    static void SetActiveSelf(engine::GameObject* go, bool state);

    // Components and objects.
    template <typename T>
    static T* AddMissingComponent(engine::GameObject* go);
    /// The T of the object or of its nearest ancestor that has one.
    template <typename T>
    static T* FindInParents(engine::GameObject* go);
    template <typename T>
    static T* FindInParents(engine::Transform* t);
    /// The object's outline effect, added when it has none and createIfNull is set.
    static engine::Outline* GetEffectOutline(engine::GameObject* go, bool createIfNull);
    /// The last plain shadow of the object (an outline does not count), added when there is none and
    /// createIfNull is set.
    static engine::Shadow* GetEffectShadow(engine::GameObject* go, bool createIfNull);
    /// Nothing for none; in play the object leaves its parent (keeping its world place) and is
    /// destroyed at the end of the frame.
    static void Destroy(engine::GameObject* go);
    /// Destroyed at the end of the frame (there is no editor).
    static void DestroyImmediate(engine::GameObject* go);
    /// "UIRoot" as UITools builds it, but its scaler keeps the default settings.
    static engine::GameObject* CreateNewCanvas_Camera();
    /// "UICamera" as UITools builds it, but at the origin.
    static engine::GameObject* CreateNewCamera_Camera();
    /// "EventSystem", or none when one exists already.
    static engine::GameObject* CreateEventSystem();
    /// (screen width, screen height) in pixels.
    static engine::Vector2 GetScreenSize();
    /// Editor hooks; nothing happens.
    static void SetDirty(engine::GameObject*) {}
    static void RegisterUndo(engine::GameObject*, const std::string&) {}
    /// "<null>" for none; else the class name, cut after its last "/" past the first character, then
    /// "/" and method when method is not empty.
    static std::string GetFuncName(const engine::Component* obj, const std::string& method);
    static std::string GetFuncName(const std::string& className, const std::string& method);

    // Pixel rectangle, x right and y down from the parent's top-left corner.
    static engine::Vector2 GetRectTransformPixelPos(engine::RectTransform* rt);
    static engine::Vector2 GetRectTransformPixelSize(engine::RectTransform* rt);
    static engine::Rect GetRectTransformPixelRect(engine::RectTransform* rt);
    /// Keeps the left edge.
    static void SetRectTransformPixelWidth(engine::RectTransform* rt, float width);
    /// Keeps the top edge.
    static void SetRectTransformPixelHeight(engine::RectTransform* rt, float height);
    /// The parent's rect size, or (0, 0) when the parent has no rect transform.
    static engine::Vector2 GetParentSize(engine::RectTransform* rt);

    // World positions of the named points.
    /// The local point at the inner offset (fractions of the rect).
    static engine::Vector2 GetPivotToInterOffset_Simple(engine::RectTransform* rt, engine::Vector2 inner);
    static engine::Vector2 GetWorldInterPosition(engine::RectTransform* rt, engine::Vector2 inner);
    /// Move the node so the point at the inner offset lands on the world position, keeping world z.
    static void SetWorldInterPosition(engine::RectTransform* rt, engine::Vector2 inner, engine::Vector2 worldPos);
    static engine::Vector2 GetWorldPosition(engine::RectTransform* rt);
    static void SetWorldPosition(engine::RectTransform* rt, engine::Vector2 pos);
    static engine::Vector2 GetWorldPosition_LT(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_LM(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_LB(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_CT(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_CM(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_CB(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_RT(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_RM(engine::RectTransform* rt);
    static engine::Vector2 GetWorldPosition_RB(engine::RectTransform* rt);
    static void SetWorldPosition_LT(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_LM(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_LB(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_CT(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_CM(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_CB(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_RT(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_RM(engine::RectTransform* rt, engine::Vector2 pos);
    static void SetWorldPosition_RB(engine::RectTransform* rt, engine::Vector2 pos);
    /// The rect's size as a world vector.
    static engine::Vector2 GetWorladSize(engine::RectTransform* rt);

    /// Keep the target's rect inside the other's by moving it; true when it had to move.
    static bool ConstrainTargetToOther(engine::RectTransform* target, engine::RectTransform* other, bool immediate);
};

template <typename T>
T* Tools::AddMissingComponent(engine::GameObject* go) {
    if (!go) return nullptr;
    T* comp = go->GetComponent<T>();
    return comp ? comp : go->AddComponent<T>();
}

template <typename T>
T* Tools::FindInParents(engine::GameObject* go) {
    return go ? go->GetComponentInParent<T>() : nullptr;
}

template <typename T>
T* Tools::FindInParents(engine::Transform* t) {
    return t ? FindInParents<T>(t->gameObject()) : nullptr;
}
