/*
 * Sets up the shared arena page with this layout's skin name.
 */
#include "view/arena/ArenaPageIphone5.h"

namespace view::arena {

ArenaPageIphone5::ArenaPageIphone5() : ArenaPageBase("ArenaPageIphone5", SKIN) {}

}  // namespace view::arena
