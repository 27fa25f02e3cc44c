/*
 * Configures the shared window base: world page at x 0, diamonds judged at prompt.
 */
#include "view/army/ExpeditionWin.h"

#include "view/arena/ArenaPage.h"

namespace view::army {

ExpeditionWin::ExpeditionWin() : ExpeditionWinBase("ExpeditionWin", SKIN, std::make_shared<view::arena::ArenaPage>(), 0, DiamondCheck::AT_PROMPT) {}

}  // namespace view::army
