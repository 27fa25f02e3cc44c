#pragma once
// One round of a battle. Read (the round reply, and each round of a replay): instanceID u8,
// battleID u32, index u8, 5 x s8 attacker's and defender's played lists, u8 count + skill results,
// u8 count + fight results. Written by command: the card selection (army u8, 5 x s8 myPlayedList),
// the retreat and the quick battle (army u8); nothing for other commands.
#include <array>
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/FightResultMessage.h"
#include "protocol/cardBattle/SkillResultMessage.h"

namespace protocol::cardBattle {

class RoundMessage : public EmptyMessage {
public:
    static constexpr int LINES = 5;
    static constexpr int MIN_SIZE = 18;

    RoundMessage() = default;
    explicit RoundMessage(int command) : EmptyMessage(command) {}

    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override;

    int32_t instanceID = 0;
    int32_t battleID = 0;
    int32_t army = 0;
    int32_t index = 0;
    std::vector<SkillResultMessage> skillResults;
    std::vector<FightResultMessage> fightResults;
    // Card index per line, -1 for none.
    std::vector<int32_t> myPlayedList;
    std::vector<int32_t> attackerPlayedList;
    std::vector<int32_t> defenserPlayedList;
};

}  // namespace protocol::cardBattle
