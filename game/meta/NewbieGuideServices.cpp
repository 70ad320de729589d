/*
 * Forwards the guide calls to NewbieGuideMgr's static members, so the base object keeps no guide
 * state of its own. Callers come through Current, which prefers an installed replacement and
 * otherwise returns the built-in base.
 */
#include "meta/NewbieGuideServices.h"

#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"
#include "meta/NewbieGuideMgr.h"

namespace {

std::unique_ptr<NewbieGuideServices>& Installed() {
    static std::unique_ptr<NewbieGuideServices> installed;
    return installed;
}

}  // namespace

NewbieGuideServices& NewbieGuideServices::Current() {
    static NewbieGuideServices base;
    return Installed() ? *Installed() : base;
}

// The previous replacement is destroyed here, so a reference to it from an earlier Current call
// must not be used afterwards.
void NewbieGuideServices::Install(std::unique_ptr<NewbieGuideServices> services) { Installed() = std::move(services); }

void NewbieGuideServices::SetClickConfirm(bool value) { NewbieGuideMgr::NewbieGuideClickConfirm = value; }

bool NewbieGuideServices::GetClickConfirm() const { return NewbieGuideMgr::NewbieGuideClickConfirm; }

bool NewbieGuideServices::IsNewbieGuiding() const { return NewbieGuideMgr::IsNewbieGuiding(); }

bool NewbieGuideServices::BeginGuide(const std::string& step) {
    // No step is numbered -1, so it marks a name that is none.
    const auto parsed = KivoUtility::ConvertHelper::StringToEnum(step, static_cast<EGuideStep>(-1));
    // An unknown name ends here and never reaches the guide as step -1.
    if (parsed == static_cast<EGuideStep>(-1)) {
        engine::Log::Warning("NewbieGuideServices: no guide step " + step);
        return false;
    }
    return NewbieGuideMgr::BeginGuide(parsed);
}
