/*
 * Runs a frame from clearing the screen through the cameras to the screen passes, then answers any
 * screenshot asked for. RenderFrame is the entry point, called directly or by the hook that Attach
 * installs. Light and atmosphere are gathered once per frame into a context, and each camera then
 * adds its own view before the shared draw list is built and submitted.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <stb_image_write.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

Renderer* gCurrent = nullptr;

}  // namespace

// Each renderer remembers the one it replaces, which forms a stack through mPrevious.
Renderer::Renderer(GraphicsDevice& device) : mDevice(device), mPrevious(gCurrent), mDrawList(std::make_unique<DrawList>()) {
    gCurrent = this;
}

// Hands the role back only if this one still holds it. The link is a raw pointer, so renderers
// should end in the reverse order of their making.
Renderer::~Renderer() {
    if (gCurrent == this) gCurrent = mPrevious;
}

Renderer* Renderer::Current() { return gCurrent; }

bool Renderer::FramesDrawn() { return gCurrent && gCurrent->mDrawing; }

// The hook captures this renderer by pointer, so the renderer has to outlive the hook.
int Renderer::Attach(Runtime& runtime) { return runtime.AddRenderHook([this] { RenderFrame(); }); }

// A window reported as 0 x 0 becomes 1 x 1, so targets and viewports never get an empty size.
void Renderer::SetScreenSize(int32_t width, int32_t height) {
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
}

// Ids count up and are not reused. Sorting after each insertion keeps the list ready to run:
// passes added with orders 10, 0, 10 run as the second, the first, then the third.
int Renderer::AddScreenPass(int order, Pass pass) {
    int id = mNextPassId++;
    mPasses.push_back({id, order, std::move(pass)});
    std::stable_sort(mPasses.begin(), mPasses.end(), [](const ScreenPass& a, const ScreenPass& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemoveScreenPass(int id) {
    std::erase_if(mPasses, [id](const ScreenPass& p) { return p.id == id; });
}

void Renderer::RenderFrame() {
    if (mDrawing) DrawFrame();
    // A file already requested wins over the key. Without a runtime the frame number in the name
    // is 0.
    if (Input::GetKeyDown(KeyCode::F12) && !mPendingShot)
        mPendingShot = "screenshot-" + std::to_string(Runtime::Current() ? Runtime::Current()->FrameCount() : 0) + ".png";
    // Comes after drawing so that the picture holds this frame. The request is cleared even if
    // saving fails, so a failure is not repeated every frame.
    if (mPendingShot) {
        SaveScreenshot(*mPendingShot);
        mPendingShot.reset();
    }
}

void Renderer::DrawFrame() {
    mDevice.SetTarget(nullptr, mWidth, mHeight);
    mDevice.SetViewport({0, 0, static_cast<float>(mWidth), static_cast<float>(mHeight)});
    // Whatever no camera covers stays black rather than last frame's pixels.
    mDevice.Clear(true, true, Color::Black());
    RenderCameras();
    // The last camera may have left its own texture or a partial viewport set; the screen passes
    // need the whole screen again.
    mDevice.SetTarget(nullptr, mWidth, mHeight);
    mDevice.SetViewport({0, 0, static_cast<float>(mWidth), static_cast<float>(mHeight)});
    // Runs over a copy, so a pass may add or remove passes while it runs; the change counts from
    // the next frame.
    for (const auto& p : std::vector<ScreenPass>(mPasses)) p.pass(mDevice, mWidth, mHeight);
}

void Renderer::RenderCameras() {
    DrawContext ctx;
    if (Light* light = Light::Active()) {
        ctx.lightDirection = light->transform()->Forward().Normalized();
        ctx.lightColor = light->color * light->intensity;
        ctx.ambient = light->ambient;
    } else {
        // Without a light only the direction is set; light colour and ambient keep the context's
        // defaults.
        ctx.lightDirection = Vector3(0.3f, -0.8f, 0.5f).Normalized();
    }
    const Atmosphere* air = Atmosphere::Active();
    SkyLook sky;
    if (air) {
        ctx.skyLight = air->skyLight;
        ctx.groundLight = air->groundLight;
        ctx.fogColor = air->fogColor;
        ctx.fogStart = air->fogStart;
        // Keeps the fog range at least one unit long: a start of 50 with an end of 20 becomes 50
        // to 51.
        ctx.fogEnd = std::max(air->fogEnd, air->fogStart + 1.0f);
        sky = {air->zenith, air->horizon, air->clouds};
    }
    for (Camera* cam : Camera::AllCameras()) {
        RenderTexture* target = cam->targetTexture.get();
        int32_t tw = target ? target->Width() : mWidth, th = target ? target->Height() : mHeight;
        mDevice.SetTarget(target, tw, th);
        Rect px = cam->PixelRect(tw, th);
        mDevice.SetViewport(px);
        // A Depth camera clears depth but not colour, so it draws over the picture of the cameras
        // before it. A Skybox camera clears colour too, which is what remains when no sky is
        // drawn.
        bool clearColor = cam->clearFlags == Camera::ClearFlags::SolidColor || cam->clearFlags == Camera::ClearFlags::Skybox;
        bool clearDepth = cam->clearFlags != Camera::ClearFlags::Nothing;
        mDevice.Clear(clearColor, clearDepth, cam->backgroundColor);

        ctx.view = cam->WorldToCameraMatrix();
        // The aspect comes from the camera's own pixel rectangle, not from the whole target; the
        // lower bound of 1 avoids dividing by zero.
        ctx.projection = cam->ProjectionMatrix(px.width / std::max(px.height, 1.0f));
        ctx.cameraPosition = cam->transform()->Position();
        // Fog thickens with the distance from an eye; a flat view (a map from above) has none.
        ctx.fogColor.a = air && !cam->orthographic ? air->fogColor.a : 0.0f;
        // A skybox camera shows the scene's sky; without an atmosphere it keeps its clear colour.
        bool showsSky = air && cam->clearFlags == Camera::ClearFlags::Skybox && !cam->orthographic;
        // The view is applied to a point first and the projection second, hence the order of the
        // product. All cameras share this draw list, so each must submit before the next one
        // builds.
        mDrawList->Build(*cam, ctx.view, Frustum(ctx.projection * ctx.view));
        mDrawList->Submit(mDevice, ctx, showsSky ? &sky : nullptr);
    }
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    std::vector<uint8_t> pixels;
    if (!mDevice.ReadPixels(mWidth, mHeight, pixels)) {
        Log::Warning("screenshot: nothing to read on this renderer: " + file.string());
        return false;
    }
    // Byte 3 of each four-byte pixel is alpha; what blending left there would make parts of the
    // PNG see-through.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen is opaque
    if (!stbi_write_png(file.string().c_str(), mWidth, mHeight, 4, pixels.data(), mWidth * 4)) {
        Log::Error("screenshot: cannot write " + file.string());
        return false;
    }
    Log::Info("screenshot: " + file.string());
    return true;
}

}  // namespace engine
