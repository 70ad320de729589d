#include "meta/NewbieGuideServices.h"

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

void NewbieGuideServices::Install(std::unique_ptr<NewbieGuideServices> services) { Installed() = std::move(services); }
