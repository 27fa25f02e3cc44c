/*
 * Hands the shared window base its skin, arena page, world page x and AT_OK.
 */
#include "view/army/ExpeditionWinIphone5.h"

#include "view/arena/ArenaPageIphone5.h"

namespace view::army {

ExpeditionWinIphone5::ExpeditionWinIphone5()
    : ExpeditionWinBase("ExpeditionWinIphone5", SKIN, std::make_shared<view::arena::ArenaPageIphone5>(), 88, DiamondCheck::AT_OK) {}

}  // namespace view::army
