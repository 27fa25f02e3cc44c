#pragma once
// The alliance emblem picker. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::alliance {

class AllianceIconWin : public view::utils::FullScreenWin {
public:
    AllianceIconWin() : FullScreenWin("AllianceIconWin") {}
};

}  // namespace view::alliance
