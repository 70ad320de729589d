/*
 * Lights join a shared list when enabled and leave it when disabled, so the one enabled longest
 * ago is active.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

Light* Light::Active() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Light::OnEnable() { Enabled().push_back(this); }

void Light::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
