/*
 * Hands the shared arena page base this layout's name and skin.
 */
#include "view/arena/ArenaPage.h"

namespace view::arena {

ArenaPage::ArenaPage() : ArenaPageBase("ArenaPage", SKIN) {}

}  // namespace view::arena
