/*
 * Holds the single owning slot for the services; installing destroys the previous object, so a
 * reference from Current must not be kept across it.
 */
#include "race/EndlessNetServices.h"

namespace {
std::unique_ptr<EndlessNetServices>& Installed() {
    static std::unique_ptr<EndlessNetServices> services = std::make_unique<EndlessNetServices>();
    return services;
}
}  // namespace

EndlessNetServices& EndlessNetServices::Current() { return *Installed(); }

void EndlessNetServices::Install(std::unique_ptr<EndlessNetServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<EndlessNetServices>();
}
