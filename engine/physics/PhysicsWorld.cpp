#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CompoundPairAlgorithm.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace engine {
namespace {

// Surfaces closer than this (or overlapping) touch.
constexpr btScalar kTouching = 0.0f;
// Rays end here at most, so an endless ray stays a finite segment for Bullet.
constexpr float kLongestRay = 1e6f;
// A ray whose layers hold at most this many colliders tests them one by one instead of walking the
// broadphase (a car's ground rays meet the road and two ramps, among every other collider of the track).
constexpr size_t kFewRayColliders = 8;
// Contact points a pair's list holds from the start (a car against the rails touches a few of its parts).
constexpr size_t kPointsPerPair = 16;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Collider* ColliderOf(const btCollisionObject* object) { return static_cast<Collider*>(object->getUserPointer()); }

bool OnLayers(const Collider* c, int32_t layerMask) { return (layerMask & (1 << (c->gameObject()->Layer() & 31))) != 0; }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool SameScale(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) <= 1e-5f * std::max(1.0f, std::fabs(a.x)) && std::fabs(a.y - b.y) <= 1e-5f * std::max(1.0f, std::fabs(a.y)) &&
           std::fabs(a.z - b.z) <= 1e-5f * std::max(1.0f, std::fabs(a.z));
}

}  // namespace

