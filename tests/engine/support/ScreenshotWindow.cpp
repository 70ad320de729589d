/*
 * Builds the display, window, renderer and UI pass in that order, since each step needs the one
 * before it. A failure stores a skip reason and returns early, leaving the later members empty.
 */
#include "engine/support/ScreenshotWindow.h"

#include "engine/ui/Canvas.h"

namespace engine::testing {

ScreenshotWindow::ScreenshotWindow(Runtime& runtime, int width, int height) : mXvfb(1600, 740), mApp(runtime) {
    if (!mXvfb.Ok()) {
        mSkipReason = "no Xvfb: " + mXvfb.Error();
        return;
    }
    mWindow = Window::Open({.width = width, .height = height, .fitToScreen = false}, &mApp);
    if (!mWindow) {
        mSkipReason = "Xvfb started but no OpenGL 3.3 window could be opened";
        return;
    }
    mRenderer.emplace(mWindow->Device());
    // Sizes come from the drawable area the window really got, not from the requested width and
    // height.
    mRenderer->SetScreenSize(mWindow->DrawableWidth(), mWindow->DrawableHeight());
    mRenderer->Attach(runtime);
    mUi.emplace(*mRenderer);
    Canvas::SetScreenSize({static_cast<float>(mWindow->DrawableWidth()), static_cast<float>(mWindow->DrawableHeight())});
}

}  // namespace engine::testing
