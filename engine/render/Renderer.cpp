#include "engine/render/Renderer.h"

#include <algorithm>

#include <stb_image_write.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleQuads.h"

namespace engine {
namespace {

Renderer* gCurrent = nullptr;

}  // namespace

struct Renderer::Item {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 model;
    float distance;
};

Renderer::Renderer(GraphicsDevice& device) : mDevice(device), mPrevious(gCurrent) { gCurrent = this; }

Renderer::~Renderer() {
    if (gCurrent == this) gCurrent = mPrevious;
}

Renderer* Renderer::Current() { return gCurrent; }

bool Renderer::FramesDrawn() { return gCurrent && gCurrent->mDrawing; }

int Renderer::Attach(Runtime& runtime) { return runtime.AddRenderHook([this] { RenderFrame(); }); }

void Renderer::SetScreenSize(int32_t width, int32_t height) {
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
}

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
    if (Input::GetKeyDown(KeyCode::F12) && !mPendingShot)
        mPendingShot = "screenshot-" + std::to_string(Runtime::Current() ? Runtime::Current()->FrameCount() : 0) + ".png";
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
    mDevice.SetTarget(nullptr, mWidth, mHeight);
    mDevice.SetViewport({0, 0, static_cast<float>(mWidth), static_cast<float>(mHeight)});
    for (const auto& p : std::vector<ScreenPass>(mPasses)) p.pass(mDevice, mWidth, mHeight);
}

void Renderer::RenderCameras() {
    DrawContext ctx;
    if (Light* light = Light::Active()) {
        ctx.lightDirection = light->transform()->Forward().Normalized();
        ctx.lightColor = light->color * light->intensity;
        ctx.ambient = light->ambient;
    } else {
        ctx.lightDirection = Vector3(0.3f, -0.8f, 0.5f).Normalized();
    }
    std::vector<Item> opaque, transparent;
    for (Camera* cam : Camera::AllCameras()) {
        RenderTexture* target = cam->targetTexture.get();
        int32_t tw = target ? target->Width() : mWidth, th = target ? target->Height() : mHeight;
        mDevice.SetTarget(target, tw, th);
        Rect px = cam->PixelRect(tw, th);
        mDevice.SetViewport(px);
        bool clearColor = cam->clearFlags == Camera::ClearFlags::SolidColor || cam->clearFlags == Camera::ClearFlags::Skybox;
        bool clearDepth = cam->clearFlags != Camera::ClearFlags::Nothing;
        mDevice.Clear(clearColor, clearDepth, cam->backgroundColor);

        ctx.view = cam->WorldToCameraMatrix();
        ctx.projection = cam->ProjectionMatrix(px.width / std::max(px.height, 1.0f));
        ctx.cameraPosition = cam->transform()->Position();
        opaque.clear();
        transparent.clear();
        for (MeshRenderer* r : MeshRenderer::AllRenderers()) {
            if (!cam->SeesLayer(r->gameObject()->Layer())) continue;
            auto* filter = r->GetComponent<MeshFilter>();
            if (!filter || !filter->mesh) continue;
            const Material* material = r->materials.empty() || !r->materials[0] ? nullptr : r->materials[0].get();
            if (!material) material = r->GetMaterial().get();
            Matrix4x4 model = r->transform()->LocalToWorldMatrix();
            Vector3 pos{model.At(0, 3), model.At(1, 3), model.At(2, 3)};
            Item item{filter->mesh.get(), material, model, ctx.view.MultiplyPoint3x4(pos).z};
            (material->renderQueue >= 3000 ? transparent : opaque).push_back(item);
        }
        CollectParticles(*cam, ctx.view, transparent);
        std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
            return a.material->renderQueue != b.material->renderQueue ? a.material->renderQueue < b.material->renderQueue
                                                                      : a.distance > b.distance;
        });
        for (const Item& i : opaque) mDevice.DrawMesh(*i.mesh, *i.material, i.model, ctx);
        for (const Item& i : transparent) mDevice.DrawMesh(*i.mesh, *i.material, i.model, ctx);
    }
}

void Renderer::CollectParticles(const Camera& cam, const Matrix4x4& view, std::vector<Item>& transparent) {
    size_t used = 0;
    Vector3 right = cam.transform()->Right(), up = cam.transform()->Up();
    for (ParticleSystem* ps : ParticleSystem::AllSystems()) {
        if (ps->ParticleCount() == 0 || !cam.SeesLayer(ps->gameObject()->Layer())) continue;
        if (used == mParticleMeshes.size()) mParticleMeshes.push_back(std::make_unique<Mesh>("Particles"));
        Mesh& mesh = *mParticleMeshes[used++];
        ParticleQuads::Build(*ps, view, right, up, mesh);
        const Material* material = ps->material ? ps->material.get() : ParticleQuads::DefaultMaterial().get();
        // The quads are in world space; the system sorts among the other transparent things by its origin.
        transparent.push_back({&mesh, material, Matrix4x4::Identity(), view.MultiplyPoint3x4(ps->transform()->Position()).z});
    }
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    std::vector<uint8_t> pixels;
    if (!mDevice.ReadPixels(mWidth, mHeight, pixels)) {
        Log::Warning("screenshot: nothing to read on this renderer: " + file.string());
        return false;
    }
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen is opaque
    if (!stbi_write_png(file.string().c_str(), mWidth, mHeight, 4, pixels.data(), mWidth * 4)) {
        Log::Error("screenshot: cannot write " + file.string());
        return false;
    }
    Log::Info("screenshot: " + file.string());
    return true;
}

}  // namespace engine