struct PhysicsWorld::Impl {
    // Two colliders meet when at least one moves with a body and they do not share it. Bullet's own test
    // drops every pair of static and kinematic objects, and its groups know nothing of layers.
    static bool Meet(const Collider* a, const Collider* b) {
        if (!a || !b || a == b) return false;
        if (!a->mBody && !b->mBody) return false;
        return a->mBody != b->mBody;
    }

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return Meet(ColliderOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                        ColliderOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
        }
    };

    struct Dispatcher : btCollisionDispatcher {
        explicit Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
            setNearCallback(&Near);
            swappedCompound.m_swapped = true;
            for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
                if (other == COMPOUND_SHAPE_PROXYTYPE) continue;
                registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other, &compound);
                registerCollisionCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE, &swappedCompound);
            }
        }
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            return Meet(ColliderOf(a), ColliderOf(b));
        }
        bool needsResponse(const btCollisionObject*, const btCollisionObject*) override { return false; }

        bool Ignored(const Collider* a, const Collider* b) const {
            int la = a->gameObject()->Layer() & 31, lb = b->gameObject()->Layer() & 31;
            return ((ignoredLayers[la] >> lb) & 1u) || a->Ignores(b);
        }

        // A pair of ignored layers or colliders keeps its place in the broadphase and its collision
        // algorithm, made when Bullet would make it, so every other pair's contacts come in the order they
        // always did; only its own contacts are not computed (which costs the most for a car on a large
        // ground mesh, or inside a large trigger volume of many parts).
        static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
            auto& self = static_cast<Dispatcher&>(dispatcher);
            auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
            if (!self.needsCollision(a, b) || !self.Ignored(ColliderOf(a), ColliderOf(b))) {
                defaultNearCallback(pair, dispatcher, info);
                return;
            }
            btCollisionObjectWrapper wrapA(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
            btCollisionObjectWrapper wrapB(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
            if (!pair.m_algorithm) pair.m_algorithm = dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
            if (!pair.m_algorithm) return;
            // A compound's parts still come and go as they would if the pair met, as each part's own
            // manifold takes its place among the world's.
            if (a->getCollisionShape()->isCompound() != b->getCollisionShape()->isCompound()) {
                btManifoldResult result(&wrapA, &wrapB);
                static_cast<CompoundPairAlgorithm*>(pair.m_algorithm)->KeepChildren(&wrapA, &wrapB, info, &result);
            }
            // Contacts found before the pair was ignored are dropped.
            self.ignoredManifolds.resize(0);
            pair.m_algorithm->getAllContactManifolds(self.ignoredManifolds);
            for (int i = 0; i < self.ignoredManifolds.size(); ++i) self.ignoredManifolds[i]->clearManifold();
        }

        CompoundPairAlgorithm::CreateFunc compound, swappedCompound;
        // For each layer, the layers it does not meet (a bit each).
        std::array<uint32_t, 32> ignoredLayers{};
        btManifoldArray ignoredManifolds;
    };

    // One contact point as the pair's first collider (the lower serial) sees it.
    struct Point {
        Vector3 point;
        Vector3 normal;  // toward the first collider
        float separation;
    };
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Key key;
        Handle<Collider> first, second;
        bool trigger = false;
        // A collider of it left the world since: as if the pair were not in the list.
        bool gone = false;
        std::vector<Point> points;
    };
    enum class Kind { Enter, Stay, TriggerEnter, TriggerExit };
    // A pair to tell of, in the list it lives in this frame.
    struct Event {
        Kind kind;
        const Pair* pair;
    };

    static btDefaultCollisionConstructionInfo ConfigInfo() {
        btDefaultCollisionConstructionInfo info;
        // The pool's algorithms are at least as large as ours.
        info.m_customCollisionAlgorithmMaxElementSize = static_cast<int>(sizeof(CompoundPairAlgorithm));
        return info;
    }

    btDefaultCollisionConfiguration config{ConfigInfo()};
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    PairFilter filter;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<Collider*> colliders;
    // The pairs touching after the last detection, sorted by key; the next detection fills `now`, then
    // they trade places. Both keep their storage (and their pairs' point lists) from frame to frame.
    std::vector<Pair> touching;
    std::vector<Pair> now;
    size_t touchingCount = 0;
    size_t nowCount = 0;
    // Scratch lists kept between frames.
    std::vector<Collider*> snapshot;
    std::vector<Event> events;
    std::vector<std::pair<Handle<Component>, CollisionListener*>> listeners;
    // The colliders on the layers of a ray mask, in the order they joined, kept until a collider joins
    // or leaves or any layer changes.
    struct MaskColliders {
        int32_t mask;
        uint64_t joins;
        uint64_t layers;
        std::vector<Collider*> colliders;
    };
    std::vector<MaskColliders> rayMasks;
    // Grows with every collider joining or leaving.
    uint64_t joins = 0;

    const std::vector<Collider*>& CollidersOf(int32_t mask) {
        auto entry = std::find_if(rayMasks.begin(), rayMasks.end(), [mask](const MaskColliders& m) { return m.mask == mask; });
        if (entry == rayMasks.end()) entry = rayMasks.insert(rayMasks.end(), {mask, UINT64_MAX, 0, {}});
        if (entry->joins != joins || entry->layers != GameObject::LayerChanges()) {
            entry->colliders.clear();
            for (Collider* c : colliders)
                if (OnLayers(c, mask)) entry->colliders.push_back(c);
            entry->joins = joins;
            entry->layers = GameObject::LayerChanges();
        }
        return entry->colliders;
    }

    // Per component class: whether it listens, and where its listener side is.
    struct ListenerSide {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool listens;
    };
    std::vector<ListenerSide> listenerSides;
    Collision forA, forB;

    Impl() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter); }

    static Key KeyOf(const Collider* a, const Collider* b) { return {std::min(a->mSerial, b->mSerial), std::max(a->mSerial, b->mSerial)}; }

    void Place(Collider* c) {
        btCollisionObject* object = c->mShape->object.get();
        btTransform placed = ColliderShape::PlaceOf(*c->transform()) * c->mShape->offset;
        if (placed == object->getWorldTransform()) return;
        object->setWorldTransform(placed);
        // Rays go through the broadphase, which must know the new place before the next detection.
        if (object->getBroadphaseHandle()) world.updateSingleAabb(object);
    }

    // The pair of the key in `now`, added at its sorted place if new (the manifolds come in any order).
    Pair& NowPair(const Key& key) {
        auto end = now.begin() + static_cast<std::ptrdiff_t>(nowCount);
        auto at = std::lower_bound(now.begin(), end, key, [](const Pair& p, const Key& k) { return p.key < k; });
        if (at != end && at->key == key) return *at;
        size_t index = static_cast<size_t>(at - now.begin());
        // A new slot has room for a few manifolds' points, so its list seldom grows in a later frame.
        if (nowCount == now.size()) now.emplace_back().points.reserve(kPointsPerPair);
        // Rotate the spare slot at the end into place: every pair keeps its point list's storage.
        std::rotate(now.begin() + static_cast<std::ptrdiff_t>(index), now.begin() + static_cast<std::ptrdiff_t>(nowCount),
                    now.begin() + static_cast<std::ptrdiff_t>(nowCount) + 1);
        ++nowCount;
        Pair& pair = now[index];
        pair.key = key;
        pair.gone = false;
        pair.points.clear();
        return pair;
    }

    // The pairs touching now, sorted by key, into `now`.
    void FindTouching() {
        nowCount = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            Collider* a = ColliderOf(m->getBody0());
            Collider* b = ColliderOf(m->getBody1());
            if (!Meet(a, b)) continue;
            bool flip = b->mSerial < a->mSerial;
            Pair* pair = nullptr;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                if (p.getDistance() > kTouching) continue;
                if (!pair) {
                    pair = &NowPair(KeyOf(a, b));
                    pair->first = flip ? b : a;
                    pair->second = flip ? a : b;
                    pair->trigger = a->isTrigger || b->isTrigger;
                }
                // Bullet's normal points from body 1 toward body 0.
                Vector3 normal = FromBt(p.m_normalWorldOnB);
                pair->points.push_back({(FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f,
                                        flip ? -normal : normal, p.getDistance()});
            }
        }
    }

    static void Describe(Collision& c, Collider* self, Collider* other, const std::vector<Point>& points, float sign) {
        c.collider = other;
        c.gameObject = other->gameObject();
        c.rigidbody = other->mBody;
        c.bodyRoot = other->mBody ? other->mBody->gameObject() : other->gameObject();
        Vector3 own = self->mBody ? self->mBody->velocity : Vector3::Zero();
        Vector3 theirs = other->mBody ? other->mBody->velocity : Vector3::Zero();
        c.relativeVelocity = own - theirs;
        c.contacts.clear();
        for (const Point& p : points) c.contacts.push_back({p.point, p.normal * sign, p.separation, self, other});
    }

    // The component as a listener, or none. A cross cast walks the class graph on every call, so each
    // class's answer is found once: within objects of one class the listener side sits at one offset.
    CollisionListener* AsListener(Component* c) {
        const std::type_info& type = typeid(*c);
        for (const ListenerSide& side : listenerSides)
            if (side.type == &type)
                return side.listens ? reinterpret_cast<CollisionListener*>(reinterpret_cast<char*>(c) + side.offset) : nullptr;
        auto* listener = dynamic_cast<CollisionListener*>(c);
        std::ptrdiff_t offset = listener ? reinterpret_cast<char*>(listener) - reinterpret_cast<char*>(c) : 0;
        listenerSides.push_back({&type, offset, listener != nullptr});
        return listener;
    }

    // Every enabled listener on the collider's object and on its body's object, gathered before any is told.
    template <typename Call>
    void Tell(Collider* c, const Call& call) {
        listeners.clear();
        auto gather = [&](GameObject* o) {
            for (const auto& comp : o->Components())
                if (CollisionListener* l = AsListener(comp.get())) listeners.emplace_back(comp.get(), l);
        };
        gather(c->gameObject());
        if (c->mBody && c->mBody->gameObject() != c->gameObject()) gather(c->mBody->gameObject());
        for (auto& [comp, listener] : listeners)
            if (Component* live = comp.Get(); live && live->IsActiveAndEnabled()) call(listener);
    }

    static bool InWorld(Collider* c) { return c && c->IsInWorld(); }

    void Deliver(const Event& e) {
        Collider* a = e.pair->first.Get();
        Collider* b = e.pair->second.Get();
        if (!InWorld(a) || !InWorld(b)) return;
        switch (e.kind) {
            case Kind::Enter:
            case Kind::Stay: {
                bool enter = e.kind == Kind::Enter;
                Describe(forA, a, b, e.pair->points, 1.0f);
                Describe(forB, b, a, e.pair->points, -1.0f);
                Tell(a, [&](CollisionListener* l) { enter ? l->OnCollisionEnter(forA) : l->OnCollisionStay(forA); });
                if (InWorld(a) && InWorld(b))
                    Tell(b, [&](CollisionListener* l) { enter ? l->OnCollisionEnter(forB) : l->OnCollisionStay(forB); });
                break;
            }
            case Kind::TriggerEnter:
            case Kind::TriggerExit: {
                bool enter = e.kind == Kind::TriggerEnter;
                Tell(a, [&](CollisionListener* l) { enter ? l->OnTriggerEnter(b) : l->OnTriggerExit(b); });
                if (InWorld(a) && InWorld(b)) Tell(b, [&](CollisionListener* l) { enter ? l->OnTriggerEnter(a) : l->OnTriggerExit(a); });
                break;
            }
        }
    }
};

