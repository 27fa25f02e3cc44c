#pragma once
// The hero book (heroes, equipment, soldiers, armies). Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::hero {

class HeroBook : public view::utils::FullScreenWin {
public:
    HeroBook() : FullScreenWin("HeroBook") {}
};

}  // namespace view::hero
