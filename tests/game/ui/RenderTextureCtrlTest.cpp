/*
 * Checks how preview cameras for render textures are built, stacked in height and released. A
 * created unit ties together a camera object, its texture and, for a model preview, the model's
 * transform. Model previews take their height from the static CameraOffset, which grows by 10 with
 * each, so the first camera stands at y 1000 and the next at 1010. The live previews sit in a
 * static list. Releasing through the unit leaves the offset as it is, while releasing by texture
 * lowers it and moves later previews down.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "foundation/Layer.h"
#include "engine/render/MeshRenderer.h"
#include "ui/RenderTextureCtrl.h"

namespace {

using engine::Vector3;

::testing::AssertionResult Near(Vector3 got, Vector3 want) {
    if ((got - want).Magnitude() < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ")";
}

class RenderTextureCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // List and offset are statics that outlive a test. Without this reset the next test would
        // find stale units and its first camera would stand above 1000.
        RenderTextureCtrl::m_RenderTextureUnitList.clear();
        RenderTextureCtrl::CameraOffset = 0.0f;
    }
    // A model with a nested child two levels down.
    engine::GameObject* Model(const char* name) {
        // The depth matters: a layer set on the root and its direct children alone would miss
        // Wheel.
        auto* go = engine::GameObject::Create(name);
        auto* body = engine::GameObject::Create("Body", go);
        engine::GameObject::Create("Wheel", body);
        return go;
    }
    float Height(const RenderTextureCtrl::UnitPtr& unit) { return unit->goCamera->transform()->Position().y; }

    engine::Runtime runtime;
};

TEST_F(RenderTextureCtrlTest, PreviewCameraSettingsAndLayers) {
    engine::GameObject* pet = Model("Pet");
    auto unit = RenderTextureCtrl::CreateRenderTextureUnit(512, 256, pet, {0.051f, -0.542f, 15.627f}, {-16.8f, -105.1f, -9.52f});
    ASSERT_NE(unit, nullptr);
    engine::GameObject* cam = unit->goCamera.Get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->Name(), "RenderTextureCam");
    EXPECT_TRUE(Near(cam->transform()->Position(), {0, 1000, 0}));
    EXPECT_TRUE(Near(cam->transform()->LocalEulerAngles(), {26.565f, 45, 0}));
    engine::Camera* camera = unit->camera.Get();
    ASSERT_EQ(camera, cam->GetComponent<engine::Camera>());
    EXPECT_EQ(camera->clearFlags, engine::Camera::ClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 6.7f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 60.0f);
    // 4096 is 1 << 12, so the camera draws a single layer, the one the model is moved to.
    EXPECT_EQ(camera->cullingMask, 4096u);
    ASSERT_EQ(camera->targetTexture, unit->rt);
    EXPECT_EQ(unit->rt->Width(), 512);
    EXPECT_EQ(unit->rt->Height(), 256);
    EXPECT_TRUE(unit->rt->IsRenderTarget());

    EXPECT_EQ(unit->m_GOTransform.Get(), pet->transform());
    EXPECT_EQ(pet->transform()->Parent(), cam->transform());
    EXPECT_TRUE(Near(pet->transform()->LocalPosition(), {0.051f, -0.542f, 15.627f}));
    // World rotation is compared because the model hangs under a tilted camera yet must face as
    // the given angles say. Turned vectors compare without the ambiguity of Euler angles.
    EXPECT_TRUE(Near(pet->transform()->Rotation() * Vector3::Forward(),
                     engine::Quaternion::Euler({-16.8f, -105.1f, -9.52f}) * Vector3::Forward()));
    EXPECT_EQ(pet->Layer(), Layer::LAYER_UI_RENDER_TEX);
    EXPECT_EQ(pet->transform()->Find("Body/Wheel")->gameObject()->Layer(), Layer::LAYER_UI_RENDER_TEX);
    EXPECT_TRUE(camera->SeesLayer(Layer::LAYER_UI_RENDER_TEX));
    EXPECT_FALSE(camera->SeesLayer(0));
    EXPECT_FLOAT_EQ(RenderTextureCtrl::CameraOffset, 10.0f);
}

// Destroy on the unit takes it off the list but does not give back its 10 units of height, so B
// stands at 1010 although A's place at 1000 is empty.
TEST_F(RenderTextureCtrlTest, EachPreviewStandsTenHigherEvenAfterReleases) {
    auto first = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("A"), {}, {});
    first->Destroy();
    auto second = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("B"), {}, {});
    auto third = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("C"), {}, {});
    EXPECT_FLOAT_EQ(Height(second), 1010.0f);
    EXPECT_FLOAT_EQ(Height(third), 1020.0f);
    // A released preview leaves the list.
    ASSERT_EQ(RenderTextureCtrl::m_RenderTextureUnitList.size(), 2u);
    EXPECT_EQ(RenderTextureCtrl::m_RenderTextureUnitList[0], second);
    runtime.Step(0.016f);
    EXPECT_EQ(first->goCamera.Get(), nullptr);
    EXPECT_EQ(first->rt, nullptr);
}

TEST_F(RenderTextureCtrlTest, DestroyingTheSecondOfThreeClosesTheGap) {
    auto a = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("A"), {}, {});
    auto b = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("B"), {}, {});
    auto c = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("C"), {0, 0, 5}, {});
    ASSERT_FLOAT_EQ(RenderTextureCtrl::CameraOffset, 30.0f);
    // The unit is found by its texture. B stood at 1010 and C at 1020; removing B takes C down by
    // 10 and the offset from 30 to 20, while A, created earlier, stays.
    RenderTextureCtrl::DestroyRenderTexture(b->rt);
    EXPECT_FLOAT_EQ(RenderTextureCtrl::CameraOffset, 20.0f);
    EXPECT_FLOAT_EQ(Height(a), 1000.0f);
    EXPECT_FLOAT_EQ(Height(c), 1010.0f);
    // The model is a child of the camera and moves down with it, so its world position is the new
    // camera position plus the local offset turned by the camera's rotation.
    EXPECT_TRUE(Near(c->m_GOTransform->Position(), Vector3{0, 1010, 0} + c->goCamera->transform()->Rotation() * Vector3{0, 0, 5}));
    EXPECT_EQ(RenderTextureCtrl::m_RenderTextureUnitList, (std::vector<RenderTextureCtrl::UnitPtr>{a, c}));
    // A texture no preview has changes nothing.
    RenderTextureCtrl::DestroyRenderTexture(std::make_shared<engine::RenderTexture>(8, 8));
    EXPECT_FLOAT_EQ(RenderTextureCtrl::CameraOffset, 20.0f);
    EXPECT_EQ(RenderTextureCtrl::m_RenderTextureUnitList.size(), 2u);
    // The next preview fills the freed height.
    EXPECT_FLOAT_EQ(Height(RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("D"), {}, {})), 1020.0f);
}

TEST_F(RenderTextureCtrlTest, FreeCameraKeepsItsPlace) {
    auto a = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("A"), {}, {});
    // A camera with a position of its own takes no height from the stack: B, created after it,
    // stands at 1010 and not 1020.
    auto free = RenderTextureCtrl::CreateRenderTexture(128, 128, Vector3{1, 2, 3}, Vector3{0, 90, 0});
    auto b = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, Model("B"), {}, {});
    EXPECT_FALSE(free->m_ChangePosWhenOtherDestroy);
    EXPECT_EQ(free->m_GOTransform.Get(), nullptr);
    EXPECT_FLOAT_EQ(free->camera->fieldOfView, 94.83f);
    EXPECT_FLOAT_EQ(free->camera->farClipPlane, 200.0f);
    EXPECT_EQ(free->camera->cullingMask, 0xffffffffu);
    EXPECT_TRUE(Near(free->goCamera->transform()->Position(), {1, 2, 3}));
    EXPECT_FLOAT_EQ(Height(b), 1010.0f);

    // A's release lowers B from 1010 to 1000 and the offset from 20 to 10. The later release of
    // the free camera, which added nothing, must leave both unchanged.
    RenderTextureCtrl::DestroyRenderTexture(a->rt);
    EXPECT_TRUE(Near(free->goCamera->transform()->Position(), {1, 2, 3}));
    EXPECT_FLOAT_EQ(Height(b), 1000.0f);
    RenderTextureCtrl::DestroyRenderTexture(free->rt);
    EXPECT_FLOAT_EQ(Height(b), 1000.0f);
    EXPECT_FLOAT_EQ(RenderTextureCtrl::CameraOffset, 10.0f);
}

TEST_F(RenderTextureCtrlTest, DestroyAfterTheModelIsGone) {
    engine::GameObject* model = Model("A");
    auto unit = RenderTextureCtrl::CreateRenderTextureUnit(64, 64, model, {}, {});
    // The model can die before its preview. The handle then reads null, and Destroy still has to
    // release the camera and the texture.
    engine::GameObject::Destroy(model);
    runtime.Step(0.016f);
    ASSERT_EQ(unit->m_GOTransform.Get(), nullptr);
    unit->Destroy();
    runtime.Step(0.016f);
    EXPECT_EQ(unit->goCamera.Get(), nullptr);
    EXPECT_EQ(unit->rt, nullptr);
    EXPECT_TRUE(RenderTextureCtrl::m_RenderTextureUnitList.empty());
}

TEST_F(RenderTextureCtrlTest, QuadShowsTheTexture) {
    auto rt = std::make_shared<engine::RenderTexture>(32, 32);
    engine::GameObject* quad = RenderTextureCtrl::CreateQuadForRenderTexture(rt, 0, 5);
    auto material = quad->GetComponent<engine::MeshRenderer>()->GetMaterial();
    EXPECT_EQ(material->mainTexture, rt);
    EXPECT_EQ(material->renderQueue, 3001);
    EXPECT_EQ(material->ShaderName(), "Sprites/Default");
    RenderTextureCtrl::Init();
    RenderTextureCtrl::Init();
    ASSERT_NE(RenderTextureCtrl::instance.Get(), nullptr);
    EXPECT_EQ(RenderTextureCtrl::instance->gameObject()->Name(), "[RenderTextureCtrl]");
}

}  // namespace
