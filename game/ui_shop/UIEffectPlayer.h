#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

/// A timed decorative effect on a page: copies of an effect template under one parent or under each of
/// several, kept hidden for a delay, then shown with their sounds (as UI sounds) and tween groups started,
/// and removed again after the play time. The owning page drives it from its tick and destroys it when it
/// hides or rebuilds; a player that is not ticked never shows a delayed copy and never ends by itself.
class UIEffectPlayer {
public:
    /// A player of the template at resPath that plays for playTime seconds after its delay (0 or less:
    /// until destroyed); delay 0, nothing playing, finished.
    UIEffectPlayer(float playTime, std::string resPath);
    /// Removes the copies.
    ~UIEffectPlayer();
    UIEffectPlayer(const UIEffectPlayer&) = delete;
    UIEffectPlayer& operator=(const UIEffectPlayer&) = delete;

    /// Seconds the copies stay hidden after BeginPlay.
    float pDelayTime() const { return mDelayTime; }
    void pDelayTime(float delay) { mDelayTime = delay; }

    /// Start a play with one copy under the parent, at its origin; nothing without a parent or a copy.
    void BeginPlay(engine::Transform* parent);
    /// Start a play with one copy under each present parent, at the local offset (zero for the first form);
    /// nothing when no parent is present or a copy cannot be made.
    void BeginPlay(const std::vector<engine::Transform*>& parents);
    void BeginPlay(const std::vector<engine::Transform*>& parents, engine::Vector3 offset);
    /// Advance a running play by the frame time: show the copies once the delay has passed, remove them
    /// once the play time has passed after it.
    void Update(float deltaTime);
    /// Remove the copies and end the play.
    void Destroy();
    /// Whether no play runs (or the last one ended).
    bool IsFinish() const { return mIsFinish; }
    /// Whether a play runs.
    bool pBeginPlay() const { return mBeginPlay; }
    float pElapsedTime() const { return mElapsedTime; }
    const std::string& pResPath() const { return mResPath; }
    /// The single-parent form's copy, or none.
    engine::GameObject* pEffectObject() const { return mEffectObject.Get(); }
    /// The several-parents form's copies (entries may be gone).
    std::vector<engine::GameObject*> pEffectObjectList() const;

    /// A new copy of the template at the path; none, without a message, when there is no such template,
    /// and none with an error when it cannot be copied.
    static engine::GameObject* LoadAndInstantiate(const std::string& path);

private:
    /// Remove every copy and forget them.
    void RemoveCopies();
    /// Show or hide the copies for the delay, then mark the play as running.
    void Start();
    /// Every copy still exists (and there is at least one).
    bool CopiesExist() const;
    /// The copy that tells whether the copies are shown: the single one, else the first of the list.
    engine::GameObject* FirstCopy() const;
    void PlayAll();
    static void PlayCopy(engine::GameObject* copy);
    static void PlaceUnder(engine::GameObject* copy, engine::Transform* parent, engine::Vector3 localPosition);

    float mPlayTime;
    float mDelayTime = 0.0f;
    std::string mResPath;
    bool mBeginPlay = false;
    bool mIsFinish = true;
    float mElapsedTime = 0.0f;
    engine::Handle<engine::GameObject> mEffectObject;
    std::vector<engine::Handle<engine::GameObject>> mEffectObjectList;
    bool mHasList = false;
};
