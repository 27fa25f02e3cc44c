#pragma once
// Stand-in of the hero book's make-stone page until the equipment views exist.
#include "platform/display/Sprite.h"

namespace view::item {

class MakeStoneWin : public rt::Sprite {
public:
    MakeStoneWin() { setName("MakeStoneWin"); }
};

}  // namespace view::item
