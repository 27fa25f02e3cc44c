#pragma once
// Key events. They are cancelable: a listener that calls preventDefault() consumes the key, and
// the system action of Back (leaving the application) does not happen.
#include <cstdint>

#include "platform/Event.h"

namespace rt {

// Key codes of the keys the application handles itself (others are their ASCII / SDL keycodes).
struct Keyboard {
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t DELETE = 46;
    // Device keys of phones.
    static constexpr uint32_t MENU = 0x01000012;
    static constexpr uint32_t BACK = 0x01000016;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, uint32_t keyCode, uint32_t charCode = 0)
        : Event(std::move(type), true, true), keyCode(keyCode), charCode(charCode) {}

    uint32_t keyCode;
    uint32_t charCode;
    bool ctrlKey = false, shiftKey = false, altKey = false;
};

}  // namespace rt
