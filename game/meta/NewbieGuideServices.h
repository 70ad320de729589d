#pragma once

#include <memory>
#include <string>

/// What the menu and shop pages need of the newbie guide (NewbieGuideMgr), which a later step builds: the
/// flag its scripts wait on, set by the guided controls when pressed, and whether a script runs. This base
/// keeps the flag and runs no script; the guide installs its own, tests install fakes.
class NewbieGuideServices {
public:
    virtual ~NewbieGuideServices() = default;

    /// The installed services (this base until another is installed).
    static NewbieGuideServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<NewbieGuideServices> services);

    /// NewbieGuideMgr::NewbieGuideClickConfirm: a guided control was pressed.
    virtual void SetClickConfirm(bool value) { mClickConfirm = value; }
    virtual bool GetClickConfirm() const { return mClickConfirm; }
    /// NewbieGuideMgr::IsNewbieGuiding: a guide script runs.
    virtual bool IsNewbieGuiding() const { return false; }
    /// NewbieGuideMgr::BeginGuide of the step by name ("SIGN_AWARD", "WEAPON"); false when none began.
    virtual bool BeginGuide(const std::string& /*step*/) { return false; }

private:
    bool mClickConfirm = false;
};
