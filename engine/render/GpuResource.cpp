/*
 * Runs the one process-wide release hook when a resource with a non-zero handle dies; without a
 * hook, nothing happens.
 */
#include "engine/render/GpuResource.h"

namespace engine {
namespace {

GpuResource::ReleaseHook& Hook() {
    static GpuResource::ReleaseHook hook;
    return hook;
}

}  // namespace

GpuResource::~GpuResource() {
    if ((gpuHandle[0] || gpuHandle[1] || gpuHandle[2]) && Hook()) Hook()(*this);
}

void GpuResource::SetReleaseHook(ReleaseHook hook) { Hook() = std::move(hook); }

}  // namespace engine
