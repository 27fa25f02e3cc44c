#pragma once
// The swing of a new chat line into view: the row starts turned a quarter away about its bottom
// edge and turns back flat in 0.3 s.
#include "platform/display/DisplayObject.h"

namespace view::social {

class ChatEffect {
public:
    static constexpr double START_ANGLE = -90;
    static constexpr double DURATION = 0.3;

    // Plays on a row that is on the stage; does nothing otherwise.
    static void start(const rt::DisplayObjectPtr& row);
};

}  // namespace view::social
