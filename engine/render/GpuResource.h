#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Data that the graphics device mirrors on the GPU. The device keeps its own handles here and is told
/// when the data changed (Version) or went away (the release hook), so the data knows nothing of OpenGL.
class GpuResource {
public:
    enum class Kind { Mesh, Texture };

    explicit GpuResource(Kind kind) : mKind(kind) {}
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource();

    Kind GpuKind() const { return mKind; }
    /// Bumped on every change; the device re-uploads when it differs from what it uploaded.
    uint32_t Version() const { return mVersion; }
    /// Mark the data as changed.
    void MarkChanged() { ++mVersion; }

    /// Device-owned handles, the version they were made from (0: none yet) and the device context they
    /// belong to (handles of an earlier context are void: a resource can outlive a window).
    mutable uint32_t gpuHandle[3] = {0, 0, 0};
    mutable uint32_t gpuVersion = 0;
    mutable uint32_t gpuContext = 0;

    /// Called for a resource that dies while it has handles (set by the device).
    using ReleaseHook = std::function<void(const GpuResource& resource)>;
    static void SetReleaseHook(ReleaseHook hook);

private:
    Kind mKind;
    uint32_t mVersion = 1;
};

}  // namespace engine
