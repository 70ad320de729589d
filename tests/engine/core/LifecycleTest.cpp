/*
 * Pins down the order in which component callbacks run and the moment when destruction takes hold.
 * Recorder writes each callback as "tag:name" through a global pointer into the fixture's list. A
 * test changes objects or steps the runtime, compares the list with the expected sequence and
 * clears it before the next phase. Handles tell whether an object still exists, which a raw
 * pointer cannot do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string>* gEvents = nullptr;

class Recorder : public Component {
public:
    // Awake and OnEnable run inside AddComponent, before a caller can set the tag, so those two
    // are recorded under "r".
    std::string tag = "r";

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override {
        Add("Start");
        // Started from Start, so the first end-of-frame event falls in the same frame as Start
        // itself.
        StartRoutine(EndOfFrameProbe());
    }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const std::string& what) {
        if (gEvents) gEvents->push_back(tag + ":" + what);
    }
    Routine EndOfFrameProbe() {
        // Endless on purpose: each pass suspends until the end of a frame, which yields one event
        // per frame.
        for (;;) {
            co_await WaitForEndOfFrame{};
            Add("EndOfFrame");
        }
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents = &events; }
    // Members are destroyed in reverse order, the list before the runtime. Clearing the pointer
    // first keeps a callback during the runtime's shutdown from writing to a dead list.
    void TearDown() override { gEvents = nullptr; }
    Runtime runtime;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(LifecycleTest, FrameOrderAwakeAtOnceStartBeforeUpdateEndOfFrameLast) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    events.clear();
    runtime.Step(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"r:Start", "r:Update", "r:LateUpdate", "r:EndOfFrame"}));
    events.clear();
    runtime.Step(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:EndOfFrame"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // Even a full frame does not wake a component on an inactive object; both callbacks run later,
    // inside SetActive.
    runtime.Step(0.016f);
    EXPECT_TRUE(events.empty());
    go->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(LifecycleTest, EnableDisableCascadesOverTheSubtree) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    parent->AddComponent<Recorder>()->tag = "p";
    child->AddComponent<Recorder>()->tag = "c";
    auto* g = grandchild->AddComponent<Recorder>();
    g->tag = "g";
    events.clear();

    // Parents are told before their children. The grandchild's own flag stays on; only its state
    // in the hierarchy changes.
    parent->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"p:OnDisable", "c:OnDisable", "g:OnDisable"}));
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());
    events.clear();

    child->SetActive(false);  // inside an inactive parent: nothing to tell
    EXPECT_TRUE(events.empty());
    // The child was switched off by itself in the meantime, so the cascade stops there and the
    // grandchild below stays silent too.
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p:OnEnable"}));
    events.clear();
    child->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c:OnEnable", "g:OnEnable"}));
    events.clear();

    g->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"g:OnDisable"}));
    EXPECT_FALSE(g->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("a");
    GameObject* child = GameObject::Create("b", go);
    Recorder* r = child->AddComponent<Recorder>();
    Handle<GameObject> handle(go);
    Handle<Recorder> comp(r);
    runtime.Step(0.016f);
    events.clear();

    // Only marks the object: both handles remain valid until the step ends. The child goes with
    // its parent, which is why the object count falls to 0.
    GameObject::Destroy(go);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(comp);
    EXPECT_TRUE(go->IsDestroyPending());
    runtime.Step(0.016f);  // still updated in this frame, destroyed at its end
    EXPECT_FALSE(handle);
    EXPECT_FALSE(comp);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:EndOfFrame", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledSeconds) {
    GameObject* go = GameObject::Create("a");
    Handle<GameObject> handle(go);
    GameObject::Destroy(go, 1.0f);
    runtime.SetTimeScale(0.0f);
    // Ten unscaled seconds pass, but none of them count towards the delay at scale 0.
    for (int i = 0; i < 100; ++i) runtime.Step(0.1f);
    EXPECT_TRUE(handle);
    runtime.SetTimeScale(1.0f);
    // Nine steps make 0.9 s, still short of 1. The last step of 0.11 overshoots to 1.01, so
    // rounding in the sum cannot decide the outcome.
    for (int i = 0; i < 9; ++i) runtime.Step(0.1f);
    EXPECT_TRUE(handle);
    runtime.Step(0.11f);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = go->AddComponent<Recorder>();
    Handle<Recorder> h(r);
    // Given a component rather than an object, Destroy removes just that component at the end of
    // the frame.
    GameObject::Destroy(r);
    runtime.Step(0.016f);
    EXPECT_FALSE(h);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            // The flag limits it to a single Recorder. Added in mid-frame, that one gets Awake and
            // OnEnable at once but no Update or LateUpdate until its Start has run in the next
            // frame.
            if (!spawned) {
                spawned = true;
                gameObject()->AddComponent<Recorder>();
            }
        }
    };
    GameObject::Create("a")->AddComponent<Spawner>();
    runtime.Step(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    events.clear();
    runtime.Step(0.016f);
    EXPECT_EQ(events.front(), "r:Start");
}
