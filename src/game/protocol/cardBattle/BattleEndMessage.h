#pragma once
// The end of a battle, read by command (the copy end, the world-map end, the arena end, the
// direct win, the turned-back attack), and the request that takes the chosen drops. battleType is
// not on the wire: reading sets it by command. Fields a command does not carry keep their defaults.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/EmptyMessage.h"

namespace protocol::cardBattle {

class BattleEndMessage : public EmptyMessage {
public:
    static constexpr int SLOTS = 5;
    static constexpr int32_t EMPTY_SLOT = -1;
    using Slots = std::array<int32_t, SLOTS>;

    BattleEndMessage() = default;
    explicit BattleEndMessage(int command) : EmptyMessage(command) {}

    void read(rt::ByteArray& input) override;
    // CMD_C2S_GET_DROPITEM: instanceID u8, battleID u32, u8 count, the kept drop positions as u8.
    void write(rt::ByteArray& output) const override;
    int size() const override;

    bool isLogin = false;
    int32_t copyID = 0;
    int32_t battleID = 0;
    int32_t instanceID = 0;
    // Hero id per army slot; EMPTY_SLOT (the byte 0xFF) for none.
    Slots heroList{EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
    int32_t result = 0;
    Slots rewardExp{};
    int32_t gold = 0;
    int32_t stone = 0;
    int32_t food = 0;
    int32_t diamond = 0;
    // Read: the equipment ids offered. Written: the positions kept.
    std::optional<std::vector<int32_t>> dropList;
    int32_t arenaScore = 0;
    int32_t battleType = 0;
    int32_t enemyID = 0;
    bool isAttacker = false;
    Slots lostUnitCount{};
    Slots lostUnitID{};

private:
    void readHeroes(rt::ByteArray& input);
    size_t keptCount() const;
};

}  // namespace protocol::cardBattle
