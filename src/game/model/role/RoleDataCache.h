#pragma once
// The signed-in player's own state as the game server last reported it: resources with their rates
// and caps, the king record, the other-data record, nine building-mission counters and physical
// power. Read-only getters; only the four role replies (through RoleController) change it, each
// followed by its events in a fixed order (listeners run before the update goes on). Every value is
// 0 or false until the first replies and again after CleanUp.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/Event.h"
#include "utils/Singleton.h"

namespace protocol::role {
class BigmapOtherDataMessage;
class RoleMessage;
}  // namespace protocol::role

namespace testsupport {
struct RoleStateAccess;
}  // namespace testsupport

namespace model::role {

class RoleDataCache : public utils::Singleton<RoleDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<RoleDataCache>;
    // Tests put a state in place without the replies that normally bring it.
    friend struct ::testsupport::RoleStateAccess;

public:
    // Diamond prices of the second to the fifth builder.
    static constexpr std::array<int32_t, 4> WORKER_PRICE = {50, 100, 500, 1000};

    // Resource refresh: fields of bits 0-14, "resource_update", then each mission bit's counter
    // followed at once by its "mission_info_updata".
    void updateResource(const protocol::role::RoleMessage& msg);
    // King data (only with its flag bit 0): the record, the build speed, "king_levl_up" when the
    // level rose, then "base_info_update". Copies the portrait into LoginDataCache.headID.
    void updateRoleInfo(const protocol::role::RoleMessage& msg);
    // Other data: every field, the VIP level, then "other_info_update".
    void updateOtherInfo(const protocol::role::RoleMessage& msg);
    // World-map other data: physical power, then "bigmap_other_info_update".
    void updateBigmapOtherData(const protocol::role::BigmapOtherDataMessage& msg);

    int32_t food() const { return food_; }
    int32_t foodIncrement() const { return foodIncrement_; }
    int32_t maxFood() const { return maxFood_; }
    int32_t stone() const { return stone_; }
    int32_t stoneIncrement() const { return stoneIncrement_; }
    int32_t maxStone() const { return maxStone_; }
    int32_t goldCoins() const { return goldCoins_; }
    int32_t goldCoinsIncrement() const { return goldCoinsIncrement_; }
    int32_t maxGoldCoins() const { return maxGoldCoins_; }
    int32_t diamond() const { return diamond_; }
    int32_t population() const { return population_; }
    int32_t maxPopulation() const { return maxPopulation_; }
    int32_t friendCount() const { return friendCount_; }
    int32_t heroCount() const { return heroCount_; }
    int32_t bagCount() const { return bagCount_; }
    int32_t worldMapX() const { return worldMapX_; }
    int32_t worldMapY() const { return worldMapY_; }
    int32_t protectTime() const { return protectTime_; }
    int32_t headID() const { return headID_; }
    int32_t sex() const { return sex_; }
    int32_t level() const { return level_; }
    int32_t star() const { return star_; }
    int32_t buildSpeed() const { return buildSpeed_; }
    int32_t maxStar() const { return maxStar_; }
    int32_t usedGroundCount() const { return usedGroundCount_; }
    int32_t experience() const { return experience_; }
    int32_t rank() const { return rank_; }
    int32_t guideStep() const { return guideStep_; }
    int32_t numBusyWorkers() const { return numBusyWorkers_; }
    int32_t numWorkers() const { return numWorkers_; }
    int32_t arenaScore() const { return arenaScore_; }
    uint32_t lastRelocateTime() const { return lastRelocateTime_; }
    int32_t numAvailableGround() const { return numAvailableGround_; }
    int32_t lotteryLevel() const { return lotteryLevel_; }
    bool hasBuyLottery() const { return hasBuyLottery_; }
    int32_t lastLotteryResult() const { return lastLotteryResult_; }
    int32_t firstChargeStatus() const { return firstChargeStatus_; }
    int32_t hasTrusteeTimes() const { return hasTrusteeTimes_; }
    int32_t bigMapScore() const { return bigMapScore_; }
    int32_t unreadReportCount() const { return unreadReportCount_; }
    bool hasInvited() const { return hasInvited_; }
    bool hasModifyAccount() const { return hasModifyAccount_; }
    bool hasModifyRole() const { return hasModifyRole_; }
    int32_t lastStrengthTime() const { return lastStrengthTime_; }
    int32_t stonePercent() const { return stonePercent_; }
    int32_t todayCanBuyPotionTimes() const { return todayCanBuyPotionTimes_; }
    int32_t physicalPower() const { return physicalPower_; }
    int32_t vipExp() const { return vipExp_; }
    int32_t vipLevel() const { return vipLevel_; }
    int32_t mission1() const { return mission1_; }
    int32_t mission2() const { return mission2_; }
    int32_t mission3() const { return mission3_; }
    int32_t mission4() const { return mission4_; }
    int32_t mission5() const { return mission5_; }
    int32_t mission6() const { return mission6_; }
    int32_t mission7() const { return mission7_; }
    int32_t mission8() const { return mission8_; }
    int32_t mission9() const { return mission9_; }

