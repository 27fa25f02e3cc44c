/*
 * A frame hook drains SDL's queue and translates the events one by one into calls on the shared
 * InputManager, the Application or TextField. Left-button mouse input becomes pointer 0 and
 * fingers become pointers with positive ids, so both take the same path from there. The hook holds
 * a raw pointer to this object, so the destructor uninstalls it before the object goes away.
 */
#include "platform/input/SdlEventPump.h"

#include "platform/text/TextField.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/display/KeyboardEvent.h"

namespace rt {
namespace {

// Named keys are matched by scancode first; the rest go by their symbol. Letters take the
// uppercase code, so 'a' (97) gives 65. Other ASCII symbols pass unchanged, so '1' gives 49, and
// symbols from 0x80 up give 0.
uint32_t keyCodeOf(const SDL_Keysym& k) {
    switch (k.scancode) {
        case SDL_SCANCODE_AC_BACK: return Keyboard::BACK;
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION: return Keyboard::MENU;
        case SDL_SCANCODE_AC_HOME:
        case SDL_SCANCODE_HOME: return Keyboard::HOME;
        case SDL_SCANCODE_ESCAPE: return Keyboard::ESCAPE;
        case SDL_SCANCODE_LEFT: return Keyboard::LEFT;
        case SDL_SCANCODE_RIGHT: return Keyboard::RIGHT;
        case SDL_SCANCODE_UP: return Keyboard::UP;
        case SDL_SCANCODE_DOWN: return Keyboard::DOWN;
        case SDL_SCANCODE_DELETE: return Keyboard::DELETE;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Keyboard::ENTER;
        default: break;
    }
    SDL_Keycode c = k.sym;
    if (c >= 'a' && c <= 'z') return uint32_t(c - 'a' + 'A');
    return c < 0x80 ? uint32_t(c) : 0;
}

}  // namespace

SdlEventPump::SdlEventPump(std::shared_ptr<InputManager> input) : input_(std::move(input)) {}

SdlEventPump::~SdlEventPump() { uninstall(); }

void SdlEventPump::install() {
    if (installed_) return;
    installed_ = true;
    Application::instance().addFrameHook(FramePhase::Input, CallbackKey{this, "SdlEventPump.pump"}, [this] { pump(); });
}

void SdlEventPump::uninstall() {
    if (!installed_) return;
    installed_ = false;
    Application::instance().removeFrameHook(FramePhase::Input, CallbackKey{this, "SdlEventPump.pump"});
}

void SdlEventPump::pump() {
    // Without SDL's event subsystem there is nothing to poll. The hook stays registered, so input
    // starts flowing once SDL is initialised.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void SdlEventPump::handle(const SDL_Event& e) {
    Application& app = Application::instance();
    InputManager& in = *input_;
    const Stage* stage = in.stage().get();
    switch (e.type) {
        case SDL_QUIT: app.requestExit(0); break;
        case SDL_APP_WILLENTERBACKGROUND: app.deactivate(); break;
        case SDL_APP_DIDENTERFOREGROUND: app.activate(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.activate();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Pointers are forgotten before the deactivation, so a press whose release goes to
                // another window does not stay down.
                in.cancelPointers();
                app.deactivate();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can synthesise mouse events from touches and marks them with SDL_TOUCH_MOUSEID.
            // They are skipped because the finger events already deliver the same touch as a
            // pointer of its own.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.pointerDown(0, e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.pointerUp(0, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) in.pointerMove(0, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            in.mouseWheel(x, y, e.wheel.y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!stage) break;
            // Finger coordinates are 0..1 of the window; ids are kept apart from the mouse's 0.
            double x = e.tfinger.x * stage->stageWidth(), y = e.tfinger.y * stage->stageHeight();
            // The low 30 bits plus one give 1 to 0x40000000, which fits a positive int: finger 0
            // becomes pointer 1, finger 5 becomes pointer 6.
            int id = int((e.tfinger.fingerId & 0x3FFFFFFF) + 1);
            if (e.type == SDL_FINGERDOWN) in.pointerDown(id, x, y);
            else if (e.type == SDL_FINGERMOTION) in.pointerMove(id, x, y);
            else in.pointerUp(id, x, y);
            break;
        }
        case SDL_KEYDOWN: {
            uint32_t code = keyCodeOf(e.key.keysym);
            bool consumed = in.keyDown(code, code < 0x80 ? code : 0);
            // Back leaves the application unless a listener consumed it.
            if (code == Keyboard::BACK && !consumed) app.requestExit(0);
            break;
        }
        case SDL_KEYUP: in.keyUp(keyCodeOf(e.key.keysym)); break;
        case SDL_TEXTINPUT:
            if (stage) TextField::deliverTextInput(*stage, e.text.text);
            break;
        default: break;
    }
}

}  // namespace rt
