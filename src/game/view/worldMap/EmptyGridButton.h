#pragma once
// The pop-up beside a free cell of the world map: relocate the own city there, or cancel.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::components::button {
class PushButton;
}

namespace view::worldMap {

class EmptyGridButton : public rt::Sprite {
public:
    static constexpr const char* SKIN = "EmptyGridButtonSkin";
    EmptyGridButton();

    std::shared_ptr<com::mirastel::components::button::PushButton> pbRelocate;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbCancel;

private:
    std::shared_ptr<rt::MovieClip> skin_;
};

}  // namespace view::worldMap
