#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/support/XvfbSession.h"

namespace engine::testing {

/// A real window on an Xvfb display of its own, with the renderer and the UI pass attached to the
/// runtime, for tests that look at what the screen shows.
class ScreenshotWindow {
public:
    /// Start Xvfb and open a window of the given size; check SkipReason before use.
    ScreenshotWindow(Runtime& runtime, int width, int height);

    /// Why no window could be had (empty when it is ready).
    const std::string& SkipReason() const { return mSkipReason; }
    Renderer& GetRenderer() { return *mRenderer; }
    Window& GetWindow() { return *mWindow; }

private:
    XvfbSession mXvfb;
    Application mApp;
    std::unique_ptr<Window> mWindow;
    std::optional<Renderer> mRenderer;
    std::optional<UiRenderer> mUi;
    std::string mSkipReason;
};

}  // namespace engine::testing
