/*
 * Copies the server's role replies into the player's state and raises the matching events.
 * Resource replies are partial, with a flag bit for each field; king data is taken whole or not at
 * all; the other two replies overwrite their fields without a flag check. Build speed and VIP
 * level are not sent but derived here from the config tables. Since listeners run in the middle of
 * an update, the order of assignments and events decides what they see.
 */
#include "model/role/RoleDataCache.h"

#include "enum/RoleUpdateFlagEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/config/king/StarLevelVo.h"
#include "model/login/LoginDataCache.h"
#include "protocol/role/BigmapOtherDataMessage.h"
#include "protocol/role/RoleMessage.h"

namespace model::role {

using enums::RoleUpdateFlagEnum;
using events::RoleDataEvent;

void RoleDataCache::updateResource(const protocol::role::RoleMessage& msg) {
    // One row ties a flag bit to the field here and its counterpart in the message, through member
    // pointers, so a new resource needs only a row in the table.
    struct Field {
        int32_t mask;
        int32_t RoleDataCache::*mine;
        int32_t protocol::role::RoleMessage::*theirs;
    };
    using M = protocol::role::RoleMessage;
    static const Field fields[] = {
        {RoleUpdateFlagEnum::REFESHATTRIB_diamond, &RoleDataCache::diamond_, &M::diamond},
        {RoleUpdateFlagEnum::REFESHATTRIB_food, &RoleDataCache::food_, &M::food},
        {RoleUpdateFlagEnum::REFESHATTRIB_stone, &RoleDataCache::stone_, &M::stone},
        {RoleUpdateFlagEnum::REFESHATTRIB_goldcoins, &RoleDataCache::goldCoins_, &M::goldCoins},
        {RoleUpdateFlagEnum::REFESHATTRIB_food_cs, &RoleDataCache::foodIncrement_, &M::foodIncrement},
        {RoleUpdateFlagEnum::REFESHATTRIB_stone_cs, &RoleDataCache::stoneIncrement_, &M::stoneIncrement},
        {RoleUpdateFlagEnum::REFESHATTRIB_goldcoins_cs, &RoleDataCache::goldCoinsIncrement_, &M::goldCoinsIncrement},
        {RoleUpdateFlagEnum::REFESHATTRIB_food_up, &RoleDataCache::maxFood_, &M::maxFood},
        {RoleUpdateFlagEnum::REFESHATTRIB_stone_up, &RoleDataCache::maxStone_, &M::maxStone},
        {RoleUpdateFlagEnum::REFESHATTRIB_goldcoins_up, &RoleDataCache::maxGoldCoins_, &M::maxGoldCoins},
        {RoleUpdateFlagEnum::REFESHATTRIB_population, &RoleDataCache::population_, &M::population},
        {RoleUpdateFlagEnum::REFESHATTRIB_population_up, &RoleDataCache::maxPopulation_, &M::maxPopulation},
        {RoleUpdateFlagEnum::REFESHATTRIB_FRIENDCNT, &RoleDataCache::friendCount_, &M::friendCount},
        {RoleUpdateFlagEnum::REFESHATTRIB_HERONUM, &RoleDataCache::heroCount_, &M::heroCount},
        {RoleUpdateFlagEnum::REFESHATTRIB_BAGNUM, &RoleDataCache::bagCount_, &M::bagCount},
    };
    // A field whose bit is not set keeps its earlier value; the message's value for it is ignored.
    for (const Field& f : fields)
        if (msg.hasUpdate(f.mask)) this->*f.mine = msg.*f.theirs;
    // Raised even when no resource bit was set, and before the mission counters below change, so
    // its listeners still read the old counters.
    dispatchEvent(RoleDataEvent(RoleDataEvent::RESOURCE_UPDATE));
    // The order matters: counter n is found at index n - 1.
    std::array<int32_t*, 9> missions{&mission1_, &mission2_, &mission3_, &mission4_, &mission5_,
                                     &mission6_, &mission7_, &mission8_, &mission9_};
    for (int n = 1; n <= 9; ++n) {
        if (!msg.hasUpdate(RoleUpdateFlagEnum::mission(n))) continue;
        *missions[static_cast<size_t>(n - 1)] = msg.mission(n);
        // Raised once per changed counter. With bits for missions 2 and 5 set, the first event
        // shows the new mission 2 but still the old mission 5.
        dispatchEvent(RoleDataEvent(RoleDataEvent::MISSION_INFO_UPDATA));
    }
}

void RoleDataCache::updateRoleInfo(const protocol::role::RoleMessage& msg) {
    // Without the flag the whole reply is skipped: no field changes and no event is raised.
    if (!msg.hasUpdate(RoleUpdateFlagEnum::REFESHATTRIB_KINGDATA)) return;
    // Kept before level_ is overwritten, for the comparison at the end.
    const int32_t oldLevel = level_;
    headID_ = msg.headID;
    login::LoginDataCache::getInstance()->headID = msg.headID;
    sex_ = msg.sex;
    level_ = msg.level;
    star_ = msg.star;
    // Uses the star just stored, so it must follow that assignment. The check for an instance lets
    // king data be handled before the config cache exists.
    auto row = managers::ConfigDataCache::hasInstance() ? managers::ConfigDataCache::getInstance()->getStarLevel(star_)
                                                        : nullptr;
    // The base is 100 and the star row adds to it: a row with 20 gives 120, and a missing row or
    // config leaves 100.
    buildSpeed_ = 100 + (row ? row->buildSpeed : 0);
    maxStar_ = msg.maxStar;
    usedGroundCount_ = msg.groundCount;
    experience_ = msg.experience;
    rank_ = msg.rank;
    worldMapX_ = msg.worldMapX;
    worldMapY_ = msg.worldMapY;
    protectTime_ = msg.protectTime;
    numAvailableGround_ = msg.numAvailableGround;
    // Both events wait until the whole record is stored. A fresh or cleaned cache has level 0, so
    // the first king data with level 1 or more raises this one too. An equal or lower level raises
    // only the second.
    if (level_ > oldLevel) dispatchEvent(RoleDataEvent(RoleDataEvent::KING_LEVL_UP));
    dispatchEvent(RoleDataEvent(RoleDataEvent::BASE_INFO_UPDATE));
}

// There is no flag check here, so the message has to carry the complete record: each field is
// overwritten with whatever it holds.
void RoleDataCache::updateOtherInfo(const protocol::role::RoleMessage& msg) {
    guideStep_ = msg.guideStep;
    numBusyWorkers_ = msg.numBusyWorkers;
    numWorkers_ = msg.numWorkers;
    arenaScore_ = msg.arenaScore;
    lastRelocateTime_ = msg.lastRelocateTime;
    lotteryLevel_ = msg.lotteryLevel;
    hasBuyLottery_ = msg.hasBuyLottery;
    lastLotteryResult_ = msg.lastLotteryResult;
    hasTrusteeTimes_ = msg.hasTrusteeTimes;
    bigMapScore_ = msg.bigMapScore;
    firstChargeStatus_ = msg.firstChargeStatus;
    unreadReportCount_ = msg.unreadReportCount;
    hasInvited_ = msg.hasInvited;
    hasModifyAccount_ = msg.hasModifyAccount;
    hasModifyRole_ = msg.hasModifyRole;
    lastStrengthTime_ = msg.lastStrengthTime;
    stonePercent_ = msg.stonePercent;
    todayCanBuyPotionTimes_ = msg.todayCanBuyPotionTimes;
    vipExp_ = msg.vipExp;
    // Derived from the experience stored in the line before, so the order counts. Without a config
    // cache the level is 0 until the next such reply.
    vipLevel_ = managers::ConfigDataCache::hasInstance() ? managers::ConfigDataCache::getInstance()->getVipLevelByExp(vipExp_)
                                                         : 0;
    dispatchEvent(RoleDataEvent(RoleDataEvent::OTHER_INFO_UPDATE));
}

void RoleDataCache::updateBigmapOtherData(const protocol::role::BigmapOtherDataMessage& msg) {
    physicalPower_ = msg.physicalPower;
    dispatchEvent(RoleDataEvent(RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE));
}

int32_t RoleDataCache::mission(int n) const {
    // A copy of the counters in number order, so mission(1) reads index 0 and mission(9) index 8.
    // The range is tested before the index is formed.
    const std::array<int32_t, 9> all{mission1_, mission2_, mission3_, mission4_, mission5_,
                                     mission6_, mission7_, mission8_, mission9_};
    return n >= 1 && n <= 9 ? all[static_cast<size_t>(n - 1)] : 0;
}

std::optional<int32_t> RoleDataCache::nextWorkerPrice() const {
    // The price index is the number of builders owned less one: 1 owned gives 50, 4 owned give
    // 1000. With 0 or with 5 the index would leave the array, so there is no price.
    if (numWorkers_ < 1 || numWorkers_ > static_cast<int32_t>(WORKER_PRICE.size())) return std::nullopt;
    return WORKER_PRICE[static_cast<size_t>(numWorkers_ - 1)];
}

// Fields are reset by hand, so a field added to the class must be added here too, or its value
// outlives the logout. The build speed becomes 0, not the base of 100, until king data arrives.
// The portrait copied into LoginDataCache is not touched here; that cache clears its own.
void RoleDataCache::CleanUp() {
    // A fresh record; the listeners (the dispatcher's state) stay.
    food_ = foodIncrement_ = maxFood_ = stone_ = stoneIncrement_ = maxStone_ = 0;
    goldCoins_ = goldCoinsIncrement_ = maxGoldCoins_ = diamond_ = population_ = 0;
    maxPopulation_ = friendCount_ = heroCount_ = bagCount_ = 0;
    worldMapX_ = worldMapY_ = protectTime_ = headID_ = sex_ = level_ = star_ = 0;
    buildSpeed_ = maxStar_ = usedGroundCount_ = experience_ = rank_ = 0;
    guideStep_ = numBusyWorkers_ = numWorkers_ = arenaScore_ = 0;
    lastRelocateTime_ = 0;
    numAvailableGround_ = lotteryLevel_ = lastLotteryResult_ = firstChargeStatus_ = 0;
    hasTrusteeTimes_ = bigMapScore_ = unreadReportCount_ = 0;
    hasBuyLottery_ = hasInvited_ = hasModifyAccount_ = hasModifyRole_ = false;
    lastStrengthTime_ = stonePercent_ = todayCanBuyPotionTimes_ = physicalPower_ = 0;
    vipExp_ = vipLevel_ = 0;
    mission1_ = mission2_ = mission3_ = mission4_ = mission5_ = 0;
    mission6_ = mission7_ = mission8_ = mission9_ = 0;
}

}  // namespace model::role
