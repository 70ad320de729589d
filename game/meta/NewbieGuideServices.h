#pragma once

#include <memory>
#include <string>

/// The newbie guide as pages written before NewbieGuideMgr existed reach it: every call goes to the real
/// guide. New code calls NewbieGuideMgr itself.
class NewbieGuideServices {
public:
    virtual ~NewbieGuideServices() = default;

    /// The installed services (the real guide until another is installed).
    static NewbieGuideServices& Current();
    /// Install services; none puts the real guide back.
    static void Install(std::unique_ptr<NewbieGuideServices> services);

    /// NewbieGuideMgr::NewbieGuideClickConfirm: a guided control was pressed.
    virtual void SetClickConfirm(bool value);
    virtual bool GetClickConfirm() const;
    /// NewbieGuideMgr::IsNewbieGuiding: a guide script runs.
    virtual bool IsNewbieGuiding() const;
    /// NewbieGuideMgr::BeginGuide of the step by name ("SIGN_AWARD", "WEAPON"); false when none began.
    virtual bool BeginGuide(const std::string& step);
};
