/*
 * Checks scene loading by name against a Runtime that the tests step by hand, since a requested
 * load is carried out by a later Step and not inside the call. The fixture points the resource
 * root at the test scenes and clears the cache before and after a test. Scene-loaded callbacks
 * record names and build indices, while a counting probe component shows when old objects are
 * destroyed.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace {

int gDestroyed = 0;

class SceneProbe : public engine::Component {
public:
    // Registered below under the key "peer", so scene data can link a probe to another object.
    engine::Handle<engine::GameObject> peer;

protected:
    void OnDestroy() override { ++gDestroyed; }
};

}  // namespace

KIVO_REGISTER_COMPONENT(SceneProbe, "SceneProbe") { type.Field("peer", &SceneProbe::peer); }

namespace {

using engine::GameObject;
using engine::SceneManager;

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_DATA_DIR "/resources");
        // Cached resources may come from the previous root, so the cache is emptied after the root
        // moves.
        engine::Resources::ClearCache();
        gDestroyed = 0;
    }
    void TearDown() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
    }
    engine::Runtime runtime;
};

TEST_F(SceneManagerTest, ReplacingLoadTakesEffectNextFrameAndKeepsKeptObjects) {
    GameObject* kept = GameObject::Create("UICamera");
    GameObject::KeepAcrossLoads(kept);
    GameObject* old = GameObject::Create("OldThing");
    old->AddComponent<SceneProbe>();
    engine::Handle<GameObject> oldHandle(old);

    std::vector<std::pair<std::string, int>> loaded;
    SceneManager::AddSceneLoaded([&](engine::Scene* s, engine::LoadSceneMode) { loaded.emplace_back(s->Name(), s->BuildIndex()); });
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_TRUE(oldHandle) << "nothing happens inside the caller's stack";
    EXPECT_EQ(GameObject::Find("Stage"), nullptr);

    // This step destroys OldThing, whose handle then tests false, and spares the kept object at
    // its old address.
    runtime.Step(0.02f);
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(gDestroyed, 1);
    EXPECT_EQ(GameObject::Find("UICamera"), kept);
    GameObject* stage = GameObject::Find("Stage");
    ASSERT_NE(stage, nullptr);
    // The reference stored in the scene must resolve to the live Camera object.
    EXPECT_EQ(stage->GetComponent<SceneProbe>()->peer.Get(), GameObject::Find("Camera"));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Second");
    EXPECT_EQ(runtime.LoadedScenes().size(), 1u);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], (std::pair<std::string, int>{"Second", 1}));

    runtime.Step(0.02f);
    EXPECT_EQ(loaded.size(), 1u) << "fires once";
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowedAndIsDoneAFrameLater) {
    std::vector<int> indices;
    SceneManager::AddSceneLoaded([&](engine::Scene* s, engine::LoadSceneMode) { indices.push_back(s->BuildIndex()); });
    auto op = SceneManager::LoadSceneAsync("First");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    // However often the runtime steps here, progress stays at 0.9 and FirstRoot does not exist
    // while activation is held back.
    for (int i = 0; i < 5; ++i) {
        runtime.Step(0.02f);
        EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
        EXPECT_FALSE(op->IsDone());
        EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
    }
    op->SetAllowSceneActivation(true);
    runtime.Step(0.02f);
    // The first step after permission creates the objects and fires the callback; IsDone and
    // progress 1.0 follow one step later, with no second callback.
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);
    EXPECT_FALSE(op->IsDone()) << "done only in a later frame";
    EXPECT_EQ(indices, std::vector<int>{0});
    runtime.Step(0.02f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(indices, std::vector<int>{0});
}

TEST_F(SceneManagerTest, UnknownScenesAreRefused) {
    engine::LogCapture cap;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // First loads by its bare name in the test above, but a path leading to it yields a null
    // operation.
    EXPECT_EQ(SceneManager::LoadSceneAsync("../Scenes/First"), nullptr);
    EXPECT_TRUE(cap.Has("Scene 'Nowhere' couldn't be loaded: there is no such scene"));
    EXPECT_EQ(SceneManager::BuildIndexOf("Second"), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("Other"), -1);
}

}  // namespace
