/*
 * Turns one SDL event at a time into at most one engine event appended to out. Mouse and touch
 * share a single pointer: owner_ records which of them pressed first and holds it until that one's
 * release, and finger_ tells the owning finger from others. Presses, moves and releases are
 * checked against this state, so events must come in the order SDL gave them. Keys, text, wheel
 * and application events pass without touching it.
 */
#include "engine/backend/sdl/EventTranslator.h"

namespace engine {
namespace {

// Key::None marks a key the engine has no use for, and Translate drops it. The match is on
// keycodes, so V is the key that gives v in the user's keyboard layout, wherever it sits.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        // Android's back button arrives as this keycode and so acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_v:
            return Key::V;
        default:
            return Key::None;
    }
}

// Held keys repeat only where a repeat means more of the same (deleting, moving), never a second press.
bool Repeats(Key key) {
    return key == Key::Backspace || key == Key::Left || key == Key::Right || key == Key::Up ||
           key == Key::Down;
}

InputEvent Pointer(InputEvent::Kind kind, Vec2 position, int pointer) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.pointer = pointer;
    return e;
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& e, Vec2 screen, Vec2 window, std::vector<InputEvent>& out) {
    // Mouse positions come in window units. With a 1440x2560 screen and a 720x1280 window the
    // scale is 2, and a mouse y of 100 becomes 2560 - 200 = 2360, counted from the bottom. A
    // window size of 0 falls back to a scale of 1 instead of dividing by it.
    Vec2 scale{window.x > 0 ? screen.x / window.x : 1, window.y > 0 ? screen.y / window.y : 1};
    auto fromWindow = [&](float x, float y) { return Vec2{x * scale.x, screen.y - y * scale.y}; };
    // SDL gives touches as fractions of the window, so they need the screen size alone: a y of
    // 0.25 on a height of 2560 becomes 1920.
    auto fromTouch = [&](float x, float y) { return Vec2{x * screen.x, screen.y - y * screen.y}; };
    // The first finger is pointer 1, so that a mouse press (pointer 0) and a touch are never taken for one.
    constexpr int kMouse = 0, kFinger = 1;

    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event under this id. The finger cases handle
            // touches already, so taking these too would count one touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            if (owner_ != Owner::None)
                break;
            owner_ = Owner::Mouse;
            out.push_back(Pointer(InputEvent::Kind::PointerDown,
                                  fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                  kMouse));
            break;
        case SDL_MOUSEMOTION:
            // Moves pass with no button held as well, so hovering is reported; just a finger that
            // owns the pointer silences them.
            if (e.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger)
                break;
            out.push_back(Pointer(InputEvent::Kind::PointerMove,
                                  fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                                  kMouse));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            // A press ignored while a finger was down must have its release ignored too, or out
            // would get a PointerUp without its PointerDown.
            if (owner_ != Owner::Mouse)
                break;
            owner_ = Owner::None;
            out.push_back(Pointer(InputEvent::Kind::PointerUp,
                                  fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                  kMouse));
            break;
        case SDL_FINGERDOWN:
            if (owner_ != Owner::None)
                break;
            owner_ = Owner::Finger;
            // Later motion and release events count only with this id. A second finger still down
            // after the first lifts stays ignored until it is pressed anew.
            finger_ = e.tfinger.fingerId;
            out.push_back(
                Pointer(InputEvent::Kind::PointerDown, fromTouch(e.tfinger.x, e.tfinger.y), kFinger));
            break;
        case SDL_FINGERMOTION:
            if (owner_ != Owner::Finger || e.tfinger.fingerId != finger_)
                break;
            out.push_back(
                Pointer(InputEvent::Kind::PointerMove, fromTouch(e.tfinger.x, e.tfinger.y), kFinger));
            break;
        case SDL_FINGERUP:
            if (owner_ != Owner::Finger || e.tfinger.fingerId != finger_)
                break;
            owner_ = Owner::None;
            out.push_back(Pointer(InputEvent::Kind::PointerUp, fromTouch(e.tfinger.x, e.tfinger.y), kFinger));
            break;
        case SDL_MOUSEWHEEL: {
            InputEvent w;
            w.kind = InputEvent::Kind::Wheel;
            // A flipped wheel reports the opposite sign, so negating it gives both settings the
            // same meaning.
            w.wheel =
                static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            out.push_back(w);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyOf(e.key.keysym.sym);
            // Holding Space gives one KeyDown, while holding Backspace gives one for each repeat
            // SDL sends.
            if (key == Key::None || (e.key.repeat && !Repeats(key)))
                break;
            InputEvent k;
            k.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            k.key = key;
            out.push_back(k);
            break;
        }
        // Typed characters come this way, already composed by the keyboard layout or input method;
        // the key events above serve for control keys and shortcuts.
        case SDL_TEXTINPUT: {
            InputEvent t;
            t.kind = InputEvent::Kind::Text;
            t.text = e.text.text;
            out.push_back(t);
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND: {
            InputEvent b;
            b.kind = InputEvent::Kind::Background;
            out.push_back(b);
            break;
        }
        case SDL_QUIT: {
            InputEvent q;
            q.kind = InputEvent::Kind::Quit;
            out.push_back(q);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
