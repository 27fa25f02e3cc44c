#pragma once
// A swipe pane that stacks its items downwards, `space` apart (see LinearSwipePane). Applying or
// removing its window raises ScrollEvent::SCROLL too.
#include "view/utils/LinearSwipePane.h"

namespace view::utils {

class VSwipePane : public LinearSwipePane {
public:
    VSwipePane() : LinearSwipePane(true) {}
    double fullHeight() const override { return _full; }

protected:
    void applyWindow(bool on) override;
};

}  // namespace view::utils
