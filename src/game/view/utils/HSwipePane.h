#pragma once
// A swipe pane that lines its items up to the right, starting after `padding` (see
// LinearSwipePane).
#include "view/utils/LinearSwipePane.h"

namespace view::utils {

class HSwipePane : public LinearSwipePane {
public:
    HSwipePane() : LinearSwipePane(false) {}
    double fullWidth() const override { return _full; }
    double maxPosition() const override { return maxDragPosition; }
};

}  // namespace view::utils
