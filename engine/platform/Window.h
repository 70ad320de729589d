#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Application.h"

namespace engine {

class GraphicsDevice;

/// The desktop window: SDL2 with an OpenGL 3.3 core context. Each frame it pumps the system's events
/// into Input, tells the application of pause and resume, and swaps buffers.
class Window : public FrameDriver {
public:
    struct Options {
        int32_t width = 1600;
        int32_t height = 740;
        /// A size that does not fit the screen's usable area is scaled down to fit, keeping its aspect.
        bool fitToScreen = true;
        bool fullscreen = false;
        bool resizable = true;
        std::string title = "Kivo Racer";
        /// A PNG for the window's icon; none when empty.
        std::filesystem::path icon = {};
    };

    /// The largest size of the aspect of width x height that fits within the area (never larger than asked).
    static std::pair<int32_t, int32_t> FitSize(int32_t width, int32_t height, int32_t areaWidth, int32_t areaHeight);

    /// Whether a display is named (DISPLAY, WAYLAND_DISPLAY, or a video driver chosen with SDL_VIDEODRIVER).
    static bool DisplayAvailable();
    /// Open the window and its device; nullptr (logged) when there is no display or no OpenGL 3.3.
    /// Losing the display later asks the application to quit, as closing the window does.
    static std::unique_ptr<Window> Open(const Options& options, Application* app);
    ~Window() override;

    bool BeginFrame() override;
    void EndFrame() override;

    /// The OpenGL device drawing into this window.
    GraphicsDevice& Device();
    /// Size of the drawable area in pixels.
    int32_t DrawableWidth() const { return mWidth; }
    int32_t DrawableHeight() const { return mHeight; }
    void SetFullscreen(bool on);
    bool IsFullscreen() const { return mFullscreen; }
    /// Called with the new drawable size after a resize (and once on opening).
    void SetResizeListener(std::function<void(int32_t, int32_t)> listener);
    /// Called when the player switches full screen on or off (F11, Alt+Enter).
    void SetFullscreenListener(std::function<void(bool)> listener);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void HandleEvent(const void* event);
    void RefreshSize();

    std::unique_ptr<Impl> mImpl;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mFullscreen = false;
};

}  // namespace engine
