#pragma once

struct SDL_Window;

namespace engine {

/// Notices the X server going away under a window. Xlib would end the process on the spot; the watch turns
/// it into the application's orderly quit instead, and the window stops drawing.
class DisplayWatch {
public:
    /// Watch the window's X connection (nothing for other video drivers); forgets an earlier loss.
    static void Watch(SDL_Window* window);
    /// Whether the display went away since the last Watch.
    static bool Lost();
};

}  // namespace engine
