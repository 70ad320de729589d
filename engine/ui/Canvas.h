#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class RectTransform;

/// The root of a UI tree. A root canvas fills the screen: its rect is the screen divided by the scale
/// factor, its lower-left corner is screen pixel (0, 0). Canvases below a root keep the hierarchy order.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    /// The screen size in pixels that root canvases fill (the window sets it; 1600 x 740 until then).
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 pixels);

    RenderMode GetRenderMode() const { return mRenderMode; }
    void SetRenderMode(RenderMode mode);
    /// The camera object that draws this canvas in ScreenSpaceCamera mode, with its orthographic size.
    GameObject* WorldCamera() const { return mWorldCamera.Get(); }
    void SetWorldCamera(GameObject* camera, float orthographicSize = 10.0f);
    float CameraOrthographicSize() const { return mOrthographicSize; }
    /// Distance of the canvas plane in front of its camera.
    float PlaneDistance() const { return mPlaneDistance; }
    void SetPlaneDistance(float d);
    bool PixelPerfect() const { return mPixelPerfect; }
    void SetPixelPerfect(bool on) { mPixelPerfect = on; }
    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    bool OverrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool on) { mOverrideSorting = on; }

    /// Canvas units to pixels (set by a canvas scaler on the root).
    float ScaleFactor() const;
    void SetScaleFactor(float scale);
    /// Whether no ancestor carries a canvas.
    bool IsRootCanvas() const;
    /// The topmost canvas of this one's tree.
    Canvas* RootCanvas() const;
    /// The canvas an object belongs to (its own or the nearest ancestor's).
    static Canvas* Of(const GameObject* object);

    /// Size of the root rect in canvas units.
    Vector2 CanvasSize() const;
    /// Screen pixel of a world point, seen along the canvas's axis.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    /// World point on the canvas plane under a screen pixel.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    /// A world-space ray through the screen pixel, along the canvas's forward axis.
    void ScreenRay(Vector2 screen, Vector3& origin, Vector3& direction) const;

    /// Re-fit a root canvas to the screen: scale, size and placement.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    RectTransform* Rect() const;

    RenderMode mRenderMode = RenderMode::ScreenSpaceCamera;
    Handle<GameObject> mWorldCamera;
    float mOrthographicSize = 10.0f;
    float mPlaneDistance = 100.0f;
    bool mPixelPerfect = false;
    int mSortingOrder = 0;
    bool mOverrideSorting = false;
    float mScaleFactor = 1.0f;
};

}  // namespace engine
