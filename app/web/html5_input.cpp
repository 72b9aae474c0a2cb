/*
 * Turns the page's DOM events into the game's input events and passes them to one sink. The free
 * callbacks unpack emscripten's structs and forward to the Html5Input that travels as user data.
 * That object remembers which keys and fingers are down, so a release is sent only for a press it
 * has seen. What a callback returns decides whether the browser still acts on the event: true
 * prevents its default. Listeners hold the object's address from the constructor until the
 * destructor removes them.
 */
#include "app/web/html5_input.h"

#include <array>
#include <utility>

#include <emscripten/html5.h>

namespace quarnel::web {

namespace {

using engine::Vec2;
using frontend::FingerAction;

constexpr const char* canvas = "#canvas";

// Names here are literals, so the views handed out stay valid for the whole program. The count
// must cover the rows: a 29th row does not compile until it is raised.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> special_keys{{
    {"Escape", "escape"},
    {"Space", "space"},
    {"Enter", "enter"},
    {"NumpadEnter", "enter"},
    {"Tab", "tab"},
    {"Backspace", "backspace"},
    {"ArrowUp", "up"},
    {"ArrowDown", "down"},
    {"ArrowLeft", "left"},
    {"ArrowRight", "right"},
    {"ShiftLeft", "left shift"},
    {"ShiftRight", "right shift"},
    {"ControlLeft", "left ctrl"},
    {"ControlRight", "right ctrl"},
    {"AltLeft", "left alt"},  // the input mapper's own: it shows the pointer
    {"AltRight", "right alt"},
    {"F1", "f1"},
    {"F2", "f2"},
    {"F3", "f3"},
    {"F4", "f4"},
    {"F5", "f5"},
    {"F6", "f6"},
    {"F7", "f7"},
    {"F8", "f8"},
    {"F9", "f9"},
    {"F10", "f10"},
    {"F11", "f11"},
    {"F12", "f12"},
}};

// One-character names are cut out of these two strings as views, which is why keys_down_ can store
// names without copying them.
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digits = "0123456789";

// The browser's own keys: the game hears them, the browser keeps them.
bool browser_keeps(std::string_view code) { return code == "F5" || code == "F11" || code == "F12"; }

Vec2 point(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Html5Input& input_of(void* user_data) { return *static_cast<Html5Input*>(user_data); }

// Serves keydown and keyup alike, told apart by type. The answer of key() goes back to the
// browser, so a key the game does not know keeps its usual effect.
EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void* user_data) {
    return input_of(user_data).key(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat);
}

EM_BOOL on_mouse_button(int type, const EmscriptenMouseEvent* e, void* user_data) {
    input_of(user_data).mouse_button(e->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, point(e->targetX, e->targetY));
    return true;
}

EM_BOOL on_mouse_move(int, const EmscriptenMouseEvent* e, void* user_data) {
    // The movement is passed beside the position because under pointer lock the position stands
    // still while the movement goes on.
    input_of(user_data).mouse_motion(point(e->targetX, e->targetY), point(e->movementX, e->movementY));
    return true;
}

EM_BOOL on_wheel(int, const EmscriptenWheelEvent* e, void* user_data) {
    // A notch is about 100 pixels or 3 lines; down the page is toward the player.
    const double per_notch = e->deltaMode == DOM_DELTA_PIXEL ? 100 : e->deltaMode == DOM_DELTA_LINE ? 3 : 1;
    // DOM deltas grow down the page, hence the minus. In line mode a delta of -3 gives +1 notch;
    // 250 pixels down give -2.5, so parts of a notch pass through.
    input_of(user_data).wheel(static_cast<float>(-e->deltaY / per_notch));
    return true;
}

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void* user_data) {
    // Starting from 1 keeps the division in finger() defined if the size query writes nothing.
    double width = 1, height = 1;
    emscripten_get_element_css_size(canvas, &width, &height);
    const FingerAction action = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? FingerAction::down
                                : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? FingerAction::move
                                                                     : FingerAction::up;  // end, cancel
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are merely resting on the screen; without this test,
        // one finger lifting would lift them all.
        if (t.isChanged)
            input_of(user_data).finger(action, t.identifier, point(t.targetX, t.targetY),
                                       {static_cast<float>(width), static_cast<float>(height)});
    }
    return true;  // no scroll, no zoom, no mouse events made of the touch
}

EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void* user_data) {
    input_of(user_data).focus_lost();
    return false;
}

EM_BOOL on_pointer_lock(int, const EmscriptenPointerlockChangeEvent* e, void* user_data) {
    // The browser let the mouse go (Escape, or the game asked): the keys held stay held.
    if (!e->isActive) input_of(user_data).pointer_released();
    return false;
}

}  // namespace