    // Mission counter n (1-9); 0 for any other number.
    int32_t mission(int n) const;
    // Diamonds of the next builder; none unless 1 to 4 builders are owned.
    std::optional<int32_t> nextWorkerPrice() const;

    // Logout: every value back to 0 or false; no event.
    void CleanUp();

private:
    RoleDataCache() = default;

    int32_t food_ = 0;
    int32_t foodIncrement_ = 0;
    int32_t maxFood_ = 0;
    int32_t stone_ = 0;
    int32_t stoneIncrement_ = 0;
    int32_t maxStone_ = 0;
    int32_t goldCoins_ = 0;
    int32_t goldCoinsIncrement_ = 0;
    int32_t maxGoldCoins_ = 0;
    int32_t diamond_ = 0;
    int32_t population_ = 0;
    int32_t maxPopulation_ = 0;
    int32_t friendCount_ = 0;
    int32_t heroCount_ = 0;
    int32_t bagCount_ = 0;
    int32_t worldMapX_ = 0;
    int32_t worldMapY_ = 0;
    int32_t protectTime_ = 0;
    int32_t headID_ = 0;
    int32_t sex_ = 0;
    int32_t level_ = 0;
    int32_t star_ = 0;
    int32_t buildSpeed_ = 0;
    int32_t maxStar_ = 0;
    int32_t usedGroundCount_ = 0;
    int32_t experience_ = 0;
    int32_t rank_ = 0;
    int32_t guideStep_ = 0;
    int32_t numBusyWorkers_ = 0;
    int32_t numWorkers_ = 0;
    int32_t arenaScore_ = 0;
    uint32_t lastRelocateTime_ = 0;
    int32_t numAvailableGround_ = 0;
    int32_t lotteryLevel_ = 0;
    bool hasBuyLottery_ = false;
    int32_t lastLotteryResult_ = 0;
    int32_t firstChargeStatus_ = 0;
    int32_t hasTrusteeTimes_ = 0;
    int32_t bigMapScore_ = 0;
    int32_t unreadReportCount_ = 0;
    bool hasInvited_ = false;
    bool hasModifyAccount_ = false;
    bool hasModifyRole_ = false;
    int32_t lastStrengthTime_ = 0;
    int32_t stonePercent_ = 0;
    int32_t todayCanBuyPotionTimes_ = 0;
    int32_t physicalPower_ = 0;
    int32_t vipExp_ = 0;
    int32_t vipLevel_ = 0;
    int32_t mission1_ = 0;
    int32_t mission2_ = 0;
    int32_t mission3_ = 0;
    int32_t mission4_ = 0;
    int32_t mission5_ = 0;
    int32_t mission6_ = 0;
    int32_t mission7_ = 0;
    int32_t mission8_ = 0;
    int32_t mission9_ = 0;
};

}  // namespace model::role
