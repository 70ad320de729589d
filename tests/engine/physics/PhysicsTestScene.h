#pragma once

// Small scenes for the physics tests: boxes, bodies, meshes and a listener that writes down what it hears.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"

namespace engine::physics_test {

/// Writes down every call: "enter Wall", "stay Wall", "trigger+ Pad", "trigger- Pad".
class Recorder : public Component, public CollisionListener {
public:
    void OnCollisionEnter(const Collision& c) override {
        log.push_back("enter " + c.gameObject->Name());
        last = c;
    }
    void OnCollisionStay(const Collision& c) override {
        log.push_back("stay " + c.gameObject->Name());
        last = c;
    }
    void OnTriggerEnter(Collider* other) override { log.push_back("trigger+ " + other->gameObject()->Name()); }
    void OnTriggerExit(Collider* other) override { log.push_back("trigger- " + other->gameObject()->Name()); }

    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Collision last;
};

inline GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One(), int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(layer);
    o->transform()->SetPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
}

inline GameObject* Trigger(const std::string& name, Vector3 position, Vector3 size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->SetSize(size);
    return o;
}

/// A vehicle as the race builds it: the body on the root, the box on the child "PhsRoot", a recorder on the root.
inline GameObject* Vehicle(const std::string& name, Vector3 position, Vector3 size = {2, 1.5f, 4}) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(position);
    auto* body = root->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->constraints = Rigidbody::FreezeAll;
    GameObject* phs = GameObject::Create("PhsRoot", root);
    phs->AddComponent<BoxCollider>()->SetSize(size);
    root->AddComponent<Recorder>();
    return root;
}

/// A flat square of triangles at height y, facing up.
inline std::shared_ptr<Mesh> Floor(float half, float y) {
    auto mesh = std::make_shared<Mesh>("Floor");
    MeshBuilder::AddQuad(*mesh, {-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}, Color::White());
    return mesh;
}

inline GameObject* MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, int layer = 0, bool convexParts = false) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(layer);
    auto* collider = o->AddComponent<MeshCollider>();
    collider->SetConvexParts(convexParts);
    collider->SetSharedMesh(std::move(mesh));
    return o;
}

}  // namespace engine::physics_test
