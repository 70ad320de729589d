#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class DrawList;
class GraphicsDevice;
class Runtime;

/// Draws a frame: every camera's 3D pass in depth order, then the screen-space passes (the UI), and
/// saves screenshots. One renderer is current at a time; it works the same on the null device.
class Renderer {
public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer made last (nullptr when none lives).
    static Renderer* Current();
    /// Draw in the runtime's render slot every frame. Returns the hook id.
    int Attach(Runtime& runtime);

    GraphicsDevice& Device() { return mDevice; }
    /// The window's drawable size in pixels.
    void SetScreenSize(int32_t width, int32_t height);
    int32_t ScreenWidth() const { return mWidth; }
    int32_t ScreenHeight() const { return mHeight; }

    /// Draw one frame now (with drawing off, only answer the screenshot asked for).
    void RenderFrame();
    /// Whether frames are drawn. Off (no window to draw to) the cameras, their draw lists, the particle
    /// quads and the screen passes are all skipped; what the game reads stays computed where it lives.
    void SetDrawing(bool on) { mDrawing = on; }
    bool Drawing() const { return mDrawing; }
    /// Whether the current renderer draws frames: drawing-only work elsewhere (effect geometry) waits while not.
    static bool FramesDrawn();

    /// A pass drawn after the cameras, onto the screen of the given size (the UI adds one).
    using Pass = std::function<void(GraphicsDevice& device, int32_t width, int32_t height)>;
    /// Passes run in order of their order number, then of adding. Returns an id.
    int AddScreenPass(int order, Pass pass);
    void RemoveScreenPass(int id);

    /// Write what was drawn last to a PNG now; false (and a log line) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);
    /// Save a screenshot at the end of the next frame drawn.
    void RequestScreenshot(std::filesystem::path file) { mPendingShot = std::move(file); }

private:
    struct ScreenPass {
        int id;
        int order;
        Pass pass;
    };
    /// The cameras, then the screen passes.
    void DrawFrame();
    void RenderCameras();

    GraphicsDevice& mDevice;
    int32_t mWidth = 1600;
    int32_t mHeight = 740;
    bool mDrawing = true;
    std::vector<ScreenPass> mPasses;
    int mNextPassId = 1;
    std::optional<std::filesystem::path> mPendingShot;
    Renderer* mPrevious = nullptr;
    /// What each camera draws, rebuilt per camera (kept for its buffers).
    std::unique_ptr<DrawList> mDrawList;
};

}  // namespace engine
