/*
 * Opens an SDL window with an OpenGL context and turns SDL's events into calls on Input, the
 * renderer and the application. Open hands back null, with SDL shut down again, if the window or
 * its context fails. Each frame BeginFrame empties the event queue through HandleEvent and
 * refreshes the size, and EndFrame swaps the buffers; neither does so once DisplayWatch reports
 * the display lost. RefreshSize is the one place that changes the stored pixel size, by which
 * pointer positions are scaled.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DisplayWatch.h"
#include "engine/platform/SdlKeys.h"
#include "engine/render/GlGraphicsDevice.h"
#include "engine/render/Renderer.h"

namespace engine {
bool Window::DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

namespace {

// The window manager shows it in the title bar and the task switcher (_NET_WM_ICON on X11).
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    int w = 0, h = 0, n = 0;
    // The flip flag is global to stb_image, so it is set here whatever an earlier load left; SDL
    // wants the top row first. The 4 below asks for RGBA whatever the file holds, which makes the
    // pitch w * 4.
    stbi_set_flip_vertically_on_load(0);
    stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!pixels) {
        Log::Warning("window: no icon in " + file.string());
        return;
    }
    // The surface borrows the pixels instead of copying them, so they are freed only after the
    // surface is.
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
}

}  // namespace

std::pair<int32_t, int32_t> Window::FitSize(int32_t width, int32_t height, int32_t areaWidth, int32_t areaHeight) {
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return {width, height};
    if (width <= areaWidth && height <= areaHeight) return {width, height};
    const double scale = std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height);
    return {std::max(1, static_cast<int32_t>(std::floor(width * scale))),
            std::max(1, static_cast<int32_t>(std::floor(height * scale)))};
}

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlGraphicsDevice> device;
    Application* app = nullptr;
    std::function<void(int32_t, int32_t)> onResize;
    std::function<void(bool)> onFullscreen;
    // The window's place and size out of full screen, which leaving full screen restores.
    SDL_Rect windowed{0, 0, 0, 0};
    std::map<SDL_FingerID, int32_t> fingers;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    bool minimised = false;
    bool focused = true;
};

std::unique_ptr<Window> Window::Open(const Options& options, Application* app) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("window: no display: ") + SDL_GetError());
        return nullptr;
    }
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Centred in what the desktop leaves free of its panels, and no larger than that.
    int32_t width = options.width, height = options.height;
    SDL_Rect usable{0, 0, 0, 0};
    const bool haveArea = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    if (haveArea && options.fitToScreen) std::tie(width, height) = FitSize(width, height, usable.w, usable.h);
    // With a usable width of 1920 from x = 0, a 1600 wide window goes to x = 160. Without usable
    // bounds SDL centres the window itself.
    auto centred = [&](int32_t w, int32_t h) {
        return haveArea ? std::pair{usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2}
                        : std::pair{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    };
    auto impl = std::make_unique<Impl>();
    impl->app = app;
    auto [x, y] = centred(width, height);
    impl->window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!impl->window) {
        Log::Warning(std::string("window: cannot open: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // The frame the window manager adds must fit too.
    int top = 0, left = 0, bottom = 0, right = 0;
    // The frame's size can be asked only once the window exists, so the fit is repeated here for
    // the usable area less the borders. A window that still fits is left alone.
    if (haveArea && options.fitToScreen && SDL_GetWindowBordersSize(impl->window, &top, &left, &bottom, &right) == 0 &&
        (top + bottom > 0 || left + right > 0)) {
        auto [w, h] = FitSize(width, height, usable.w - left - right, usable.h - top - bottom);
        if (w != width || h != height) {
            width = w;
            height = h;
            SDL_SetWindowSize(impl->window, width, height);
            // Centres the frame as a whole; SDL places the client area, so the left and top
            // borders are added back.
            auto [cx, cy] = centred(width + left + right, height + top + bottom);
            SDL_SetWindowPosition(impl->window, cx + left, cy + top);
        }
    }
    if (haveArea && (width != options.width || height != options.height))
        Log::Info("window: " + std::to_string(width) + " x " + std::to_string(height) + ", to fit the screen's usable area of " +
                  std::to_string(usable.w) + " x " + std::to_string(usable.h));
    if (!options.icon.empty()) SetIcon(impl->window, options.icon);
    // A window opened in full screen keeps this planned place for when it leaves it. Otherwise the
    // window manager may have put the window elsewhere, so the real position is read back.
    impl->windowed = {x, y, width, height};
    if (!options.fullscreen) SDL_GetWindowPosition(impl->window, &impl->windowed.x, &impl->windowed.y);
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        Log::Warning(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(impl->window);
        SDL_Quit();
        return nullptr;
    }
    // GL calls need a current context, so this comes before the device is made.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    SDL_GL_SetSwapInterval(0);  // the application paces frames itself
    DisplayWatch::Watch(impl->window);
    impl->device = std::make_unique<GlGraphicsDevice>();
    SDL_StartTextInput();
    std::unique_ptr<Window> w(new Window(std::move(impl)));
    w->mFullscreen = options.fullscreen;
    w->RefreshSize();
    return w;
}

Window::Window(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

Window::~Window() {
    for (auto& [id, c] : mImpl->controllers) SDL_GameControllerClose(c);
    // Without its display the window can not be taken down; the process is ending anyway.
    if (DisplayWatch::Lost()) return;
    // The device goes while its context still exists, then the context before its window, and SDL
    // last.
    mImpl->device.reset();
    SDL_GL_DeleteContext(mImpl->context);
    SDL_DestroyWindow(mImpl->window);
    SDL_Quit();
}

GraphicsDevice& Window::Device() { return *mImpl->device; }

// Calls the listener at once with the current size, because Open took that size before a listener
// could be set.
void Window::SetResizeListener(std::function<void(int32_t, int32_t)> listener) {
    mImpl->onResize = std::move(listener);
    if (mImpl->onResize) mImpl->onResize(mWidth, mHeight);
}

void Window::SetFullscreenListener(std::function<void(bool)> listener) { mImpl->onFullscreen = std::move(listener); }

// The place and size are saved only on the way from windowed to full screen, so a repeated call
// with true can not overwrite them with the full-screen ones. mFullscreen changes only when SDL
// accepts the switch.
void Window::SetFullscreen(bool on) {
    SDL_Rect& windowed = mImpl->windowed;
    if (on && !mFullscreen) {
        SDL_GetWindowPosition(mImpl->window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(mImpl->window, &windowed.w, &windowed.h);
    }
    if (SDL_SetWindowFullscreen(mImpl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        // Without a window manager nothing else gives the window its size back.
        if (!on && mFullscreen && windowed.w > 0 && windowed.h > 0) {
            SDL_SetWindowSize(mImpl->window, windowed.w, windowed.h);
            SDL_SetWindowPosition(mImpl->window, windowed.x, windowed.y);
        }
        mFullscreen = on;
    }
    RefreshSize();
}

// Does nothing while the size is unchanged, so it can run every frame as well as on SDL's size
// event, and the listener hears of each change once.
void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mImpl->window, &w, &h);
    if (w == mWidth && h == mHeight) return;
    mWidth = w;
    mHeight = h;
    if (Renderer* r = Renderer::Current()) r->SetScreenSize(w, h);
    if (mImpl->onResize) mImpl->onResize(w, h);
}

// Returns false once the display is lost or a quit event has come. The queue is emptied even after
// a quit, so the events behind it are still handled.
bool Window::BeginFrame() {
    if (DisplayWatch::Lost()) return false;
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        HandleEvent(&e);
    }
    RefreshSize();
    return !quit;
}

void Window::EndFrame() {
    if (!DisplayWatch::Lost()) SDL_GL_SwapWindow(mImpl->window);
}

void Window::HandleEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    auto& d = *mImpl;
    // Mouse positions come in window points, which can be fewer than the drawable's pixels on a
    // high-DPI screen. With an 800 x 600 window on a 1600 x 1200 drawable, the point (100, 50)
    // becomes (200, 1100).
    int winW = 1, winH = 1;
    SDL_GetWindowSize(d.window, &winW, &winH);
    // Window points to drawable pixels, flipped so y runs up from the bottom.
    auto toPixels = [&](float x, float y) {
        float sx = static_cast<float>(mWidth) / static_cast<float>(std::max(winW, 1));
        float sy = static_cast<float>(mHeight) / static_cast<float>(std::max(winH, 1));
        return Vector2(x * sx, static_cast<float>(mHeight) - y * sy);
    };
    // Either reason alone pauses, so a window restored without the focus stays paused until it
    // gains it.
    auto setPaused = [&] {
        if (d.app) d.app->SetPaused(d.minimised || !d.focused);
    };
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: d.minimised = true; setPaused(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: d.minimised = false; setPaused(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: d.focused = false; setPaused(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: d.focused = true; setPaused(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // Key repeats do not count, so holding the keys switches once. The break keeps this
            // press from reaching Input as a key or as a newline.
            if (down && !e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                          (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                SetFullscreen(!mFullscreen);
                if (mImpl->onFullscreen) mImpl->onFullscreen(mFullscreen);
                break;
            }
            Input::InjectKey(KeyFromSdl(e.key.keysym.sym), down);
            // SDL sends no text event for Backspace or Enter, so they are added to the text as
            // control characters. Repeats pass here, so a held Backspace sends one per repeat.
            if (down && e.key.keysym.sym == SDLK_BACKSPACE) Input::InjectText("\b");
            if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) Input::InjectText("\n");
            break;
        }
        case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; those are dropped, since the finger
            // events below already report them.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectMouseMove(toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int32_t id = e.button.button == SDL_BUTTON_LEFT ? Input::kMouseLeft
                         : e.button.button == SDL_BUTTON_RIGHT ? Input::kMouseRight
                         : e.button.button == SDL_BUTTON_MIDDLE ? Input::kMouseMiddle : 0;
            if (id != 0)
                Input::InjectPointer(id, toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                     e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::InjectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Small finger ids, reused once a finger lifts.
            auto it = d.fingers.find(e.tfinger.fingerId);
            if (it == d.fingers.end()) {
                // Takes the lowest free id: with 0 and 2 in use, the new finger gets 1.
                int32_t next = 0;
                auto taken = [&](int32_t id) {
                    for (auto& [k, v] : d.fingers)
                        if (v == id) return true;
                    return false;
                };
                while (taken(next)) ++next;
                it = d.fingers.emplace(e.tfinger.fingerId, next).first;
            }
            // Finger positions come as fractions of the window measured from the top: y = 0.25 on
            // a drawable 800 high becomes 600 from the bottom.
            Vector2 p{e.tfinger.x * static_cast<float>(mWidth), (1.0f - e.tfinger.y) * static_cast<float>(mHeight)};
            bool down = e.type != SDL_FINGERUP;
            Input::InjectPointer(it->second, p, down);
            if (!down) d.fingers.erase(it);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event "which" is a device index, while the later events carry the instance
            // id, so the map is keyed by the id asked of the opened controller.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                d.controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = d.controllers.find(e.cdevice.which); it != d.controllers.end()) {
                SDL_GameControllerClose(it->second);
                d.controllers.erase(it);
                // A stick held over as its controller goes would otherwise keep its last position.
                Input::InjectStick(0, 0);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto it = d.controllers.find(e.caxis.which); it != d.controllers.end()) {
                // Both axes are read afresh, because the event names only one and InjectStick
                // takes the pair. SDL's y grows downwards, hence the minus: a reading of -32767,
                // full up, gives 1.
                float x = SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
                float y = -SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
                Input::InjectStick(x, y);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: Input::InjectGamepadButton(GamepadButton::South, down); break;
                case SDL_CONTROLLER_BUTTON_B:
                    Input::InjectGamepadButton(GamepadButton::East, down);
                    Input::InjectKey(KeyCode::Escape, down);  // B backs out like the Back key
                    break;
                case SDL_CONTROLLER_BUTTON_X: Input::InjectGamepadButton(GamepadButton::West, down); break;
                case SDL_CONTROLLER_BUTTON_Y: Input::InjectGamepadButton(GamepadButton::North, down); break;
                case SDL_CONTROLLER_BUTTON_BACK: Input::InjectGamepadButton(GamepadButton::Back, down); break;
                case SDL_CONTROLLER_BUTTON_START: Input::InjectGamepadButton(GamepadButton::Start, down); break;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: Input::InjectGamepadButton(GamepadButton::LeftShoulder, down); break;
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: Input::InjectGamepadButton(GamepadButton::RightShoulder, down); break;
                default: break;
            }
            break;
        }
        default: break;
    }
}

}  // namespace engine
