#pragma once

#include <cstdint>
#include <functional>
#include <memory>

/// What the race pages need of parts of the game that later steps build: the newbie guide. This base runs
/// none of it (the saved guide progress comes from the archive); tests and the step that builds the real
/// members install their own.
class RacePageServices {
public:
    /// The guide step of the first race's control choice (EGuideStep::CTRL).
    static constexpr int32_t GUIDE_STEP_CTRL = 3;

    virtual ~RacePageServices() = default;

    /// The installed services (this base until another is installed).
    static RacePageServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<RacePageServices> services);

    /// A guide step runs (NewbieGuideMgr::IsNewbieGuiding).
    virtual bool IsNewbieGuiding() { return false; }
    /// The saved progress marks the control guide done (NewbieGuideMgr::isBattleCtrlFinish).
    virtual bool IsBattleCtrlFinish();
    /// Run a guide step, then onFinish (NewbieGuideMgr::BeginGuide); false when no step began.
    virtual bool BeginGuide(int32_t /*step*/, std::function<void()> /*onFinish*/) { return false; }
};
