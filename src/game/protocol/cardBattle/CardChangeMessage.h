#pragma once
// The recorded state of one card for one replayed round: unitCount u32, u8 count, buffs.
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/BuffMessage.h"
#include "protocol/cardBattle/RecordList.h"

namespace protocol::cardBattle {

class CardChangeMessage : public EmptyMessage {
public:
    static constexpr int MIN_SIZE = 5;

    void read(rt::ByteArray& input) override {
        unitCount = input.readInt();
        readRecords(input, input.readUnsignedByte(), BuffMessage::SIZE, buffList);
    }

    int32_t unitCount = 0;
    std::vector<BuffMessage> buffList;
};

}  // namespace protocol::cardBattle