PhysicsWorld::PhysicsWorld(Runtime& runtime) : mRuntime(runtime), mImpl(std::make_unique<Impl>()) {
    mHook = mRuntime.AddFrameStartHook([this] { OnFrameStart(); });
}

PhysicsWorld::~PhysicsWorld() {
    mRuntime.RemoveHook(mHook);
    for (Collider* c : std::vector<Collider*>(mImpl->colliders)) Remove(c);
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current()->Service<PhysicsWorld>(); }

size_t PhysicsWorld::ColliderCount() const { return mImpl->colliders.size(); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    uint32_t a = static_cast<uint32_t>(layer1 & 31), b = static_cast<uint32_t>(layer2 & 31);
    auto& layers = mImpl->dispatcher.ignoredLayers;
    if (ignore) {
        layers[a] |= 1u << b;
        layers[b] |= 1u << a;
    } else {
        layers[a] &= ~(1u << b);
        layers[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return (mImpl->dispatcher.ignoredLayers[layer1 & 31] >> (layer2 & 31)) & 1u;
}

void PhysicsWorld::Add(Collider* c) {
    if (c->mWorld) return;
    Vector3 scale = Abs(c->transform()->LossyScale());
    if (!c->mShape || c->mShapeDirty || !SameScale(scale, c->mShape->scale)) {
        c->mShape = c->BuildShape(scale);
        if (c->mShape) c->mShape->scale = scale;
        c->mShapeDirty = false;
    }
    if (!c->mShape) return;
    c->mBody = c->attachedRigidbody();
    auto& object = c->mShape->object;
    if (!object) object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c->mShape->shape.get());
    object->setUserPointer(c);
    int flags = c->mBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Bodies are moved by the game every frame: Bullet must never put them to sleep.
    object->forceActivationState(c->mBody ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (c->sharedMaterial) {
        object->setFriction(c->sharedMaterial->dynamicFriction);
        object->setRestitution(c->sharedMaterial->bounciness);
    }
    c->mShape->object->setWorldTransform(ColliderShape::PlaceOf(*c->transform()) * c->mShape->offset);
    c->mPlacedVersion = UINT64_MAX;
    int group = c->mBody ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    int mask = c->mBody ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    mImpl->world.addCollisionObject(object.get(), group, mask);
    c->mWorld = this;
    mImpl->colliders.push_back(c);
    ++mImpl->joins;
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->mWorld != this) return;
    mImpl->world.removeCollisionObject(c->mShape->object.get());
    std::erase(mImpl->colliders, c);
    ++mImpl->joins;
    // Out of the pairs touching: a later detection tells no exit of it. Marked, not moved, as the pairs
    // being told of may be the ones touching.
    for (size_t i = 0; i < mImpl->touchingCount; ++i) {
        Impl::Pair& p = mImpl->touching[i];
        if (p.key.first == c->mSerial || p.key.second == c->mSerial) p.gone = true;
    }
    c->mWorld = nullptr;
    c->mBody = nullptr;
}

void PhysicsWorld::Refresh(GameObject* subtree) {
    std::vector<Collider*> all = mImpl->colliders;
    for (Collider* c : all)
        if (c->gameObject()->IsChildOf(subtree)) {
            Remove(c);
            Add(c);
        }
}

void PhysicsWorld::SyncTransforms() {
    // A copy, as a collider whose scale changed leaves and joins again; kept to spare a list every frame.
    std::vector<Collider*>& all = mImpl->snapshot;
    all = mImpl->colliders;
    for (Collider* c : all) {
        // Not moved since it was placed: placing it again would change nothing.
        Transform* t = c->transform();
        if (c->mPlacedVersion == t->WorldVersion()) continue;
        if (!SameScale(Abs(t->LossyScale()), c->mShape->scale)) {
            c->mShapeDirty = true;
            Remove(c);
            Add(c);
            continue;
        }
        mImpl->Place(c);
        c->mPlacedVersion = t->WorldVersion();
    }
}

void PhysicsWorld::Detect() {
    SyncTransforms();
    mImpl->world.performDiscreteCollisionDetection();
    mImpl->FindTouching();
    std::vector<Impl::Event>& events = mImpl->events;
    events.clear();
    const Impl::Pair* next = mImpl->now.data();
    const Impl::Pair* nextEnd = next + mImpl->nowCount;
    const Impl::Pair* before = mImpl->touching.data();
    const Impl::Pair* beforeEnd = before + mImpl->touchingCount;
    // Both lists are sorted by key: one walk gives enters, stays and exits in a fixed order. Exits go first,
    // so a racer passing from one zone into the next leaves the old one before it enters the new one.
    for (const Impl::Pair* p = before; p != beforeEnd; ++p) {
        if (p->gone) continue;
        while (next != nextEnd && next->key < p->key) ++next;
        if ((next == nextEnd || p->key < next->key) && p->trigger) events.push_back({Impl::Kind::TriggerExit, p});
    }
    next = mImpl->now.data();
    while (next != nextEnd) {
        while (before != beforeEnd && (before->gone || before->key < next->key)) ++before;
        if (before == beforeEnd || next->key < before->key)
            events.push_back({next->trigger ? Impl::Kind::TriggerEnter : Impl::Kind::Enter, next});
        else if (!next->trigger)
            events.push_back({Impl::Kind::Stay, next});
        ++next;
    }
    // The pairs of this detection become the touching ones; the exits still read the old ones, which stay
    // untouched in the other list until the next detection.
    std::swap(mImpl->touching, mImpl->now);
    std::swap(mImpl->touchingCount, mImpl->nowCount);
    for (const Impl::Event& e : events) mImpl->Deliver(e);
}

void PhysicsWorld::OnFrameStart() {
    if (mRuntime.DeltaTime() <= 0.0f) return;
    Detect();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask, RaycastHit* hit) {
    float length = direction.Magnitude();
    if (length < 1e-8f || !(maxDistance > 0.0f)) return false;
    Vector3 dir = direction / length;
    float reach = std::min(maxDistance, kLongestRay);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);

    struct Closest : btCollisionWorld::RayResultCallback {
        btVector3 from;
        int32_t mask = 0;
        btVector3 normal;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return c && !c->isTrigger && OnLayers(c, mask);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Collider* c = ColliderOf(r.m_collisionObject);
            const ColliderShape& s = *c->mShape;
            if (!s.solids.empty()) {
                // A compound tells which child it hit; a box has one solid.
                int part = s.parts.empty() || !r.m_localShapeInfo ? 0 : r.m_localShapeInfo->m_triangleIndex;
                btVector3 local = r.m_collisionObject->getWorldTransform().invXform(from);
                if (s.Inside(part, local)) return m_closestHitFraction;
            }
            if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            normal = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    } result;
    result.from = from;
    result.mask = layerMask;
    const std::vector<Collider*>& few = mImpl->CollidersOf(layerMask);
    if (few.size() <= kFewRayColliders) {
        // As the broadphase would: each collider the segment's box meets is tested against the whole ray,
        // and the closest hit is kept.
        btVector3 low = from, high = from;
        low.setMin(to);
        high.setMax(to);
        btTransform fromPlace(btMatrix3x3::getIdentity(), from), toPlace(btMatrix3x3::getIdentity(), to);
        for (Collider* c : few) {
            if (result.m_closestHitFraction == 0.0f) break;
            btCollisionObject* object = c->mShape->object.get();
            btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            if (!result.needsCollision(proxy) || !TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
            btCollisionWorld::rayTestSingle(fromPlace, toPlace, object, object->getCollisionShape(), object->getWorldTransform(), result);
        }
    } else {
        mImpl->world.rayTest(from, to, result);
    }
    if (!result.hasHit()) return false;
    if (hit) {
        Collider* c = ColliderOf(result.m_collisionObject);
        Vector3 n = FromBt(result.normal).Normalized();
        if (Vector3::Dot(n, dir) > 0.0f) n = -n;
        hit->distance = reach * result.m_closestHitFraction;
        hit->point = origin + dir * hit->distance;
        hit->normal = n;
        hit->collider = c;
        hit->gameObject = c->gameObject();
        hit->transform = c->transform();
        hit->rigidbody = c->mBody;
    }
    return true;
}

}  // namespace engine
