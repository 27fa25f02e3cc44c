#pragma once
// The player's own state on the wire; one class for four replies and one request, its layout by
// command:
//   12 resource refresh: u32 flag word, then the field of each set bit 0-23 in ascending order;
//   13 king data: u16 flag word, then (bit 0 only) the 21-byte king record;
//   4 character name: a text;
//   10 other data: 19 fields, 31 bytes.
// It writes one byte, the guide step, whatever its command (sent as 17 only).
#include <array>
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::role {

class RoleMessage : public EmptyMessage {
public:
    RoleMessage() = default;
    explicit RoleMessage(int command) : EmptyMessage(command) {}

    // King data.
    int32_t headID = 0, sex = 0, level = 0, maxStar = 0, star = 0, groundCount = 0, experience = 0,
            numAvailableGround = 0, rank = 0, worldMapX = 0, worldMapY = 0, protectTime = 0;
    // Resource refresh.
    int32_t diamond = 0, food = 0, stone = 0, goldCoins = 0, foodIncrement = 0, stoneIncrement = 0,
            goldCoinsIncrement = 0, maxFood = 0, maxStone = 0, maxGoldCoins = 0, population = 0,
            maxPopulation = 0, friendCount = 0, heroCount = 0, bagCount = 0;
    int32_t mission1 = 0, mission2 = 0, mission3 = 0, mission4 = 0, mission5 = 0, mission6 = 0, mission7 = 0,
            mission8 = 0, mission9 = 0;
    // Character name.
    std::string roleName;
    // Other data.
    int32_t guideStep = 0, numBusyWorkers = 0, numWorkers = 0, arenaScore = 0;
    uint32_t lastRelocateTime = 0;
    int32_t lotteryLevel = 0;
    bool hasBuyLottery = false;
    int32_t lastLotteryResult = 0, hasTrusteeTimes = 0, bigMapScore = 0, firstChargeStatus = 0, unreadReportCount = 0;
    bool hasInvited = false, hasModifyRole = false, hasModifyAccount = false;
    int32_t lastStrengthTime = 0, stonePercent = 0, vipExp = 0, todayCanBuyPotionTimes = 0;

    // True when the flag word read last has any bit of `mask` set.
    bool hasUpdate(int32_t mask) const { return (flag_ & mask) != 0; }
    // Mission counter n (1-9); 0 for any other n.
    int32_t mission(int n) const;

    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override { return 1; }

private:
    int32_t* missionSlot(int n);
    int32_t flag_ = 0;
};

}  // namespace protocol::role
