/*
 * Collects helpers for switching objects on and off, finding effects, creating UI roots and
 * measuring or placing rects. A null object gives a neutral result or no action. The pixel helpers
 * measure from the parent's top left corner with y growing downwards, while the world helpers go
 * through the rect's transform with y growing upwards. The inner-position functions are the base
 * of the nine corner, edge and centre shorthands. ConstrainTargetToOther ties in SpringPosition
 * for a smooth correction.
 */
#include "ui/Tools.h"

#include <typeinfo>

#include <cxxabi.h>

#include <cstdlib>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/RTInterPos.h"
#include "ui/SpringPosition.h"
#include "ui/UISystem.h"
#include "ui/UITools.h"

namespace {
// Reused by every GetEffectShadow so the lookup allocates nothing once it has grown.
std::vector<engine::Shadow*> sTempGetShadowList;
}  // namespace

bool Tools::GetActive(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }

// Stricter than the object overload: the component itself must be enabled as well.
bool Tools::GetActive(engine::Component* behaviour) {
    return behaviour && behaviour->IsEnabled() && behaviour->gameObject() &&
           behaviour->gameObject()->ActiveInHierarchy();
}

// Compatibility mode is on by default here, but off in the one-argument Activate.
void Tools::SetActive(engine::GameObject* go, bool state) { SetActive(go, state, true); }

void Tools::SetActive(engine::GameObject* go, bool state, bool compatibilityMode) {
    if (!go) return;
    if (state)
        Activate(go->transform(), compatibilityMode);
    else
        Deactivate(go->transform());
}

void Tools::Activate(engine::Transform* t) { Activate(t, false); }

// In compatibility mode, a node with no child switched on gets all its children activated, and the
// same test is repeated in each of them. One child that is already on stops this at that level, so
// a deliberate mix of active and inactive children is kept.
void Tools::Activate(engine::Transform* t, bool compatibilityMode) {
    if (!t) return;
    t->gameObject()->SetActive(true);
    if (!compatibilityMode) return;
    size_t count = t->ChildCount();
    for (size_t i = 0; i < count; ++i)
        if (t->GetChild(i)->gameObject()->ActiveSelf()) return;
    for (size_t i = 0; i < count; ++i) Activate(t->GetChild(i), true);
}

// Only the node's own flag changes. The children keep theirs, and those flags are what a later
// Activate inspects.
void Tools::Deactivate(engine::Transform* t) {
    if (t) t->gameObject()->SetActive(false);
}

void Tools::SetActiveSelf(engine::GameObject* go, bool state) {
    if (go) go->SetActive(state);
}

engine::Outline* Tools::GetEffectOutline(engine::GameObject* go, bool createIfNull) {
    if (!go) return nullptr;
    engine::Outline* outline = go->GetComponent<engine::Outline>();
    if (!outline && createIfNull) outline = go->AddComponent<engine::Outline>();
    return outline;
}

// The cast also accepts classes derived from Shadow, so the exact type is compared afterwards;
// otherwise a derived effect could be returned as the plain shadow. With several plain shadows the
// last one wins. The shared scratch list means this must not run on two threads at once.
engine::Shadow* Tools::GetEffectShadow(engine::GameObject* go, bool createIfNull) {
    if (!go) return nullptr;
    sTempGetShadowList.clear();
    for (const auto& c : go->Components())
        if (auto* shadow = dynamic_cast<engine::Shadow*>(c.get()); shadow && !c->IsGone())
            sTempGetShadowList.push_back(shadow);
    engine::Shadow* found = nullptr;
    for (engine::Shadow* shadow : sTempGetShadowList)
        if (typeid(*shadow) == typeid(engine::Shadow)) found = shadow;
    sTempGetShadowList.clear();
    if (!found && createIfNull) found = go->AddComponent<engine::Shadow>();
    return found;
}

