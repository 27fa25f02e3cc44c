#pragma once
// The enemy's cards of a battle: instanceID u8, army u8, battleID u32, copyLevel u8, u8 count,
// hero records in card-index order.
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/RecordList.h"
#include "protocol/hero/HeroDetailMessage.h"

namespace protocol::cardBattle {

class EnemyHeroMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        instanceID = input.readUnsignedByte();
        army = input.readUnsignedByte();
        battleID = input.readInt();
        copyLevel = input.readUnsignedByte();
        readRecords(input, input.readUnsignedByte(), protocol::hero::HeroDetailMessage::FIXED_SIZE, heroList);
    }

    int32_t instanceID = 0;
    int32_t army = 0;
    int32_t battleID = 0;
    int32_t copyLevel = 0;
    std::vector<protocol::hero::HeroDetailMessage> heroList;
};

}  // namespace protocol::cardBattle
