/*
 * Fits root canvases to one shared screen size and converts between screen pixels and world
 * points. The setters for mode, camera, distance and scale store their value and call Refresh,
 * which recomputes the root's rect, position, rotation and scale. Enabled canvases register in a
 * shared list so that a new screen size reaches them. Nested canvases take scale and geometry from
 * their root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vector2 gScreenSize{1600.0f, 740.0f};
std::vector<Canvas*> gLiveCanvases;

}  // namespace

Vector2 Canvas::ScreenSize() { return gScreenSize; }

void Canvas::SetScreenSize(Vector2 pixels) {
    if (pixels.x < 1.0f) pixels.x = 1.0f;
    if (pixels.y < 1.0f) pixels.y = 1.0f;
    if (pixels == gScreenSize) return;
    gScreenSize = pixels;
    // Loops over a copy, since Refresh can add a component and resize rects, and a canvas enabled
    // or disabled meanwhile would change the list being walked.
    auto live = gLiveCanvases;
    for (Canvas* c : live)
        if (c->IsRootCanvas()) c->Refresh();
}

void Canvas::SetRenderMode(RenderMode mode) {
    mRenderMode = mode;
    Refresh();
}

void Canvas::SetWorldCamera(GameObject* camera, float orthographicSize) {
    mWorldCamera = camera;
    mOrthographicSize = orthographicSize;
    Refresh();
}

void Canvas::SetPlaneDistance(float d) {
    mPlaneDistance = d;
    Refresh();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    // The root is its own root, so this recurses at most once.
    return root == this ? mScaleFactor : root->ScaleFactor();
}

void Canvas::SetScaleFactor(float scale) {
    // The negated test also catches NaN; Refresh divides by this factor, so it has to stay
    // positive.
    if (!(scale > 0.0f)) scale = 1.0f;
    if (scale == mScaleFactor) return;
    mScaleFactor = scale;
    Refresh();
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent and ignores disabled canvases, so disabling an outer canvas can turn a
    // nested one into a root.
    for (GameObject* o = gameObject() ? gameObject()->Parent() : nullptr; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (GameObject* o = gameObject() ? gameObject()->Parent() : nullptr; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) root = c;
    return const_cast<Canvas*>(root);
}

Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) return c;
    return nullptr;
}

RectTransform* Canvas::Rect() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

Vector2 Canvas::CanvasSize() const {
    RectTransform* rt = RootCanvas()->Rect();
    return rt ? rt->Size() : Vector2::Zero();
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const Canvas* root = RootCanvas();
    RectTransform* rt = root->Rect();
    if (!rt) return world.XY();
    Vector3 local = rt->InverseTransformPoint(world);
    // Subtracting the rect's minimum moves the origin to the lower-left corner before scaling. On
    // a centred rect 800 units wide at scale 2, local x 0 becomes (0 + 400) * 2 = pixel 800.
    return (local.XY() - rt->GetRect().Min()) * root->mScaleFactor;
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Canvas* root = RootCanvas();
    RectTransform* rt = root->Rect();
    if (!rt) return Vector3(screen);
    return rt->TransformPoint(Vector3(rt->GetRect().Min() + screen / root->mScaleFactor));
}

void Canvas::ScreenRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    const Canvas* root = RootCanvas();
    RectTransform* rt = root->Rect();
    origin = ScreenToWorldPoint(screen);
    direction = rt ? rt->TransformDirection(Vector3::Forward()) : Vector3::Forward();
}

void Canvas::Refresh() {
    if (!gameObject() || !IsRootCanvas() || mRenderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = Rect();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    // An active scaler overwrites the factor on each refresh, so a value given to SetScaleFactor
    // lasts only without one.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        mScaleFactor = scaler->ScaleFor(gScreenSize);
    rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rt->SetPivot({0.5f, 0.5f});
    // At scale 2 a 1600 x 740 screen gives a rect of 800 x 370 canvas units.
    rt->SetSizeDelta(gScreenSize / mScaleFactor);
    GameObject* camera = mWorldCamera.Get();
    if (mRenderMode == RenderMode::ScreenSpaceCamera && camera) {
        // In front of the camera, sized so the orthographic view holds the whole canvas.
        Transform* ct = camera->transform();
        // The orthographic size is half the view height: size 10 on 740 pixels gives 20 / 740,
        // about 0.027 world units per pixel. At scale 2 a canvas unit is then about 0.054, and 370
        // of them fill the 20 units.
        float worldPerPixel = 2.0f * mOrthographicSize / gScreenSize.y;
        rt->SetPosition(ct->Position() + ct->Forward() * mPlaneDistance);
        rt->SetRotation(ct->Rotation());
        Vector3 parentScale = rt->Parent() ? rt->Parent()->LossyScale() : Vector3::One();
        float s = worldPerPixel * mScaleFactor;
        // Dividing by the parent's world scale cancels it, so the canvas ends up at s whatever it
        // hangs under.
        rt->SetLocalScale({s / parentScale.x, s / parentScale.y, s / parentScale.z});
    } else {
        // Without a camera, world units are screen pixels.
        rt->SetPosition({gScreenSize.x * 0.5f, gScreenSize.y * 0.5f, 0.0f});
        rt->SetRotation(Quaternion());
        Vector3 parentScale = rt->Parent() ? rt->Parent()->LossyScale() : Vector3::One();
        rt->SetLocalScale({mScaleFactor / parentScale.x, mScaleFactor / parentScale.y, mScaleFactor / parentScale.z});
    }
}

void Canvas::OnEnable() {
    gLiveCanvases.push_back(this);
    Refresh();
}

void Canvas::OnDisable() { std::erase(gLiveCanvases, this); }

void Canvas::Update() {
    // Follow a camera that moved.
    if (mRenderMode == RenderMode::ScreenSpaceCamera && mWorldCamera && IsRootCanvas()) Refresh();
}

}  // namespace engine
