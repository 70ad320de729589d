#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;

/// Owns the scenes, objects, clocks and routines of one game and steps its frames. One runtime is current
/// at a time (the game has one; each test makes its own).
///
/// A frame: frame-start hooks (pending scene loads, input, posted messages), Start of new components,
/// Update, routines waiting for a frame or seconds, LateUpdate, render, end-of-frame routines, destroys.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The current runtime (the one made last, unless another was made current).
    static Runtime* Current();
    void MakeCurrent();

    /// Step one frame of the given unscaled length in seconds.
    void Step(float unscaledDeltaTime);
    /// Tear everything down now: OnDisable/OnDestroy for every object, kept ones included.
    void Clear();

    // Clocks.
    float DeltaTime() const { return mDeltaTime; }
    float UnscaledDeltaTime() const { return mUnscaledDeltaTime; }
    double ScaledTime() const { return mClock.scaledTime; }
    double UnscaledTime() const { return mUnscaledTime; }
    double RealTime() const { return mClock.realTime; }
    uint64_t FrameCount() const { return mClock.frame; }
    float TimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = scale < 0.0f ? 0.0f : scale; }
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int fps) { mTargetFrameRate = fps; }
    bool RunInBackground() const { return mRunInBackground; }
    void SetRunInBackground(bool run) { mRunInBackground = run; }
    /// Real time advances by the unscaled frame time unless a real clock is set (seconds, monotonic).
    void SetRealClock(std::function<double()> clock) { mRealClock = std::move(clock); }
    /// Wall-clock seconds since 1970 UTC; defaults to the system clock.
    double WallClock() const;
    void SetWallClock(std::function<double()> clock) { mWallClock = std::move(clock); }
    const RoutineClock& Clock() const { return mClock; }

    // Scenes.
    /// The scene new objects go to.
    Scene* ActiveScene() const { return mActiveScene; }
    void SetActiveScene(Scene* scene);
    /// The pseudo-scene of objects kept across loads.
    Scene* KeptScene() const { return mKept.get(); }
    /// Make an empty loaded scene.
    Scene* CreateScene(std::string name, int buildIndex = -1);
    /// Destroy every root of the scene now and drop it (the active scene moves to the first left).
    void UnloadScene(Scene* scene);
    /// Loaded scenes in load order (without the kept scene).
    std::vector<Scene*> LoadedScenes() const;

    // Hooks of the platform services.
    using Hook = std::function<void()>;
    /// Run at the start of every frame, before Start and Update, in the order added. Returns an id.
    int AddFrameStartHook(Hook hook);
    /// Run in the render slot, after LateUpdate.
    int AddRenderHook(Hook hook);
    void RemoveHook(int id);

    // Application events.
    /// Tell every component of the pause (true) or the resume (false).
    void SendApplicationPause(bool paused);
    /// Tell every component that the application quits.
    void SendApplicationQuit();
    /// Thread-safe: send-message to the active object of that name at the start of the next frame.
    void PostMessage(std::string objectName, std::string method, std::optional<std::string> argument);

    /// Live objects (diagnostics and tests).
    size_t ObjectCount() const;

    /// The runtime's own instance of a platform service (constructed from the runtime on first use,
    /// destroyed with the runtime after its objects).
    template <typename T>
    T& Service() {
        auto& slot = mServices[typeid(T)];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }

private:
    friend class GameObject;
    friend class Component;

    struct Entry {
        std::weak_ptr<Component> weak;
        Component* raw = nullptr;
        bool frameCallbacks = true;
    };
    struct RoutineEntry {
        RoutineHandle id = 0;
        Component* owner = nullptr;
        Routine routine;
        bool running = false;
        bool stopped = false;
    };
    struct PendingDestroy {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Component> component;
        double at = 0.0;  // scaled time; 0 means this frame's end
    };
    struct Posted {
        std::string object, method;
        std::optional<std::string> argument;
    };
    struct NamedHook {
        int id;
        // Shared, so a frame can hold on to the hook it runs (which may remove itself) without copying it.
        std::shared_ptr<const Hook> hook;
    };

    void Register(Component* component);
    void Activated(Component* component);
    void Deactivated(Component* component);
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle id);
    void StopRoutinesOf(const Component* owner);
    void RunRoutines(Routine::Pass pass);
    void ScheduleDestroy(GameObject* object, Component* component, float delay);
    void RunDestroys();
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void StartPending();
    void DeliverPosted();
    void Compact();
    void ForEachComponent(const std::function<void(Component*)>& fn);

    RoutineClock mClock;
    double mUnscaledTime = 0.0;
    float mDeltaTime = 0.0f;
    float mUnscaledDeltaTime = 0.0f;
    float mTimeScale = 1.0f;
    int mTargetFrameRate = -1;
    bool mRunInBackground = false;
    std::function<double()> mRealClock;
    std::function<double()> mWallClock;
    double mRealClockStart = 0.0;

    std::vector<std::unique_ptr<Scene>> mScenes;
    std::unique_ptr<Scene> mKept;
    Scene* mActiveScene = nullptr;

    std::vector<Entry> mComponents;
    /// The entries of mComponents that take Update and LateUpdate, in the same order.
    std::vector<Entry> mUpdatable;
    std::vector<Entry> mPendingStart;
    /// Something may have become ready to start since the last pass over mPendingStart: a component was
    /// registered or activated (a waiting one can only become startable through its activation).
    bool mPendingChanged = false;
    std::vector<std::unique_ptr<RoutineEntry>> mRoutines;
    RoutineHandle mNextRoutineId = 1;
    std::vector<PendingDestroy> mDestroys;
    std::vector<PendingDestroy> mDueDestroys;  // this frame's, kept for its storage
    size_t mDeadEntries = 0;

    std::vector<NamedHook> mFrameStartHooks;
    std::vector<NamedHook> mRenderHooks;
    int mNextHookId = 1;

    std::mutex mPostedMutex;
    std::vector<Posted> mPosted;
    Runtime* mPrevious = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> mServices;  // last: goes first, while the hooks still exist
};

}  // namespace engine
