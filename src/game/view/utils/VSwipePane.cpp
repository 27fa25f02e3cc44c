/*
 * Lets LinearSwipePane apply the window, then raises the scroll event.
 */
#include "view/utils/VSwipePane.h"

namespace view::utils {

void VSwipePane::applyWindow(bool on) {
    LinearSwipePane::applyWindow(on);
    raiseScroll(position());
}

}  // namespace view::utils
