#pragma once
// The rank lists of the sample world (see Ranking.cpp): the summary a role gets at the game entry
// and after each arena battle.
#include <cstdint>

#include "game/ForceReplies.h"

namespace localserver::game {

// 45: for every list, u8 type, u16 total, s16 the role's rank (-1: not ranked).
void sendRankSummary(world::World& world, const Send& send, int64_t roleID);

}  // namespace localserver::game
