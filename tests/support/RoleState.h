#pragma once
// Puts the player's own state into RoleDataCache for a test. The four resources go in the way the
// game server sends them (a resource refresh naming one field, read from its bytes, so the cache's
// events run as in play); the other values are set directly.
#include <cstdint>

namespace testsupport::role {

void setDiamond(int32_t value);
void setFood(int32_t value);
void setStone(int32_t value);
void setGoldCoins(int32_t value);
void setBagCount(int32_t value);
void setPopulation(int32_t value);

void setMaxFood(int32_t value);
void setMaxStone(int32_t value);
void setMaxGoldCoins(int32_t value);
void setLevel(int32_t value);
void setBuildSpeed(int32_t value);
void setGuideStep(int32_t value);
void setNumWorkers(int32_t value);
void setNumBusyWorkers(int32_t value);
void setVipLevel(int32_t value);
// Quick battles used today.
void setHasTrusteeTimes(int32_t value);
void setVipExp(int32_t value);
void setWorldMapX(int32_t value);
void setWorldMapY(int32_t value);
void setTodayCanBuyPotionTimes(int32_t value);
void setPhysicalPower(int32_t value);
void setStar(int32_t value);
void setMaxStar(int32_t value);
void setMaxPopulation(int32_t value);
// Whether the account already has its e-mail name.
void setHasModifyAccount(bool value);
void setHeadID(int32_t value);
void setExperience(int32_t value);
// The server second the own protection began, and that of the last relocation.
void setProtectTime(int32_t value);
void setLastRelocateTime(uint32_t value);
// The server second at which the strengthening cool-down ends.
void setLastStrengthTime(int32_t value);
// The smelting value in percent, without an event.
void setStonePercent(int32_t value);

}  // namespace testsupport::role
