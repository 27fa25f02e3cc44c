#pragma once
// The opening-story window. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::story {

class StoryStartWin : public view::utils::FullScreenWin {
public:
    StoryStartWin() : FullScreenWin("StoryStartWin") {}
};

}  // namespace view::story
