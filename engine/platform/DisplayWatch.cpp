#include "engine/platform/DisplayWatch.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

#include <atomic>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<bool> gLost{false};

// Xlib's own handlers print and end the process when its connection breaks. These two return instead
// (libX11 1.7 and later let the exit step be replaced); Xlib then fails every later call on the
// connection at once, so the frame in progress ends and the loop quits.
int OnIOError(Display*) {
    if (!gLost.exchange(true)) Log::Warning("window: the display went away; quitting");
    return 0;
}

void OnConnectionLost(Display*, void*) {
    gLost = true;
    Application::RequestQuit();
}

// A request the server refused (as the window's drawable vanishes while the server shuts down) would end
// the process too: it is logged and quits the orderly way.
int OnRequestError(Display*, XErrorEvent* error) {
    if (!gLost.exchange(true))
        Log::Warning("window: the display refused request " + std::to_string(error->request_code) + "." +
                     std::to_string(error->minor_code) + " (error " + std::to_string(error->error_code) +
                     "); quitting");
    Application::RequestQuit();
    return 0;
}

}  // namespace

void DisplayWatch::Watch(SDL_Window* window) {
    gLost = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL loads libX11 itself; the handler is set through that copy, so nothing links against it.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using SetExitHandler = void (*)(Display*, void (*)(Display*, void*), void*);
    using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    auto setExit = reinterpret_cast<SetExitHandler>(dlsym(x11, "XSetIOErrorExitHandler"));
    auto setIOError = reinterpret_cast<SetIOErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
    auto setError = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
    if (setExit && setIOError && setError) {
        setIOError(OnIOError);
        setError(OnRequestError);
        setExit(info.info.x11.display, OnConnectionLost, nullptr);
    } else {
        Log::Warning("window: this libX11 cannot report a lost display; losing it ends the game at once");
    }
    dlclose(x11);
}

bool DisplayWatch::Lost() { return gLost; }

}  // namespace engine
