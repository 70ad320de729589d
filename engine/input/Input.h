#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Runtime;

/// Keyboard keys the game and the UI read. Escape doubles as the Back key.
enum class KeyCode : int32_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, KeypadEnter, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};

/// The phase of a touch in the current frame.
enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen; positions in pixels from the bottom left.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// Game-controller buttons that the game can read.
enum class GamepadButton : int32_t { South, East, West, North, Back, Start, LeftShoulder, RightShoulder, Count };

/// Keyboard, mouse, touch and game-controller state, seen frame by frame.
///
/// Platform events (or tests and scripted taps) are injected at any time between frames; a runtime
/// frame-start hook latches them, so "went down this frame" holds for exactly one frame, even when
/// the key went down and up again before the frame began.
class Input {
public:
    /// Mouse pointers in the injection API: -1 left, -2 right, -3 middle; ids from 0 are fingers.
    static constexpr int32_t kMouseLeft = -1;
    static constexpr int32_t kMouseRight = -2;
    static constexpr int32_t kMouseMiddle = -3;

    /// Latch injected events at the start of every frame of this runtime. Returns the hook id.
    static int Attach(Runtime& runtime);
    /// Latch the events injected since the last frame (the frame-start hook calls this).
    static void BeginFrame();
    /// Forget every state and pending event (tests).
    static void Reset();

    // Keyboard.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// The Back key (Escape) went down this frame.
    static bool BackPressed() { return GetKeyDown(KeyCode::Escape); }
    /// Whether any key or mouse button is held.
    static bool AnyKey();
    /// Whether any key or mouse button went down this frame.
    static bool AnyKeyDown();
    /// UTF-8 text typed this frame (for input fields); "\b" stands for a backspace.
    static const std::string& InputString();

    // Mouse: button 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    /// Pointer position in pixels from the bottom left of the window.
    static Vector2 MousePosition();
    /// Whether a mouse is present (false when only touches were ever seen).
    static bool MousePresent();
    /// Scroll of this frame: x horizontal, y vertical (lines; up is positive).
    static Vector2 MouseScrollDelta();

    // Touch.
    static int32_t TouchCount();
    /// The touch at index (0 .. TouchCount-1); a default touch when out of range.
    static Touch GetTouch(int32_t index);
    static const std::vector<Touch>& Touches();

    /// Axes by name: "Mouse X", "Mouse Y" (pointer motion this frame, scaled), "Mouse ScrollWheel",
    /// "Horizontal" and "Vertical" (arrows, A/D/W/S, left stick). 0 for an unknown name.
    static float GetAxis(std::string_view name);
    /// The device's acceleration in g; on the desktop x is the tilt from the keys and the left stick.
    static Vector3 Acceleration();

    // Game controllers.
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);

    // Injection (platform events, headless tests, scripted taps).
    static void InjectKey(KeyCode key, bool down);
    /// A mouse button (pointer id -1, -2, -3) or a finger (id >= 0) at a position from the bottom left.
    static void InjectPointer(int32_t id, Vector2 position, bool down);
    /// Move the mouse without a button change.
    static void InjectMouseMove(Vector2 position);
    static void InjectScroll(Vector2 delta);
    static void InjectText(std::string_view utf8);
    /// Left stick x or y in [-1, 1].
    static void InjectStick(float x, float y);
    static void InjectGamepadButton(GamepadButton button, bool down);
    /// A touch that the system took away (phase Canceled).
    static void InjectTouchCancel(int32_t fingerId);
};

}  // namespace engine
