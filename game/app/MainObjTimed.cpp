// The timed calls and animation helpers of the main object.
#include <algorithm>

#include "app/MainObj.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"

// Delays callbacks, chains animation clips and swaps models through routines that suspend between
// steps. Most public calls only start a private routine on this object and return at once; the
// real-time clip player is instead handed to its caller to start. The jobs share no state, so
// several can overlap. Engine objects are held across waits through handles and looked up again
// afterwards, because they may be destroyed in the meantime.
void MainObj::InvokeCountDown(float seconds, CountDownCallBack callback, std::any param) {
    StartRoutine(StartCountDown(seconds, std::move(callback), std::move(param)));
}

engine::Routine MainObj::StartCountDown(float seconds, CountDownCallBack callback, std::any param) {
    co_await engine::WaitForSeconds{seconds};
    if (callback) callback(param);
}

void MainObj::InvokeNextFrame(NextFrameCallBack callback, int frames, std::any param) {
    StartRoutine(CallBackNextFrame(std::move(callback), frames, std::move(param)));
}

// Counts frame ends, not whole frames: with frames = 3 it waits three times and calls back at the
// third. Zero, one and negative values all mean a single wait.
engine::Routine MainObj::CallBackNextFrame(NextFrameCallBack callback, int frames, std::any param) {
    int count = frames < 2 ? 1 : frames;
    co_await engine::WaitForEndOfFrame{};
    --count;
    while (count > 0) {
        co_await engine::WaitForEndOfFrame{};
        --count;
    }
    if (callback) callback(param);
}

void MainObj::AnimationPlayQueue(engine::Animation* anima, const std::string& clip1Name, const std::string& clip2Name) {
    StartRoutine(AnimationPlayQueueI(engine::Handle<engine::Animation>(anima), clip1Name, clip2Name));
}

// The names are taken by value because the routine outlives the references given to
// AnimationPlayQueue.
engine::Routine MainObj::AnimationPlayQueueI(engine::Handle<engine::Animation> anima, std::string clip1Name,
                                             std::string clip2Name) {
    engine::Animation* a = anima.Get();
    if (!a) co_return;
    a->CrossFade(clip1Name);
    auto clip = a->GetClip(clip1Name);
    // An unknown first clip gives a wait of zero seconds, so the second still follows.
    co_await engine::WaitForSeconds{clip ? clip->length : 0.0f};
    if (engine::Animation* still = anima.Get()) still->CrossFade(clip2Name);
}

namespace {

// Pose the animated object at a clip time, whatever the time scale.
void Pose(engine::Animation* animation, const engine::AnimationClip& clip, float time) {
    engine::Transform* root = animation->transform();
    for (const auto& curve : clip.curves) {
        // An empty path means the animated object itself; a curve whose child isn't found is
        // skipped and the others still apply.
        engine::Transform* t = curve.path.empty() ? root : root->Find(curve.path);
        if (!t) continue;
        switch (curve.property) {
            case engine::AnimationClip::Property::Position:
                t->SetLocalPosition(engine::AnimationClip::SampleVector(curve, time));
                break;
            case engine::AnimationClip::Property::Rotation:
                t->SetLocalRotation(engine::AnimationClip::SampleRotation(curve, time));
                break;
            case engine::AnimationClip::Property::Scale:
                t->SetLocalScale(engine::AnimationClip::SampleVector(curve, time));
                break;
        }
    }
}

}  // namespace

// onComplete runs only after a non-looping clip has reached its end. A missing clip, or an
// animation destroyed midway, ends the routine without calling it, so callers must not rely on it
// for cleanup.
engine::Routine MainObj::AnimationPlayIgnoreTimeScale(engine::Animation* animation, std::string clipName,
                                                      std::function<void()> onComplete) {
    engine::Handle<engine::Animation> anim(animation);
    auto clip = animation ? animation->GetClip(clipName) : nullptr;
    if (!clip) co_return;
    bool playing = true;
    float progress = 0.0f;
    // The routine poses the clip itself: the component's own sampling runs on scaled time and, left
    // playing, would pin the model to the clip's start before every render while the game is paused.
    animation->Stop();
    float last = engine::Time::RealtimeSinceStartup();
    bool loop = clip->wrapMode == engine::AnimationClip::WrapMode::Loop;
    while (true) {
        engine::Animation* a = anim.Get();
        if (!a) co_return;
        if (!playing) {
            co_await engine::WaitNextFrame{};
            if (onComplete) onComplete();
            co_return;
        }
        float now = engine::Time::RealtimeSinceStartup();
        progress += now - last;
        last = now;
        // A clip of length 0 stands at its end at once.
        float length = clip->length;
        // Capping the time makes the last pose the exact end: at progress 1.07 in a 1.0 s clip, it
        // samples 1.0.
        Pose(a, *clip, length > 0.0f ? std::min(progress, length) : 0.0f);
        if (progress >= length) {
            // A loop restarts from zero, dropping any overshoot, and runs until the animation is
            // gone or the routine is stopped.
            if (loop) progress = 0.0f;
            else playing = false;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

// Each phase gets half of t: with t = 1, the old model has 0.5 s to shrink and the new one 0.5 s
// to grow. Either model may be null.
void MainObj::HideAndShowAnim(engine::Transform* hideTran, engine::Transform* showTran, float t) {
    float phase = t / 2.0f;
    if (hideTran) {
        hideTran->SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::GameObject::Destroy(hideTran->gameObject(), phase);
    }
    if (showTran) showTran->SetLocalScale({0.0f, 0.0f, 0.0f});
    StartRoutine(HideAndShow(engine::Handle<engine::Transform>(hideTran), engine::Handle<engine::Transform>(showTran), phase));
}

engine::Routine MainObj::HideAndShow(engine::Handle<engine::Transform> hideTran, engine::Handle<engine::Transform> showTran,
                                     float phaseTime) {
    bool hidden = false;
    bool shown = false;
    co_await engine::WaitNextFrame{};
    while (true) {
        float dt = engine::Time::DeltaTime();
        // With no time the swap happens at once.
        float step = phaseTime > 0.0f ? dt / phaseTime : 2.0f;
        if (!hidden) {
            engine::Transform* h = hideTran.Get();
            // The delayed destroy can remove the model before its scale reaches zero; a vanished
            // model counts as hidden, otherwise the new one would never appear.
            if (!h) {
                hidden = true;
            } else {
                engine::Vector3 s = h->LocalScale();
                s = {s.x - step, s.y - step, s.z - step};
                // Testing x alone is enough because all three axes start equal and change by the
                // same step.
                if (s.x < 0.0f) {
                    s = {0.0f, 0.0f, 0.0f};
                    hidden = true;
                }
                h->SetLocalScale(s);
            }
        }
        // Checked after the shrink, so growth starts in the very pass that hides the old model.
        // With a step of 2, scales go 1 to -1, set to 0, and 0 to 2, set to 1, in one pass.
        if (hidden && !shown) {
            if (engine::Transform* sh = showTran.Get()) {
                engine::Vector3 s = sh->LocalScale();
                s = {s.x + step, s.y + step, s.z + step};
                if (s.x > 1.0f) {
                    s = {1.0f, 1.0f, 1.0f};
                    shown = true;
                }
                sh->SetLocalScale(s);
            } else {
                shown = true;
            }
        }
        if (hidden && shown) co_return;
        co_await engine::WaitNextFrame{};
    }
}
