/*
 * Holds the installed services in a function-local static that is never null; Install destroys the
 * previous object, so references from Current end there.
 */
#include "net/NetCodeServices.h"

namespace {
std::unique_ptr<NetCodeServices>& Installed()
{
    static std::unique_ptr<NetCodeServices> services = std::make_unique<NetCodeServices>();
    return services;
}
}  // namespace

NetCodeServices& NetCodeServices::Current() { return *Installed(); }

void NetCodeServices::Install(std::unique_ptr<NetCodeServices> services)
{
    Installed() = services ? std::move(services) : std::make_unique<NetCodeServices>();
}
