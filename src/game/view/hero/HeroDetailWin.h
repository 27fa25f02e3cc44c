#pragma once
// A hero type's details. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::hero {

class HeroDetailWin : public view::utils::FullScreenWin {
public:
    HeroDetailWin() : FullScreenWin("HeroDetailWin") {}
};

}  // namespace view::hero
