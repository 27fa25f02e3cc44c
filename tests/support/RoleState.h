#pragma once
// Puts the player's resources into RoleDataCache the way the game server does: a resource refresh
// naming one field, read from its bytes and applied by the cache (so its events run as in play).
#include <cstdint>

namespace testsupport::role {

void setDiamond(int32_t value);
void setFood(int32_t value);
void setStone(int32_t value);
void setGoldCoins(int32_t value);

}  // namespace testsupport::role
