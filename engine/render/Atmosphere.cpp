/*
 * Keeps enabled atmospheres in the order they were enabled, so the active one is the earliest that
 * has not been disabled since.
 */
#include "engine/render/Atmosphere.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<Atmosphere*>& Enabled() {
    static std::vector<Atmosphere*> all;
    return all;
}

}  // namespace

Atmosphere* Atmosphere::Active() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Atmosphere::OnEnable() { Enabled().push_back(this); }

void Atmosphere::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
