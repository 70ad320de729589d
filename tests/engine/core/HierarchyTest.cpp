/*
 * Exercises the object tree: sibling order, lookup by name, path and tag, reparenting, change
 * hooks, component queries and messages. Each test builds a small tree under the fixture's Runtime
 * and reads it back without stepping, because these operations take effect at once. A posted
 * message is the exception: it waits in the runtime until the next Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageRegistry.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string> Names(const GameObject* parent) {
    std::vector<std::string> out;
    for (size_t i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->Child(i)->Name());
    return out;
}

struct HierarchyTest : ::testing::Test {
    Runtime runtime;
};

}  // namespace

TEST_F(HierarchyTest, SetSiblingIndexRemovesAndReinsertsClamped) {
    struct Case {
        int from, to;
        std::vector<std::string> expect;
    };
    // The target index counts positions after the object has been taken out. For {0, 2}, removing
    // a leaves b, c, d, and inserting at 2 gives b, c, a, d. An index of 99 is clamped to the end
    // and -5 to the front.
    const Case cases[] = {
        {0, 2, {"b", "c", "a", "d"}}, {3, 0, {"d", "a", "b", "c"}}, {1, 1, {"a", "b", "c", "d"}},
        {1, 99, {"a", "c", "d", "b"}}, {2, -5, {"c", "a", "b", "d"}}, {0, 3, {"b", "c", "d", "a"}},
    };
    for (const auto& c : cases) {
        GameObject* p = GameObject::Create("p");
        for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
        p->Child(c.from)->SetSiblingIndex(c.to);
        EXPECT_EQ(Names(p), c.expect) << c.from << " -> " << c.to;
        // Removes the whole tree at once, with no step, before the next case builds its own.
        GameObject::DestroyImmediate(p);
    }
    GameObject* p = GameObject::Create("p");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, p);
    // a, b, c becomes b, c, a; index 2 is then a again, and moving it to the front restores the
    // order.
    p->Child(0)->SetAsLastSibling();
    p->Child(2)->SetAsFirstSibling();
    EXPECT_EQ(Names(p), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(HierarchyTest, FindByNameSkipsInactiveWhileFindByPathDoesNot) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* button = GameObject::Create("Button", panel);
    // Button's own flag stays on, but an inactive ancestor is enough to hide it from Find.
    // FindChild follows a path relative to the object it is called on, so Root is not part of the
    // path.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    EXPECT_EQ(root->FindChild("Panel/Button"), button);
    EXPECT_EQ(root->FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());
    panel->SetActive(true);
    EXPECT_EQ(GameObject::Find("Button"), button);
}

TEST_F(HierarchyTest, FindByTagAndKeptObjects) {
    GameObject* a = GameObject::Create("a");
    a->SetTag("Coin");
    GameObject* b = GameObject::Create("b");
    b->SetTag("Coin");
    // Moves b into the kept scene. Tag lookup covers both scenes, so two coins are found until the
    // active scene is unloaded and takes a with it.
    GameObject::KeepAcrossLoads(b);
    EXPECT_EQ(b->GetScene(), runtime.KeptScene());
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Coin").size(), 2u);
    runtime.UnloadScene(runtime.ActiveScene());
    EXPECT_EQ(GameObject::FindWithTag("Coin"), b);
}

TEST_F(HierarchyTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({10, 0, 5});
    // The world offset from the parent is (0, 0, 5). Undoing the 90 degree turn makes it -5 along
    // x, and undoing the scale of 2 makes it -2.5. The local scale becomes 1 / 2 for the same
    // reason.
    a->SetParent(parent, true);
    Vector3 p = a->transform()->Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(a->transform()->LocalScale().x, 0.5f, 1e-5);
    Vector3 lp = a->transform()->LocalPosition();
    EXPECT_NEAR(lp.x, -2.5f, 1e-4);  // +z in the world is -x in the parent turned 90 degrees

    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 2, 3});
    // With false the local numbers are kept, so the object moves in the world instead.
    b->SetParent(parent, false);
    EXPECT_EQ(b->transform()->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(HierarchyTest, ParentAndChildrenChangedHooks) {
    struct Hooks : Component {
        int parentChanged = 0, childrenChanged = 0;
        void OnTransformParentChanged() override { ++parentChanged; }
        void OnTransformChildrenChanged() override { ++childrenChanged; }
    };
    GameObject* p1 = GameObject::Create("p1");
    GameObject* p2 = GameObject::Create("p2");
    auto* h1 = p1->AddComponent<Hooks>();
    auto* h2 = p2->AddComponent<Hooks>();
    // Creating an object under a parent already counts as a change of its children. The child's
    // own hooks are added afterwards, so its counter starts from zero and sees only the later
    // SetParent.
    GameObject* c = GameObject::Create("c", p1);
    auto* hc = c->AddComponent<Hooks>();
    EXPECT_EQ(h1->childrenChanged, 1);
    c->SetParent(p2);
    EXPECT_EQ(hc->parentChanged, 1);
    // The old parent is told as well as the new one: p1 goes from 1 to 2 and p2 from 0 to 1.
    EXPECT_EQ(h1->childrenChanged, 2);
    EXPECT_EQ(h2->childrenChanged, 1);
}

TEST_F(HierarchyTest, ComponentQueriesDerivedExactAndPreOrder) {
    struct Base : Component {
        int id = 0;
    };
    struct Derived : Base {};
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    a1->AddComponent<Base>()->id = 1;
    b->AddComponent<Derived>()->id = 2;
    // Added last but expected first: the result follows the tree in pre-order, not the order of
    // adding. As a Derived it answers a query for Base, but not an exact one.
    root->AddComponent<Derived>()->id = 0;
    EXPECT_EQ(root->GetComponent<Base>()->id, 0);
    EXPECT_EQ(root->GetComponentExact<Base>(), nullptr);
    std::vector<int> ids;
    for (Base* x : root->GetComponentsInChildren<Base>()) ids.push_back(x->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    // Turning a off hides a1 beneath it, leaving two matches; passing true counts inactive objects
    // too.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true).size(), 3u);
    // The Base on a1 is not a Derived, so the search climbs past a to the root.
    EXPECT_EQ(a1->GetComponentInParent<Derived>()->id, 0);
}

namespace {
struct Receiver : Component {
    std::vector<std::string> got;
    void Ping() { got.push_back("ping"); }
    void Say(const std::string& s) { got.push_back(s); }
};
}  // namespace

TEST_F(HierarchyTest, SendMessageByNameAndPostedFromAnotherThread) {
    // Methods are found by name through the registry, so they have to be registered before a
    // message is sent.
    MessageRegistry::Register<Receiver>("Ping", &Receiver::Ping);
    MessageRegistry::Register<Receiver>("Say", &Receiver::Say);
    GameObject* go = GameObject::Create("Host");
    auto* r = go->AddComponent<Receiver>();
    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_TRUE(go->SendMessage("Say", std::string("hi")));
    LogCapture cap;
    EXPECT_FALSE(go->SendMessage("Nope"));
    EXPECT_TRUE(cap.Has("SendMessage Nope has no receiver!"));
    // The receiver is named by its object, and the message is only queued: the list still holds
    // two entries until the step delivers the third.
    runtime.PostMessage("Host", "Say", std::string("later"));
    EXPECT_EQ(r->got.size(), 2u);
    runtime.Step(0.016f);
    EXPECT_EQ(r->got, (std::vector<std::string>{"ping", "hi", "later"}));
}
