#pragma once
// The replay reply: u8 count, then the battle records (a copy run's levels in level order, or the
// one arena or world-map battle).
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/BattleReplayMessage.h"
#include "protocol/cardBattle/RecordList.h"

namespace protocol::cardBattle {

class BattleReplayListMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        readRecords(input, input.readUnsignedByte(), BattleReplayMessage::MIN_SIZE, replayList);
    }

    std::vector<BattleReplayMessage> replayList;
};

}  // namespace protocol::cardBattle
