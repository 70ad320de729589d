/*
 * Runs one game's frame loop: it advances the clocks, delivers posted messages, runs hooks, starts
 * and updates components, resumes routines and finally carries out due destroys. Component lists
 * hold weak entries and skip those that are expired or marked mGone, so callbacks may add or
 * destroy things while a loop is under way. Routines have their own list and are erased only after
 * a pass over it. A global pointer names the current runtime, which is how the routine waits find
 * their clock. Except for PostMessage, whose queue has a mutex, nothing here takes a lock.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
Runtime* gCurrent = nullptr;
}  // namespace

const RoutineClock& RoutineClock::Current() {
    // With no current runtime, waits read a clock that stays at zero.
    static const RoutineClock none;
    return gCurrent ? gCurrent->Clock() : none;
}

Runtime::Runtime() : mKept(std::make_unique<Scene>("KeptAcrossLoads", -1)) {
    // The earlier runtime is remembered so that the destructor can make it current again.
    mPrevious = gCurrent;
    gCurrent = this;
    mActiveScene = CreateScene("Untitled", -1);
}

Runtime::~Runtime() {
    Runtime* saved = gCurrent;
    // Callbacks run by Clear must see this runtime as current. Afterwards a different current
    // runtime is put back, or mPrevious if this one was current.
    gCurrent = this;
    Clear();
    gCurrent = saved == this ? mPrevious : saved;
}

Runtime* Runtime::Current() { return gCurrent; }

void Runtime::MakeCurrent() { gCurrent = this; }

double Runtime::WallClock() const {
    if (mWallClock) return mWallClock();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Runtime::Step(float dt) {
    Runtime* saved = gCurrent;
    gCurrent = this;
    // A negative length counts as 0, so scaled time never runs backwards; RunDestroys relies on it
    // being at least 0.
    if (dt < 0.0f) dt = 0.0f;
    mClock.frame++;
    mUnscaledDeltaTime = dt;
    mDeltaTime = dt * mTimeScale;
    mClock.scaledTime += mDeltaTime;
    mUnscaledTime += dt;
    if (mRealClock) {
        // The reading at frame 1 becomes the origin, so real time starts near 0 whatever the
        // clock's own base. If it reads 500 at frame 1 and 502.5 later, realTime is 2.5.
        if (mClock.frame == 1) mRealClockStart = mRealClock();
        mClock.realTime = mRealClock() - mRealClockStart;
    } else {
        mClock.realTime += dt;
    }

    // Messages and hooks come before StartPending, so active components they create get Start and
    // Update in this same frame.
    DeliverPosted();
    for (size_t i = 0; i < mFrameStartHooks.size(); ++i) {
        // The size is read again on each turn, so a hook added by a hook also runs this frame.
        std::shared_ptr<const Hook> h = mFrameStartHooks[i].hook;
        (*h)();
    }
    StartPending();

    for (size_t i = 0; i < mUpdatable.size(); ++i) {
        const Entry& e = mUpdatable[i];
        if (e.weak.expired()) continue;
        // The pointer is copied out because Update may register components and reallocate
        // mUpdatable, which would leave e dangling. Components added that way are not started yet,
        // so this loop passes over them.
        Component* c = e.raw;
        if (c->mGone || !c->mStarted || !c->IsActiveAndEnabled()) continue;
        c->Update();
    }
    RunRoutines(Routine::Pass::Frame);
    for (size_t i = 0; i < mUpdatable.size(); ++i) {
        const Entry& e = mUpdatable[i];
        if (e.weak.expired()) continue;
        Component* c = e.raw;
        if (c->mGone || !c->mStarted || !c->IsActiveAndEnabled()) continue;
        c->LateUpdate();
    }
    for (size_t i = 0; i < mRenderHooks.size(); ++i) {
        std::shared_ptr<const Hook> h = mRenderHooks[i].hook;
        (*h)();
    }
    // Counted before the pass so that waits begun earlier in the frame qualify: a wait stamped 4
    // resumes when the count is 5. One begun during the pass is stamped 5 and waits for the next
    // frame.
    mClock.endOfFramePasses++;
    RunRoutines(Routine::Pass::EndOfFrame);
    RunDestroys();
    gCurrent = saved;
}

// Objects in the kept scene go last. The scenes themselves, hooks, clocks and undelivered messages
// stay as they are.
void Runtime::Clear() {
    std::vector<Scene*> scenes = LoadedScenes();
    scenes.push_back(mKept.get());
    for (Scene* s : scenes)
        for (GameObject* root : s->RootObjects()) DestroyObjectNow(root);
    mRoutines.clear();
    mComponents.clear();
    mUpdatable.clear();
    mPendingStart.clear();
    mDestroys.clear();
}

void Runtime::SetActiveScene(Scene* scene) {
    // Null and the kept scene are ignored, so the active scene is left unchanged.
    if (scene && scene != mKept.get()) mActiveScene = scene;
}

Scene* Runtime::CreateScene(std::string name, int buildIndex) {
    mScenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return mScenes.back().get();
}

void Runtime::UnloadScene(Scene* scene) {
    auto it = std::find_if(mScenes.begin(), mScenes.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == mScenes.end()) return;
    for (GameObject* root : scene->RootObjects()) DestroyObjectNow(root);
    // Holding the scene here keeps it alive until mActiveScene has been moved off it. If it was
    // the active scene and the last one, a fresh "Untitled" scene takes its place.
    std::unique_ptr<Scene> owned = std::move(*it);
    mScenes.erase(it);
    if (mActiveScene == scene) mActiveScene = mScenes.empty() ? CreateScene("Untitled", -1) : mScenes.front().get();
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : mScenes) out.push_back(s.get());
    return out;
}

int Runtime::AddFrameStartHook(Hook hook) {
    mFrameStartHooks.push_back({mNextHookId, std::make_shared<const Hook>(std::move(hook))});
    return mNextHookId++;
}

int Runtime::AddRenderHook(Hook hook) {
    mRenderHooks.push_back({mNextHookId, std::make_shared<const Hook>(std::move(hook))});
    return mNextHookId++;
}

// Both kinds of hook draw ids from one counter, so an id matches in at most one list. An unknown
// id does nothing.
void Runtime::RemoveHook(int id) {
    std::erase_if(mFrameStartHooks, [id](const NamedHook& h) { return h.id == id; });
    std::erase_if(mRenderHooks, [id](const NamedHook& h) { return h.id == id; });
}

// Works on a snapshot of owning pointers, so fn may add or destroy components. The second mGone
// test skips those destroyed by an earlier call, and added ones are not visited.
void Runtime::ForEachComponent(const std::function<void(Component*)>& fn) {
    std::vector<std::shared_ptr<Component>> live;
    for (const auto& e : mComponents)
        if (auto c = e.weak.lock(); c && !c->mGone) live.push_back(c);
    for (const auto& c : live)
        if (!c->mGone) fn(c.get());
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
}

void Runtime::PostMessage(std::string objectName, std::string method, std::optional<std::string> argument) {
    std::lock_guard lock(mPostedMutex);
    mPosted.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Runtime::DeliverPosted() {
    std::vector<Posted> posted;
    {
        std::lock_guard lock(mPostedMutex);
        // Swapping the queue out lets handlers run without the lock. A handler that posts again
        // does not deadlock, and its message waits for the next frame.
        posted.swap(mPosted);
    }
    for (const auto& p : posted) {
        GameObject* target = GameObject::Find(p.object);
        if (!target) {
            Log::Warning("message " + p.method + " for a missing object: " + p.object);
            continue;
        }
        target->SendMessage(p.method, p.argument);
    }
}

// Inactive objects count too, as do those marked for destruction but not yet destroyed.
size_t Runtime::ObjectCount() const {
    size_t n = 0;
    std::function<void(const GameObject*)> count = [&](const GameObject* o) {
        ++n;
        for (size_t i = 0; i < o->ChildCount(); ++i) count(o->Child(i));
    };
    for (const auto& s : mScenes)
        for (GameObject* r : s->RootObjects()) count(r);
    for (GameObject* r : mKept->RootObjects()) count(r);
    return n;
}

void Runtime::Register(Component* component) {
    Entry e{component->weak_from_this(), component, component->WantsFrameCallbacks()};
    mComponents.push_back(e);
    if (e.frameCallbacks) mUpdatable.push_back(e);
    mPendingStart.push_back(e);
    mPendingChanged = true;
}

void Runtime::Activated(Component* c) {
    mPendingChanged = true;
    if (c->mGone) return;
    // Awake runs once, and even for a disabled component. Since it may destroy or disable the
    // component, the conditions for OnEnable are tested only afterwards.
    if (!c->mAwoken) {
        c->mAwoken = true;
        c->Awake();
    }
    if (c->mGone || !c->mEnabled || c->mEnabledCalled || !c->mGameObject->ActiveInHierarchy()) return;
    // This flag pairs the callbacks: OnEnable is not repeated until Deactivated clears it, and
    // OnDisable runs only if OnEnable was called.
    c->mEnabledCalled = true;
    c->OnEnable();
}

void Runtime::Deactivated(Component* c) {
    if (!c->mEnabledCalled) return;
    c->mEnabledCalled = false;
    c->OnDisable();
}

void Runtime::StartPending() {
    // Nothing waiting can have become ready since the last pass: that pass would start nothing now.
    if (!mPendingChanged) return;
    // Cleared before the loop, so an activation or registration made inside Start sets it again
    // and the next frame makes another pass.
    mPendingChanged = false;
    // In place, in order; Start may register components, which join the end of this same pass.
    size_t kept = 0;
    for (size_t i = 0; i < mPendingStart.size(); ++i) {
        if (mPendingStart[i].weak.expired()) continue;
        Component* c = mPendingStart[i].raw;
        if (c->mGone || c->mStarted) continue;
        if (!c->mAwoken || !c->IsActiveAndEnabled()) {
            // Waiting entries slide down over finished ones. With A ready, B inactive and C ready,
            // A starts, B moves to slot 0, C starts, and the list shrinks to B alone.
            if (kept != i) mPendingStart[kept] = std::move(mPendingStart[i]);
            ++kept;
            continue;
        }
        // Keeps the component alive through its own Start, which may destroy it or register others
        // and reallocate the list.
        std::shared_ptr<Component> alive = mPendingStart[i].weak.lock();
        c->mStarted = true;
        c->Start();
    }
    mPendingStart.resize(kept);
}

// Runs the routine up to its first wait before returning. The id is valid and nonzero even if the
// routine finished in that step; 0 means it was refused.
RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!owner->mGameObject->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '" + owner->mGameObject->Name() + "' is inactive");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    // Entries are held by unique_ptr, so this pointer survives the list growing when the first
    // step starts further routines.
    RoutineEntry* e = entry.get();
    e->id = mNextRoutineId++;
    e->owner = owner;
    e->routine = std::move(routine);
    mRoutines.push_back(std::move(entry));
    RoutineHandle id = e->id;
    e->running = true;
    bool done = e->routine.Advance(Routine::Pass::Start);
    e->running = false;
    if (done || e->stopped) {
        e->stopped = true;
        e->routine = Routine();
    }
    return id;
}

void Runtime::StopRoutine(RoutineHandle id) {
    for (auto& e : mRoutines)
        if (e->id == id && !e->stopped) {
            e->stopped = true;
            // A running routine may stop itself, but its frame must not be destroyed while it
            // executes. It is only marked here, and the code that called Advance frees it
            // afterwards.
            if (!e->running) e->routine = Routine();
        }
}

void Runtime::StopRoutinesOf(const Component* owner) {
    for (auto& e : mRoutines)
        if (e->owner == owner && !e->stopped) {
            e->stopped = true;
            if (!e->running) e->routine = Routine();
        }
}

// Routines started during the pass are appended and visited too, but their fresh stamps keep them
// waiting. Stopped entries are erased only after the loop, so indices stay valid throughout.
void Runtime::RunRoutines(Routine::Pass pass) {
    for (size_t i = 0; i < mRoutines.size(); ++i) {
        RoutineEntry* e = mRoutines[i].get();
        if (e->stopped) continue;
        e->running = true;
        bool done = e->routine.Advance(pass);
        e->running = false;
        if (done || e->stopped) {
            e->stopped = true;
            e->routine = Routine();
        }
    }
    std::erase_if(mRoutines, [](const auto& e) { return e->stopped; });
}

void Runtime::ScheduleDestroy(GameObject* object, Component* component, float delay) {
    PendingDestroy d;
    if (object) d.object = object->weak_from_this();
    if (component) d.component = component->weak_from_this();
    // A delay of 3 at scaled time 12 gives 15, and the destroy happens in the first frame whose
    // scaled time reaches that. Zero or negative delays store 0, which is always due, and only
    // those mark the target as pending at once.
    d.at = delay > 0.0f ? mClock.scaledTime + delay : 0.0;
    if (d.at == 0.0) {
        if (object) object->mDestroyPending = true;
        if (component) component->mDestroyPending = true;
    }
    mDestroys.push_back(std::move(d));
}

void Runtime::RunDestroys() {
    const double now = mClock.scaledTime;
    if (std::none_of(mDestroys.begin(), mDestroys.end(), [now](const PendingDestroy& d) { return d.at <= now; })) return;
    // The due ones out in order, the later ones kept in order; destroys asked for meanwhile wait for a later frame.
    std::vector<PendingDestroy>& due = mDueDestroys;
    size_t kept = 0;
    for (size_t i = 0; i < mDestroys.size(); ++i) {
        if (mDestroys[i].at <= now) {
            due.push_back(std::move(mDestroys[i]));
        } else {
            if (kept != i) mDestroys[kept] = std::move(mDestroys[i]);
            ++kept;
        }
    }
    mDestroys.resize(kept);
    for (auto& d : due) {
        // An object or component already freed fails to lock and is skipped; one that is gone but
        // still referenced returns early in the destroy call.
        if (auto o = d.object.lock()) DestroyObjectNow(o.get());
        if (auto c = d.component.lock()) DestroyComponentNow(c.get());
    }
    due.clear();
    Compact();
}

// Works in phases over the whole subtree, parents before children: mark all, disable all, then
// destroy all. So the initial components have been through Deactivated before the first OnDestroy
// runs.
void Runtime::DestroyObjectNow(GameObject* object) {
    if (object->mGone) return;
    std::shared_ptr<GameObject> keep = object->shared_from_this();
    std::vector<GameObject*> subtree{object};
    // The list grows while it is walked by index, which gathers every descendant level by level.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (const auto& k : subtree[i]->mChildren) subtree.push_back(k.get());
    for (GameObject* o : subtree) o->mDestroyPending = true;
    for (GameObject* o : subtree) {
        // A copy, because OnDisable may change the object's component list during the loop.
        auto comps = o->mComponents;
        for (const auto& c : comps) Deactivated(c.get());
    }
    for (GameObject* o : subtree) {
        auto comps = o->mComponents;
        for (const auto& c : comps) {
            if (c->mGone) continue;
            if (c->mAwoken && c.get() != o->mTransform) c->OnDestroy();
            // Comes after OnDestroy so that routines started there are stopped as well.
            StopRoutinesOf(c.get());
            c->mGone = true;
        }
        o->mGone = true;
    }
    // Unlinking drops the owner's reference, and keep holds the object until this function
    // returns. A surviving parent's components are then told that their children changed.
    GameObject* parent = object->mParent;
    if (parent) {
        std::erase_if(parent->mChildren, [object](const auto& p) { return p.get() == object; });
        if (!parent->mGone) {
            auto comps = parent->mComponents;
            for (const auto& c : comps)
                if (!c->mGone) c->OnTransformChildrenChanged();
        }
    } else if (object->mScene) {
        std::erase_if(object->mScene->mRoots, [object](const auto& p) { return p.get() == object; });
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (c->mGone || !c->mGameObject) return;
    // The erase below may drop the last other owning reference, so this one keeps c valid to the
    // end.
    std::shared_ptr<Component> keep = c->shared_from_this();
    Deactivated(c);
    if (c->mAwoken) c->OnDestroy();
    StopRoutinesOf(c);
    c->mGone = true;
    auto& list = c->mGameObject->mComponents;
    std::erase_if(list, [c](const auto& p) { return p.get() == c; });
}

// Only expired entries go; a component that is gone but still referenced elsewhere stays listed
// and is skipped through mGone.
void Runtime::Compact() {
    std::erase_if(mComponents, [](const Entry& e) { return e.weak.expired(); });
    std::erase_if(mUpdatable, [](const Entry& e) { return e.weak.expired(); });
}

}  // namespace engine