std::string_view engine_key_name(std::string_view code) {
    // "KeyW" has 'W' - 'A' = 22, and letters[22] is 'w'. The range check keeps the index inside
    // the string.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return letters.substr(static_cast<std::size_t>(code[3] - 'A'), 1);
    // "Digit7" gives "7". "Numpad7" fits neither pattern nor the table, so it comes out empty.
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return digits.substr(static_cast<std::size_t>(code[5] - '0'), 1);
    for (const auto& [dom, name] : special_keys)
        if (dom == code) return name;
    return {};
}

// The sink is in place before the first listener is registered. Each registration passes this, so
// the object cannot be copied or moved while it listens.
Html5Input::Html5Input(Sink sink) : sink_(std::move(sink)) {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, true, on_key);
    emscripten_set_keyup_callback(window, this, true, on_key);
    emscripten_set_blur_callback(window, this, true, on_blur);
    emscripten_set_pointerlockchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, on_pointer_lock);
    emscripten_set_mousedown_callback(canvas, this, true, on_mouse_button);
    emscripten_set_mouseup_callback(canvas, this, true, on_mouse_button);
    emscripten_set_mousemove_callback(canvas, this, true, on_mouse_move);
    emscripten_set_wheel_callback(canvas, this, true, on_wheel);
    emscripten_set_touchstart_callback(canvas, this, true, on_touch);
    emscripten_set_touchmove_callback(canvas, this, true, on_touch);
    emscripten_set_touchend_callback(canvas, this, true, on_touch);
    emscripten_set_touchcancel_callback(canvas, this, true, on_touch);
}

// A null callback unregisters. Every registration in the constructor needs its counterpart here,
// or the browser would call into a destroyed object.
Html5Input::~Html5Input() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, nullptr, true, nullptr);
    emscripten_set_keyup_callback(window, nullptr, true, nullptr);
    emscripten_set_blur_callback(window, nullptr, true, nullptr);
    emscripten_set_pointerlockchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(canvas, nullptr, true, nullptr);
    emscripten_set_wheel_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchstart_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, true, nullptr);
}

bool Html5Input::key(std::string_view code, bool down, bool repeat) {
    const std::string_view name = engine_key_name(code);
    if (name.empty()) return false;
    // A key goes down once however long it is held, and up only if it went down here.
    if (!repeat && (down ? keys_down_.insert(name).second : keys_down_.erase(name) > 0))
        sink_(frontend::KeyEvent{name, down});
    // Does not depend on whether an event was sent: a repeating Space is swallowed above, yet
    // still kept from scrolling the page.
    return !browser_keeps(code);
}

void Html5Input::mouse_button(int dom_button, bool down, Vec2 at) {
    using frontend::MouseButton;
    // The DOM counts 0 left, 1 middle, 2 right, so the middle button is not the last.
    const MouseButton button = dom_button == 0   ? MouseButton::left
                               : dom_button == 2 ? MouseButton::right
                               : dom_button == 1 ? MouseButton::middle
                                                 : MouseButton::other;
    sink_(frontend::MouseButtonEvent{button, down, at});
}

void Html5Input::mouse_motion(Vec2 at, Vec2 moved) { sink_(frontend::MouseMotionEvent{at, moved}); }

void Html5Input::finger(FingerAction action, long id, Vec2 at, Vec2 canvas_size) {
    // A share of the canvas, y down from the top: 200 of 800 pixels across is 0.25. Nothing is
    // clamped, so a finger dragged off the canvas goes below 0 or above 1.
    const Vec2 place{at.x / canvas_size.x, at.y / canvas_size.y};
    // Moves and lifts of a finger not known to be down are dropped, such as one that focus_lost()
    // has already let go.
    if (action != FingerAction::down && !fingers_.contains(id)) return;
    if (action == FingerAction::up)
        fingers_.erase(id);
    else
        fingers_[id] = place;
    sink_(frontend::FingerEvent{action, id, place});
}

void Html5Input::pointer_released() { sink_(frontend::FocusLostEvent{}); }

// Releases go out before the focus event, each finger at its last place. Clearing afterwards means
// a late keyup or touchend finds nothing and sends no second release. The sink runs while the
// loops walk the containers, so it must not call back into key() or finger().
void Html5Input::focus_lost() {
    for (const std::string_view name : keys_down_) sink_(frontend::KeyEvent{name, false});
    keys_down_.clear();
    for (const auto& [id, place] : fingers_) sink_(frontend::FingerEvent{FingerAction::up, id, place});
    fingers_.clear();
    sink_(frontend::FocusLostEvent{});
}

}  // namespace quarnel::web
