// Every template, child path, sound, material and shader the race names exists in the shape it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkidMarks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/Shader.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/ParticleRootController.h"
#include "race/CameraBlinkBehaviour.h"
#include "race/CarPointBehaviour.h"
#include "race/SpeedBillboard.h"

namespace {

using engine::GameObject;

// The runtime is a member, so it exists before SetUp runs and each test gets its own. The resource
// root has to be set before anything is instantiated, as the paths in the tests are relative to
// it.
class RaceResourceLintTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::RenderLoaders::Register();
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A missing
    // template is therefore reported here and still returned as null, and a caller that goes on to
    // use the object has to check for that.
    GameObject* Make(const std::string& path) {
        GameObject* o = engine::Instantiate(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    engine::Runtime runtime;
};

// Both ends are included and the number is not padded: "Car/1300" from 1 to 8 gives Car/13001 to
// Car/13008, while a 10 would give Car/130010. The zeros belong to the prefix, so a range past 9
// needs a prefix of its own.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

// The places are checked by index as well as by name, so the order of children in a template
// matters: child 0 of the root is the model, child 0 of the model is the body, and child 1 of the
// root is PhsRoot.
TEST_F(RaceResourceLintTest, EveryVehicleHasTheBodyWheelsSeatEffectAndColliderPlacesTheRaceUses) {
    std::vector<std::string> vehicles = Numbered("Car/1300", 1, 8);
    for (const auto& p : Numbered("Ship/Ship00", 1, 8)) vehicles.push_back(p);
    for (const auto& p : Numbered("Craft/Craft00", 1, 8)) vehicles.push_back(p);
    for (const auto& p : Numbered("PingMinChe/Car1/Car00", 1, 3, "A")) vehicles.push_back(p);
    for (const auto& p : Numbered("PingMinChe/Ship/Ship00", 1, 4, "A")) vehicles.push_back(p);
    for (const auto& p : Numbered("PingMinChe/Craft/Craft00", 1, 4, "A")) vehicles.push_back(p);
    // Three families of 8 and the smaller sets of 3, 4 and 4 make 35. A changed range has to be
    // matched here, so vehicles cannot drop out of the check unnoticed.
    ASSERT_EQ(vehicles.size(), 35u);
    for (const std::string& path : vehicles) {
        GameObject* root = Make(path);
        // A missing template skips only its own vehicle, while a failed ASSERT further down ends
        // the test for the remaining ones too.
        if (!root) continue;
        ASSERT_GE(root->ChildCount(), 2u) << path;
        GameObject* model = root->Child(0);
        GameObject* body = model->Child(0);
        ASSERT_NE(body, nullptr) << path;
        EXPECT_EQ(root->GetComponent<engine::MeshRenderer>(), nullptr) << path << ": the root draws nothing";
        EXPECT_EQ(model->GetComponent<engine::MeshRenderer>(), nullptr) << path << ": child 0 draws nothing";
        ASSERT_NE(body->GetComponent<engine::MeshRenderer>(), nullptr) << path;
        // A search from the root has to land on the body. A renderer placed on a node that the
        // search meets earlier would be returned in its stead.
        EXPECT_EQ(root->GetComponentInChildren<engine::MeshRenderer>(), body->GetComponent<engine::MeshRenderer>())
            << path << ": the body is the first renderer";
        EXPECT_EQ(root->Child(1)->Name(), "PhsRoot") << path;
        // Three parts, four wheels, the seat and the effect add up to 9. The parts take indices 0
        // to 2, which puts the wheels at 3 to 6 in the loop below.
        ASSERT_GE(body->ChildCount(), 9u) << path << ": three parts, four wheels, seat and effect";
        for (size_t i = 3; i <= 6; ++i) EXPECT_NE(body->Child(i), nullptr) << path << " body child " << i;
        for (const char* child : {"PlayerSeat", "effect", "effect/LFront_SheXian", "effect/RFront_SheXian"})
            EXPECT_NE(body->FindChild(child), nullptr) << path << " lacks " << child;
        // The word occurs in the paths of both craft sets, so 8 and 4 vehicles, 12 in all, need
        // these two nodes as well.
        if (path.find("Craft") != std::string::npos) {
            for (const char* child : {"weiyan01", "weiyan02"}) EXPECT_NE(body->FindChild(child), nullptr) << path << " lacks " << child;
        }
        // Each vehicle goes before the next is made, so the 35 models do not pile up in the
        // runtime.
        GameObject::DestroyImmediate(root);
    }
}

TEST_F(RaceResourceLintTest, EveryEffectThePartsNameExistsWithItsSoundTriggerOrController) {
    const char* withSound[] = {"JiaSu", "XiaoJiaSu", "HuDun", "WaHaHa", "BianXing", "GetCoin", "PengZhuang", "LuoDiPen"};
    for (const char* name : withSound) {
        GameObject* o = Make(std::string("Effect/") + name);
        if (!o) continue;
        // The source may sit anywhere in the effect; only its presence and its clip are required,
        // not its place.
        auto* source = o->GetComponentInChildren<engine::AudioSource>(true);
        ASSERT_NE(source, nullptr) << name;
        EXPECT_NE(source->Clip(), nullptr) << name << " plays a clip";
        GameObject::DestroyImmediate(o);
    }
    GameObject* countdown = Make("Effect/321GO");
    ASSERT_NE(countdown, nullptr);
    // With no source on the root, the one found by the next search can only belong to a child.
    // Code that asks the root alone would get null for this effect.
    EXPECT_EQ(countdown->GetComponent<engine::AudioSource>(), nullptr);
    ASSERT_NE(countdown->GetComponentInChildren<engine::AudioSource>(true), nullptr) << "the countdown's sound is in a child";

    GameObject* missile = Make("Effect/FeiDan");
    ASSERT_NE(missile, nullptr);
    ASSERT_NE(missile->GetComponent<engine::BoxCollider>(), nullptr);
    // The missile's box is solid and the pickups' boxes below are triggers: a solid box makes
    // contact, while a trigger only reports the overlap and lets the other body pass.
    EXPECT_FALSE(missile->GetComponent<engine::BoxCollider>()->isTrigger);
    GameObject* smoke = Make("Effect/SkidSmoke_Gonglu");
    ASSERT_NE(smoke, nullptr);
    EXPECT_NE(smoke->GetComponent<ParticleRootController>(), nullptr);
    GameObject* trail = Make("Effect/Craft/Skidmarks/Skidmarks");
    ASSERT_NE(trail, nullptr);
    EXPECT_NE(trail->GetComponent<engine::SkidMarks>(), nullptr);
    for (const char* pickup : {"Effect/SceneObject/Coin/Coin", "Effect/SceneObject/Coin/chaonengshuijing", "Effect/SceneObject/Coin/suipian",
                               "Effect/SceneObject/Coin/Baoxiang", "Effect/PropBox"}) {
        // The collider is asked of the root itself, so a box that sits on a child does not satisfy
        // the check.
        GameObject* o = Make(pickup);
        if (!o) continue;
        auto* box = o->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << pickup;
        EXPECT_TRUE(box->isTrigger) << pickup << ": a trigger on the root";
    }
    // For these, being there is enough: Make reports a missing one by its path, so the result is
    // not used.
    for (const char* other : {"Effect/shuihua(screen)", "Effect/BeiMiaoZhun", "Effect/CarPoint", "Effect/CarShadow", "Effect/BoatShadow",
                              "Effect/Craft/Wind/Wind", "Effect/CraftTail", "Effect/JianShui", "Effect/PiaoYiL", "Effect/PiaoYiR",
                              "Effect/Zone/Leaf", "Effect/SceneObject/Coin/PropEffect", "Effect/SceneObject/Coin/PropBoxEffect",
                              "HalcyraBattle/Effect/feijian_Player", "Pet/Pet001", "Pet/Pet002", "Pet/Pet003", "Pet/Pet004", "Pet/Pet005",
                              "Pet/Pet006"})
        Make(other);
}

TEST_F(RaceResourceLintTest, CamerasShadersMaterialsAndSoundsAreThere) {
    GameObject* main = Make("Camera/MainCamera");
    GameObject* screen = Make("Camera/ScreenCamera");
    ASSERT_TRUE(main && screen);
    auto* chase = main->GetComponent<engine::Camera>();
    auto* overlay = screen->GetComponent<engine::Camera>();
    ASSERT_TRUE(chase && overlay);
    EXPECT_FLOAT_EQ(chase->fieldOfView, 60.0f);
    EXPECT_FALSE(chase->SeesLayer(5)) << "the UI has its own camera";
    // Clearing only the depth keeps the colours already drawn, so the chase camera's picture stays
    // visible beneath the overlay. This works only together with the higher depth value checked
    // next, which puts the overlay second.
    EXPECT_EQ(overlay->clearFlags, engine::Camera::ClearFlags::Depth);
    EXPECT_GT(overlay->depth, chase->depth) << "drawn after the chase camera";
    // This distance and the far plane below belong together: from more than 2000 units out, a
    // camera that sees less than 1000 units stays over 1000 units away from the origin. Moving the
    // camera closer or lengthening its view could bring the track into the overlay.
    EXPECT_GT(screen->transform()->Position().Magnitude(), 2000.0f) << "far off every track";
    EXPECT_LT(overlay->farClipPlane, 1000.0f);
    for (const char* other : {"Camera/AnimaCamera", "Camera/UIMainCamera"}) EXPECT_NE(Make(other)->GetComponent<engine::Camera>(), nullptr) << other;
    EXPECT_NE(Make("Camera/AnimaCamera")->GetComponent<CameraBlinkBehaviour>(), nullptr) << "the blink between flyover shots";
    GameObject* lines = screen->FindChild("SpeedLines");
    ASSERT_NE(lines, nullptr);
    EXPECT_NE(lines->GetComponent<SpeedBillboard>(), nullptr);
    // The emitters may sit at any depth below the node, but at least one has to be there.
    EXPECT_FALSE(lines->GetComponentsInChildren<engine::ParticleSystem>().empty()) << "the speed lines' emitters";
    EXPECT_NE(Make("Effect/CarPoint")->GetComponent<CarPointBehaviour>(), nullptr) << "the marker grows with distance";

    for (const char* shader : {"Reflective/Diffuse", "BlinkShader"}) {
        // The shader found is asked for its names in return, since a lookup that ended at some
        // other shader would also give a result.
        auto names = engine::Shader::NamesOf(engine::Shader::Find(shader));
        EXPECT_NE(std::find(names.begin(), names.end(), shader), names.end()) << shader << " is a shader of its own name";
    }
    for (const char* m : {"PhyMaterials/Road", "PhyMaterials/Water", "PhyMaterials/Hulan", "PhyMaterials/Car", "PhyMaterials/Ship"})
        EXPECT_NE(engine::PhysicMaterial::Load(m), nullptr) << m;
    // The names are relative to Audio/Game/, and the last one reaches into a subfolder. They are
    // written exactly as the files are, because case counts on some file systems.
    const char* sounds[] = {"getcoin", "grass", "hit",     "Shield", "Jump",      "lapfinish",    "Destroy", "Warn_BeAimed", "EngineCar", "EngineBoat",
                            "Drift",   "Bianxing", "BianxingDone", "MiniN2o", "yinshen", "Missile", "shoushang", "Win", "Lose", "Character/GetReward"};
    for (const char* s : sounds) EXPECT_NE(engine::AudioClip::LoadResource(std::string("Audio/Game/") + s), nullptr) << s;

    // The capture starts only here, so messages from the loads above do not enter the count of
    // exactly one.
    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate("Effect/NoSuchEffect"), nullptr) << "a missing template gives nothing";
    EXPECT_EQ(log.Count(), 1u) << "and one log line";
}

}  // namespace
