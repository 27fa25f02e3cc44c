/*
 * Writes test values into the RoleDataCache singleton by two routes. Six setters, from diamonds to
 * population, build the bytes of a refresh message and let updateResource apply them. The others
 * go through RoleStateAccess straight into a field, so no cache code runs, nothing is checked and
 * no related value is recalculated. Both routes fetch the instance anew on each call, so the
 * setters hold nothing across a reset.
 */
#include "support/RoleState.h"

#include "enum/RoleUpdateFlagEnum.h"
#include "model/role/RoleDataCache.h"
#include "platform/ByteArray.h"
#include "protocol/ReplyCommand.h"
#include "protocol/role/RoleMessage.h"

namespace testsupport {

// Forms the member pointers to the cache's fields in one place. C++ checks access where such a
// pointer is formed, not where it is used, so the free setters below can pass these constants on
// without access of their own.
struct RoleStateAccess {
    using Cache = model::role::RoleDataCache;
    // The pointer is bound to the instance only here. Its type must match exactly, so just int32_t
    // fields fit; fields of another type need a function of their own.
    static void set(int32_t Cache::*field, int32_t value) { Cache::getInstance()->*field = value; }
    // A member pointer names a field, not an object, so these constants need no cache instance to
    // exist.
    static constexpr auto maxFood = &Cache::maxFood_;
    static constexpr auto maxStone = &Cache::maxStone_;
    static constexpr auto maxGoldCoins = &Cache::maxGoldCoins_;
    static constexpr auto level = &Cache::level_;
    static constexpr auto buildSpeed = &Cache::buildSpeed_;
    static constexpr auto guideStep = &Cache::guideStep_;
    static constexpr auto numWorkers = &Cache::numWorkers_;
    static constexpr auto numBusyWorkers = &Cache::numBusyWorkers_;
    static constexpr auto vipLevel = &Cache::vipLevel_;
    static constexpr auto hasTrusteeTimes = &Cache::hasTrusteeTimes_;
    static constexpr auto vipExp = &Cache::vipExp_;
    static constexpr auto worldMapX = &Cache::worldMapX_;
    static constexpr auto worldMapY = &Cache::worldMapY_;
    static constexpr auto todayCanBuyPotionTimes = &Cache::todayCanBuyPotionTimes_;
    static constexpr auto physicalPower = &Cache::physicalPower_;
    static constexpr auto star = &Cache::star_;
    static constexpr auto maxStar = &Cache::maxStar_;
    static constexpr auto maxPopulation = &Cache::maxPopulation_;
    static constexpr auto headID = &Cache::headID_;
    static constexpr auto stonePercent = &Cache::stonePercent_;
    static constexpr auto experience = &Cache::experience_;
    // A bool field, which doesn't convert to int32_t Cache::*.
    static void setHasModifyAccount(bool value) { Cache::getInstance()->hasModifyAccount_ = value; }
    static constexpr auto protectTime = &Cache::protectTime_;
    static constexpr auto lastStrengthTime = &Cache::lastStrengthTime_;
    // Unsigned, so it can't go through set() either.
    static void setLastRelocateTime(uint32_t value) { Cache::getInstance()->lastRelocateTime_ = value; }
};

namespace role {
namespace {

// Sends one value through the message parser: the mask naming the field comes first, then the
// value.
void refresh(int32_t mask, int32_t value) {
    rt::ByteArray body;
    body.writeUnsignedInt(static_cast<uint32_t>(mask));
    // The cast keeps the bit pattern, so -1 is written as 0xFFFFFFFF.
    body.writeUnsignedInt(static_cast<uint32_t>(value));
    // Writing leaves the position behind the eighth byte; without the rewind the message would
    // start reading at the end.
    body.setPosition(0);
    protocol::role::RoleMessage msg(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO);
    msg.read(body);
    model::role::RoleDataCache::getInstance()->updateResource(msg);
}

}  // namespace

using enums::RoleUpdateFlagEnum;

void setDiamond(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_diamond, value); }
void setFood(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_food, value); }
void setStone(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_stone, value); }
void setGoldCoins(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_goldcoins, value); }
void setBagCount(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_BAGNUM, value); }
void setPopulation(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_population, value); }

// Changes the limit alone; the food held stays as it is.
void setMaxFood(int32_t value) { RoleStateAccess::set(RoleStateAccess::maxFood, value); }
void setMaxStone(int32_t value) { RoleStateAccess::set(RoleStateAccess::maxStone, value); }
void setMaxGoldCoins(int32_t value) { RoleStateAccess::set(RoleStateAccess::maxGoldCoins, value); }
// Leaves the experience untouched; a test that needs the two to agree sets both.
void setLevel(int32_t value) { RoleStateAccess::set(RoleStateAccess::level, value); }
void setBuildSpeed(int32_t value) { RoleStateAccess::set(RoleStateAccess::buildSpeed, value); }
void setGuideStep(int32_t value) { RoleStateAccess::set(RoleStateAccess::guideStep, value); }
void setNumWorkers(int32_t value) { RoleStateAccess::set(RoleStateAccess::numWorkers, value); }
// Not compared with the number of workers, so the test has to keep the busy ones within the total.
void setNumBusyWorkers(int32_t value) { RoleStateAccess::set(RoleStateAccess::numBusyWorkers, value); }
void setVipLevel(int32_t value) { RoleStateAccess::set(RoleStateAccess::vipLevel, value); }
void setHasTrusteeTimes(int32_t value) { RoleStateAccess::set(RoleStateAccess::hasTrusteeTimes, value); }
// The VIP level isn't derived from this value here; set it separately with setVipLevel.
void setVipExp(int32_t value) { RoleStateAccess::set(RoleStateAccess::vipExp, value); }
// Moves one coordinate only; a new position takes setWorldMapY as well.
void setWorldMapX(int32_t value) { RoleStateAccess::set(RoleStateAccess::worldMapX, value); }
void setWorldMapY(int32_t value) { RoleStateAccess::set(RoleStateAccess::worldMapY, value); }
void setTodayCanBuyPotionTimes(int32_t value) { RoleStateAccess::set(RoleStateAccess::todayCanBuyPotionTimes, value); }
void setPhysicalPower(int32_t value) { RoleStateAccess::set(RoleStateAccess::physicalPower, value); }
// Not capped by maxStar, whichever of the two is set first.
void setStar(int32_t value) { RoleStateAccess::set(RoleStateAccess::star, value); }
void setMaxStar(int32_t value) { RoleStateAccess::set(RoleStateAccess::maxStar, value); }
void setMaxPopulation(int32_t value) { RoleStateAccess::set(RoleStateAccess::maxPopulation, value); }
void setHasModifyAccount(bool value) { RoleStateAccess::setHasModifyAccount(value); }
void setHeadID(int32_t value) { RoleStateAccess::set(RoleStateAccess::headID, value); }
void setExperience(int32_t value) { RoleStateAccess::set(RoleStateAccess::experience, value); }
void setProtectTime(int32_t value) { RoleStateAccess::set(RoleStateAccess::protectTime, value); }
void setLastRelocateTime(uint32_t value) { RoleStateAccess::setLastRelocateTime(value); }
void setLastStrengthTime(int32_t value) { RoleStateAccess::set(RoleStateAccess::lastStrengthTime, value); }
void setStonePercent(int32_t value) { RoleStateAccess::set(RoleStateAccess::stonePercent, value); }

}  // namespace role
}  // namespace testsupport