engine::GameObject* Tools::CreateNewCanvas_Camera() {
    auto* rt = engine::RectTransform::Create("UIRoot");
    auto* go = rt->gameObject();
    go->SetLayer(UISystem::UILayer());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetPixelPerfect(true);
    go->AddComponent<engine::CanvasScaler>();
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

engine::GameObject* Tools::CreateNewCamera_Camera() {
    engine::GameObject* go = UITools::CreateNewCamera();
    go->transform()->SetPosition(engine::Vector3::Zero());
    return go;
}

engine::GameObject* Tools::CreateEventSystem() { return UITools::CreateEventSystem(); }

void Tools::Destroy(engine::GameObject* go) {
    if (!go) return;
    // Detaching first takes the object out of its parent's children right away, whenever the
    // destruction itself takes effect.
    go->SetParent(nullptr, true);
    engine::GameObject::Destroy(go);
}

// Uses the same engine call as Destroy but does not detach the object from its parent first.
void Tools::DestroyImmediate(engine::GameObject* go) {
    if (go) engine::GameObject::Destroy(go);
}

engine::Vector2 Tools::GetScreenSize() { return engine::Canvas::ScreenSize(); }

std::string Tools::GetFuncName(const engine::Component* obj, const std::string& method) {
    if (!obj) return "<null>";
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it is copied into the string and then freed. If
    // demangling fails, the raw type name is used and free gets a null pointer, which is allowed.
    char* demangled = abi::__cxa_demangle(typeid(*obj).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*obj).name();
    std::free(demangled);
    return GetFuncName(name, method);
}

// Keeps what follows the last slash, so "a/b/C" with "Run" becomes "C/Run". A slash at index 0 is
// not cut, and an empty method adds nothing.
std::string Tools::GetFuncName(const std::string& className, const std::string& method) {
    std::string name = className;
    size_t slash = name.rfind('/');
    if (slash != std::string::npos && slash > 0) name = name.substr(slash + 1);
    if (!method.empty()) name += "/" + method;
    return name;
}

engine::Vector2 Tools::GetParentSize(engine::RectTransform* rt) {
    auto* parent = rt ? rt->ParentRect() : nullptr;
    return parent ? parent->GetRect().Size() : engine::Vector2::Zero();
}

// In an 800 x 600 parent, with the anchors at the top left, OffsetMin.x 20 and OffsetMax.y -30
// give the position (20, 30).
engine::Vector2 Tools::GetRectTransformPixelPos(engine::RectTransform* rt) {
    if (!rt) return {};
    engine::Vector2 size = GetParentSize(rt);
    return {size.x * rt->AnchorMin().x + rt->OffsetMin().x, size.y * (1.0f - rt->AnchorMax().y) - rt->OffsetMax().y};
}

engine::Vector2 Tools::GetRectTransformPixelSize(engine::RectTransform* rt) {
    return rt ? rt->GetRect().Size() : engine::Vector2::Zero();
}

engine::Rect Tools::GetRectTransformPixelRect(engine::RectTransform* rt) {
    return engine::Rect(GetRectTransformPixelPos(rt), GetRectTransformPixelSize(rt));
}

void Tools::SetRectTransformPixelWidth(engine::RectTransform* rt, float width) {
    if (!rt) return;
    engine::Vector2 size = GetParentSize(rt);
    engine::Vector2 oMax = rt->OffsetMax();
    oMax.x = size.x * (rt->AnchorMin().x - rt->AnchorMax().x) + rt->OffsetMin().x + width;
    rt->SetOffsetMax(oMax);
}

// Keeps the top edge and moves the bottom one, the counterpart of a pixel position measured from
// the top.
void Tools::SetRectTransformPixelHeight(engine::RectTransform* rt, float height) {
    if (!rt) return;
    engine::Vector2 size = GetParentSize(rt);
    engine::Vector2 oMin = rt->OffsetMin();
    oMin.y = size.y * (rt->AnchorMax().y - rt->AnchorMin().y) + rt->OffsetMax().y - height;
    rt->SetOffsetMin(oMin);
}

// Maps a fraction of the rect to an offset from the pivot: with x -50 and width 100, an inner x of
// 1 gives 50.
engine::Vector2 Tools::GetPivotToInterOffset_Simple(engine::RectTransform* rt, engine::Vector2 inner) {
    if (!rt) return {};
    engine::Rect r = rt->GetRect();
    return {r.x + inner.x * r.width, r.y + inner.y * r.height};
}

engine::Vector2 Tools::GetWorldInterPosition(engine::RectTransform* rt, engine::Vector2 inner) {
    if (!rt) return {};
    engine::Vector2 local = GetPivotToInterOffset_Simple(rt, inner);
    engine::Vector3 world = rt->TransformPoint({local.x, local.y, 0.0f});
    return {world.x, world.y};
}

// The offset is transformed as a vector, so scale and rotation count but the current position does
// not. Subtracting it from the wanted point gives the pivot position, and z is kept.
void Tools::SetWorldInterPosition(engine::RectTransform* rt, engine::Vector2 inner, engine::Vector2 worldPos) {
    if (!rt) return;
    engine::Vector2 local = GetPivotToInterOffset_Simple(rt, inner);
    engine::Vector3 d = rt->TransformVector({local.x, local.y, 0.0f});
    rt->SetPosition({worldPos.x - d.x, worldPos.y - d.y, rt->Position().z});
}

engine::Vector2 Tools::GetWorldPosition(engine::RectTransform* rt) {
    if (!rt) return {};
    engine::Vector3 p = rt->Position();
    return {p.x, p.y};
}

void Tools::SetWorldPosition(engine::RectTransform* rt, engine::Vector2 pos) {
    if (rt) rt->SetPosition({pos.x, pos.y, rt->Position().z});
}

// The suffix names the column, then the row: L, C, R and T, M, B.
engine::Vector2 Tools::GetWorldPosition_LT(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::LeftTop); }
engine::Vector2 Tools::GetWorldPosition_LM(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::LeftMiddle); }
engine::Vector2 Tools::GetWorldPosition_LB(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::LeftBottom); }
engine::Vector2 Tools::GetWorldPosition_CT(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::CenterTop); }
engine::Vector2 Tools::GetWorldPosition_CM(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::CenterMiddle); }
engine::Vector2 Tools::GetWorldPosition_CB(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::CenterBottom); }
engine::Vector2 Tools::GetWorldPosition_RT(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::RightTop); }
engine::Vector2 Tools::GetWorldPosition_RM(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::RightMiddle); }
engine::Vector2 Tools::GetWorldPosition_RB(engine::RectTransform* rt) { return GetWorldInterPosition(rt, RTInterPos::RightBottom); }
// These setters move the whole rect so that the named point lands on p; the size stays the same.
void Tools::SetWorldPosition_LT(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::LeftTop, p); }
void Tools::SetWorldPosition_LM(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::LeftMiddle, p); }
void Tools::SetWorldPosition_LB(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::LeftBottom, p); }
void Tools::SetWorldPosition_CT(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::CenterTop, p); }
void Tools::SetWorldPosition_CM(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::CenterMiddle, p); }
void Tools::SetWorldPosition_CB(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::CenterBottom, p); }
void Tools::SetWorldPosition_RT(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::RightTop, p); }
void Tools::SetWorldPosition_RM(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::RightMiddle, p); }
void Tools::SetWorldPosition_RB(engine::RectTransform* rt, engine::Vector2 p) { SetWorldInterPosition(rt, RTInterPos::RightBottom, p); }

