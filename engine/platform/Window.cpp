#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>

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

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlGraphicsDevice> device;
    Application* app = nullptr;
    std::function<void(int32_t, int32_t)> onResize;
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
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto impl = std::make_unique<Impl>();
    impl->app = app;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!impl->window) {
        Log::Warning(std::string("window: cannot open: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        Log::Warning(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(impl->window);
        SDL_Quit();
        return nullptr;
    }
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
    mImpl->device.reset();
    SDL_GL_DeleteContext(mImpl->context);
    SDL_DestroyWindow(mImpl->window);
    SDL_Quit();
}

GraphicsDevice& Window::Device() { return *mImpl->device; }

void Window::SetResizeListener(std::function<void(int32_t, int32_t)> listener) {
    mImpl->onResize = std::move(listener);
    if (mImpl->onResize) mImpl->onResize(mWidth, mHeight);
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(mImpl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) mFullscreen = on;
    RefreshSize();
}

void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mImpl->window, &w, &h);
    if (w == mWidth && h == mHeight) return;
    mWidth = w;
    mHeight = h;
    if (Renderer* r = Renderer::Current()) r->SetScreenSize(w, h);
    if (mImpl->onResize) mImpl->onResize(w, h);
}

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
    int winW = 1, winH = 1;
    SDL_GetWindowSize(d.window, &winW, &winH);
    // Window points to drawable pixels, flipped so y runs up from the bottom.
    auto toPixels = [&](float x, float y) {
        float sx = static_cast<float>(mWidth) / static_cast<float>(std::max(winW, 1));
        float sy = static_cast<float>(mHeight) / static_cast<float>(std::max(winH, 1));
        return Vector2(x * sx, static_cast<float>(mHeight) - y * sy);
    };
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
            if (down && !e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                          (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                SetFullscreen(!mFullscreen);
                break;
            }
            Input::InjectKey(KeyFromSdl(e.key.keysym.sym), down);
            if (down && e.key.keysym.sym == SDLK_BACKSPACE) Input::InjectText("\b");
            if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) Input::InjectText("\n");
            break;
        }
        case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
        case SDL_MOUSEMOTION:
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
                int32_t next = 0;
                auto taken = [&](int32_t id) {
                    for (auto& [k, v] : d.fingers)
                        if (v == id) return true;
                    return false;
                };
                while (taken(next)) ++next;
                it = d.fingers.emplace(e.tfinger.fingerId, next).first;
            }
            Vector2 p{e.tfinger.x * static_cast<float>(mWidth), (1.0f - e.tfinger.y) * static_cast<float>(mHeight)};
            bool down = e.type != SDL_FINGERUP;
            Input::InjectPointer(it->second, p, down);
            if (!down) d.fingers.erase(it);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                d.controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = d.controllers.find(e.cdevice.which); it != d.controllers.end()) {
                SDL_GameControllerClose(it->second);
                d.controllers.erase(it);
                Input::InjectStick(0, 0);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto it = d.controllers.find(e.caxis.which); it != d.controllers.end()) {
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
