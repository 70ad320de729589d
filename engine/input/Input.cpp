/*
 * Collects injected input events and presents them to game code as per-frame state. The Inject
 * functions write held states, positions and pending values into one shared State; BeginFrame
 * latches the pending ones, and the getters read the result. Held keys, the pointer position and
 * the stick are read live, while edges, scroll, typed text, pointer motion and touches change only
 * at BeginFrame. Nothing here takes a lock, so injection and reading must not run at the same time
 * on different threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Pointer motion and scroll in the axes are scaled like a desktop engine's defaults.
constexpr float kMouseAxisScale = 0.1f;
constexpr float kScrollAxisScale = 0.1f;
constexpr float kStickDeadZone = 0.15f;

// A held state with its edges: pending ones gather between frames, the latched ones hold for a frame.
struct Edge {
    bool held = false;
    bool pendingDown = false;
    bool pendingUp = false;
    bool down = false;
    bool up = false;

    // Compares with the held state, so repeated down events make no new edge. A press and release
    // between two frames leaves both edges pending: the next frame reports down and up together,
    // with held false.
    void Set(bool isDown) {
        if (isDown && !held) pendingDown = true;
        if (!isDown && held) pendingUp = true;
        held = isDown;
    }
    // Clearing the pending edges makes the next Latch drop down and up again, which limits them to
    // one frame. The held state is not touched.
    void Latch() {
        down = pendingDown;
        up = pendingUp;
        pendingDown = pendingUp = false;
    }
};

// A finger stays in the list after its release until LatchTouches has reported the end.
struct Finger {
    int32_t id = 0;
    Vector2 position;
    Vector2 lastFramePosition;
    bool pendingBegan = false;
    bool pendingEnded = false;
    bool canceled = false;
};

struct State {
    std::array<Edge, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<Edge, 3> mouse{};
    std::array<Edge, static_cast<size_t>(GamepadButton::Count)> pad{};
    Vector2 mousePosition;
    Vector2 mouseLastFrame;
    Vector2 mouseDelta;
    bool mousePresent = false;
    Vector2 pendingScroll;
    Vector2 scroll;
    std::string pendingText;
    std::string text;
    Vector2 stick;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
};

State& S() {
    static State state;
    return state;
}

// A negative value turns into a huge size_t, so the one upper check covers both ends of the range.
Edge* KeyEdge(KeyCode key) {
    auto i = static_cast<size_t>(key);
    if (key == KeyCode::None || i >= S().keys.size()) return nullptr;
    return &S().keys[i];
}

Edge* MouseEdge(int32_t button) {
    if (button < 0 || button >= 3) return nullptr;
    return &S().mouse[static_cast<size_t>(button)];
}

float Held(KeyCode key) { return Input::GetKey(key) ? 1.0f : 0.0f; }

// Past the dead zone the value is passed on unscaled, so the output jumps from 0 to about 0.15.
float StickAxis(float v) { return std::abs(v) < kStickDeadZone ? 0.0f : v; }

// Keys and stick add up: the left key with the stick at 0.4 gives -0.6, and the right key with it
// gives 1, not 1.4.
float AxisOf(float keys, float stick) { return std::clamp(keys + stick, -1.0f, 1.0f); }

// Rebuilds the frame's touch list from the fingers, with one phase for each. Began is tested
// before the end, so a quick tap keeps pendingEnded for the next latch. Moved and Stationary are
// told apart by the motion since the last latch.
void LatchTouches() {
    auto& s = S();
    s.touches.clear();
    std::vector<int32_t> gone;
    for (auto& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (f.pendingBegan) {
            // A tap that went down and up before the frame shows Began now and Ended next frame.
            t.phase = TouchPhase::Began;
            f.pendingBegan = false;
        } else if (f.pendingEnded) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.deltaPosition = f.position - f.lastFramePosition;
            // Noted here and removed after the loop, because erasing now would invalidate the
            // iteration.
            gone.push_back(f.id);
        } else {
            t.deltaPosition = f.position - f.lastFramePosition;
            t.phase = t.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.lastFramePosition = f.position;
        s.touches.push_back(t);
    }
    std::erase_if(s.fingers, [&](const Finger& f) { return std::find(gone.begin(), gone.end(), f.id) != gone.end(); });
}

// A finger whose end is pending is not found, so a second release or cancel has no effect.
Finger* FindFinger(int32_t id) {
    for (auto& f : S().fingers)
        if (f.id == id && !f.pendingEnded) return &f;
    return nullptr;
}

}  // namespace

int Input::Attach(Runtime& runtime) { return runtime.AddFrameStartHook([] { BeginFrame(); }); }

void Input::BeginFrame() {
    auto& s = S();
    for (auto& k : s.keys) k.Latch();
    for (auto& m : s.mouse) m.Latch();
    for (auto& p : s.pad) p.Latch();
    // The motion must be taken before mouseLastFrame is overwritten, or it would be zero.
    s.mouseDelta = s.mousePosition - s.mouseLastFrame;
    s.mouseLastFrame = s.mousePosition;
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vector2::Zero();
    s.text = std::move(s.pendingText);
    // A moved-from string has an unspecified value, so it is cleared before new text is appended.
    s.pendingText.clear();
    LatchTouches();
}

void Input::Reset() { S() = State{}; }

bool Input::GetKey(KeyCode key) {
    auto* e = KeyEdge(key);
    return e && e->held;
}

bool Input::GetKeyDown(KeyCode key) {
    auto* e = KeyEdge(key);
    return e && e->down;
}

bool Input::GetKeyUp(KeyCode key) {
    auto* e = KeyEdge(key);
    return e && e->up;
}

// Counts keys and the three mouse buttons, but not gamepad buttons or touches.
bool Input::AnyKey() {
    auto held = [](const Edge& e) { return e.held; };
    return std::any_of(S().keys.begin(), S().keys.end(), held) || std::any_of(S().mouse.begin(), S().mouse.end(), held);
}

bool Input::AnyKeyDown() {
    auto down = [](const Edge& e) { return e.down; };
    return std::any_of(S().keys.begin(), S().keys.end(), down) || std::any_of(S().mouse.begin(), S().mouse.end(), down);
}

const std::string& Input::InputString() { return S().text; }

bool Input::GetMouseButton(int32_t button) {
    auto* e = MouseEdge(button);
    return e && e->held;
}

bool Input::GetMouseButtonDown(int32_t button) {
    auto* e = MouseEdge(button);
    return e && e->down;
}

bool Input::GetMouseButtonUp(int32_t button) {
    auto* e = MouseEdge(button);
    return e && e->up;
}

Vector2 Input::MousePosition() { return S().mousePosition; }
bool Input::MousePresent() { return S().mousePresent; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }

int32_t Input::TouchCount() { return static_cast<int32_t>(S().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    if (index < 0 || index >= TouchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().touches; }

// Pointer motion of 20 pixels gives 2, and one scroll line gives 0.1; these are not clamped. For
// the two direction axes each side is clamped first, so an arrow and its letter key together count
// once, and opposite sides cancel out.
float Input::GetAxis(std::string_view name) {
    auto& s = S();
    if (name == "Mouse X") return s.mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return s.mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return s.scroll.y * kScrollAxisScale;
    if (name == "Horizontal") {
        float keys = std::clamp(Held(KeyCode::RightArrow) + Held(KeyCode::D), 0.0f, 1.0f) -
                     std::clamp(Held(KeyCode::LeftArrow) + Held(KeyCode::A), 0.0f, 1.0f);
        return AxisOf(keys, StickAxis(s.stick.x));
    }
    if (name == "Vertical") {
        float keys = std::clamp(Held(KeyCode::UpArrow) + Held(KeyCode::W), 0.0f, 1.0f) -
                     std::clamp(Held(KeyCode::DownArrow) + Held(KeyCode::S), 0.0f, 1.0f);
        return AxisOf(keys, StickAxis(s.stick.y));
    }
    return 0.0f;
}

// The constant -1 on y is gravity for a device held upright.
Vector3 Input::Acceleration() { return {GetAxis("Horizontal"), -1.0f, 0.0f}; }

bool Input::GetGamepadButton(GamepadButton button) {
    auto i = static_cast<size_t>(button);
    return i < S().pad.size() && S().pad[i].held;
}

bool Input::GetGamepadButtonDown(GamepadButton button) {
    auto i = static_cast<size_t>(button);
    return i < S().pad.size() && S().pad[i].down;
}

void Input::InjectKey(KeyCode key, bool down) {
    if (auto* e = KeyEdge(key)) e->Set(down);
}

void Input::InjectPointer(int32_t id, Vector2 position, bool down) {
    auto& s = S();
    if (id < 0) {
        s.mousePresent = true;
        s.mousePosition = position;
        // Maps id -1 to button 0, -2 to 1 and -3 to 2. A lower id finds no button, though the
        // pointer position has still moved.
        if (auto* e = MouseEdge(-id - 1)) e->Set(down);
        return;
    }
    Finger* f = FindFinger(id);
    if (down) {
        // The first down event creates the finger; later ones with the same id just move it.
        if (!f) {
            Finger fresh;
            fresh.id = id;
            fresh.position = fresh.lastFramePosition = position;
            fresh.pendingBegan = true;
            s.fingers.push_back(fresh);
        } else {
            f->position = position;
        }
    } else if (f) {
        // Takes the release position too, so the final touch's delta includes the last movement.
        f->position = position;
        f->pendingEnded = true;
    }
}

void Input::InjectMouseMove(Vector2 position) {
    S().mousePresent = true;
    S().mousePosition = position;
}

// Adds up, since several scroll events can arrive before one frame.
void Input::InjectScroll(Vector2 delta) { S().pendingScroll += delta; }

void Input::InjectText(std::string_view utf8) { S().pendingText.append(utf8); }

// Stored without a pending copy, so an axis read sees the new value at once.
void Input::InjectStick(float x, float y) { S().stick = {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)}; }

void Input::InjectGamepadButton(GamepadButton button, bool down) {
    auto i = static_cast<size_t>(button);
    if (i < S().pad.size()) S().pad[i].Set(down);
}

void Input::InjectTouchCancel(int32_t fingerId) {
    if (Finger* f = FindFinger(fingerId)) {
        f->pendingEnded = true;
        // Makes LatchTouches report Canceled instead of Ended; the last known position is kept.
        f->canceled = true;
    }
}

}  // namespace engine
