#pragma once
// Marks the buttons whose clicks sound: push buttons and bitmap buttons derive from it. The screen
// layers play the click sound when a click's target is such a button, so buttons never play it
// themselves. A button keeps its own children out of the hit test (mouseChildren false), so that a
// click anywhere on it has the button as its target.
namespace com::mirastel::components::interfaces {

class IClickSoundButton {
public:
    virtual ~IClickSoundButton() = default;
};

}  // namespace com::mirastel::components::interfaces