engine::Vector2 Tools::GetWorladSize(engine::RectTransform* rt) {
    if (!rt) return {};
    engine::Vector2 size = rt->GetRect().Size();
    engine::Vector3 world = rt->TransformVector({size.x, size.y, 0.0f});
    return {world.x, world.y};
}

// Compares the target's local position with limits taken from both rects, so it must be measured
// in other's space. With other from -100 to 100 and target from -20 to 20, the limits are -80 and
// 80, and a position of 95 becomes 80. If the target is larger than other, the upper limit is
// applied last and wins. True means a correction was needed, even if the spring has only just
// started.
bool Tools::ConstrainTargetToOther(engine::RectTransform* target, engine::RectTransform* other, bool immediate) {
    if (!target || !other) return false;
    engine::Rect t = target->GetRect();
    engine::Rect o = other->GetRect();
    engine::Vector2 lower = o.Min() - t.Min();
    engine::Vector2 upper = o.Max() - t.Max();
    engine::Vector3 pos = target->LocalPosition();
    float x = pos.x;
    float y = pos.y;
    if (x < lower.x) x = lower.x;
    if (x > upper.x) x = upper.x;
    if (y < lower.y) y = lower.y;
    if (y > upper.y) y = upper.y;
    if (x == pos.x && y == pos.y) return false;
    if (immediate) {
        target->SetLocalPosition({x, y, pos.z});
        // A spring still running would pull the target away from the corrected position.
        if (auto* spring = target->gameObject()->GetComponent<SpringPosition>()) spring->SetEnabled(false);
    } else {
        auto* spring = SpringPosition::Begin(target->gameObject(), {x, y, pos.z}, 13.0f);
        // Set after Begin, which does not reset these flags on an existing spring. The target is a
        // local position, and unscaled time lets the glide run while the game's time is stopped.
        spring->worldSpace = false;
        spring->ignoreTimeScale = true;
    }
    return true;
}
