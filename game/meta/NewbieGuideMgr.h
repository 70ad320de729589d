#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "meta/EGuideStep.h"
#include "meta/NewbieGuidePages.h"

/// The newbie guide: scripted overlays that walk a new player through the first sign-in award, the first
/// vehicle, the first mission and a word after the race controls. A script runs as a routine of the
/// component on the persistent object "[NewbieGuideMgr]", which exists exactly while a script runs and
/// survives the scene loads the script causes. Every wait is in real time, so scripts run at time scale 0.
class NewbieGuideMgr : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "[NewbieGuideMgr]";
    static constexpr float MASK_ALPHA = 0.5f;
    /// The vehicle the vehicle guide has the player buy.
    static constexpr uint32_t FIRST_GUN_ID = 30001;
    using FinishAction = std::function<void()>;

    /// The live guide object; none while no script runs.
    static NewbieGuideMgr* instance();
    /// Set by the guided controls when pressed; a script clears it when it arms a target.
    static bool NewbieGuideClickConfirm;

    // The finished flags, as the archive loaded and saved them.
    static bool isSignAwardFinish();
    static bool isWeaponFinish();
    static bool isBattleFinish();
    /// Loaded, never set: the controls guide runs at every confirmed control choice.
    static bool isBattleCtrlFinish();
    static bool isSkillAngryFinish();
    static bool isSkillDefenceFinish();

    /// Init, then the step's script; the skill steps only run the finish action. False when no script began
    /// (a skill step, or a script already running: two would fight over one mask).
    static bool BeginGuide(EGuideStep step, FinishAction finish = {});
    /// Create the guide object unless it exists.
    static void Init();
    /// Whether a script runs.
    static bool IsNewbieGuiding();
    /// Destroy the guide object.
    static void DoDestroy();

    /// The sign-in award guide's end: the vehicle guide for a player without a vehicle.
    static void OnGuideSignAwardFinish();
    /// The vehicle guide's end: the first-mission guide while mission 2 is locked.
    static void OnGuideWeaponFinish();
    static void OnGuideBattleFinish() {}
    static void OnGuideCtrlFinish() {}
    static void OnGuideSkillAngryFinish() {}
    static void OnGuideSkillDefenceFinish() {}

    /// The step whose script runs.
    EGuideStep pStep() const { return mStep; }

private:
    engine::Routine CorSignAward();
    engine::Routine CorWeapon();
    engine::Routine CorBattle();
    engine::Routine CorCtrl();

    // The building blocks; a block that finds its page or control gone ends the script (mEnded).
    void CreateGuidePage();
    void FullMask();
    void Talk(const char* key);
    /// Arrow, target mask and guide page above it on the control, confirm flag cleared.
    bool ArmTarget(const NewbieGuidePages::Target& target, int32_t dir, const char* key);
    engine::Routine WaitForPress();
    engine::Routine WaitForTap();
    engine::Routine WaitSeconds(float seconds);
    /// The page the script works on is live (none needed when it is empty).
    bool PageLive() const;
    /// Remove the overlay, destroy the object and run the finish action.
    void Finish();
    /// End without setting a flag, so the guide runs again at its next start.
    void EndMissing(const std::string& what);

    EGuideStep mStep = EGuideStep::SIGN_AWARD;
    FinishAction mFinish;
    /// The class of the page the script works on; empty while it needs none.
    std::string mPage;
    engine::Handle<engine::RectTransform> mTarget;
    bool mEnded = false;
};
